#pragma once
// A rectangle of cell values lifted out of a map: what Copy takes, what the
// clipboard carries and what Paste places. Row 0 at the top, row after row.
#include <cstdint>
#include <vector>

struct CellBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;  // width x height values

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t at(int col, int row) const { return cells[static_cast<std::size_t>(row) * width + col]; }
    bool operator==(const CellBlock&) const = default;
};
