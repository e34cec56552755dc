#pragma once
// A rectangle of cell values lifted out of a map: what Copy takes, what the
// clipboard carries and what Paste places. Row 0 at the top, row after row.
//
// A block copied from a selection that is not a rectangle keeps which of
// its cells were selected; pasting or stamping it writes only those.
#include <cstdint>
#include <vector>

struct CellBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;  // width x height values
    // Which cells the block keeps: empty when it keeps them all, else
    // width x height bytes, 1 for a kept cell and 0 for a hole.
    std::vector<std::uint8_t> mask;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t at(int col, int row) const { return cells[static_cast<std::size_t>(row) * width + col]; }
    bool selected(int col, int row) const {
        return mask.empty() || mask[static_cast<std::size_t>(row) * width + col] != 0;
    }
    bool operator==(const CellBlock&) const = default;
};
