#pragma once
// Where roads leave a tile's cell, and when the roads of two neighbouring
// cells join.
//
// A tile's cell is the unit square with y running up: its edge y = 1 is
// north (the row above on the map), y = 0 south, x = 0 west and x = 1 east.
// A road end lies on one edge at a position along it from 0 to 1: west to
// east on the north and south edges, south to north on the west and east
// edges, so that the ends of two neighbours on their common edge are
// measured alike. Two neighbouring cells join when both have an end on
// their common edge at positions within kJoinTolerance of each other.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class Edge : std::uint8_t { North, East, South, West };
inline constexpr std::array<Edge, 4> kEdges{Edge::North, Edge::East, Edge::South, Edge::West};

// A set of edges, one bit each (1 << Edge).
using EdgeSet = std::uint8_t;
constexpr EdgeSet edge_bit(Edge e) { return static_cast<EdgeSet>(1u << static_cast<unsigned>(e)); }

Edge opposite(Edge e);
// The step from a cell to its neighbour across `e`: north is the row above.
constexpr int edge_columns(Edge e) { return e == Edge::East ? 1 : e == Edge::West ? -1 : 0; }
constexpr int edge_rows(Edge e) { return e == Edge::South ? 1 : e == Edge::North ? -1 : 0; }
// "north", "east", "south", "west": the edge's name in files and JSON.
QString edge_name(Edge e);
// The edge's name in a message, in the user's language.
QString edge_word(Edge e);
// "north, east and south" (with `and_last` false "north, east, south");
// "no edge" for none; in the user's language.
QString edges_text(EdgeSet edges, bool and_last = true);
// Number of edges in the set.
int edge_count(EdgeSet edges);

inline constexpr float kJoinTolerance = 0.05f;

struct RoadEnd {
    Edge edge = Edge::North;
    float at = 0.5f;     // 0 to 1 along the edge
    float width = 0.0f;  // the road's width (its S, 1/1024 tile)
    bool operator==(const RoadEnd&) const = default;
};

// What a tile offers a road: the ends of its roads.
struct RoadPiece {
    std::vector<RoadEnd> ends;

    bool empty() const { return ends.empty(); }
    EdgeSet edges() const;
    // Whether an end of this piece on `edge` joins an end of `neighbour`
    // (the cell across `edge`) on its opposite edge.
    bool joins(Edge edge, const RoadPiece& neighbour) const;
    // The width of the road ending on `edge` (the first such end), or
    // nothing when none ends there.
    std::optional<float> width_at(Edge edge) const;
    bool operator==(const RoadPiece&) const = default;
};

// The road pieces of a palette by cell value, with the names the user knows
// them by ("p012"). Values without a road have an empty piece.
class RoadTable {
public:
    void set(int value, RoadPiece piece, const QString& name);
    void clear();

    const RoadPiece& piece(std::uint8_t value) const { return m_pieces[value]; }
    // The edges the piece of `value` has ends on (kept, not worked out).
    EdgeSet edges(std::uint8_t value) const { return m_edges[value]; }
    QString name(std::uint8_t value) const;
    bool has_road(std::uint8_t value) const { return !m_pieces[value].empty(); }
    // Values whose pieces have ends on exactly `edges`, lowest first.
    const std::vector<std::uint8_t>& with_edges(EdgeSet edges) const { return m_by_edges[edges & 15u]; }
    // Whether any value has a road.
    bool any() const;

private:
    std::array<RoadPiece, 256> m_pieces{};
    std::array<EdgeSet, 256> m_edges{};
    std::array<QString, 256> m_names{};
    std::array<std::vector<std::uint8_t>, 16> m_by_edges{};
};
