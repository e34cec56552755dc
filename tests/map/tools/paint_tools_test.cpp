// The painting tools beyond the plain brush: the random brush's draws, the
// Eraser, the Line, Shift+click lines and painting with a copied block.
#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/line_tool.h"
#include "map/tools/rectangle_tool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Each test feeds a tool presses, moves and releases at cell positions, then reads back the grid's
// cells and the journal's steps and names. The fixture ties the tools to one grid, one journal and
// one random source, so what a stroke paints depends on the context as well as on the tool. Where
// a test paints the same cells twice, it undoes the first stroke if leftovers could pass for the
// second's result.
CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r, bool shift = false) { return ToolPointer{0, 0, at(c, r), shift}; }

class PaintTools : public ::testing::Test {
protected:
    // Tests that choose no random set paint this 2, the value their counts expect.
    PaintTools() {
        grid->side = grid->width = grid->height = 1024;
        context.current = 2;
    }
    // Moves once, straight to the end, so the tool itself has to fill in the cells between.
    void drag(MapTool& tool, const ToolPointer& from, const ToolPointer& to) {
        tool.press(from);
        tool.move(to);
        tool.release(to);
    }
    // A value that does not occur gets no key, so equality with a one-entry map also proves that
    // no other value is there.
    std::map<int, long long> values_in(const QRect& r) const {
        std::map<int, long long> out;
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int c = r.left(); c <= r.right(); ++c) ++out[grid->at(c, row)];
        return out;
    }
    // Must stay above the journal and the context: members are initialised in declaration order,
    // and both are built from *grid.
    std::unique_ptr<CellGrid> grid = std::make_unique<CellGrid>();
    EditJournal journal{*grid};
    Viewport view;
    ToolContext context{*grid, journal, view, 0};
};

TEST_F(PaintTools, RandomBrushPaintsEachCellFromTheSetByWeight) {
    // 3 once, 7 three times: a quarter and three quarters.
    context.random_set.choose(3);
    context.random_set.add(7);
    context.random_set.add(7);
    context.random_set.add(7);
    EXPECT_EQ(context.random_set.text(), QStringLiteral("003, 007 \u00d73"));
    context.random.seed(42);
    RectangleTool rectangle(context);
    drag(rectangle, over(0, 0), over(199, 199));
    const std::map<int, long long> counts = values_in(QRect(0, 0, 200, 200));
    ASSERT_EQ(counts.size(), 2u);  // every cell 3 or 7
    // Of 40000 cells about 30000 should be 7; the tolerance allows 400 either way, over four
    // standard deviations.
    EXPECT_NEAR(counts.at(7) / 40000.0, 0.75, 0.01);
    EXPECT_EQ(journal.count(), 1);

    // The same seed draws the same cells.
    const CellGrid first = *grid;
    // Without the undo the comparison below would hold even if the second drag painted nothing.
    journal.undo();
    context.random.seed(42);
    drag(rectangle, over(0, 0), over(199, 199));
    EXPECT_TRUE(first.cells == grid->cells);

    // A plain entry again: one value.
    context.random_set.choose(context.current);
    drag(rectangle, over(300, 300), over(309, 309));
    EXPECT_EQ(values_in(QRect(300, 300, 10, 10)), (std::map<int, long long>{{2, 100}}));
}

TEST_F(PaintTools, EraserClearsWithItsOwnSize) {
    RectangleTool rectangle(context);
    drag(rectangle, over(0, 0), over(9, 9));
    BrushTool eraser(context, true);
    eraser.set_size(3);
    drag(eraser, over(2, 2), over(6, 2));
    // Size 3 reaches one cell to each side of columns 2 to 6 on row 2: columns 1 to 7 by rows 1 to
    // 3, 21 cells, all painted before.
    EXPECT_EQ(values_in(QRect(1, 1, 7, 3)), (std::map<int, long long>{{0, 21}}));
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Eraser (21 cells)"));
    EXPECT_EQ(eraser.kind(), ToolKind::Eraser);
}

TEST_F(PaintTools, LinePaintsFromPressToReleaseWithTheBrushSize) {
    BrushTool brush(context);
    LineTool line(context, brush);
    line.press(over(1, 1));
    line.move(over(9, 5));
    EXPECT_EQ(line.preview().shaded.size(), line_cells(at(1, 1), at(9, 5)).size());
    EXPECT_EQ(journal.count(), 0);  // nothing until the release
    line.release(over(9, 5));
    // Eight columns across and four rows down: one cell per column, both ends included, makes 9.
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Line (9 cells)"));
    for (const CellPos& c : line_cells(at(1, 1), at(9, 5))) EXPECT_EQ(grid->at(c.col, c.row), 2);

    // The line was built before this change and still paints 3 wide, so it takes the brush's size
    // when used: columns 19 to 31 by 3 rows, 39 cells.
    brush.set_size(3);
    line.press(over(20, 20));
    line.release(over(30, 20));
    EXPECT_EQ(values_in(QRect(19, 19, 13, 3)), (std::map<int, long long>{{2, 39}}));
}

TEST_F(PaintTools, ShiftClickDrawsALineFromTheLastPaintedCell) {
    BrushTool brush(context);
    brush.press(over(2, 2));
    brush.release(over(2, 2));
    // No move comes between: the Shift press alone joins column 2 to column 8, as a second undo
    // step.
    brush.press(over(8, 2, true));
    brush.release(over(8, 2, true));
    EXPECT_EQ(values_in(QRect(2, 2, 7, 1)), (std::map<int, long long>{{2, 7}}));
    EXPECT_EQ(journal.count(), 2);
    EXPECT_EQ(brush.last_painted(), at(8, 2));
}

TEST_F(PaintTools, StampPaintsTheBlockCentredOrOnItsGridWithShift) {
    BrushTool brush(context);
    // Values run row by row: 1 2 3 above 4 5 6.
    CellBlock block{3, 2, {1, 2, 3, 4, 5, 6}, {}};
    brush.set_stamp(block);
    brush.press(over(10, 10));
    brush.release(over(10, 10));
    // Centred: the block's second column and first row on the cell.
    EXPECT_EQ(grid->at(9, 10), 1);
    EXPECT_EQ(grid->at(11, 11), 6);
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Stamp (6 cells)"));
    journal.undo();

    // With Shift on the block's grid: columns 9 to 11, 12 to 14...
    drag(brush, over(10, 10, true), over(13, 11, true));
    EXPECT_EQ(grid->at(9, 10), 1);
    EXPECT_EQ(grid->at(12, 10), 1);
    EXPECT_EQ(grid->at(14, 11), 6);
    EXPECT_EQ(values_in(QRect(9, 10, 6, 2)).count(0), 0u);
    journal.undo();

    // A block with holes leaves them alone; the eraser takes no stamp.
    grid->set(21, 20, 8);
    // Entry 1 is the first row's second column, which lands on the pressed cell (21, 20) and must
    // leave its 8.
    block.mask = {1, 0, 1, 1, 1, 1};
    brush.set_stamp(block);
    brush.press(over(21, 20));
    brush.release(over(21, 20));
    EXPECT_EQ(grid->at(20, 20), 1);
    EXPECT_EQ(grid->at(21, 20), 8);
    BrushTool eraser(context, true);
    eraser.set_stamp(block);
    EXPECT_EQ(eraser.stamp(), nullptr);
}

}  // namespace
