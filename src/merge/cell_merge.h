#pragma once
// The three-way merge of cells: a base and two sides that each changed it.
//
// A cell changed on one side only takes that side's value; changed on both
// to the same value, that value; changed on both to different values it is
// a conflict and takes ours. So every merged cell is ours where ours
// changed the base, and theirs elsewhere.
//
// Used by `groundloom-cli merge` (base, ours and theirs as git hands them
// over) and by anything else that merges cells three ways, such as an
// import run again over a map an author has worked on since (base: what
// the last import wrote, ours: the map, theirs: the new import). A caller
// that must change its cells through an EditJournal merges into a scratch
// plane and writes the cells of cell_spans::without(theirs, ours) from it.
#include "map/model/cell_grid.h"
#include "merge/cell_spans.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Cells laid out in rows: `cells` points at the top row's first cell and
// `stride` goes from a row to the one below it (negative for the bottom-up
// rows of a BMP file).
struct CellPlane {
    const std::uint8_t* cells = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    const std::uint8_t* row(int r) const { return cells + r * stride; }
};

struct MutableCellPlane {
    std::uint8_t* cells = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    std::uint8_t* row(int r) const { return cells + r * stride; }
    operator CellPlane() const { return CellPlane{cells, width, height, stride}; }
};

// The editable cells of a grid (CellGrid::editable_columns() x
// editable_rows()).
CellPlane grid_plane(const CellGrid& grid);
MutableCellPlane grid_plane(CellGrid& grid);

struct CellMergeResult {
    CellSpans ours;       // cells ours changed
    CellSpans theirs;     // cells theirs changed
    CellSpans conflicts;  // cells both changed, to different values
    bool clean() const { return conflicts.empty(); }
};

// Writes the merged cells into `out` and tells which cells each side
// changed and which conflict. `out` may be the very cells of one of the
// three (same start and stride). Nothing when the planes' sizes differ.
std::optional<CellMergeResult> merge_cells(const CellPlane& base, const CellPlane& ours, const CellPlane& theirs,
                                           const MutableCellPlane& out);
