#pragma once
// A picture of what an import is to write, one pixel a cell: the texture
// map's swatches in their mean colours, the roads, woods and buildings over
// them, and the cells both the author and the import changed in magenta.
#include "geo/geo_import.h"

#include <QImage>

namespace geo {

QImage import_preview(const ImportResult& result);

// A texture map's picture: each cell its swatch's mean colour (black
// without one), one pixel a cell.
QImage ground_picture(const CellGrid& texture, int side, const SceneryStock& stock);

}  // namespace geo
