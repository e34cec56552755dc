#pragma once
// Where the roads of a tile leave its cell, found from the tile itself: no
// hand-made labels.
//
// Each `road` object's chain (the top view's ten segments, in single
// precision as the thumbnails compute it) gives an end wherever a segment
// crosses one of the four edges of the unit square, and wherever the
// chain's first or last point lies within kRoadEndReach of an edge. Points
// on an edge (within a rounding error) count as inside, so a chain that only
// touches an edge from inside, or runs along it, gives no crossing. Patches are no roads and a
// chain of no length gives nothing. Ends of one edge closer than
// kRoadEndReach are one end.
#include "terrain/road_ends.h"
#include "tile/tile_definition.h"

inline constexpr double kRoadEndReach = 0.02;

// The ends of one object's chain (any kind: the caller decides which count).
std::vector<RoadEnd> chain_road_ends(const TileObject& object);

// The ends of every road of `def`, by edge (north, east, south, west), then
// along it.
RoadPiece tile_road_piece(const TileDefinition& def);
