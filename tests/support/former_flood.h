#pragma once
// The flood fill and the magic wand as they were before they went by spans
// (one seed a neighbouring run, the region found on a scratch copy of the
// rows): the reference the tests hold the present ones to.
#include "map/model/cell_grid.h"
#include "map/model/cell_selection.h"
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace former {

std::vector<QRect> flood_region(const CellGrid& grid, CellPos start, const CellSelection* within = nullptr);
long long flood_fill(EditJournal& journal, const CellGrid& grid, CellPos start, std::uint8_t value);
// The wand's click: the region's runs selected.
void select_region(CellSelection& selection, const CellGrid& grid, CellPos start, SelectMode mode);

}  // namespace former
