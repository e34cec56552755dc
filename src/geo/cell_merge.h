#pragma once
// The three-way merge of a re-import, cell by cell: `base` is what the last
// import wrote, `ours` what the map holds now, `theirs` what this import
// writes. A cell the author changed since (ours != base) keeps the
// author's value; a cell only the import changes takes the new value; a
// cell both changed differently is a conflict, kept as the author's and
// listed.
#include "map/model/cell_grid.h"

#include <cstdint>
#include <vector>

namespace geo {

struct CellMergeCounts {
    long long taken = 0;                   // cells that took the import's new value
    long long kept = 0;                    // cells the author changed, kept
    std::vector<std::uint32_t> conflicts;  // row * CellGrid::kSize + col, rows first
};

// Merges the square of `side` cells into `ours`.
CellMergeCounts merge_cells(const CellGrid& base, CellGrid& ours, const CellGrid& theirs, int side);

}  // namespace geo
