#pragma once
// The cells of a line as gdal_rasterize burns them, in order along the
// line and each a side step from the one before: each segment's cells come
// from GDAL (GDALRasterizeGeometries, a batch of segments at a time, each
// burned with its own number), sorted along the segment; where two cells
// follow each other across a corner, the corner cell the line passes
// nearer comes between them, and a gap (a segment within one cell, or
// cells a later segment burned over) is bridged by the cells the line runs
// through.
#include "geo/georeference.h"
#include "map/model/viewport.h"

#include <QPointF>

#include <vector>

namespace geo {

// Appends to `out` the cells the segment from `a` to `b` (cell coordinates:
// 2.5 is the middle of column 2) runs through, each a side step from the
// one before (through a corner, the column first); `a`'s cell only when
// `out` does not end with it.
void cells_along(QPointF a, QPointF b, std::vector<CellPos>& out);

// The cells of the line through `points` (the scenery's coordinates) on
// the grid of `frame`, into `out` (emptied first). Cells outside the grid
// of `side` cells are left out of GDAL's burn; the path bridges them.
void line_cells(const GeoFrame& frame, int side, const std::vector<QPointF>& points, std::vector<CellPos>& out);

}  // namespace geo
