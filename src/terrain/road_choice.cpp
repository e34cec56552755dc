/*
 * Grows a road over a grid of cells and works out the tile value each touched cell should hold,
 * without writing the grid. start and extend_to cut a drag into side steps; each step records
 * edges in the per-cell states and marks those cells dirty, and the joins to old roads at both
 * ends follow. take_changes then chooses a piece for each dirty cell and hands out the values that
 * differ from those handed out before. shortfall reads what those choices left, so it is current
 * only after take_changes.
 */
#include "terrain/road_choice.h"

#include "terrain/terrain_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

CellPos beside(CellPos c, Edge e) {
    return CellPos{static_cast<std::int16_t>(c.col + edge_columns(e)), static_cast<std::int16_t>(c.row + edge_rows(e))};
}

// The edge of `from` that `to`, a side neighbour, lies across.
Edge edge_towards(CellPos from, CellPos to) {
    if (to.row < from.row) return Edge::North;
    if (to.row > from.row) return Edge::South;
    return to.col > from.col ? Edge::East : Edge::West;
}

// The tolerance is a thousandth of `a`, but not below 0.001: 200 matches 200.1 (0.2 allowed) and
// not 200.3. A missing width matches nothing.
bool same_width(float a, std::optional<float> b) {
    return b && std::fabs(a - *b) <= 1e-3f * std::max(1.0f, std::fabs(a));
}

}  // namespace

QString RoadShortfall::text(const RoadTable& table) const {
    const QString wanted_text = TerrainText::tr("no tile joins %1").arg(edges_text(wanted));
    if (!used) return TerrainText::tr("%1: the palette has no road tiles").arg(wanted_text);
    return TerrainText::tr("%1: used %2 (%3)")
        .arg(wanted_text, table.name(*used), edges_text(table.piece(*used).edges(), false));
}

std::vector<CellPos> side_step_line(CellPos from, CellPos to) {
    std::vector<CellPos> out;
    side_step_line(from, to, out);
    return out;
}

// From column 0, row 0 to column 2, row 1, the comparisons below are 1 < 2, 3 < 2 and 3 < 6, so
// the steps go column, row, column: (0, 0), (1, 0), (1, 1), (2, 1).
void side_step_line(CellPos from, CellPos to, std::vector<CellPos>& out) {
    const int dc = std::abs(to.col - from.col), dr = std::abs(to.row - from.row);
    const int sc = to.col > from.col ? 1 : -1, sr = to.row > from.row ? 1 : -1;
    out.clear();
    out.reserve(static_cast<std::size_t>(dc + dr) + 1);
    CellPos c = from;
    out.push_back(c);
    // Step along whichever axis the line reaches the next cell border of
    // first: the centre of step i along x lies at (i + 1/2) / dc of the way.
    for (int ix = 0, iy = 0; ix < dc || iy < dr;) {
        // Multiplied out, the comparison needs no division and works with dc or dr at 0. A tie
        // steps along the rows. An axis with no steps left loses the comparison, so the line never
        // runs past `to`.
        if (static_cast<long long>(1 + 2 * ix) * dr < static_cast<long long>(1 + 2 * iy) * dc) {
            c.col = static_cast<std::int16_t>(c.col + sc);
            ++ix;
        } else {
            c.row = static_cast<std::int16_t>(c.row + sr);
            ++iy;
        }
        out.push_back(c);
    }
}

RoadPath::RoadPath(const CellGrid& grid, const RoadTable& table) : m_grid(grid), m_table(table) {}

RoadPath::CellState& RoadPath::state(CellPos c) {
    std::uint32_t* slot = nullptr;
    if (CellGrid::inside(c.col, c.row)) {
        if (m_index.empty()) m_index.assign(static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize, 0);
        slot = &m_index[static_cast<std::size_t>(c.row) * CellGrid::kSize + static_cast<std::size_t>(c.col)];
    } else {
        slot = &m_outside[key(c)];
    }
    if (*slot) return m_cells[*slot - 1];
    CellState fresh;
    fresh.key = key(c);
    // The grid is read here once per cell, so later writes by the caller leave `original`, the
    // value a cell goes back to, as it was. With `taken` equal to it, a choice that keeps the tile
    // is not handed out. Cells off the grid count as 0.
    fresh.original = fresh.value = fresh.taken = CellGrid::inside(c.col, c.row) ? m_grid.at(c.col, c.row) : 0;
    m_cells.push_back(fresh);
    *slot = static_cast<std::uint32_t>(m_cells.size());
    return m_cells.back();
}

const RoadPath::CellState* RoadPath::find(CellPos c) const {
    if (CellGrid::inside(c.col, c.row)) {
        if (m_index.empty()) return nullptr;
        const std::uint32_t slot =
            m_index[static_cast<std::size_t>(c.row) * CellGrid::kSize + static_cast<std::size_t>(c.col)];
        return slot ? &m_cells[slot - 1] : nullptr;
    }
    const auto it = m_outside.find(key(c));
    return it == m_outside.end() ? nullptr : &m_cells[it->second - 1];
}

std::uint8_t RoadPath::original(CellPos c) const {
    if (const CellState* s = find(c)) return s->original;
    return CellGrid::inside(c.col, c.row) ? m_grid.at(c.col, c.row) : 0;
}

std::uint8_t RoadPath::current(CellPos c) const {
    if (const CellState* s = find(c)) return s->value;
    return CellGrid::inside(c.col, c.row) ? m_grid.at(c.col, c.row) : 0;
}

bool RoadPath::on_path(CellPos c) const {
    const CellState* s = find(c);
    return s && s->on_path;
}

void RoadPath::mark(CellPos c) { mark(c, state(c)); }

void RoadPath::mark(CellPos c, CellState& s) {
    // Each cell is listed once, at the place of its first marking, which sets the order of the
    // choices in take_changes.
    if (s.dirty) return;
    s.dirty = true;
    m_dirty.push_back(c);
}

void RoadPath::start(CellPos cell) {
    // Only the entries of the cells reached are cleared.
    for (const CellState& s : m_cells) {
        // Undoes key(): row 3, column 5 was kept as 32771 in the high half and 32773 in the low
        // half. The keys are needed here, so m_cells is cleared only after the loop.
        const int col = static_cast<int>(s.key & 0xffffu) - 32768, row = static_cast<int>(s.key >> 16) - 32768;
        if (CellGrid::inside(col, row))
            m_index[static_cast<std::size_t>(row) * CellGrid::kSize + static_cast<std::size_t>(col)] = 0;
    }
    m_cells.clear();
    m_outside.clear();
    m_short_cells = 0;
    m_latest_short.reset();
    m_path.clear();
    m_dirty.clear();
    m_start_join.reset();
    m_end_join.reset();
    m_start_checked = false;
    // With no path edges yet, a lone first cell gets a road only where old roads face it;
    // otherwise it keeps its tile.
    state(cell).on_path = true;
    m_path.push_back(cell);
    mark(cell);
}

void RoadPath::step(CellPos from, CellPos to) {
    const Edge e = edge_towards(from, to);
    {
        // The block ends before state(to) is called, as that may grow m_cells and leave `f`
        // dangling.
        CellState& f = state(from);
        f.path_edges |= edge_bit(e);
        mark(from, f);
    }
    CellState& t = state(to);
    t.path_edges |= edge_bit(opposite(e));
    t.on_path = true;
    m_path.push_back(to);
    mark(to, t);
}

void RoadPath::extend_to(CellPos cell) {
    if (m_path.empty()) {
        start(cell);
        return;
    }
    side_step_line(m_path.back(), cell, m_line);
    for (std::size_t i = 1; i < m_line.size(); ++i) step(m_line[i - 1], m_line[i]);
    // The line begins with the path's last cell, so extending to that same cell gives size 1 and
    // changes nothing. The joins are updated once for the whole line, since only its final cell is
    // an end.
    if (m_line.size() > 1) update_joins();
}

std::optional<RoadPath::EndJoin> RoadPath::end_join(CellPos end, Edge onward) const {
    const CellPos beyond = ::beside(end, onward);
    // A cell of the path takes its edges from its steps; joining it here would link the road to
    // itself where the drag never went.
    if (!m_grid.editable(beyond.col, beyond.row) || on_path(beyond)) return std::nullopt;
    const EdgeSet old = m_table.edges(original(beyond));
    // An old road already facing the end joins it without a change.
    if (old == 0 || (old & edge_bit(opposite(onward)))) return std::nullopt;
    return EndJoin{end, beyond, onward};
}

void RoadPath::set_join(std::optional<EndJoin>& slot, std::optional<EndJoin> join) {
    const auto same = [](const std::optional<EndJoin>& a, const std::optional<EndJoin>& b) {
        if (!a || !b) return !a && !b;
        return a->end == b->end && a->beyond == b->beyond && a->edge == b->edge;
    };
    if (same(slot, join)) return;
    if (slot) {
        // The old bits go before the new ones are set. An old road cell left with no joined edge
        // is marked all the same, so that choose gives it back its original tile.
        state(slot->end).joined &= static_cast<EdgeSet>(~edge_bit(slot->edge));
        state(slot->beyond).joined &= static_cast<EdgeSet>(~edge_bit(opposite(slot->edge)));
        mark(slot->end);
        mark(slot->beyond);
    }
    slot = join;
    if (slot) {
        state(slot->end).joined |= edge_bit(slot->edge);
        state(slot->beyond).joined |= edge_bit(opposite(slot->edge));
        mark(slot->end);
        mark(slot->beyond);
    }
}

void RoadPath::update_joins() {
    const std::size_t n = m_path.size();
    if (n < 2) return;
    // The start's join is found once, after the first step, and dropped
    // only if the path comes back through the old road cell it joins.
    if (!m_start_checked) {
        m_start_checked = true;
        // The old road is looked for behind the first step: a path that sets off east looks west
        // of its first cell.
        set_join(m_start_join, end_join(m_path[0], opposite(edge_towards(m_path[0], m_path[1]))));
    } else if (m_start_join && on_path(m_start_join->beyond)) {
        set_join(m_start_join, std::nullopt);
    }
    set_join(m_end_join, end_join(m_path[n - 1], edge_towards(m_path[n - 2], m_path[n - 1])));
}

RoadChoice choose_road_piece(const RoadTable& table, CellPos cell, EdgeSet wanted, std::uint8_t original,
                             const std::array<RoadNeighbour, 4>& around) {
    if (wanted == 0) return RoadChoice{original, std::nullopt};
    const std::vector<std::uint8_t>& exact = table.with_edges(wanted);
    if (!exact.empty()) {
        if (exact.size() == 1) return RoadChoice{exact.front(), std::nullopt};
        // The list is in number order: a later tile wins only by a better
        // score. A neighbour whose own choice is still to come is judged by
        // the piece it gets, not by the one it had.
        std::uint8_t best = exact.front();
        // Tuples compare from left to right: joining the neighbours outweighs keeping the tile,
        // which outweighs any number of matching widths. The -1 makes the first tile score higher
        // than nothing, and the strict comparison leaves ties to the lower number.
        std::tuple<bool, bool, int> best_score{false, false, -1};
        for (const std::uint8_t v : exact) {
            const RoadPiece& piece = table.piece(v);
            bool joins_all = true;
            int as_wide = 0;
            for (Edge e : kEdges) {
                const RoadNeighbour& n = around[static_cast<std::size_t>(e)];
                // A skipped edge counts neither for nor against a tile. With no settled neighbour
                // facing the cell, joins_all stays true throughout and the tile already held wins
                // if it is in the list.
                if (!(wanted & edge_bit(e)) || n.pending || !(table.edges(n.value) & edge_bit(opposite(e)))) continue;
                const RoadPiece& other = table.piece(n.value);
                if (!piece.joins(e, other)) joins_all = false;
                // The dereference relies on the test above: the neighbour has an end on the facing
                // edge, so it has a width there.
                if (same_width(*other.width_at(opposite(e)), piece.width_at(e))) ++as_wide;
            }
            const std::tuple<bool, bool, int> score{joins_all, v == original, as_wide};
            if (score > best_score) {
                best = v;
                best_score = score;
            }
        }
        return RoadChoice{best, std::nullopt};
    }
    RoadShortfall shortfall{cell, wanted, std::nullopt};
    std::tuple<int, int, bool> best_score{-1, 0, false};
    for (int v = 0; v < 256; ++v) {
        const auto value = static_cast<std::uint8_t>(v);
        if (!table.has_road(value)) continue;
        const EdgeSet edges = table.edges(value);
        // With north, east and south wanted (7), a north-south tile (5) scores 2 and 0, a crossing
        // (15) scores 3 and -1, so the crossing wins. Surplus edges are negated so that fewer of
        // them compare higher; a tie goes to the tile already held, then to the lowest number.
        const std::tuple<int, int, bool> score{edge_count(edges & wanted), -edge_count(edges & ~wanted),
                                               value == original};
        if (score > best_score) {
            best_score = score;
            shortfall.used = value;
        }
    }
    return RoadChoice{shortfall.used.value_or(original), shortfall};
}

std::uint8_t RoadPath::pick(CellPos c, CellState& s, EdgeSet wanted, const std::array<Around, 4>& around) {
    std::array<RoadNeighbour, 4> neighbours;
    for (std::size_t i = 0; i < neighbours.size(); ++i)
        neighbours[i] = RoadNeighbour{around[i].current, around[i].pending};
    RoadChoice choice = choose_road_piece(m_table, c, wanted, s.original, neighbours);
    s.short_of_piece = choice.shortfall.has_value();
    if (choice.shortfall) s.shortfall = *choice.shortfall;
    return choice.value;
}

void RoadPath::choose(CellPos c, CellState& s) {
    const bool was_short = s.short_of_piece;
    std::array<Around, 4> around;
    for (Edge e : kEdges) {
        const CellPos n = ::beside(c, e);
        Around& a = around[static_cast<std::size_t>(e)];
        // This uses find, not state, which could add a cell and move the one `s` refers to. A
        // dirty neighbour is still waiting for its turn in take_changes.
        if (const CellState* ns = find(n)) {
            a = Around{ns->original, ns->value, ns->dirty};
        } else {
            a.original = a.current = CellGrid::inside(n.col, n.row) ? m_grid.at(n.col, n.row) : 0;
        }
    }
    EdgeSet wanted = 0;
    // The neighbours' original tiles are asked, not their present ones, so two legs of the path
    // running side by side do not join merely because this path laid roads facing each other.
    if (s.on_path) {
        // The path's edges, those joined at its ends, and those where an
        // old road faces the cell.
        wanted = s.path_edges | s.joined;
        for (Edge e : kEdges)
            if (!(s.path_edges & edge_bit(e)) &&
                (m_table.edges(around[static_cast<std::size_t>(e)].original) & edge_bit(opposite(e))))
                wanted |= edge_bit(e);
    } else if (s.joined) {
        // An old north-south road (5) joined from the west (8) asks for 13: it keeps its own edges
        // and gains the new one.
        wanted = m_table.edges(s.original) | s.joined;
    }
    s.value = wanted ? pick(c, s, wanted, around) : s.original;
    if (!wanted) s.short_of_piece = false;
    s.chosen_at = ++m_clock;
    if (s.short_of_piece != was_short) {
        if (s.short_of_piece)
            ++m_short_cells;
        else
            --m_short_cells;
    }
    if (s.short_of_piece) m_latest_short = static_cast<std::size_t>(&s - m_cells.data());
}

std::vector<RoadPlacement> RoadPath::take_changes() {
    std::vector<RoadPlacement> out;
    take_changes(out);
    return out;
}

void RoadPath::take_changes(std::vector<RoadPlacement>& out) {
    out.clear();
    for (const CellPos c : m_dirty) {
        CellState& s = state(c);
        // Cleared before the choice, so that cells later in the round see this one as settled. For
        // new cells A, B, C in that order, A is chosen while B is pending, then B is fitted to A's
        // piece while C is pending.
        s.dirty = false;
        choose(c, s);
        if (s.value != s.taken) {
            s.taken = s.value;
            out.push_back(RoadPlacement{c, s.value});
        }
    }
    m_dirty.clear();
}

std::optional<RoadShortfall> RoadPath::shortfall() const {
    if (m_short_cells == 0) return std::nullopt;
    // The cell remembered may have found a piece since. Only then are the cells searched for the
    // latest choice that fell short.
    if (m_latest_short && m_cells[*m_latest_short].short_of_piece) return m_cells[*m_latest_short].shortfall;
    const CellState* latest = nullptr;
    for (const CellState& s : m_cells)
        if (s.short_of_piece && (!latest || s.chosen_at > latest->chosen_at)) latest = &s;
    if (!latest) return std::nullopt;
    return latest->shortfall;
}

RoadLaying lay_road(const CellGrid& grid, const RoadTable& table, const std::vector<CellPos>& points) {
    RoadLaying out;
    if (points.empty()) return out;
    RoadPath path(grid, table);
    path.start(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.extend_to(points[i]);
    out.placements = path.take_changes();
    out.shortfall = path.shortfall();
    return out;
}
