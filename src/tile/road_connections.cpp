#include "tile/road_connections.h"

#include "tile/road_chain.h"
#include "tile/tile_view.h"

#include <algorithm>
#include <cmath>

namespace {

// One edge of the unit square: the line where coordinate `axis` (0: x,
// 1: y) equals `level`; positions along it are the other coordinate.
struct SquareEdge {
    Edge edge;
    int axis;
    double level;
};
constexpr SquareEdge kSquareEdges[] = {
    {Edge::North, 1, 1.0}, {Edge::East, 0, 1.0}, {Edge::South, 1, 0.0}, {Edge::West, 0, 0.0}};

double coordinate(const QPointF& p, int axis) { return axis == 0 ? p.x() : p.y(); }

// Points this close to an edge lie on it: single-precision steps that should
// land on an edge land a rounding error off it.
constexpr double kOnEdge = 1e-6;

// Outside the square beyond this edge (a point on the edge is inside).
bool beyond(const QPointF& p, const SquareEdge& e) {
    const double v = coordinate(p, e.axis);
    return e.level > 0.5 ? v > e.level + kOnEdge : v < e.level - kOnEdge;
}

void add_end(std::vector<RoadEnd>& ends, Edge edge, double at, float width) {
    const float position = static_cast<float>(std::clamp(at, 0.0, 1.0));
    for (const RoadEnd& e : ends)
        if (e.edge == edge && std::fabs(e.at - position) < kRoadEndReach) return;
    ends.push_back(RoadEnd{edge, position, width});
}

bool finite_point(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

std::vector<RoadEnd> chain_road_ends(const TileObject& object) {
    std::vector<RoadEnd> ends;
    const tile_glyphs::Chain chain = tile_glyphs::road_chain(object, true);
    if (!std::all_of(chain.begin(), chain.end(), finite_point)) return ends;
    if (std::all_of(chain.begin(), chain.end(), [&](const QPointF& p) { return p == chain.front(); })) return ends;

    // The first and last points near an edge.
    for (const QPointF& p : {chain.front(), chain.back()}) {
        for (const SquareEdge& e : kSquareEdges) {
            const double across = std::fabs(coordinate(p, e.axis) - e.level);
            const double along = coordinate(p, 1 - e.axis);
            const double outside = along < 0 ? -along : along > 1 ? along - 1 : 0.0;
            if (std::hypot(across, outside) <= kRoadEndReach) add_end(ends, e.edge, along, object.s);
        }
    }
    // Every crossing of an edge within the square's side.
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        const QPointF& a = chain[k];
        const QPointF& b = chain[k + 1];
        for (const SquareEdge& e : kSquareEdges) {
            if (beyond(a, e) == beyond(b, e)) continue;
            const double ca = coordinate(a, e.axis), cb = coordinate(b, e.axis);
            const double t = (e.level - ca) / (cb - ca);
            const double along =
                coordinate(a, 1 - e.axis) + t * (coordinate(b, 1 - e.axis) - coordinate(a, 1 - e.axis));
            if (along >= 0 && along <= 1) add_end(ends, e.edge, along, object.s);
        }
    }
    return ends;
}

RoadPiece tile_road_piece(const TileDefinition& def) {
    RoadPiece piece;
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int i = 1; i <= count; ++i) {
        const TileObject& o = def.row(i);
        if (object_kind(o.name) != TileObjectKind::road) continue;
        for (const RoadEnd& end : chain_road_ends(o)) add_end(piece.ends, end.edge, end.at, end.width);
    }
    std::sort(piece.ends.begin(), piece.ends.end(),
              [](const RoadEnd& a, const RoadEnd& b) { return a.edge != b.edge ? a.edge < b.edge : a.at < b.at; });
    return piece;
}
