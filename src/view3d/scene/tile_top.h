#pragma once
// A tile seen from straight above, as far cells show it when their objects
// are too small to draw one by one: each object's footprint in its kind's
// colour on a see-through square (premultiplied alpha), the cell's north
// edge at the top, kTileTopSide pixels a side.
#include "view3d/scene/tile_shapes.h"

#include <QImage>

inline constexpr int kTileTopSide = 32;

// Null for a tile without objects.
QImage tile_top_picture(const TileShapes& shapes);
