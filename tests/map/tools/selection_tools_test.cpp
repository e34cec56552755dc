// Free-form selections made with the tools (magic wand, Select Same, the
// rectangle with Shift and Ctrl), painting kept to them, moving and copying
// the selected cells, and copying and pasting a selection of any shape.
#include "map/model/cell_block_codec.h"
#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/fill_tool.h"
#include "map/tools/line_tool.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/select_tool.h"
#include "map/tools/wand_tool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r, bool shift = false, bool ctrl = false, bool alt = false) {
    return ToolPointer{0, 0, at(c, r), shift, ctrl, alt};
}

// A 16 x 16 map: two patches of 5 apart from each other, a wall of 4 on
// column 8, the rest 1.
//   rows 2-3, columns 2-4: 5      rows 2-3, columns 11-12: 5
class SelectionTools : public ::testing::Test {
protected:
    SelectionTools() {
        grid->side = grid->width = grid->height = 16;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) grid->set(c, r, 1);
        for (int r = 0; r < 16; ++r) grid->set(8, r, 4);
        for (int r = 2; r <= 3; ++r) {
            for (int c = 2; c <= 4; ++c) grid->set(c, r, 5);
            for (int c = 11; c <= 12; ++c) grid->set(c, r, 5);
        }
        context.current = 9;
    }
    void click(MapTool& tool, const ToolPointer& p) {
        tool.press(p);
        tool.release(p);
    }
    void drag(MapTool& tool, const ToolPointer& from, const ToolPointer& to) {
        tool.press(from);
        tool.move(to);
        tool.release(to);
    }
    long long count_of(int value) const {
        long long n = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) n += grid->at(c, r) == value;
        return n;
    }
    std::unique_ptr<CellGrid> grid = std::make_unique<CellGrid>();
    EditJournal journal{*grid};
    Viewport view;
    ToolContext context{*grid, journal, view, 0};
    CellSelection& selection = context.selection;
};

TEST_F(SelectionTools, WandSelectsTheRegionShiftAddsCtrlRemoves) {
    WandTool wand(context, false);
    click(wand, over(3, 2));
    EXPECT_EQ(selection.count(), 6);
    EXPECT_EQ(selection.bounds(), QRect(2, 2, 3, 2));
    click(wand, over(11, 3, true));  // the other patch joins
    EXPECT_EQ(selection.count(), 6 + 4);
    click(wand, over(2, 2, false, true));  // the first one goes
    EXPECT_EQ(selection.count(), 4);
    EXPECT_EQ(selection.bounds(), QRect(11, 2, 2, 2));
    click(wand, over(0, 0));  // the region of 1 left of the wall
    EXPECT_EQ(selection.count(), 8 * 16 - 6);
    wand.cancel();  // Esc
    EXPECT_TRUE(selection.empty());
}

TEST_F(SelectionTools, SelectSameTakesEveryCellOfTheValue) {
    WandTool same(context, true);
    click(same, over(12, 3));
    EXPECT_EQ(selection.count(), 10);
    click(same, over(8, 0, true));  // and the wall
    EXPECT_EQ(selection.count(), 10 + 16);
    click(same, over(2, 2, false, true));
    EXPECT_EQ(selection.count(), 16);
}

TEST_F(SelectionTools, RectangleSelectAddsWithShiftAndRemovesWithCtrl) {
    SelectTool select(context);
    drag(select, over(0, 0), over(3, 3));
    EXPECT_EQ(selection.count(), 16);
    drag(select, over(10, 10, true), over(11, 11, true));
    EXPECT_EQ(selection.count(), 16 + 4);
    drag(select, over(1, 1, false, true), over(2, 2, false, true));
    EXPECT_EQ(selection.count(), 20 - 4);
    EXPECT_FALSE(selection.contains(1, 1));
    EXPECT_TRUE(selection.contains(0, 0));
    // Off the editable cells nothing is selected.
    drag(select, over(14, 14), over(20, 20));
    EXPECT_EQ(selection.bounds(), QRect(14, 14, 2, 2));
}

TEST_F(SelectionTools, PaintingChangesOnlySelectedCells) {
    // An L: column 0 to 2 of row 5, and column 2 of rows 6 and 7.
    const auto select_l = [&] {
        selection.select_rect(QRect(0, 5, 3, 1), SelectMode::Replace);
        selection.select_rect(QRect(2, 6, 1, 2), SelectMode::Add);
    };
    struct Case {
        std::string what;
        std::function<void()> paint;
        long long painted;  // cells of 9 afterwards
    };
    RectangleTool rectangle(context);
    FillTool fill(context);
    BrushTool brush(context);
    brush.set_size(15);
    BrushTool eraser(context, true);
    eraser.set_size(15);
    LineTool line(context, brush);
    const std::vector<Case> cases = {
        {"rectangle", [&] { drag(rectangle, over(0, 0), over(7, 15)); }, 5},
        {"fill: the region of 1 stops at unselected cells", [&] { click(fill, over(0, 5)); }, 5},
        {"fill from an unselected cell", [&] { click(fill, over(0, 0)); }, 0},
        {"brush", [&] { drag(brush, over(3, 6), over(4, 6)); }, 5},
        {"line", [&] { drag(line, over(0, 0), over(7, 15)); }, 5},
        {"eraser", [&] { drag(eraser, over(3, 6), over(4, 6)); }, 0},
    };
    for (const Case& c : cases) {
        select_l();
        const std::uint64_t before = journal.revision();
        c.paint();
        EXPECT_EQ(count_of(9), c.painted) << c.what;
        if (c.what == "eraser") {
            EXPECT_EQ(count_of(0), 5) << c.what;
        }
        EXPECT_EQ(count_of(1) + count_of(9) + count_of(0), 16 * 16 - 16 - 10) << c.what;
        if (journal.revision() != before) journal.undo();
        EXPECT_EQ(count_of(9) + count_of(0), 0) << c.what;
    }
}

TEST_F(SelectionTools, DraggingASelectionMovesItsCellsAsOneStep) {
    // The L-shaped patch of 5 and 1 cells around it: the wand's region.
    grid->set(4, 3, 1);
    WandTool wand(context, false);
    click(wand, over(2, 2));
    ASSERT_EQ(selection.count(), 5);
    drag(wand, over(3, 2), over(6, 7));  // by 3, 5
    EXPECT_EQ(journal.count(), 1);
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Move (10 cells)"));
    for (const auto& [c, r] : {std::pair{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}}) {
        EXPECT_EQ(grid->at(c, r), 0) << c << "," << r;
        EXPECT_EQ(grid->at(c + 3, r + 5), 5) << c << "," << r;
    }
    EXPECT_EQ(grid->at(4, 3), 1);  // not selected: stays
    EXPECT_EQ(grid->at(7, 8), 1);  // the hole of the L lands on nothing
    EXPECT_EQ(selection.bounds(), QRect(5, 7, 3, 2));
    EXPECT_EQ(selection.count(), 5);
    journal.undo();
    EXPECT_EQ(count_of(5), 9);
    EXPECT_EQ(count_of(0), 0);
}

TEST_F(SelectionTools, AltDragCopiesAndAClickWithoutMovingSelectsAfresh) {
    SelectTool select(context);
    drag(select, over(2, 2), over(3, 3));
    drag(select, over(2, 2, false, false, true), over(2, 10, false, false, true));
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Copy Cells (4 cells)"));
    EXPECT_EQ(count_of(5), 10 + 4);
    EXPECT_EQ(selection.bounds(), QRect(2, 10, 2, 2));
    click(select, over(3, 11));
    EXPECT_EQ(selection.bounds(), QRect(3, 11, 1, 1));
    EXPECT_EQ(journal.count(), 1);
}

TEST_F(SelectionTools, CopyAndPasteOfASelectionOfAnyShape) {
    WandTool same(context, true);
    click(same, over(2, 2));  // both patches: a block with a hole between them
    SelectTool select(context);
    const CellBlock block = select.copy();
    EXPECT_EQ(block.width, 11);
    EXPECT_EQ(block.height, 2);
    ASSERT_EQ(block.mask.size(), 22u);
    EXPECT_FALSE(block.selected(6, 0));  // the wall is not in it
    // Through the clipboard's bytes and back.
    const CellBlockDecoding decoded = decode_cell_block(encode_cell_block(block));
    ASSERT_TRUE(decoded.block) << decoded.refusal.toStdString();
    EXPECT_EQ(*decoded.block, block);
    // Pasted over the wall at row 10: only the patches' cells are written.
    select.float_block(*decoded.block);
    select.move(over(2, 10));
    select.press(over(2, 10));
    select.release(over(2, 10));
    EXPECT_EQ(grid->at(8, 10), 4);
    EXPECT_EQ(grid->at(2, 10), 5);
    EXPECT_EQ(grid->at(5, 10), 1);
    EXPECT_EQ(count_of(5), 20);
    EXPECT_EQ(selection.count(), 10);
    // Cut takes exactly the selected cells.
    const CellBlock cut = select.cut();
    EXPECT_EQ(cut, block);
    EXPECT_EQ(count_of(5), 10);
    EXPECT_EQ(grid->at(8, 10), 4);
}

}  // namespace
