// Broken road joins, and mending them with the Road tool's pieces, on
// roads broken by hand.
#include "terrain/road_joins.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Tiles 16 + edges (north 1, east 2, south 4, west 8), drawn as 'A' + edges
// - 1: J east-west, E north-south, O the crossing, L south-west...; '*'
// (tile 40) an east-west road off the middle of its edges.
RoadTable table_without(const std::set<int>& left_out = {}) {
    // The numbers left out are sets of ends, 1 to 15, and not tile numbers: leaving out 15 removes
    // tile 31, the crossing.
    RoadTable t;
    for (int edges = 1; edges < 16; ++edges) {
        if (left_out.count(edges)) continue;
        RoadPiece p;
        for (Edge e : kEdges)
            if (edges & edge_bit(e)) p.ends.push_back(RoadEnd{e, 0.5f, 160});
        t.set(16 + edges, p, QStringLiteral("p0%1").arg(16 + edges));
    }
    // Its two ends lie at 0.3, so it does not meet the other tiles, whose ends lie at 0.5, even
    // though the edges match.
    t.set(40, RoadPiece{{RoadEnd{Edge::East, 0.3f, 160}, RoadEnd{Edge::West, 0.3f, 160}}}, QStringLiteral("p040"));
    return t;
}

// The letter's place in the alphabet is its set of ends: J is the tenth, 10 is east and west, and
// the tile is 26.
std::uint8_t value_of(char ch) {
    if (ch == '.') return 0;
    if (ch == '*') return 40;
    return static_cast<std::uint8_t>(16 + (ch - 'A' + 1));
}

// The way back from value_of(). It holds for 0, 40 and 17 to 31, the values the drawings and the
// table use.
char char_of(std::uint8_t v) {
    if (v == 0) return '.';
    if (v == 40) return '*';
    return static_cast<char>('A' + (v - 16 - 1));
}

// The first row sets the width, so there must be at least one row and the others must be as long.
// The side is the larger measure: 5 for a map of 5 by 3.
CellGrid grid_of(const std::vector<std::string>& rows) {
    CellGrid g;
    g.width = static_cast<std::int16_t>(rows[0].size());
    g.height = static_cast<std::int16_t>(rows.size());
    g.side = std::max(g.width, g.height);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g.set(static_cast<int>(c), static_cast<int>(r), value_of(rows[r][c]));
    return g;
}

std::vector<std::string> rows_of(const CellGrid& g) {
    std::vector<std::string> out(static_cast<std::size_t>(g.height));
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c) out[static_cast<std::size_t>(r)] += char_of(g.at(c, r));
    return out;
}

// The broken count is of road ends that meet nothing, not of cells, so one cell can add several.
// Cases with the full table can leave out the last two members.
struct JoinCase {
    const char* name;
    std::vector<std::string> rows;
    std::size_t broken;
    std::vector<std::string> mended;
    std::set<int> left_out = {};
    std::size_t unmended = 0;
};

// GoogleTest finds this by the type of its argument and shows the case's name in a failure instead
// of its raw bytes.
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

class RoadJoins : public ::testing::TestWithParam<JoinCase> {};

TEST_P(RoadJoins, AreFoundAndMended) {
    const JoinCase& c = GetParam();
    const RoadTable table = table_without(c.left_out);
    auto grid = std::make_unique<CellGrid>(grid_of(c.rows));
    const std::vector<BrokenJoin> broken = broken_joins(*grid, table);
    EXPECT_EQ(broken.size(), c.broken);
    const RoadMend mend = mend_joins(*grid, table, broken);
    // The mend returns its changes without the grid showing them yet; they have to be written
    // before the grid is compared and searched again.
    for (const RoadPlacement& p : mend.placements) grid->set(p.cell.col, p.cell.row, p.value);
    EXPECT_EQ(rows_of(*grid), c.mended);
    EXPECT_EQ(mend.unmended.size(), c.unmended);
    // What is left broken is what the mend says it could not mend.
    std::set<std::pair<int, int>> left, told;
    // Sets of cells, so two broken ends in one cell count once. The second search is independent
    // of what the mend reports, and the two must agree both ways.
    for (const BrokenJoin& b : broken_joins(*grid, table)) left.insert({b.cell.col, b.cell.row});
    for (const UnmendedJoin& u : mend.unmended) told.insert({u.cell.col, u.cell.row});
    EXPECT_EQ(left, told);
}

// In JJ*JJ each side of the star breaks twice, once for the J's end and once for the star's own,
// which makes 4. In the last case G joins north, east and south, so the straight at column 1 still
// has an east end that meets nothing: that is the 1 unmended. The names use underscores because
// test names may not hold spaces.
INSTANTIATE_TEST_SUITE_P(
    ByHand, RoadJoins,
    ::testing::Values(
        JoinCase{"a_road_into_empty_cells", {".....", ".JJJ.", "....."}, 2, {".....", ".BJH.", "....."}},
        JoinCase{"a_road_off_the_map_is_no_break", {".....", "JJJJJ", "....."}, 0, {".....", "JJJJJ", "....."}},
        JoinCase{"a_crossing_without_its_piece", {"..E..", "JJJJJ", "..E.."}, 2, {"..E..", "JJOJJ", "..E.."}},
        JoinCase{"a_junction_without_its_piece", {"JJJJJ", "..E..", "..E.."}, 1, {"JJNJJ", "..E..", "..E.."}},
        JoinCase{"a_corner_without_its_bend", {"JJJ..", "..E..", "..E.."}, 2, {"JJL..", "..E..", "..E.."}},
        JoinCase{"ends_off_the_middle_meet_again", {".....", "JJ*JJ", "....."}, 4, {".....", "JJJJJ", "....."}},
        // Without the crossing piece, the closest is used and the joins
        // left broken are told with the piece that is missing.
        JoinCase{"a_missing_piece", {"..E..", "JJJJJ", "..E.."}, 2, {"..E..", "JJGJJ", "..E.."}, {15}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoadJoins, SayWhereTheRoadStopsAndWhatIsMissing) {
    const RoadTable table = table_without({15});
    const CellGrid grid = grid_of({"..E..", "JJJJJ", "..E.."});
    const std::vector<BrokenJoin> broken = broken_joins(grid, table);
    // Must stop here if the count is wrong, as the first join is read next. It is the upper one: E
    // is the fifth letter, so tile 21, ending south on the straight in the row below.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].text(table), QStringLiteral("column 2, row 0: p021's road ends on its south edge, where "
                                                    "column 2, row 1 (p026) has no end to meet it"));
    // With the crossing left out, no piece can close all four sides of the middle cell, so a
    // reason must be given. Just its beginning is compared.
    const RoadMend mend = mend_joins(grid, table, broken);
    ASSERT_FALSE(mend.unmended.empty());
    EXPECT_TRUE(mend.unmended.back().reason.startsWith(QStringLiteral("no tile joins north, east, south and west")))
        << mend.unmended.back().reason.toStdString();
}

}  // namespace
