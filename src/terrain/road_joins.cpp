#include "terrain/road_joins.h"

#include "terrain/terrain_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

CellPos beside(CellPos c, Edge e) {
    return CellPos{static_cast<std::int16_t>(c.col + edge_columns(e)), static_cast<std::int16_t>(c.row + edge_rows(e))};
}

// Whether `neighbour` has an end facing `end` (which lies on the edge
// between them) close enough along it.
bool meets(const RoadEnd& end, const RoadPiece& neighbour) {
    const Edge facing = opposite(end.edge);
    return std::any_of(neighbour.ends.begin(), neighbour.ends.end(), [&](const RoadEnd& b) {
        return b.edge == facing && std::fabs(end.at - b.at) <= kJoinTolerance;
    });
}

bool before(CellPos a, CellPos b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

struct CellOrder {
    bool operator()(CellPos a, CellPos b) const { return before(a, b); }
};

// The grid with the mend's new values over it.
class Overlay {
public:
    explicit Overlay(const CellGrid& grid) : m_grid(grid) {}
    std::uint8_t at(CellPos c) const {
        const auto it = m_values.find(c);
        return it == m_values.end() ? m_grid.at(c.col, c.row) : it->second;
    }
    void set(CellPos c, std::uint8_t v) { m_values[c] = v; }

private:
    const CellGrid& m_grid;
    std::map<CellPos, std::uint8_t, CellOrder> m_values;
};

// The edges a cell by a broken join needs: towards each neighbour with a
// road that either road faces, and those of its own ends that leave the map.
EdgeSet wanted_edges(const CellGrid& grid, const RoadTable& table, CellPos c) {
    const EdgeSet own = table.edges(grid.at(c.col, c.row));
    EdgeSet wanted = 0;
    for (Edge e : kEdges) {
        const CellPos n = beside(c, e);
        if (!grid.editable(n.col, n.row)) {
            wanted |= own & edge_bit(e);
            continue;
        }
        const std::uint8_t other = grid.at(n.col, n.row);
        if (table.has_road(other) && ((own & edge_bit(e)) || (table.edges(other) & edge_bit(opposite(e)))))
            wanted |= edge_bit(e);
    }
    return wanted;
}

// The broken ends of cell `c` over `values`.
template <typename Values>
void broken_ends_of(const CellGrid& grid, const RoadTable& table, const Values& values, CellPos c,
                    std::vector<BrokenJoin>& out) {
    const std::uint8_t v = values.at(c);
    if (!table.has_road(v)) return;
    for (const RoadEnd& end : table.piece(v).ends) {
        const CellPos n = beside(c, end.edge);
        if (!grid.editable(n.col, n.row)) continue;
        const std::uint8_t other = values.at(n);
        if (!meets(end, table.piece(other))) out.push_back(BrokenJoin{c, end, v, n, other});
    }
}

struct GridValues {
    const CellGrid& grid;
    std::uint8_t at(CellPos c) const { return grid.at(c.col, c.row); }
};

CellPos cell(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

}  // namespace

QString BrokenJoin::text(const RoadTable& table) const {
    return TerrainText::tr(
               "column %1, row %2: %3's road ends on its %4 edge, where column %5, row %6 (%7) has no end "
               "to meet it")
        .arg(cell.col)
        .arg(cell.row)
        .arg(table.name(value), edge_word(end.edge))
        .arg(neighbour.col)
        .arg(neighbour.row)
        .arg(neighbour_value == 0 ? TerrainText::tr("empty") : table.name(neighbour_value));
}

std::vector<BrokenJoin> broken_joins(const CellGrid& grid, const RoadTable& table) {
    std::vector<BrokenJoin> out;
    if (!table.any()) return out;
    const GridValues values{grid};
    for (int row = 0; row < grid.editable_rows(); ++row)
        for (int col = 0; col < grid.editable_columns(); ++col)
            broken_ends_of(grid, table, values, cell(col, row), out);
    return out;
}

RoadMend mend_joins(const CellGrid& grid, const RoadTable& table, const std::vector<BrokenJoin>& broken) {
    RoadMend mend;
    // The cells by a broken join: its own, and its neighbour's when that
    // holds a road to join.
    std::map<CellPos, std::optional<RoadShortfall>, CellOrder> cells;
    for (const BrokenJoin& b : broken) {
        cells.emplace(b.cell, std::nullopt);
        if (table.has_road(b.neighbour_value)) cells.emplace(b.neighbour, std::nullopt);
    }
    Overlay values(grid);
    for (auto& [c, shortfall] : cells) {
        std::array<RoadNeighbour, 4> around;
        for (Edge e : kEdges) {
            const CellPos n = beside(c, e);
            RoadNeighbour& a = around[static_cast<std::size_t>(e)];
            if (!grid.editable(n.col, n.row)) continue;
            a.value = values.at(n);
            // A cell by a broken join still to be chosen counts by the piece
            // it gets, not by the one it has.
            a.pending = before(c, n) && cells.count(n) != 0;
        }
        const std::uint8_t old = grid.at(c.col, c.row);
        const RoadChoice choice = choose_road_piece(table, c, wanted_edges(grid, table, c), old, around);
        shortfall = choice.shortfall;
        values.set(c, choice.value);
        if (choice.value != old) mend.placements.push_back(RoadPlacement{c, choice.value});
    }
    // What is still broken among those cells and their neighbours.
    std::map<CellPos, bool, CellOrder> looked_at;
    std::vector<BrokenJoin> left;
    for (const auto& [c, shortfall] : cells) {
        (void)shortfall;
        for (const CellPos n :
             {c, beside(c, Edge::North), beside(c, Edge::East), beside(c, Edge::South), beside(c, Edge::West)}) {
            if (!grid.editable(n.col, n.row) || !looked_at.emplace(n, true).second) continue;
            broken_ends_of(grid, table, values, n, left);
        }
    }
    std::sort(left.begin(), left.end(),
              [](const BrokenJoin& a, const BrokenJoin& b) { return before(a.cell, b.cell); });
    for (const BrokenJoin& b : left) {
        if (!mend.unmended.empty() && mend.unmended.back().cell == b.cell) continue;
        QString reason;
        for (const CellPos c : {b.cell, b.neighbour}) {
            const auto it = cells.find(c);
            if (it != cells.end() && it->second) {
                reason = it->second->text(table);
                break;
            }
        }
        if (reason.isEmpty())
            reason = TerrainText::tr("no road tile meets %1 on its %2 edge at the same place")
                         .arg(table.name(values.at(b.cell)), edge_word(b.end.edge));
        mend.unmended.push_back(UnmendedJoin{b.cell, reason});
    }
    return mend;
}
