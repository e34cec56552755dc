#pragma once
// The cells of a map: 1024 x 1024 unsigned bytes addressed by (column, row),
// row 0 at the top, the side of the loaded map's square and the size of its
// picture. A cell is editable when it lies inside both.
#include <algorithm>
#include <cstdint>
#include <vector>

// A cell of a map by its column and row.
struct CellPos {
    std::int16_t col = 0;
    std::int16_t row = 0;
    bool operator==(const CellPos&) const = default;
};

struct CellGrid {
    static constexpr int kSize = 1024;

    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kSize * kSize, 0);
    // Side of the loaded map's square (a power of two); 0 before any Load.
    std::int16_t side = 0;
    // Width and height of the loaded map's picture; 0 before any Load.
    std::int16_t width = 0;
    std::int16_t height = 0;

    // Columns and rows of editable cells, from 0.
    int editable_columns() const { return std::clamp<int>(std::min(side, width), 0, kSize); }
    int editable_rows() const { return std::clamp<int>(std::min(side, height), 0, kSize); }
    // Inside the picture's width and height and inside the square.
    bool editable(int col, int row) const {
        return col >= 0 && row >= 0 && col < editable_columns() && row < editable_rows();
    }

    static bool inside(int col, int row) { return col >= 0 && row >= 0 && col < kSize && row < kSize; }
    std::uint8_t at(int col, int row) const { return cells[static_cast<std::size_t>(row) * kSize + col]; }
    void set(int col, int row, std::uint8_t v) { cells[static_cast<std::size_t>(row) * kSize + col] = v; }
    void clear() {
        std::fill(cells.begin(), cells.end(), std::uint8_t{0});
        side = 0;
        width = 0;
        height = 0;
    }
};
