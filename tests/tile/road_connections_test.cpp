// Where a tile's roads leave its cell, found from the road objects' chains.
#include "tile/road_connections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// The length goes into the object's Z pos, the width into S, the heading into Sx and the turn into
// Sy, both angles in radians. The turn is spread over a chain of ten equal segments, a tenth of it
// from one segment to the next.
TileObject road(const char* name, float x, float y, float length, float heading, float turn = 0, float width = 160) {
    return TileObject{name, x, y, length, width, heading, turn, 0};
}

// Fills rows from index 0 and counts as it goes, so object_count ends as the number of objects.
// The list must fit in rows.
TileDefinition tile_of(std::vector<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[static_cast<std::size_t>(def.object_count++)] = o;
    return def;
}

// A regular decagon of side 0.2 whose lowest side lies on y = 0 from
// x = 0.4 to 0.6, walked from its top-right corner: the chain only touches
// the south edge, it never leaves the cell.
TileObject decagon_touching_south() {
    const double side = 0.2;
    // Radius of the circle through the corners, about 0.324; the distance between opposite sides
    // is then about 0.616.
    const double radius = side / (2 * std::sin(3.14159265358979 / 10));
    const double height = 2 * radius * std::cos(3.14159265358979 / 10);
    // Ten segments of 0.2, each turned 36 degrees further left. The first runs west along the top
    // side; the sixth has turned by pi, so it heads east along y = 0.
    return road("TouchRoad", 0.6f, static_cast<float>(height), 2.0f, kPi, 2 * kPi);
}

// Ends are compared by index, so `expected` must follow the order north, east, south, west, and
// ascending position within an edge.
struct Case {
    std::string what;
    std::vector<TileObject> objects;
    std::vector<RoadEnd> expected;  // widths are not compared
};

TEST(RoadConnections, TableOfGeometries) {
    // Ten chords of a quarter circle of radius 0.5 around (0, 1), each 2 x 0.5 x sin(4.5 degrees),
    // about 0.785 in all. A chord leans half a step from the tangent, hence the starting heading
    // of pi / 40.
    const float bend_length = static_cast<float>(10 * 2 * 0.5 * std::sin(3.14159265358979 / 40));
    const std::vector<Case> cases = {
        {"straight west to east, ends on both edges",
         {road("MainRoad", 0, 0.5f, 1, 0)},
         {{Edge::East, 0.5f}, {Edge::West, 0.5f}}},
        {"straight south to north, crossing both edges",
         {road("Road", 0.5f, -0.1f, 1.2f, kPi / 2)},
         {{Edge::North, 0.5f}, {Edge::South, 0.5f}}},
        {"bend from the west edge's middle to the north edge's middle",
         {road("BendRoad", 0, 0.5f, bend_length, kPi / 40, kPi / 2)},
         {{Edge::North, 0.5f}, {Edge::West, 0.5f}}},
        {"junction of three",
         {road("Road", 0, 0.5f, 1, 0), road("Road", 0.5f, 0.5f, 0.5f, -kPi / 2)},
         {{Edge::East, 0.5f}, {Edge::South, 0.5f}, {Edge::West, 0.5f}}},
        {"crossing",
         {road("Road", 0, 0.5f, 1, 0), road("Road", 0.5f, 0, 1, kPi / 2)},
         {{Edge::North, 0.5f}, {Edge::East, 0.5f}, {Edge::South, 0.5f}, {Edge::West, 0.5f}}},
        {"dead end from the middle to the east edge", {road("Road", 0.5f, 0.5f, 0.5f, 0)}, {{Edge::East, 0.5f}}},
        {"end just beyond the edge: one end, not two", {road("Road", 0.5f, 0.5f, 0.51f, 0)}, {{Edge::East, 0.5f}}},
        {"end 0.03 short of the edge: none", {road("Road", 0.5f, 0.5f, 0.47f, 0)}, {}},
        {"off the middle of the edge", {road("Road", 0.3f, 0, 1, kPi / 2)}, {{Edge::North, 0.3f}, {Edge::South, 0.3f}}},
        {"crossing the line of an edge outside the square: none", {road("Road", 1.5f, -0.5f, 1, kPi / 2)}, {}},
        {"only touching an edge", {decagon_touching_south()}, {}},
        {"a loop inside the cell", {road("RingRoad", 0.4f, 0.3f, 1.5f, 0, 2 * kPi)}, {}},
        {"a patch is no road", {road("TarPatch", 0, 0.5f, 1, 0)}, {}},
        {"a road of no length", {road("Road", 0, 0.5f, 0, 0)}, {}},
        {"other objects do not count", {TileObject{"Sphere", 0.5f, 0.99f, 0, 10, 0, 0, 0}}, {}},
        {"two lanes on one edge",
         {road("Road", 0, 0.3f, 1, 0), road("Road", 0, 0.7f, 1, 0)},
         {{Edge::East, 0.3f}, {Edge::East, 0.7f}, {Edge::West, 0.3f}, {Edge::West, 0.7f}}},
    };
    for (const Case& c : cases) {
        const RoadPiece piece = tile_road_piece(tile_of(c.objects));
        // Must stop the test on a mismatch, since the loop below indexes piece.ends by the
        // expected count.
        ASSERT_EQ(piece.ends.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(piece.ends[i].edge, c.expected[i].edge) << c.what << " end " << i;
            EXPECT_NEAR(piece.ends[i].at, c.expected[i].at, 1e-4) << c.what << " end " << i;
        }
    }
}

TEST(RoadConnections, NeighboursJoinWithinTheTolerance) {
    // Each road spans the whole cell at one height, so the pairs differ only in that height: 0.04
    // apart still joins, 0.1 does not.
    const RoadPiece west_east = tile_road_piece(tile_of({road("Road", 0, 0.5f, 1, 0)}));
    const RoadPiece shifted = tile_road_piece(tile_of({road("Road", 0, 0.54f, 1, 0)}));
    const RoadPiece far = tile_road_piece(tile_of({road("Road", 0, 0.6f, 1, 0)}));
    EXPECT_TRUE(west_east.joins(Edge::East, shifted));
    EXPECT_TRUE(shifted.joins(Edge::West, west_east));
    EXPECT_FALSE(west_east.joins(Edge::East, far));
    // Without an end on the north edge there is nothing to join, even with itself.
    EXPECT_FALSE(west_east.joins(Edge::North, west_east));
    // The table skips widths; here the end carries the road's S, the helper's default.
    EXPECT_EQ(west_east.ends.front().width, 160.0f);
}

}  // namespace
