#pragma once
// The 4-connected region of cells holding one value, found by spans: a
// scanline fill with a stack of row runs. Each run of the region is taken
// once, and the row above and below it are looked at only where they were
// not looked at already from its parent run, so a map of many small regions
// costs about one pass over the region's rows, and a long run a few word
// compares per eight cells.
//
// The region's cells are told apart from the rest by `Cells` (a
// MarkedCells, below, with a take() of its own), which says for a row which
// cells still belong (hold the value and are not taken) and takes a run
// (after which its cells no longer belong):
//   int end(row, from, limit)   first column in [from, limit) that does not belong, or limit
//   int begin(row, from, low)   first column of the belonging run ending at `from` (not below low)
//   int next(row, from, limit)  first column in [from, limit) that belongs, or limit
//   void take(row, first, last) the run [first, last] is the region's
#include "map/model/byte_scan.h"
#include "map/model/cell_grid.h"

#include <QRect>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace flood_spans {

// A run of the row above or below a run already taken, still to be looked
// into: row `row`, columns [first, last], reached from the row `row - dy`.
struct Pending {
    std::int16_t row;
    std::int16_t first;
    std::int16_t last;
    std::int16_t dy;
};

// Floods from (col, row), inside `rows` rows; the caller has checked that
// the start cell belongs. `stack` is scratch, kept between floods.
template <typename Cells>
void flood(Cells& cells, int col, int row, int rows, std::vector<Pending>& stack) {
    stack.clear();
    const auto pending = [&](int r, int first, int last, int dy) {
        if (r < 0 || r >= rows || first > last) return;
        stack.push_back(Pending{static_cast<std::int16_t>(r), static_cast<std::int16_t>(first),
                                static_cast<std::int16_t>(last), static_cast<std::int16_t>(dy)});
    };
    {
        const int first = cells.begin(row, col, 0);
        const int end = cells.end(row, col + 1, cells.columns());
        cells.take(row, first, end - 1);
        pending(row + 1, first, end - 1, 1);
        pending(row - 1, first, end - 1, -1);
    }
    while (!stack.empty()) {
        const Pending p = stack.back();
        stack.pop_back();
        const int r = p.row;
        const int last = p.last;
        int x = cells.next(r, p.first, last + 1);
        if (x > last) continue;
        // A run may reach left of the parent's run: the part beyond it is
        // looked at from here in the parent's row too.
        int first = x == p.first ? cells.begin(r, x, 0) : x;
        if (first < p.first) pending(r - p.dy, first, p.first - 1, -p.dy);
        while (x <= last) {
            const int end = cells.end(r, x + 1, cells.columns());
            cells.take(r, first, end - 1);
            pending(r + p.dy, first, end - 1, p.dy);
            if (end - 1 > last) pending(r - p.dy, last + 1, end - 1, -p.dy);
            x = cells.next(r, end + 1, last + 1);
            first = x;
        }
    }
}

constexpr int kSize = CellGrid::kSize;

// Cells that belong while they hold `value` and their byte of `taken`
// (kSize a row, like the grid) is 0; taking a run sets its bytes to 1.
class MarkedCells {
public:
    MarkedCells(const std::uint8_t* cells, std::uint8_t* taken, int columns, std::uint8_t value)
        : m_cells(cells), m_taken(taken), m_columns(columns), m_value(value) {}
    int columns() const { return m_columns; }

    // The last few cells before `limit` are looked at as sixteen too (the
    // row's bytes are there to read), unless the row ends first.
    int end(int r, int from, int limit) const {
        int i = from;
        for (; i + 16 <= limit; i += 16)
            if (const unsigned out = ~belong(r, i) & 0xffffu) return i + std::countr_zero(out);
        if (i < limit && i + 16 <= kSize) {
            const unsigned out = ~belong(r, i) & ((1u << (limit - i)) - 1);
            return out ? i + std::countr_zero(out) : limit;
        }
        while (i < limit && belongs(r, i)) ++i;
        return i;
    }
    int begin(int r, int from, int low) const {
        int i = from;
        for (; i - 15 >= low; i -= 16)
            if (const unsigned out = ~belong(r, i - 15) & 0xffffu) return i - 15 + (31 - std::countl_zero(out)) + 1;
        while (i >= low && belongs(r, i)) --i;
        return i + 1;
    }
    int next(int r, int from, int limit) const {
        int i = from;
        for (; i + 16 <= limit; i += 16)
            if (const unsigned in = belong(r, i)) return i + std::countr_zero(in);
        if (i < limit && i + 16 <= kSize) {
            const unsigned in = belong(r, i) & ((1u << (limit - i)) - 1);
            return in ? i + std::countr_zero(in) : limit;
        }
        while (i < limit && !belongs(r, i)) ++i;
        return i;
    }
    void take(int r, int first, int last) {
        byte_scan::set_bytes(m_taken + at(r, first), 1, static_cast<std::size_t>(last - first) + 1);
    }

private:
    static std::size_t at(int r, int c) { return static_cast<std::size_t>(r) * kSize + static_cast<std::size_t>(c); }
    bool belongs(int r, int c) const { return m_cells[at(r, c)] == m_value && !m_taken[at(r, c)]; }
    // Bit k set where cell c + k of row r belongs, for k below 16.
    unsigned belong(int r, int c) const {
        const std::size_t i = at(r, c);
#ifdef __SSE2__
        const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_cells + i));
        const __m128i taken = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_taken + i));
        const __m128i value = _mm_cmpeq_epi8(cells, _mm_set1_epi8(static_cast<char>(m_value)));
        const __m128i free = _mm_cmpeq_epi8(taken, _mm_setzero_si128());
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(value, free)));
#else
        unsigned bits = 0;
        for (int k = 0; k < 16; ++k) bits |= unsigned(m_cells[i + k] == m_value && !m_taken[i + k]) << k;
        return bits;
#endif
    }

    const std::uint8_t* m_cells;
    std::uint8_t* m_taken;
    int m_columns;
    std::uint8_t m_value;
};

// A mask of the map's size for this thread's floods, all 0: whoever marks
// it clears it again.
inline std::uint8_t* scratch_mask() {
    thread_local std::vector<std::uint8_t> mask(static_cast<std::size_t>(kSize) * kSize, 0);
    return mask.data();
}

// The region around (col, row) as one-row rectangles, found with `taken`
// (kSize a row; 0 but for cells the caller made walls), which is as it was
// again afterwards.
inline std::vector<QRect> region_runs(const std::uint8_t* cells, std::uint8_t* taken, int columns, int rows, int col,
                                      int row) {
    class Runs : public MarkedCells {
    public:
        using MarkedCells::MarkedCells;
        void take(int r, int first, int last) {
            MarkedCells::take(r, first, last);
            runs.emplace_back(first, r, last - first + 1, 1);
        }
        std::vector<QRect> runs;
    };
    thread_local std::vector<Pending> pending;
    Runs region(cells, taken, columns, cells[static_cast<std::size_t>(row) * kSize + col]);
    flood(region, col, row, rows, pending);
    for (const QRect& run : region.runs)
        std::memset(taken + static_cast<std::size_t>(run.top()) * kSize + run.left(), 0,
                    static_cast<std::size_t>(run.width()));
    return std::move(region.runs);
}

}  // namespace flood_spans
