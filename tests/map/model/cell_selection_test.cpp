// Free-form selections: the cells of rectangles, runs and values, replaced,
// added to and taken from, with their bounds, count and true outline.
#include "map/model/cell_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace {

std::set<std::pair<int, int>> cells_of(const CellSelection& s) {
    std::set<std::pair<int, int>> out;
    const QRect b = s.bounds();
    for (int r = b.top(); r <= b.bottom(); ++r)
        for (int c = b.left(); c <= b.right(); ++c)
            if (s.contains(c, r)) out.insert({c, r});
    return out;
}

TEST(CellSelection, RectanglesReplaceAddAndRemoveWithBoundsAndCount) {
    CellSelection s;
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.contains(0, 0));
    s.select_rect(QRect(2, 2, 3, 2), SelectMode::Replace);
    EXPECT_EQ(s.count(), 6);
    EXPECT_EQ(s.bounds(), QRect(2, 2, 3, 2));
    EXPECT_TRUE(s.is_rectangle());

    s.select_rect(QRect(4, 3, 3, 3), SelectMode::Add);  // shares the cell (4, 3)
    EXPECT_EQ(s.count(), 6 + 9 - 1);
    EXPECT_EQ(s.bounds(), QRect(QPoint(2, 2), QPoint(6, 5)));
    EXPECT_FALSE(s.is_rectangle());

    s.select_rect(QRect(2, 2, 5, 1), SelectMode::Remove);  // the top row goes
    EXPECT_EQ(s.bounds(), QRect(QPoint(2, 3), QPoint(6, 5)));
    EXPECT_EQ(s.count(), 14 - 3);

    s.select_rect(QRect(0, 0, 2, 2), SelectMode::Replace);
    EXPECT_EQ(cells_of(s), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    // Cells off the grid are never selected; removing everything empties it.
    s.select_rect(QRect(1020, 1020, 10, 10), SelectMode::Add);
    EXPECT_EQ(s.count(), 4 + 16);
    s.select_rect(QRect(0, 0, 1024, 1024), SelectMode::Remove);
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(s.bounds().isEmpty());
}

TEST(CellSelection, ValuesAreSelectedWithinTheGivenColumnsAndRows) {
    CellGrid g;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) g.set(c, r, static_cast<std::uint8_t>((c + r) % 3));
    g.set(20, 20, 1);  // outside the 8 x 8 cells asked for
    CellSelection s;
    s.select_value(g, 8, 8, 1, SelectMode::Replace);
    EXPECT_EQ(s.count(), 22);  // (c + r) % 3 == 1 on an 8 x 8 square
    EXPECT_FALSE(s.contains(20, 20));
    EXPECT_TRUE(s.contains(1, 0));
    EXPECT_EQ(s.bounds(), QRect(0, 0, 8, 8));

    s.select_value(g, 8, 8, 2, SelectMode::Add);
    EXPECT_EQ(s.count(), 22 + 21);
    s.select_value(g, 8, 8, 1, SelectMode::Remove);
    EXPECT_EQ(s.count(), 21);
    EXPECT_TRUE(s.contains(2, 0));
    EXPECT_FALSE(s.contains(1, 0));

    // Adding keeps what was selected outside the cells looked at.
    s.select_rect(QRect(30, 30, 2, 2), SelectMode::Add);
    s.select_value(g, 8, 8, 0, SelectMode::Add);
    EXPECT_TRUE(s.contains(31, 31));
    EXPECT_EQ(s.count(), 21 + 4 + 21);
    EXPECT_EQ(s.bounds(), QRect(QPoint(0, 0), QPoint(31, 31)));
}

TEST(CellSelection, MovedSelectionsDropCellsLeavingTheGrid) {
    CellSelection s;
    s.select_rect(QRect(0, 0, 2, 2), SelectMode::Replace);
    s.select_rect(QRect(1022, 5, 2, 1), SelectMode::Add);
    const CellSelection moved = s.moved(1, 3);
    EXPECT_EQ(cells_of(moved), (std::set<std::pair<int, int>>{{1, 3}, {2, 3}, {1, 4}, {2, 4}, {1023, 8}}));
    EXPECT_NE(moved.revision(), s.revision());
    CellSelection clipped = moved;
    clipped.clip(QRect(0, 0, 2, 16));
    EXPECT_EQ(cells_of(clipped), (std::set<std::pair<int, int>>{{1, 3}, {1, 4}}));
}

TEST(CellSelection, MovedSelectionsKeepEachCellAtItsOffset) {
    // Cells on either side of the words' boundaries of a row (64 cells a word).
    CellSelection s;
    for (const int c : {0, 1, 62, 63, 64, 65, 127, 128, 500, 959, 960, 1023})
        s.select_rect(QRect(c, 7, 1, 2), SelectMode::Add);
    for (const int by : {1, -1, 3, 63, 64, 65, -64, -65, 130, -500, 1023, -1023}) {
        SCOPED_TRACE(by);
        std::set<std::pair<int, int>> expected;
        for (const auto& [c, r] : cells_of(s))
            if (c + by >= 0 && c + by < CellGrid::kSize) expected.insert({c + by, r + 2});
        const CellSelection moved = s.moved(by, 2);
        EXPECT_EQ(cells_of(moved), expected);
        EXPECT_EQ(moved.count(), static_cast<long long>(expected.size()));
    }
}

// The outline as a set of unit edges, whichever way the lines were joined.
std::set<std::tuple<int, int, bool>> unit_edges(const std::vector<QLine>& lines) {
    std::set<std::tuple<int, int, bool>> out;  // (col, row, horizontal)
    for (const QLine& l : lines) {
        if (l.y1() == l.y2())
            for (int c = l.x1(); c < l.x2(); ++c) out.insert({c, l.y1(), true});
        else
            for (int r = l.y1(); r < l.y2(); ++r) out.insert({l.x1(), r, false});
    }
    return out;
}

TEST(CellSelection, OutlineFollowsTheTrueShape) {
    // An L of three cells: (1,1), (1,2), (2,2).
    CellSelection s;
    s.select_rect(QRect(1, 1, 1, 2), SelectMode::Replace);
    s.select_rect(QRect(2, 2, 1, 1), SelectMode::Add);
    const std::vector<QLine> lines = s.outline(QRect(0, 0, 16, 16));
    const std::set<std::tuple<int, int, bool>> expected = {
        {1, 1, true},  {2, 2, true},  {1, 3, true},  {2, 3, true},   // tops and bottoms
        {1, 1, false}, {1, 2, false}, {2, 1, false}, {3, 2, false},  // lefts and rights
    };
    EXPECT_EQ(unit_edges(lines), expected);
    // Joined where they run on: the bottom is one line of two cells.
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), QLine(1, 3, 3, 3)) == 1);
    // Only the part within the cells asked for.
    EXPECT_EQ(unit_edges(s.outline(QRect(2, 2, 1, 1))),
              (std::set<std::tuple<int, int, bool>>{{2, 2, true}, {2, 3, true}, {3, 2, false}}));
    // A hole has its own outline.
    CellSelection ring;
    ring.select_rect(QRect(0, 0, 3, 3), SelectMode::Replace);
    ring.select_rect(QRect(1, 1, 1, 1), SelectMode::Remove);
    EXPECT_EQ(unit_edges(ring.outline(QRect(0, 0, 3, 3))).size(), 12u + 4u);
}

TEST(CellSelection, OutlinesMatchEveryBorderCellByCell) {
    // Scattered shapes and rectangles, seen whole and through windows that
    // cut them: the outline is exactly the borders between a selected and
    // an unselected cell inside the window.
    std::mt19937 random(5);
    CellSelection scattered;
    for (int i = 0; i < 60; ++i)
        scattered.select_rect(QRect(random() % 20, random() % 20, 1 + random() % 4, 1 + random() % 3),
                              i % 4 == 3 ? SelectMode::Remove : SelectMode::Add);
    CellSelection rectangle;
    rectangle.select_rect(QRect(3, 4, 6, 5), SelectMode::Replace);
    CellSelection at_the_corner;
    at_the_corner.select_rect(QRect(1020, 0, 4, 3), SelectMode::Replace);
    for (const CellSelection* s : {&scattered, &rectangle, &at_the_corner}) {
        for (const QRect& window :
             {QRect(-5, -5, 1040, 40), QRect(2, 3, 7, 9), QRect(5, 6, 2, 2), QRect(1021, 1, 10, 10)}) {
            // The top of every row of the window and the bottom of its last,
            // the left of every column and the right of its last.
            std::set<std::tuple<int, int, bool>> expected;
            for (int r = window.top(); r <= window.bottom() + 1; ++r)
                for (int c = window.left(); c <= window.right(); ++c)
                    if (s->contains(c, r) != s->contains(c, r - 1)) expected.insert({c, r, true});
            for (int r = window.top(); r <= window.bottom(); ++r)
                for (int c = window.left(); c <= window.right() + 1; ++c)
                    if (s->contains(c, r) != s->contains(c - 1, r)) expected.insert({c, r, false});
            EXPECT_EQ(unit_edges(s->outline(window)), expected) << window.x() << "," << window.y();
        }
    }
}

}  // namespace
