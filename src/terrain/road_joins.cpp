#include "terrain/road_joins.h"

RoadJoinCount count_broken_joins(const CellGrid& grid, const RoadTable& table) {
    RoadJoinCount count;
    const int cols = grid.editable_columns(), rows = grid.editable_rows();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const std::uint8_t here = grid.at(col, row);
            for (const Edge e : {Edge::East, Edge::South}) {
                const int c = col + edge_columns(e), r = row + edge_rows(e);
                if (c >= cols || r >= rows) continue;
                const std::uint8_t there = grid.at(c, r);
                const bool ends = (table.edges(here) & edge_bit(e)) || (table.edges(there) & edge_bit(opposite(e)));
                if (!ends || table.piece(here).joins(e, table.piece(there))) continue;
                if (count.broken++ == 0)
                    count.first =
                        BrokenJoin{CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}, e};
            }
        }
    }
    return count;
}
