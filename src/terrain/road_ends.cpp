#include "terrain/road_ends.h"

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

QString edge_name(Edge e) {
    switch (e) {
        case Edge::North:
            return QStringLiteral("north");
        case Edge::East:
            return QStringLiteral("east");
        case Edge::South:
            return QStringLiteral("south");
        case Edge::West:
            return QStringLiteral("west");
    }
    return {};
}

int edge_count(EdgeSet edges) { return std::popcount(static_cast<unsigned>(edges & 15u)); }

QString edges_text(EdgeSet edges) {
    QStringList names;
    for (Edge e : kEdges)
        if (edges & edge_bit(e)) names << edge_name(e);
    if (names.isEmpty()) return QStringLiteral("no edge");
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

EdgeSet RoadPiece::edges() const {
    EdgeSet set = 0;
    for (const RoadEnd& end : ends) set |= edge_bit(end.edge);
    return set;
}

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
    for (auto& list : m_by_edges) list.erase(std::remove(list.begin(), list.end(), v), list.end());
    m_pieces[v] = std::move(piece);
    m_edges[v] = m_pieces[v].edges();
    m_names[v] = name;
    if (m_pieces[v].empty()) return;
    auto& list = m_by_edges[m_pieces[v].edges()];
    list.insert(std::upper_bound(list.begin(), list.end(), v), v);
}

void RoadTable::clear() { *this = RoadTable(); }

QString RoadTable::name(std::uint8_t value) const {
    return m_names[value].isEmpty() ? QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')) : m_names[value];
}

bool RoadTable::any() const {
    return std::any_of(m_by_edges.begin() + 1, m_by_edges.end(), [](const auto& list) { return !list.empty(); });
}
