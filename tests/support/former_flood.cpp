/*
 * Finds the region of equal cells joined by their sides to a start cell, as horizontal runs, and
 * fills or selects it. One scanline search hands each run to a callback, which has to overwrite
 * that run, since the changed cells are the only record of what was visited. Filling lets the
 * journal change the grid while the search reads it; finding a region marks a scratch copy
 * instead, so the grid stays as it was, and selecting passes those runs on.
 */
#include "support/former_flood.h"

#include "map/model/byte_scan.h"

#include <algorithm>

namespace former {

namespace {

constexpr int kSize = CellGrid::kSize;

const std::uint8_t* row_of(const std::uint8_t* cells, int row) { return cells + static_cast<std::size_t>(row) * kSize; }

template <typename Fill>
void flood(const std::uint8_t* cells, int cols, int rows, CellPos start, Fill fill) {
    if (start.col < 0 || start.row < 0 || start.col >= cols || start.row >= rows) return;
    const std::uint8_t old = row_of(cells, start.row)[start.col];
    std::vector<CellPos> seeds{start};
    while (!seeds.empty()) {
        const CellPos seed = seeds.back();
        seeds.pop_back();
        const std::uint8_t* row = row_of(cells, seed.row);
        // The cell may have been filled as part of another run after this seed was pushed.
        if (row[seed.col] != old) continue;
        const int first = byte_scan::last_unequal(row, old, seed.col, 0) + 1;
        const int last = byte_scan::first_unequal(row, old, seed.col, cols) - 1;
        fill(seed.row, first, last);
        for (const int next : {seed.row - 1, seed.row + 1}) {
            if (next < 0 || next >= rows) continue;
            const std::uint8_t* neighbour = row_of(cells, next);
            // One seed a run is enough, as the run is widened when popped: with first 2, last 6
            // and matches at 2, 3, 5 and 6, the seeds are 2 and 5.
            for (int c = byte_scan::first_equal(neighbour, old, first, last + 1); c <= last;
                 c = byte_scan::first_equal(neighbour, old, c, last + 1)) {
                seeds.push_back(CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(next)});
                c = byte_scan::first_unequal(neighbour, old, c, last + 1);
            }
        }
    }
}

}  // namespace

std::vector<QRect> flood_region(const CellGrid& grid, CellPos start, const CellSelection* within) {
    const int cols = grid.editable_columns();
    const int rows = grid.editable_rows();
    std::vector<QRect> runs;
    if (start.col < 0 || start.row < 0 || start.col >= cols || start.row >= rows) return runs;
    // An empty selection limits nothing.
    if (within && within->empty()) within = nullptr;
    if (within && !within->contains(start.col, start.row)) return runs;
    std::vector<std::uint8_t> scratch(grid.cells.begin(),
                                      grid.cells.begin() + static_cast<std::ptrdiff_t>(rows) * kSize);
    // The mark only has to differ from the start's value; 255 wraps to 0, which still does.
    const std::uint8_t mark = static_cast<std::uint8_t>(grid.at(start.col, start.row) + 1);
    // Cells outside the selection get the mark beforehand, so the search stops at them as at
    // filled ones.
    if (within) {
        for (int row = 0; row < rows; ++row) {
            std::uint8_t* cells = scratch.data() + static_cast<std::size_t>(row) * kSize;
            for (int c = 0; c < cols; ++c)
                if (!within->contains(c, row)) cells[c] = mark;
        }
    }
    flood(scratch.data(), cols, rows, start, [&](int row, int first, int last) {
        std::fill_n(scratch.data() + static_cast<std::size_t>(row) * kSize + first, last - first + 1, mark);
        runs.emplace_back(first, row, last - first + 1, 1);
    });
    return runs;
}

long long flood_fill(EditJournal& journal, const CellGrid& grid, CellPos start, std::uint8_t value) {
    if (!grid.editable(start.col, start.row) || !journal.in_gesture()) return 0;
    // Writing the same value would leave the cells matching and the search without an end, so the
    // region is only counted.
    if (grid.at(start.col, start.row) == value) {
        long long cells = 0;
        for (const QRect& r : flood_region(grid, start)) cells += r.width();
        return cells;
    }
    long long written = 0;
    flood(grid.cells.data(), grid.editable_columns(), grid.editable_rows(), start,
          [&](int row, int first, int last) { written += journal.write_span(row, first, last - first + 1, value); });
    return written;
}

void select_region(CellSelection& selection, const CellGrid& grid, CellPos start, SelectMode mode) {
    if (!grid.editable(start.col, start.row)) return;
    selection.select_runs(flood_region(grid, start), mode);
}

}  // namespace former
