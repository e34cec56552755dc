// The cell edits behind the tools and `groundloom-cli edit`: exact regions,
// clipped to the editable cells, each one journal step.
#include "map/tools/cell_edits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Narrows to 16 bits without a check, so col and row must lie within -32768 to 32767.
CellPos at(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

// A grid of a `width` x `height` picture whose rows are drawn as text: one
// character a cell, '.' for 0, '#' for 1, digits for themselves.
struct Grid {
    // Fills the cells through the grid and not the journal, so the starting map is never an undo
    // step. Cells that no row covers keep the value a new CellGrid has.
    Grid(int width, int height, const std::vector<std::string>& rows = {}) : grid(std::make_unique<CellGrid>()) {
        // The side is the largest power of two not above the width: 6 gives 4, 8 gives 8. The
        // height has no part in it, so an 8 x 6 picture has a square taller than itself.
        int side = 1;
        while (side * 2 <= width) side *= 2;
        grid->side = static_cast<std::int16_t>(side);
        grid->width = static_cast<std::int16_t>(width);
        grid->height = static_cast<std::int16_t>(height);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
                const char ch = rows[r][c];
                // Both '#' and '1' store 1, but text gives back only '#', so expected rows must
                // use '#'.
                grid->set(c, r, static_cast<std::uint8_t>(ch == '.' ? 0 : ch == '#' ? 1 : ch - '0'));
            }
    }
    // May be asked for more rows than the picture has, which is how a test looks at cells below
    // the editable ones. Values must be 0 to 9 to come out as one digit.
    std::vector<std::string> text(int cols, int rows) const {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < cols; ++c) {
                const int v = grid->at(c, r);
                line += v == 0 ? '.' : v == 1 ? '#' : static_cast<char>('0' + v);
            }
            out.push_back(line);
        }
        return out;
    }
    // Must stay declared before the journal: members are initialised in this order, and the
    // journal is built from the grid this points to.
    std::unique_ptr<CellGrid> grid;
    EditJournal journal{*grid};
};

TEST(CellEdits, RectanglesAreClippedToTheEditableCells) {
    // A 6 x 5 picture: its square is 4 x 4, so columns 4 and 5 and row 4 are
    // not editable.
    const struct {
        QRect cells;
        // Counts only the cells inside the square. The second case covers columns 2 to 6 and rows
        // 3 to 5, of which only columns 2 and 3 of row 3 are editable, so 2 are written.
        long long written;
        std::vector<std::string> after;
    } cases[] = {
        {QRect(1, 1, 2, 2), 4, {"......", ".22...", ".22...", "......", "......"}},
        {QRect(2, 3, 5, 3), 2, {"......", "......", "......", "..22..", "......"}},
        {QRect(-2, -2, 3, 3), 1, {"2.....", "......", "......", "......", "......"}},
        {cells_between(at(3, 2), at(0, 0)), 12, {"2222..", "2222..", "2222..", "......", "......"}},  // dragged up-left
        {QRect(4, 0, 3, 5), 0, {"......", "......", "......", "......", "......"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells.x() << "," << c.cells.y());
        Grid g(6, 5);
        g.journal.begin(QStringLiteral("Rectangle"));
        EXPECT_EQ(fill_rect(g.journal, c.cells, 2), c.written);
        g.journal.end();
        EXPECT_EQ(g.text(6, 5), c.after);
        // A step in which nothing was written is not kept, so the last case leaves the journal
        // empty.
        EXPECT_EQ(g.journal.count(), c.written > 0 ? 1 : 0);
    }
}

TEST(CellEdits, LinesStepFromCellToNeighbourWithBothEnds) {
    // Covers a single cell, both directions of one line, a steep line, a vertical one and ends
    // outside the map. The ends must come back unchanged, so line_cells does no clipping.
    const std::pair<CellPos, CellPos> lines[] = {{at(0, 0), at(0, 0)},   {at(0, 0), at(9, 2)},  {at(9, 2), at(0, 0)},
                                                 {at(3, -7), at(-4, 8)}, {at(5, 5), at(5, -5)}, {at(-3, 2), at(12, 2)}};
    for (const auto& [from, to] : lines) {
        SCOPED_TRACE(testing::Message() << from.col << "," << from.row << " to " << to.col << "," << to.row);
        const std::vector<CellPos> cells = line_cells(from, to);
        // Fatal, since front and back of an empty vector are undefined.
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), from);
        EXPECT_EQ(cells.back(), to);
        // The longer of the two distances plus one: (0, 0) to (9, 2) takes 10 cells. Together with
        // the neighbour check below, this rules out both gaps and detours.
        EXPECT_EQ(static_cast<int>(cells.size()),
                  std::max(std::abs(to.col - from.col), std::abs(to.row - from.row)) + 1);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_LE(std::abs(cells[i].col - cells[i - 1].col), 1);
            EXPECT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
        }
    }
}

TEST(CellEdits, ABrushLineStampsItsSquareAlongTheWay) {
    Grid g(8, 8);
    g.journal.begin(QStringLiteral("Brush"));
    // Size 3 reaches one cell each way, so centres 1 to 5 on row 1 cover columns 0 to 6 of rows 0
    // to 2.
    paint_line(g.journal, at(1, 1), at(5, 1), 3, 4);
    // Covers columns 7 and 8 of rows 6 and 7; column 8 is outside the grid's square and is
    // dropped.
    paint_line(g.journal, at(7, 6), at(7, 6), 2, 3);  // even size: centre, right and below
    g.journal.end();
    EXPECT_EQ(g.text(8, 8), (std::vector<std::string>{"4444444.", "4444444.", "4444444.", "........", "........",
                                                      "........", ".......3", ".......3"}));
    // Both strokes lie between one begin and end, so they undo together.
    EXPECT_EQ(g.journal.count(), 1);
    EXPECT_EQ(brush_square(at(5, 5), 15), QRect(-2, -2, 15, 15));
    // The corners may come in any order and both are included: columns 2 to 4 and rows 1 to 6.
    EXPECT_EQ(cells_between(at(4, 1), at(2, 6)), QRect(2, 1, 3, 6));
    // A size above 15 is treated as 15.
    EXPECT_EQ(brush_square(at(5, 5), 99), QRect(-2, -2, 15, 15));
}

TEST(CellEdits, FloodTakesTheFourConnectedRegionInsideTheEditableCells) {
    const std::vector<std::string> map = {
        "..#.....", "..#.##..", "###.#...",
        "...#....",  // (3, 3) touches the region only at corners
        "..#.#...", "........",
    };
    // An 8 x 6 picture: its square is 8 x 8 but rows 6 and 7 are not
    // editable, so the flood stops at row 5.
    const struct {
        CellPos start;
        int value;
        std::vector<std::string> after;
    } cases[] = {
        {at(0, 0), 5, {"55#.....", "55#.##..", "###.#...", "...#....", "..#.#...", "........"}},
        {at(7, 0), 5, {"..#55555", "..#5##55", "###5#555", "555#5555", "55#5#555", "55555555"}},
        {at(3, 3), 5, {"..#.....", "..#.##..", "###.#...", "...5....", "..#.#...", "........"}},
        {at(2, 0), 0, {"........", "....##..", "....#...", "...#....", "..#.#...", "........"}},
        {at(4, 1), 1, map},  // holds 1 already: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.col << "," << c.start.row);
        Grid g(8, 6, map);
        // Taken before the fill, because afterwards the start cell holds the new value and the
        // region would be that of another value.
        const std::vector<QRect> region = flood_region(*g.grid, c.start);
        g.journal.begin(QStringLiteral("Fill"));
        flood_fill(g.journal, *g.grid, c.start, static_cast<std::uint8_t>(c.value));
        g.journal.end();
        EXPECT_EQ(g.text(8, 6), c.after);
        EXPECT_EQ(g.text(8, 8)[6], "........");  // not editable: never written
        // Filling with the value the region already holds must not leave an undo step.
        if (c.after == map) {
            EXPECT_EQ(g.journal.count(), 0);
            continue;
        }
        // The preview's region is exactly what the fill changed.
        long long cells = 0;
        // Each rectangle is a run one row high, so its width is its number of cells. The sum
        // matches the step only if no two runs overlap.
        for (const QRect& r : region) cells += r.width();
        ASSERT_EQ(g.journal.count(), 1);
        EXPECT_EQ(cells, static_cast<long long>(g.journal.step_cells(0).size()));
    }
}

TEST(CellEdits, FloodOutsideTheEditableCellsWritesNothing) {
    Grid g(8, 6);
    // Left of the map, just below the last picture row though still inside the 8 x 8 square, just
    // right of the square, and far outside.
    for (const CellPos start : {at(-1, 0), at(0, 6), at(8, 0), at(2000, 3)}) {
        g.journal.begin(QStringLiteral("Fill"));
        EXPECT_EQ(flood_fill(g.journal, *g.grid, start, 3), 0);
        EXPECT_TRUE(g.journal.end().isEmpty());
        EXPECT_TRUE(flood_region(*g.grid, start).empty());
    }
}

TEST(CellEdits, FloodFollowsAWindingPathAcrossAWholeMap) {
    // Walls every other row, open at alternating ends: one path through
    // 1024 x 1024 cells, which a recursive fill would not survive.
    Grid g(1024, 1024);
    // Row 1 is open at column 1023, row 3 at column 0, row 5 at column 1023 again, so the flood
    // must cross each even row in full to get on.
    for (int r = 1; r < 1024; r += 2)
        for (int c = 0; c < 1024; ++c)
            if (c != ((r / 2) % 2 ? 0 : 1023)) g.grid->set(c, r, 1);
    g.journal.begin(QStringLiteral("Fill"));
    const long long written = flood_fill(g.journal, *g.grid, at(0, 0), 7);
    g.journal.end();
    EXPECT_EQ(written, 512LL * 1024 + 512);  // the even rows and one opening in each odd one
    // The last even row is reached only by way of all the openings before it.
    EXPECT_EQ(g.grid->at(1023, 1022), 7);
    EXPECT_EQ(g.grid->at(5, 1023), 1);
}

TEST(CellEdits, ReplaceTurnsEveryEditableCellOfAValue) {
    Grid g(6, 5, {"3.3...", "..3..3", "....33", "3.....", "333333"});
    g.journal.begin(QStringLiteral("Replace"));
    // Two cells in row 0 and one each in rows 1 and 3 lie within the 4 x 4 square; the other
    // threes are in columns 4 and 5 or in row 4 and stay.
    EXPECT_EQ(replace_value(g.journal, *g.grid, 3, 1), 4);
    g.journal.end();
    EXPECT_EQ(g.text(6, 5), (std::vector<std::string>{"#.#...", "..#..3", "....33", "#.....", "333333"}));
}

TEST(CellEdits, BlocksCopyAndPasteClippedToTheEditableCells) {
    Grid g(6, 5, {"123...", "456...", "......", "......", "......"});
    // Columns -1 to 2 and rows 0 to 8 are cut to columns 0 to 2 and rows 0 to 3, so the block is 3
    // wide and 4 high, stored row by row.
    const CellBlock block = copy_block(*g.grid, QRect(-1, 0, 4, 9));
    EXPECT_EQ(block, (CellBlock{3, 4, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}, {}}));
    EXPECT_TRUE(copy_block(*g.grid, QRect(4, 0, 2, 2)).empty());
    g.journal.begin(QStringLiteral("Paste"));
    // The block's rows are 7 8 and 9 5. Pasted at column 3, the 8 and the 5 would land in column 4
    // and are left out.
    EXPECT_EQ(paste_block(g.journal, CellBlock{2, 2, {7, 8, 9, 5}, {}}, at(3, 2)),
              2);  // column 4 is outside the square
    g.journal.end();
    EXPECT_EQ(g.text(6, 5)[2], "...7..");
    EXPECT_EQ(g.text(6, 5)[3], "...9..");
}

}  // namespace
