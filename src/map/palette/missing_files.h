#pragma once
// The values of a map's cells that have no file in its palette: cells that
// show as nothing in the game (a tile number without its tile file, a
// texture without its swatch). check and View > Problems both tell them.
#include "map/model/cell_grid.h"
#include "map/palette/palette.h"

#include <QString>

#include <vector>

struct MissingValue {
    int value = 0;
    QString file_name;  // the file that would stand for it ("p020.def"); empty outside the palette's numbers
    int count = 0;      // cells holding it
    int first_col = 0;  // first such cell, rows from the top, columns left to right
    int first_row = 0;
};

// The values other than 0 of the cells of the map's square that have no
// file among `files` (find_palette_files() of `source`), in value order.
std::vector<MissingValue> missing_values(const CellGrid& grid, const PaletteSource& source,
                                         const std::vector<QString>& files);
