#pragma once
// The geometry of a road or patch object in the top view: a chain of ten
// straight segments. One computation serves every picture of a tile (the
// tile editor, the palette thumbnails, the 3D view) and the road connections
// found from it, so they never disagree about where a road runs.
#include "tile/tile_definition.h"

#include <QPointF>

#include <array>

namespace tile_glyphs {

// A value as single precision; beyond the single range it becomes infinite
// (such points are skipped by the drawing surface).
double single(double value);

// The eleven points of a road or patch chain in the top view, from (X, Y):
// ten segments of length Z / 10, the first heading Sx radians, turning by
// Sy / 10 between segments. Each point is kept in single precision. With
// `single_steps` the steps and the heading are rounded to single as well
// (the thumbnails' chain); without, the steps and the heading are kept in
// double precision (the tile editor's chain).
using Chain = std::array<QPointF, 11>;
Chain road_chain(const TileObject& object, bool single_steps);

}  // namespace tile_glyphs
