/*
 * Names and counts the edges of a cell, tells whether the road ends of two neighbouring pieces
 * meet, and keeps a palette's pieces by tile value. RoadTable::set also files each value under its
 * exact set of edges, so that a piece choice can ask for the matching tiles without searching all
 * 256.
 */
#include "terrain/road_ends.h"

#include "terrain/terrain_text.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>

Edge opposite(Edge e) {
    switch (e) {
        case Edge::North:
            return Edge::South;
        case Edge::East:
            return Edge::West;
        case Edge::South:
            return Edge::North;
        case Edge::West:
            return Edge::East;
    }
    return Edge::North;
}

namespace {

// By Edge: the names of files and JSON, which messages translate.
constexpr const char* kEdgeNames[] = {
    QT_TRANSLATE_NOOP("TerrainText", "north"), QT_TRANSLATE_NOOP("TerrainText", "east"),
    QT_TRANSLATE_NOOP("TerrainText", "south"), QT_TRANSLATE_NOOP("TerrainText", "west")};

// The mask keeps the index within the four names, whatever value the enum holds.
const char* edge_key(Edge e) { return kEdgeNames[static_cast<std::size_t>(e) & 3u]; }

}  // namespace

QString edge_name(Edge e) { return QString::fromLatin1(edge_key(e)); }

QString edge_word(Edge e) { return TerrainText::tr(edge_key(e)); }

int edge_count(EdgeSet edges) { return std::popcount(static_cast<unsigned>(edges & 15u)); }

// The set 7 (north 1, east 2, south 4) gives "north, east and south" before translation. The order
// is that of kEdges.
QString edges_text(EdgeSet edges, bool and_last) {
    QStringList names;
    for (Edge e : kEdges)
        if (edges & edge_bit(e)) names << edge_word(e);
    if (names.isEmpty()) return TerrainText::tr("no edge");
    if (!and_last || names.size() == 1) return names.join(QStringLiteral(", "));
    const QString last = names.takeLast();
    return TerrainText::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

EdgeSet RoadPiece::edges() const {
    EdgeSet set = 0;
    for (const RoadEnd& end : ends) set |= edge_bit(end.edge);
    return set;
}

// One matching pair of ends is enough. Ends at 0.5 and 0.54 join; 0.5 and 0.56 do not.
bool RoadPiece::joins(Edge edge, const RoadPiece& neighbour) const {
    const Edge facing = opposite(edge);
    for (const RoadEnd& a : ends) {
        if (a.edge != edge) continue;
        for (const RoadEnd& b : neighbour.ends)
            if (b.edge == facing && std::fabs(a.at - b.at) <= kJoinTolerance) return true;
    }
    return false;
}

std::optional<float> RoadPiece::width_at(Edge edge) const {
    for (const RoadEnd& end : ends)
        if (end.edge == edge) return end.width;
    return std::nullopt;
}

void RoadTable::set(int value, RoadPiece piece, const QString& name) {
    if (value < 0 || value > 255) return;
    const auto v = static_cast<std::uint8_t>(value);
    // The value leaves its old list first, so setting it again neither lists it twice nor leaves
    // it under edges it no longer has. An empty piece ends up in no list.
    for (auto& list : m_by_edges) list.erase(std::remove(list.begin(), list.end(), v), list.end());
    m_pieces[v] = std::move(piece);
    m_edges[v] = m_pieces[v].edges();
    m_names[v] = name;
    if (m_pieces[v].empty()) return;
    auto& list = m_by_edges[m_pieces[v].edges()];
    // Keeps the list ascending, which choose_road_piece relies on for its ties: 5 goes into 3, 9
    // as 3, 5, 9.
    list.insert(std::upper_bound(list.begin(), list.end(), v), v);
}

void RoadTable::clear() { *this = RoadTable(); }

QString RoadTable::name(std::uint8_t value) const {
    // A value without a name shows as three digits, 7 as "007".
    return m_names[value].isEmpty() ? QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')) : m_names[value];
}

bool RoadTable::any() const {
    return std::any_of(m_by_edges.begin() + 1, m_by_edges.end(), [](const auto& list) { return !list.empty(); });
}
