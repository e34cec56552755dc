#include "map/model/flood_bits.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace flood_bits {

namespace {

constexpr int kSize = CellGrid::kSize;
constexpr Word kTopBit = Word{1} << 63;

// `x` (bits of `c`) taken down the columns through the set bits of `c` as
// far as they go: each step doubles the reach (1, 2, 4 ... 32 columns).
inline Word down_the_columns(Word x, Word c) {
    x |= (x >> 1) & c;
    Word p = c & (c >> 1);
    x |= (x >> 2) & p;
    p &= p >> 2;
    x |= (x >> 4) & p;
    p &= p >> 4;
    x |= (x >> 8) & p;
    p &= p >> 8;
    x |= (x >> 16) & p;
    p &= p >> 16;
    x |= (x >> 32) & p;
    return x;
}

inline void mark(std::vector<std::uint16_t>& flags, int& first, int& last, int row) {
    flags[static_cast<std::size_t>(row)] = 1;
    first = std::min(first, row);
    last = std::max(last, row);
}

}  // namespace

Region::Region()
    : m_reached(static_cast<std::size_t>(kSize) * kWords, 0),
      m_candidates(static_cast<std::size_t>(kSize) * kWords, 0),
      m_candidates_of(kSize, 0),
      m_down(kSize, 0),
      m_up(kSize, 0) {}

QRect Region::bounds() const { return m_count > 0 ? QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)) : QRect(); }

template <int W>
[[gnu::always_inline]] inline const Word* Region::candidates(int row) {
    Word* c = m_candidates.data() + static_cast<std::size_t>(row) * kWords;
    if (m_candidates_of[static_cast<std::size_t>(row)] == m_flood) return c;
    m_candidates_of[static_cast<std::size_t>(row)] = m_flood;
    const std::uint8_t* cells = m_area.cells + static_cast<std::size_t>(row) * kSize;
    const Word* within = m_area.within ? m_area.within + static_cast<std::size_t>(row) * kWords : nullptr;
    for (int w = 0; w < W; ++w)
        c[w] = row_bits::equal64(cells + w * row_bits::kWordBits, m_value) & m_column_mask[w] &
               (within ? within[w] : ~Word{0});
    return c;
}

// What a flood has taken so far, kept apart from the rows' words so that
// it can stay in registers.
template <int W>
struct Region::Tally {
    Word columns[W] = {};
    long long count = 0;
    int top = CellGrid::kSize, bottom = -1;
};

template <int W>
[[gnu::always_inline]] inline void Region::take_runs(int row, const Word* c, const Word* seeds, Word* gained,
                                                     Tally<W>& tally) {
    Word* r = reached(row);
    // Up the columns: from each seed to its run's last cell, the carry of
    // adding the seed to the candidates running along the run (and on into
    // the next word while the run goes on).
    Word carry = 0;
    for (int w = 0; w < W; ++w) {
        const Word x = seeds[w];
        const Word cw = c[w];
        const Word sum = cw + x;
        const Word total = sum + carry;
        gained[w] = ((total ^ cw) & cw) | x;
        carry = Word(sum < cw) | Word(total < sum);
    }
    // Down the columns: from the lowest cell so taken to its run's first.
    Word from_above = 0;  // the next word's first cell was taken
    for (int w = W - 1; w >= 0; --w) {
        const Word cw = c[w];
        Word x = gained[w] | (from_above & cw);
        if (((x >> 1) & cw & ~x) != 0) x = down_the_columns(x, cw);
        from_above = (x & 1) ? kTopBit : 0;
        gained[w] = x;
        r[w] |= x;
        tally.columns[w] |= x;
        tally.count += std::popcount(x);
    }
    tally.top = std::min(tally.top, row);
    tally.bottom = std::max(tally.bottom, row);
}

template <int W>
[[gnu::always_inline]] inline void Region::tell_neighbours(int row, const Word* gained) {
    // Only a neighbour with candidates beside the new cells that it has
    // not taken yet has anything to gain from them.
    for (const int next : {row + 1, row - 1}) {
        if (next < 0 || next >= m_area.rows) continue;
        const Word* c = candidates<W>(next);
        const Word* r = reached(next);
        Word any = 0;
        for (int w = 0; w < W; ++w) any |= gained[w] & c[w] & ~r[w];
        if (any == 0) continue;
        if (next > row)
            mark(m_down, m_down_first, m_down_last, row);
        else
            mark(m_up, m_up_first, m_up_last, row);
    }
}

template <int W>
[[gnu::always_inline]] inline void Region::spread(int from, int to, Tally<W>& tally) {
    const Word* c = candidates<W>(to);
    const Word* source = reached(from);
    const Word* r = reached(to);
    Word seeds[W];
    Word any = 0;
    for (int w = 0; w < W; ++w) {
        seeds[w] = source[w] & c[w] & ~r[w];
        any |= seeds[w];
    }
    if (any == 0) return;
    Word gained[W];
    take_runs<W>(to, c, seeds, gained, tally);
    tell_neighbours<W>(to, gained);
}

template <int W>
[[gnu::always_inline]] inline void Region::flood_words(int col, int row) {
    Tally<W> tally;
    Word seed[W];
    for (int w = 0; w < W; ++w) seed[w] = w == col / row_bits::kWordBits ? Word{1} << (col % row_bits::kWordBits) : 0;
    m_down_first = m_up_first = kSize;
    m_down_last = m_up_last = -1;
    Word gained[W];
    take_runs<W>(row, candidates<W>(row), seed, gained, tally);
    tell_neighbours<W>(row, gained);
    while (m_down_first <= m_down_last || m_up_first <= m_up_last) {
        // Down the rows: a row that gained cells hands them to the one
        // below it in the same sweep, and to the one above in the next.
        const int first = m_down_first;
        m_down_first = kSize;
        for (int r = first; r <= m_down_last; ++r) {
            if (!m_down[static_cast<std::size_t>(r)]) continue;
            m_down[static_cast<std::size_t>(r)] = 0;
            spread<W>(r, r + 1, tally);
        }
        m_down_last = -1;
        // Up the rows, the same way round.
        const int last = m_up_last;
        m_up_last = -1;
        for (int r = last; r >= m_up_first; --r) {
            if (!m_up[static_cast<std::size_t>(r)]) continue;
            m_up[static_cast<std::size_t>(r)] = 0;
            spread<W>(r, r - 1, tally);
        }
        m_up_first = kSize;
    }
    m_count = tally.count;
    m_top = tally.top;
    m_bottom = tally.bottom;
    m_left = 0;
    m_right = -1;
    row_bits::extent(tally.columns, m_left, m_right, W);
}

namespace {

// With the processor's population count where it has one, which the
// build's baseline cannot assume.
#if defined(__x86_64__) && !defined(__POPCNT__)
#define GL_WITH_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define GL_WITH_POPCNT
#endif

}  // namespace

GL_WITH_POPCNT void Region::flood(const Area& area, int col, int row) {
    // The last region's rows made 0 again: a word or two a row one by one,
    // more as one block.
    if (m_words == 1)
        for (int r = m_top; r <= m_bottom; ++r) reached(r)[0] = 0;
    else if (m_top <= m_bottom)
        std::memset(reached(m_top), 0, sizeof(Word) * kWords * static_cast<std::size_t>(m_bottom - m_top + 1));
    m_area = area;
    if (++m_flood == 0) {  // the numbers went round: every row's candidates are stale
        std::fill(m_candidates_of.begin(), m_candidates_of.end(), 0);
        m_flood = 1;
    }
    m_value = area.cells[static_cast<std::size_t>(row) * kSize + static_cast<std::size_t>(col)];
    m_top = kSize;
    m_bottom = -1;
    m_count = 0;
    for (int w = 0; w < kWords; ++w) m_column_mask[w] = row_bits::columns_in_word(w, area.columns);
    // Words beyond the area's columns have no candidates: a few more of
    // them cost less than loops of any length.
    const int words = row_bits::words_for(area.columns);
    m_words = words <= 1 ? 1 : words <= 2 ? 2 : words <= 4 ? 4 : words <= 8 ? 8 : 16;
    switch (m_words) {
        case 1:
            flood_words<1>(col, row);
            break;
        case 2:
            flood_words<2>(col, row);
            break;
        case 4:
            flood_words<4>(col, row);
            break;
        case 8:
            flood_words<8>(col, row);
            break;
        default:
            flood_words<16>(col, row);
    }
}

Region& scratch() {
    thread_local Region region;
    return region;
}

std::vector<QRect> runs(const Region& region) {
    std::vector<QRect> out;
    const int last = region.words() * row_bits::kWordBits - 1;
    for (int r = region.top(); r <= region.bottom(); ++r)
        row_bits::for_each_run(region.row(r), 0, last, [&](int first, int n) { out.emplace_back(first, r, n, 1); });
    return out;
}

}  // namespace flood_bits
