#pragma once
// A map's recovered work put back: the cells each record of a recovery file
// gave, in the order they were made, over the cells of the file the work
// started from.
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_file.h"

#include <cstdint>
#include <vector>

// Writes the cells of `content`'s records of `layer` (0: the map's own)
// into `cells` (a CellGrid's cells), oldest first; a layer's start from
// an empty layer. Stops at a record whose runs or values do not fit the
// grid; returns how many records were put back, those of other layers
// counted as they are passed.
int replay_cells(const RecoveryContent& content, std::vector<std::uint8_t>& cells, int layer = 0);
// Whether `content` holds records of `layer`.
bool holds_layer(const RecoveryContent& content, int layer);

// The cells where `now` differs from `base` (two CellGrids' cells), as one
// step's runs and values: what takes `base` to `now`.
struct CellDifference {
    std::vector<std::uint8_t> runs;
    std::vector<std::uint8_t> values;
    int layer = 0;  // of a layer beside the map (CellChange::layer)
    CellChange change() const { return CellChange{runs, values.size(), values, 0, layer}; }
};
CellDifference difference_of(const std::vector<std::uint8_t>& base, const std::vector<std::uint8_t>& now);
