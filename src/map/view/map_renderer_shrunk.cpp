// The map view below one pixel per cell: each pixel of the view stands for
// a square of shrink x shrink cells and shows the value shrunk_cells::shown
// chooses.
#include "map/view/map_renderer.h"

#include "common/pixel_pack.h"
#include "map/model/shrunk_cells.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) || (defined(__i386__) && defined(__SSE2__))
#include <emmintrin.h>
#define GL_SHRUNK_SSE2 1
#endif

static_assert(MapRenderer::kOutside == shrunk_cells::kBeyond);

namespace {

// Pixels of one view row at zoom 1/2 from two grid rows of editable cells:
// `values[i]` := what cells 2i, 2i + 1 of `top` and of `bottom` show, by
// shrunk_cells::shown's rule for a square of four.
void shown_by_pairs(const std::uint8_t* top, const std::uint8_t* bottom, int count, std::uint16_t* values) {
    int i = 0;
#ifdef GL_SHRUNK_SSE2
    // Sixteen pixels at a time: the even and the odd cells of each row
    // apart, then the rule as selections, the weakest first.
    const __m128i low_bytes = _mm_set1_epi16(0x00ff);
    const __m128i zero = _mm_setzero_si128();
    const auto evens = [&](const std::uint8_t* p) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        return _mm_packus_epi16(_mm_and_si128(lo, low_bytes), _mm_and_si128(hi, low_bytes));
    };
    const auto odds = [&](const std::uint8_t* p) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
    };
    const auto pick = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    for (; i + 16 <= count; i += 16) {
        const __m128i a = evens(top + 2 * i), b = odds(top + 2 * i);
        const __m128i c = evens(bottom + 2 * i), d = odds(bottom + 2 * i);
        const __m128i held_a = _mm_xor_si128(_mm_cmpeq_epi8(a, zero), _mm_set1_epi8(-1));
        const __m128i held_b = _mm_xor_si128(_mm_cmpeq_epi8(b, zero), _mm_set1_epi8(-1));
        const __m128i held_c = _mm_xor_si128(_mm_cmpeq_epi8(c, zero), _mm_set1_epi8(-1));
        // The first cell that holds anything (or 0).
        __m128i v = pick(held_c, c, d);
        v = pick(held_b, b, v);
        v = pick(held_a, a, v);
        // Two of a kind: c and d, then b with c or d, then a with any.
        v = pick(_mm_and_si128(held_c, _mm_cmpeq_epi8(c, d)), c, v);
        v = pick(_mm_and_si128(held_b, _mm_or_si128(_mm_cmpeq_epi8(b, c), _mm_cmpeq_epi8(b, d))), b, v);
        const __m128i a_pair =
            _mm_or_si128(_mm_cmpeq_epi8(a, b), _mm_or_si128(_mm_cmpeq_epi8(a, c), _mm_cmpeq_epi8(a, d)));
        v = pick(_mm_and_si128(held_a, a_pair), a, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(values + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < count; ++i) {
        const std::uint16_t row0[2] = {top[2 * i], top[2 * i + 1]};
        const std::uint16_t row1[2] = {bottom[2 * i], bottom[2 * i + 1]};
        const std::uint16_t* rows[2] = {row0, row1};
        shrunk_cells::Counts unused{};
        values[i] = shrunk_cells::shown(rows, 2, unused);
    }
}

}  // namespace

void MapRenderer::shrunk_values(int s, const CellGrid& grid, const MapFile& map, int c0, int r0, int count,
                                std::uint16_t* out) {
    const int span = count * s;  // cells across the pixels
    if (m_shrunk_values.size() < static_cast<std::size_t>(span) * s)
        m_shrunk_values.resize(static_cast<std::size_t>(span) * s);
    const auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The pixels that cover any column of the map; the rest are beyond it.
    const int map_from = std::clamp(floor_div(0 - c0, s), 0, count);
    const int map_to = std::clamp(floor_div(map.width - 1 - c0, s) + 1, map_from, count);
    std::fill(out, out + map_from, shrunk_cells::kBeyond);
    std::fill(out + map_to, out + count, shrunk_cells::kBeyond);
    if (r0 + s <= 0 || r0 >= map.height) {
        std::fill(out + map_from, out + map_to, shrunk_cells::kBeyond);
        return;
    }
    // Pixels `from` to `to` (exclusive) by the rule for any square: the
    // square's values gathered a row of cells at a time.
    const auto any_square = [&](int from, int to) {
        if (from >= to) return;
        std::array<const std::uint16_t*, Viewport::kMaxShrink> rows{};
        for (int k = 0; k < s; ++k) {
            const int r = r0 + k;
            std::uint16_t* values = m_shrunk_values.data() + static_cast<std::size_t>(k) * span;
            rows[static_cast<std::size_t>(k)] = values;
            const int x0 = from * s;
            const int x1 = to * s;
            std::fill(values + x0, values + x1, shrunk_cells::kBeyond);
            if (r < 0 || r >= map.height) continue;
            // Editable cells straight from the grid's row, the rest by cell_value.
            const bool editable_row = r < grid.editable_rows();
            const int cells_from = editable_row ? std::clamp(-c0, x0, x1) : x1;
            const int cells_to = editable_row ? std::clamp(grid.editable_columns() - c0, cells_from, x1) : x1;
            const std::uint8_t* cells = grid.cells.data() + static_cast<std::size_t>(r) * CellGrid::kSize;
            for (int x = x0; x < cells_from; ++x)
                values[x] = static_cast<std::uint16_t>(cell_value(grid, map, c0 + x, r));
            for (int x = cells_from; x < cells_to; ++x) values[x] = cells[c0 + x];
            for (int x = cells_to; x < x1; ++x)
                values[x] = static_cast<std::uint16_t>(cell_value(grid, map, c0 + x, r));
        }
        shrunk_cells::Counts counts{};
        for (int i = from; i < to; ++i) {
            std::array<const std::uint16_t*, Viewport::kMaxShrink> block{};
            for (int k = 0; k < s; ++k) block[static_cast<std::size_t>(k)] = rows[static_cast<std::size_t>(k)] + i * s;
            out[i] = shrunk_cells::shown(block.data(), s, counts);
        }
    };
    // Of the map's pixels, the ones whose cells all lie in editable columns.
    const int edit_from = std::clamp(floor_div(0 - c0 + s - 1, s), map_from, map_to);
    const int edit_to = std::clamp(floor_div(grid.editable_columns() - c0, s), edit_from, map_to);
    if (s == 2 && r0 >= 0 && r0 + 1 < grid.editable_rows() && edit_to > edit_from) {
        // Zoom 1/2 over two rows of editable cells: sixteen pixels at a
        // time, straight from the grid; the ends the common way.
        const std::uint8_t* top =
            grid.cells.data() + static_cast<std::size_t>(r0) * CellGrid::kSize + (c0 + edit_from * 2);
        shown_by_pairs(top, top + CellGrid::kSize, edit_to - edit_from, out + edit_from);
        any_square(map_from, edit_from);
        any_square(edit_to, map_to);
    } else {
        any_square(map_from, map_to);
    }
}

void MapRenderer::draw_shrunk(const Lines& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map, int i0,
                              int i1, int j0, int j1) {
    prepare_colours(map);
    if (m_beneath.grid)
        for (int v = 0; v < 256; ++v) m_beneath_colours[static_cast<std::size_t>(v)] = cell_colour(*m_beneath.map, v);
    const int s = vp.shrink;
    const int count = i1 - i0 + 1;
    const int c0 = vp.first_col + i0 * s;
    m_shrunk_line.resize(static_cast<std::size_t>(count));
    m_shrunk_row.resize(static_cast<std::size_t>(count));
    m_shrunk_under.resize(static_cast<std::size_t>(count));
    const bool rgb32 = frame.form == LineForm::rgb32;
    // Background runs are copied from a line of it: wide stores, where a
    // loop of single pixels cannot keep up with the memory.
    if (m_background_line.size() < static_cast<std::size_t>(count))
        m_background_line.assign(static_cast<std::size_t>(count), kBackground);

    // The pixels that cover any column of the map; the rest are background.
    const auto floor_div = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int map_from = std::clamp(floor_div(0 - c0, s), 0, count);
    const int map_to = std::clamp(floor_div(map.width - 1 - c0, s) + 1, map_from, count);
    const auto background = [&](QRgb* to, int pixels) {
        if (pixels > 0) std::memcpy(to, m_background_line.data(), static_cast<std::size_t>(pixels) * sizeof(QRgb));
    };

    for (int j = j0; j <= j1; ++j) {
        const int r0 = vp.first_row + j * s;
        std::uint8_t* dst = frame.bits + frame.stride * static_cast<std::size_t>(j);
        QRgb* line = rgb32 ? reinterpret_cast<QRgb*>(dst) + i0 : m_shrunk_line.data();
        if (r0 + s <= 0 || r0 >= map.height || map_from == map_to) {
            background(line, count);
        } else {
            background(line, map_from);
            background(line + map_to, count - map_to);
            QRgb* out = line + map_from;
            const int pixels = map_to - map_from;
            const int from_col = c0 + map_from * s;
            std::uint16_t* values = m_shrunk_row.data();
            shrunk_values(s, grid, map, from_col, r0, pixels, values);
            if (m_beneath.grid) {
                // Each pixel over what the same pixel of the map beneath shows.
                std::uint16_t* under = m_shrunk_under.data();
                shrunk_values(s, *m_beneath.grid, *m_beneath.map, from_col, r0, pixels, under);
                for (int i = 0; i < pixels; ++i) {
                    const std::uint16_t v = values[i];
                    const std::uint16_t u = under[i];
                    out[i] = v == shrunk_cells::kBeyond   ? kBackground
                             : u == shrunk_cells::kBeyond ? m_colours[v]
                                                          : over(v, m_colours[v], m_beneath_colours[u]);
                }
            } else {
                for (int i = 0; i < pixels; ++i) {
                    const std::uint16_t v = values[i];
                    out[i] = v == shrunk_cells::kBeyond ? kBackground : m_colours[v];
                }
            }
        }
        if (!rgb32) pack_line(line, count, dst + static_cast<std::size_t>(i0) * 3, frame.form == LineForm::bgr24);
    }
}
