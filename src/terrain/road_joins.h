#pragma once
// Where the roads of neighbouring cells fail to join: a cell whose road
// ends on an edge its neighbour across it meets with no road end there (or
// one too far along the edge). Ends on the map's own border join nothing
// and are not counted.
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "terrain/road_ends.h"

#include <optional>

struct BrokenJoin {
    CellPos cell;            // the western or northern cell of the pair
    Edge edge = Edge::East;  // East or South: towards the other cell
};

struct RoadJoinCount {
    long long broken = 0;             // pairs of neighbours
    std::optional<BrokenJoin> first;  // rows from the top, columns left to right
};

RoadJoinCount count_broken_joins(const CellGrid& grid, const RoadTable& table);
