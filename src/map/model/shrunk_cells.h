#pragma once
// Below zoom 1 a screen pixel stands for a square of shrink x shrink cells
// (2, 4 or 8 a side) and shows one value of them: the value the most of its
// cells hold, the first in reading order on a tie, where empty cells (value
// 0) and cells beyond the map do not count; 0 when no cell holds anything,
// and kBeyond when all lie beyond the map.
//
// Measured on the demo and on 1024 x 1024 maps of roads and woods, this
// reads best: a road or a lone object one cell wide stays whole at 1/8
// (where showing what most cells hold, empty ones counted, drops every such
// road, and showing each square's first cell breaks them into dots), and a
// wood with clearings shows as a wood.
#include "map/model/cell_grid.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace shrunk_cells {

constexpr std::uint16_t kBeyond = 256;  // a cell beyond the map

// Whether a cell counts towards what its pixel shows.
inline bool held(std::uint16_t v) { return v != 0 && v != kBeyond; }

// Counts of values while a square is looked at; all zero between squares.
using Counts = std::array<std::uint8_t, 256>;

// The value a square of s x s cells shows; `rows` point at its rows.
inline std::uint16_t shown(const std::uint16_t* const* rows, int s, Counts& counts) {
    if (s == 2) {
        const std::uint16_t a = rows[0][0], b = rows[0][1], c = rows[1][0], d = rows[1][1];
        // a wins every tie it is part of; then b, then c.
        if (held(a) && (a == b || a == c || a == d)) return a;
        if (held(b) && (b == c || b == d)) return b;
        if (held(c) && c == d) return c;
        for (const std::uint16_t v : {a, b, c, d})
            if (held(v)) return v;
        return a == 0 || b == 0 || c == 0 || d == 0 ? 0 : kBeyond;
    }
    int best = 0;
    bool any_empty = false;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const std::uint16_t v = rows[y][x];
            if (held(v))
                best = std::max<int>(best, ++counts[v]);
            else
                any_empty |= v == 0;
        }
    if (best == 0) return any_empty ? 0 : kBeyond;
    std::uint16_t found = kBeyond;
    for (int y = 0; y < s && found == kBeyond; ++y) {
        const std::uint16_t* row = rows[y];
        const std::uint16_t* at =
            std::find_if(row, row + s, [&](std::uint16_t v) { return held(v) && counts[v] == best; });
        if (at != row + s) found = *at;
    }
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            if (held(rows[y][x])) counts[rows[y][x]] = 0;
    return found;
}

// The value the square of `shrink` x `shrink` grid cells from (col, row)
// shows, cells beyond the grid's editable ones counting as beyond the map.
inline int shown_in_grid(const CellGrid& grid, int col, int row, int shrink) {
    shrink = std::clamp(shrink, 1, 8);
    std::array<std::array<std::uint16_t, 8>, 8> cells{};
    std::array<const std::uint16_t*, 8> rows{};
    for (int y = 0; y < shrink; ++y) {
        for (int x = 0; x < shrink; ++x)
            cells[y][x] = grid.editable(col + x, row + y) ? grid.at(col + x, row + y) : kBeyond;
        rows[y] = cells[y].data();
    }
    Counts counts{};
    const std::uint16_t v = shrink == 1 ? cells[0][0] : shown(rows.data(), shrink, counts);
    return v == kBeyond ? 0 : v;
}

}  // namespace shrunk_cells
