#pragma once
// A map's recovered work put back: the cells each record of a recovery file
// gave, in the order they were made, over the cells of the file the work
// started from.
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_file.h"

#include <cstdint>
#include <vector>

// Writes the cells of `content`'s records into `cells` (a CellGrid's
// cells), oldest first. Stops at a record whose runs or values do not fit
// the grid; returns how many records were put back.
int replay_cells(const RecoveryContent& content, std::vector<std::uint8_t>& cells);

// The cells where `now` differs from `base` (two CellGrids' cells), as one
// step's runs and values: what takes `base` to `now`.
struct CellDifference {
    std::vector<std::uint8_t> runs;
    std::vector<std::uint8_t> values;
    CellChange change() const { return CellChange{runs, values.size(), values, 0}; }
};
CellDifference difference_of(const std::vector<std::uint8_t>& base, const std::vector<std::uint8_t>& now);
