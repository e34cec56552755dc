// Laying roads: which tile each cell of a path gets, junctions with old
// roads, missing pieces, and the preferences among fitting tiles.
#include "terrain/road_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// One bit for each side of a cell, so a set of ends is a sum. They must agree with edge_bit(),
// which the piece builder below tests them against. A junction to north, east and west is 1 + 2 +
// 8 = 11.
constexpr EdgeSet N = 1, E = 2, S = 4, W = 8;

// Every end gets the same place along its edge and the same width. The defaults, the middle and
// 160, make any two of these pieces meet; a test passes other values to get a piece that is off
// the middle or wider.
RoadPiece piece_on(EdgeSet edges, float at = 0.5f, float width = 160) {
    RoadPiece p;
    for (Edge e : kEdges)
        if (edges & edge_bit(e)) p.ends.push_back(RoadEnd{e, at, width});
    return p;
}

// Tile 16 + edges holds the piece with ends on those edges (17 to 31),
// except the sets left out.
RoadTable full_table(std::set<EdgeSet> left_out = {}) {
    RoadTable t;
    // Starts at 1 because a piece with no ends is no road. Sets left out leave their tile number
    // without a piece, and the names are padded to three digits, p017 to p031.
    for (int edges = 1; edges < 16; ++edges) {
        if (left_out.count(static_cast<EdgeSet>(edges))) continue;
        t.set(16 + edges, piece_on(static_cast<EdgeSet>(edges)),
              QStringLiteral("p%1").arg(16 + edges, 3, 10, QLatin1Char('0')));
    }
    return t;
}

// The number full_table() gives a set of ends: E | W is 2 + 8 = 10, so the east-west straight is
// tile 26.
std::uint8_t tile(EdgeSet edges) { return static_cast<std::uint8_t>(16 + edges); }

// The casts are needed because braces do not allow an int to be narrowed to the 16-bit members.
CellPos at(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

CellGrid grid_of(int side) {
    CellGrid g;
    g.side = g.width = g.height = static_cast<std::int16_t>(side);
    return g;
}

// The grid after the placements are written.
void write_all(CellGrid& g, const std::vector<RoadPlacement>& placements) {
    // Written in the order given, so if a cell came twice the later value would stand.
    for (const RoadPlacement& p : placements) g.set(p.cell.col, p.cell.row, p.value);
}

// Every cell that differs between the grids, with its new value.
std::map<std::pair<int, int>, int> changes(const CellGrid& before, const CellGrid& after) {
    std::map<std::pair<int, int>, int> out;
    // The bounds are fixed at 16 by 16, the size of the grids made in these tests. A test on a
    // larger grid must widen them, or changes beyond column or row 15 go unseen.
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            if (before.at(c, r) != after.at(c, r)) out[{c, r}] = after.at(c, r);
    return out;
}

// One path laid on one map. The cells of the old road all get the same tile, made from old_edges,
// and a cell missing from the expected ones must keep its value.
struct LayCase {
    std::string what;
    std::vector<std::pair<int, int>> old_road;  // cells holding an old road, with...
    EdgeSet old_edges = 0;                      // ...these ends
    std::vector<CellPos> points;
    std::map<std::pair<int, int>, int> expected;  // every cell that changes
};

TEST(RoadChoice, PathsOnSmallMaps) {
    // Ten cells of a 16-cell map, so these old roads stop at cell 9 with an end that meets
    // nothing. No case lists that cell, so laying a path elsewhere must leave it alone.
    std::vector<std::pair<int, int>> row5, col5;
    for (int i = 0; i < 10; ++i) {
        row5.push_back({i, 5});
        col5.push_back({5, i});
    }
    // An end that runs up to an old road joins it: the path to (5, 4) gets north and south there,
    // and (5, 5) turns from 26 into 16 + 11 = 27. A path running along the road does not join it,
    // though it touches it all the way. The diagonal step from (2, 2) to (3, 3) goes through (2,
    // 3), the row changing first.
    const std::vector<LayCase> cases = {
        {"a straight: ends at both ends",
         {},
         0,
         {at(2, 5), at(5, 5)},
         {{{2, 5}, tile(E)}, {{3, 5}, tile(E | W)}, {{4, 5}, tile(E | W)}, {{5, 5}, tile(W)}}},
        {"an L",
         {},
         0,
         {at(2, 2), at(2, 4), at(4, 4)},
         {{{2, 2}, tile(S)}, {{2, 3}, tile(N | S)}, {{2, 4}, tile(N | E)}, {{3, 4}, tile(E | W)}, {{4, 4}, tile(W)}}},
        {"a T ending on an old road: the old cell becomes the junction",
         row5,
         E | W,
         {at(5, 2), at(5, 5)},
         {{{5, 2}, tile(S)}, {{5, 3}, tile(N | S)}, {{5, 4}, tile(N | S)}, {{5, 5}, tile(N | E | W)}}},
        {"a T ending next to an old road joins it",
         row5,
         E | W,
         {at(5, 2), at(5, 4)},
         {{{5, 2}, tile(S)}, {{5, 3}, tile(N | S)}, {{5, 4}, tile(N | S)}, {{5, 5}, tile(N | E | W)}}},
        {"a T starting next to an old road joins it",
         row5,
         E | W,
         {at(5, 4), at(5, 2)},
         {{{5, 2}, tile(S)}, {{5, 3}, tile(N | S)}, {{5, 4}, tile(N | S)}, {{5, 5}, tile(N | E | W)}}},
        {"across an old road: a crossing",
         col5,
         N | S,
         {at(3, 4), at(7, 4)},
         {{{3, 4}, tile(E)},
          {{4, 4}, tile(E | W)},
          {{5, 4}, tile(N | E | S | W)},
          {{6, 4}, tile(E | W)},
          {{7, 4}, tile(W)}}},
        {"alongside an old road: no join",
         row5,
         E | W,
         {at(2, 4), at(6, 4)},
         {{{2, 4}, tile(E)}, {{3, 4}, tile(E | W)}, {{4, 4}, tile(E | W)}, {{5, 4}, tile(E | W)}, {{6, 4}, tile(W)}}},
        {"a corner step goes round by a side",
         {},
         0,
         {at(2, 2), at(3, 3)},
         {{{2, 2}, tile(S)}, {{2, 3}, tile(N | E)}, {{3, 3}, tile(W)}}},
        {"a click on a cell beside no road lays nothing", {}, 0, {at(4, 4)}, {}},
        {"a click beside a dead end completes it", {{4, 5}}, E, {at(5, 5)}, {{{5, 5}, tile(W)}}},
    };
    const RoadTable table = full_table();
    for (const LayCase& c : cases) {
        CellGrid g = grid_of(16);
        for (const auto& [col, row] : c.old_road) g.set(col, row, tile(c.old_edges));
        // Copied after the old road is in and before the path is written, so the comparison shows
        // what the laying did and nothing else.
        const CellGrid before = g;
        const RoadLaying laid = lay_road(g, table, c.points);
        // The table has a piece for each of the fifteen sets of ends, so there is never a reason
        // to fall back on another.
        EXPECT_FALSE(laid.shortfall) << c.what;
        write_all(g, laid.placements);
        // Comparing whole maps fails on a change too many as well as on one that is missing or has
        // the wrong tile.
        EXPECT_EQ(changes(before, g), c.expected) << c.what;
    }
}

// A path that is still growing may turn an old cell into a junction and then move away from it. By
// then the junction is already written to the grid, so the path has to hand out the old value
// again as a change.
TEST(RoadChoice, MovingOnReleasesTheJunctionAndEachChangeIsHandedOutOnce) {
    CellGrid g = grid_of(16);
    for (int c = 0; c < 10; ++c) g.set(c, 5, tile(E | W));
    const CellGrid before = g;
    const RoadTable table = full_table();
    RoadPath path(g, table);
    path.start(at(5, 2));
    path.extend_to(at(5, 4));
    write_all(g, path.take_changes());
    EXPECT_EQ(g.at(5, 5), tile(N | E | W));
    // Nothing moved since the last call, so there is nothing new to hand out.
    EXPECT_TRUE(path.take_changes().empty());
    path.extend_to(at(6, 4));
    write_all(g, path.take_changes());
    // (5, 5) is not in the list, which means it is back to the east-west tile it had. (5, 4)
    // turned from a straight into the corner N | E as the path went on to the east.
    EXPECT_EQ(changes(before, g),
              (std::map<std::pair<int, int>, int>{
                  {{5, 2}, tile(S)}, {{5, 3}, tile(N | S)}, {{5, 4}, tile(N | E)}, {{6, 4}, tile(W)}}));
    // The path's own cells are (5, 2), (5, 3), (5, 4) and (6, 4); the old road cell it touched for
    // a while is not one of them.
    EXPECT_EQ(path.cells().size(), 4u);
}

TEST(RoadChoice, MissingPieceUsesTheClosestAndSaysWhichIsMissing) {
    // No junctions of three: a T onto an old road takes the crossing, which
    // has all three edges; without the crossing too, the straight it held.
    struct Missing {
        std::set<EdgeSet> left_out;
        std::uint8_t used;
        QString text;
    };
    // The four sets of three ends, 7, 11, 13 and 14, which takes tiles 23, 27, 29 and 30 out of
    // the table.
    const std::set<EdgeSet> junctions{N | E | S, N | E | W, N | S | W, E | S | W};
    std::set<EdgeSet> junctions_and_crossing = junctions;
    junctions_and_crossing.insert(N | E | S | W);
    for (const Missing& m :
         {Missing{junctions, tile(N | E | S | W),
                  QStringLiteral("no tile joins north, east and west: used p031 (north, east, south, west)")},
          Missing{junctions_and_crossing, tile(E | W),
                  QStringLiteral("no tile joins north, east and west: used p026 (east, west)")}}) {
        const RoadTable table = full_table(m.left_out);
        CellGrid g = grid_of(16);
        for (int c = 0; c < 10; ++c) g.set(c, 5, tile(E | W));
        const RoadLaying laid = lay_road(g, table, {at(5, 2), at(5, 5)});
        write_all(g, laid.placements);
        // In the second case this is the tile the cell held before, so the grid looks untouched
        // there and the shortfall alone tells that the join failed.
        EXPECT_EQ(g.at(5, 5), m.used);
        // Stops the test here when there is no shortfall, as the next lines read through it.
        ASSERT_TRUE(laid.shortfall);
        EXPECT_EQ(laid.shortfall->cell, at(5, 5));
        EXPECT_EQ(laid.shortfall->text(table).toStdString(), m.text.toStdString());
    }

    // A palette without roads lays nothing and says so.
    const RoadTable none;
    // With no piece at all there is no closest one to use, so the cells stay as they are and the
    // message gives that as its reason.
    CellGrid empty = grid_of(16);
    const RoadLaying nothing = lay_road(empty, none, {at(1, 1), at(4, 1)});
    EXPECT_TRUE(nothing.placements.empty());
    ASSERT_TRUE(nothing.shortfall);
    EXPECT_TRUE(nothing.shortfall->text(none).endsWith(QStringLiteral("the palette has no road tiles")));
}

TEST(RoadChoice, PreferencesAmongFittingTiles) {
    // The east-west straights: 42 with its ends off the middle, 43 and 44
    // alike, 45 wider; the usual 26 is left out.
    RoadTable table = full_table({E | W});
    // Tiles 42 to 45 have the same two ends and differ in where the ends lie or how wide they are.
    // With 26 gone, the choice for a cell in the middle of the path is among these four.
    table.set(42, piece_on(E | W, 0.3f), QStringLiteral("p042"));
    table.set(43, piece_on(E | W), QStringLiteral("p043"));
    table.set(44, piece_on(E | W), QStringLiteral("p044"));
    table.set(45, piece_on(E | W, 0.5f, 250), QStringLiteral("p045"));
    struct Pref {
        std::string what;
        std::uint8_t west_of_path;  // what (0, 1) holds
        std::uint8_t held;          // what (3, 1) holds before
        std::uint8_t expected;      // what (3, 1) gets
    };
    // The path runs from (1, 1) to (5, 1), so (3, 1) needs a straight. 42 has its ends at 0.3 and
    // loses even when the cell holds it; 43 and 44 tie, and the lower number wins unless 44 is
    // already there. With 45 at (0, 1), just west of the start, the road goes on at width 250.
    const std::vector<Pref> cases = {
        {"the lowest of the tiles that join and are as wide", 0, 0, 43},
        {"the tile the cell holds", 0, 44, 44},
        {"the cell's own tile only when it joins", 0, 42, 43},
        {"as wide as the road it continues", 45, 0, 45},
    };
    for (const Pref& c : cases) {
        CellGrid g = grid_of(16);
        g.set(0, 1, c.west_of_path);
        g.set(3, 1, c.held);
        const RoadLaying laid = lay_road(g, table, {at(1, 1), at(5, 1)});
        write_all(g, laid.placements);
        EXPECT_EQ(g.at(3, 1), c.expected) << c.what;
    }
}

TEST(RoadChoice, SideStepLines) {
    // A true diagonal, a slanted line going left, a straight line and a single cell, which should
    // give 7, 8, 6 and 1 cells.
    for (const auto& [from, to] : {std::pair{at(0, 0), at(3, 3)}, std::pair{at(5, 1), at(0, 3)},
                                   std::pair{at(2, 2), at(2, 7)}, std::pair{at(4, 4), at(4, 4)}}) {
        const std::vector<CellPos> line = side_step_line(from, to);
        // Columns crossed plus rows crossed plus the start: from (5, 1) to (0, 3) that is 5 + 2 +
        // 1 = 8. It also keeps front() and back() from being called on an empty line.
        ASSERT_EQ(line.size(), static_cast<std::size_t>(std::abs(to.col - from.col) + std::abs(to.row - from.row) + 1));
        EXPECT_EQ(line.front(), from);
        EXPECT_EQ(line.back(), to);
        // Neighbours must share a side, never just a corner. Together with the length above, this
        // means the line takes no detour.
        for (std::size_t i = 1; i < line.size(); ++i)
            EXPECT_EQ(std::abs(line[i].col - line[i - 1].col) + std::abs(line[i].row - line[i - 1].row), 1);
    }
}

}  // namespace
