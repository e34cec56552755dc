#pragma once
// Road joins that are broken, and mending them with the Road tool's choice.
//
// A join is broken where a road ends on a cell's edge and the neighbour
// across that edge has no end facing it within kJoinTolerance: a road that
// stops in the middle of an edge. An end on the map's edge leaves the map
// and is no broken join.
//
// Mending gives each cell by a broken join the piece the Road tool would
// give it: ends on every edge whose neighbour holds a road that its own
// road or the neighbour's faces, none towards a cell without a road (the
// road stops there); of the tiles with exactly those ends, the one that
// joins its neighbours, then the one it holds, then the lowest number
// (choose_road_piece()). Nothing here writes cells: the caller writes the
// placements through its journal.
#include "map/model/cell_grid.h"
#include "terrain/road_choice.h"
#include "terrain/road_ends.h"

#include <QString>

#include <cstdint>
#include <vector>

struct BrokenJoin {
    CellPos cell;  // the cell whose road ends on the edge
    RoadEnd end;
    std::uint8_t value = 0;
    CellPos neighbour;  // the cell across the edge
    std::uint8_t neighbour_value = 0;
    // "column 100, row 119: p014's road ends on its south edge, where p007
    // (column 100, row 120) has no end"
    QString text(const RoadTable& table) const;
};

// Every broken join of the editable cells, by row, then column, then edge.
std::vector<BrokenJoin> broken_joins(const CellGrid& grid, const RoadTable& table);

// A cell a mend could not join: why.
struct UnmendedJoin {
    CellPos cell;
    QString reason;
};

struct RoadMend {
    std::vector<RoadPlacement> placements;  // cells to write, by row then column
    // The joins still broken once the placements are written, one a cell.
    std::vector<UnmendedJoin> unmended;
};

// How to mend `broken` (as broken_joins() found them on `grid`).
RoadMend mend_joins(const CellGrid& grid, const RoadTable& table, const std::vector<BrokenJoin>& broken);
