// The Road tool on a small map: a drag is one undo step whose pieces join,
// a missing piece is named in the status bar, and a selection keeps the
// road to its cells (and counts those it kept).
#include "map/tools/road_tool.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r) { return ToolPointer{0, 0, at(c, r)}; }

constexpr EdgeSet N = 1, E = 2, S = 4, W = 8;
std::uint8_t tile(EdgeSet edges) { return static_cast<std::uint8_t>(16 + edges); }

class RoadToolTest : public ::testing::Test {
protected:
    RoadToolTest() {
        grid->side = grid->width = grid->height = 16;
        for (int edges = 1; edges < 16; ++edges) {
            if (edges == (N | E | S)) continue;  // one junction is missing
            RoadPiece p;
            for (Edge e : kEdges)
                if (edges & edge_bit(e)) p.ends.push_back(RoadEnd{e, 0.5f, 160});
            context.roads.set(16 + edges, p, QStringLiteral("p%1").arg(16 + edges, 3, 10, QLatin1Char('0')));
        }
    }
    std::unique_ptr<CellGrid> grid = std::make_unique<CellGrid>();
    EditJournal journal{*grid};
    Viewport view;
    ToolContext context{*grid, journal, view, 0};
};

TEST_F(RoadToolTest, ADragWithTwoBendsIsOneStepOfJoinedPieces) {
    RoadTool road(context);
    road.press(over(1, 1));
    road.move(over(5, 1));
    EXPECT_EQ(grid->at(5, 1), tile(W));  // the pieces show as the pointer moves
    road.move(over(5, 4));
    road.move(over(8, 4));
    road.release(over(8, 4));
    EXPECT_EQ(journal.count(), 1);
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Road (11 cells)"));
    EXPECT_EQ(grid->at(1, 1), tile(E));
    EXPECT_EQ(grid->at(3, 1), tile(E | W));
    EXPECT_EQ(grid->at(5, 1), tile(W | S));
    EXPECT_EQ(grid->at(5, 2), tile(N | S));
    EXPECT_EQ(grid->at(5, 4), tile(N | E));
    EXPECT_EQ(grid->at(8, 4), tile(W));
    EXPECT_EQ(road.status_text(),
              QStringLiteral("Road: drag through cells to lay a road; its pieces join by themselves"));
    journal.undo();
    EXPECT_TRUE(std::all_of(grid->cells.begin(), grid->cells.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST_F(RoadToolTest, AMissingPieceIsNamedAndTheClosestUsed) {
    for (int r = 0; r < 16; ++r) grid->set(5, r, tile(N | S));
    RoadTool road(context);
    road.press(over(9, 7));
    road.move(over(6, 7));  // ends beside the old road: it needs a junction open to the east
    road.release(over(6, 7));
    // The crossing has all three edges the junction would have.
    EXPECT_EQ(road.status_text().toStdString(),
              "no tile joins north, east and south: used p031 (north, east, south, west)");
    EXPECT_EQ(grid->at(5, 7), tile(N | E | S | W));
    EXPECT_EQ(grid->at(6, 7), tile(E | W));
}

TEST_F(RoadToolTest, ASelectionKeepsTheRoadToItsCells) {
    context.selection.select_rect(QRect(0, 0, 4, 16), SelectMode::Replace);
    RoadTool road(context);
    road.press(over(1, 3));
    road.move(over(8, 3));
    road.release(over(8, 3));
    EXPECT_EQ(grid->at(3, 3), tile(E | W));
    EXPECT_EQ(grid->at(4, 3), 0);
    EXPECT_EQ(grid->at(8, 3), 0);
    EXPECT_EQ(context.held_back, 5) << "columns 4 to 8 of row 3";
}

TEST_F(RoadToolTest, APaletteWithoutRoadsLaysNothingAndSaysSo) {
    context.roads.clear();
    RoadTool road(context);
    road.press(over(1, 1));
    road.move(over(4, 1));
    road.release(over(4, 1));
    EXPECT_EQ(journal.count(), 0);
    EXPECT_TRUE(road.status_text().startsWith(QStringLiteral("No tile of the palette has a road")));
}

}  // namespace
