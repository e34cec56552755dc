#pragma once
// How far from its cell a tile's object is drawn.
//
// A tile file may give an object any single-precision numbers; one road of
// "Road 0.5 0 1e20 1e30 62.83 1e38 4" would be a ribbon 1e27 tiles wide,
// ten segments of 1e19 tiles: stroking it takes a painter minutes and
// covers every pixel of a 3D frame many times. Every picture of a tile
// (the palette's thumbnails, the tile editor's views, the 3D view) draws
// an object as within_reach() gives it: a position (or a height) more than
// kDrawnReach tiles beyond the cell brought back to that reach, and a size
// on the ground larger than kDrawnSize (a sphere's radius, a box's half
// extent, a road's width; a road's length, twice that) brought back to it,
// its sign kept. An object within these is drawn exactly as its numbers
// say, and the numbers in the file and the editor are never changed.
#include "tile/tile_definition.h"

#include <QStringList>

// How far beyond its cell, in tiles, an object's position and height may
// lie, and how high any part of it may reach.
inline constexpr double kDrawnReach = 4;
// The largest size of an object on the ground, in tiles: the cost of every
// picture of it grows with the ground it covers.
inline constexpr double kDrawnSize = 1;

// `object` as the pictures draw it. Numbers that are not finite are left as
// they are (the pictures leave such objects out).
TileObject within_reach(const TileObject& object);

// The fields of `object` that within_reach() brings back ("Z pos", "S"),
// in column order; empty when it is drawn as its numbers say.
QStringList beyond_reach(const TileObject& object);
