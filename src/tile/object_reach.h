#pragma once
// How far from its cell a tile's object is drawn.
//
// A tile file may give an object any single-precision numbers; one road of
// "Road 0.5 0 1e20 1e30 62.83 1e38 4" would be a ribbon 1e27 tiles wide,
// ten segments of 1e19 tiles: stroking it takes a painter minutes and
// covers every pixel of a 3D frame many times. Every picture of a tile
// (the palette's thumbnails, the tile editor's views, the 3D view) draws
// an object as within_reach() gives it: a position more than kDrawnReach
// tiles beyond the cell, or a size or a road's length of more than
// kDrawnReach tiles, brought back to that reach, its sign kept; so no part
// of an object is drawn more than three times the reach from its cell. An
// object within the reach is drawn exactly as its numbers say, and the
// numbers in the file and the editor are never changed.
#include "tile/tile_definition.h"

#include <QStringList>

// Tiles beyond its own cell that any part of an object may reach.
inline constexpr double kDrawnReach = 4;

// `object` as the pictures draw it. Numbers that are not finite are left as
// they are (the pictures leave such objects out).
TileObject within_reach(const TileObject& object);

// The fields of `object` that within_reach() brings back ("Z pos", "S"),
// in column order; empty when it is drawn as its numbers say.
QStringList beyond_reach(const TileObject& object);
