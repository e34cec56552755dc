// The tools driven directly, without a window: what each previews while the
// pointer hovers, and that leaving the view takes the preview away.
#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/fill_tool.h"
#include "map/tools/pick_tool.h"
#include "map/tools/pointer_router.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/select_tool.h"
#include "map/tools/tool_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }
ToolPointer over(int c, int r) { return ToolPointer{0, 0, at(c, r)}; }

class MapToolsDirect : public ::testing::Test {
protected:
    MapToolsDirect() {
        grid->side = grid->width = 16;
        grid->height = 12;
        for (int r = 0; r < 16; ++r) grid->set(6, r, 4);  // a wall on column 6
        context.current = 2;
    }
    std::unique_ptr<CellGrid> grid = std::make_unique<CellGrid>();
    EditJournal journal{*grid};
    Viewport view;
    ToolContext context{*grid, journal, view, 0};
};

TEST_F(MapToolsDirect, FillShadesTheRegionAClickWouldFillAndFollowsEdits) {
    FillTool fill(context);
    fill.move(over(1, 1));
    auto shaded_cells = [&] {
        long long n = 0;
        for (const QRect& r : fill.preview().shaded) n += r.width() * r.height();
        return n;
    };
    EXPECT_EQ(shaded_cells(), 6 * 12);  // left of the wall, rows 0 to 11
    EXPECT_EQ(fill.preview().value, 2);
    journal.begin(QStringLiteral("Rectangle"));
    fill_rect(journal, QRect(0, 0, 6, 1), 9);
    journal.end();
    EXPECT_EQ(shaded_cells(), 6 * 11);  // the cells changed: found again
    fill.leave();
    EXPECT_TRUE(fill.preview().empty());
}

TEST_F(MapToolsDirect, EachToolPreviewsWhatAPressWouldChange) {
    BrushTool brush(context);
    brush.set_size(3);
    brush.move(over(15, 5));
    EXPECT_EQ(brush.preview().outlines, std::vector<QRect>{QRect(14, 4, 3, 3)});
    EXPECT_EQ(brush.preview().shaded, std::vector<QRect>{QRect(14, 4, 2, 3)});  // column 16 is not editable

    RectangleTool rectangle(context);
    rectangle.move(over(3, 3));
    EXPECT_EQ(rectangle.preview().outlines, std::vector<QRect>{QRect(3, 3, 1, 1)});
    EXPECT_TRUE(rectangle.preview().label.isEmpty());

    PickTool pick(context);
    pick.move(over(2, 2));
    EXPECT_EQ(pick.preview().outlines, std::vector<QRect>{QRect(2, 2, 1, 1)});

    SelectTool select(context);
    select.float_block(CellBlock{2, 2, {1, 2, 3, 4}, {}});
    select.move(over(7, 8));
    const ToolPreview floating = select.preview();
    ASSERT_TRUE(floating.block);
    EXPECT_EQ(floating.block_at, at(7, 8));
    EXPECT_EQ(select.cursor(), ToolCursor::Paste);
    select.cancel();  // Esc drops the block
    EXPECT_FALSE(select.preview().block);
}

TEST_F(MapToolsDirect, BelowZoomOnePickTakesTheValueThePixelShows) {
    // The wall on column 6 fills one column of the pixel's four: the pixel
    // shows the wall, and the Pick takes it.
    int picked = -1;
    context.pick = [&picked](int value) { picked = value; };
    PickTool pick(context);
    set_zoom_level(view, -1);  // 1/4
    pick.press(over(4, 0));
    EXPECT_EQ(picked, 4);
    pick.press(over(0, 0));  // columns 0 to 3: all empty
    EXPECT_EQ(picked, 0);
    set_zoom_level(view, 2);
    pick.press(over(4, 0));  // at zoom 2, the cell itself
    EXPECT_EQ(picked, 0);
}

TEST_F(MapToolsDirect, EveryToolHasItsOwnCursor) {
    PointerRouter router(context);
    std::set<ToolCursor> cursors;
    for (int k = 0; k < kToolCount; ++k) {
        const auto kind = static_cast<ToolKind>(k);
        router.choose(kind);
        EXPECT_EQ(router.tool().kind(), kind);
        EXPECT_FALSE(router.tool().status_text().isEmpty());
        cursors.insert(router.tool().cursor());
    }
    EXPECT_EQ(cursors.size(), static_cast<std::size_t>(kToolCount - 1));  // Select Same shows the wand's
}

TEST_F(MapToolsDirect, ChoosingAnotherToolEndsAStrokeAsOneStep) {
    view.zoom = 10;
    PointerRouter router(context);
    router.choose(ToolKind::Brush);
    router.press(kLeftButton, 15, 15, {});
    router.move(kLeftButton, 45, 15, {}, QSizeF(200, 200));
    router.choose(ToolKind::Select);
    EXPECT_FALSE(journal.in_gesture());
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Brush (4 cells)"));
    router.release(kLeftButton, 45, 15);  // the release after the change does nothing
    EXPECT_EQ(journal.count(), 1);
}

// Moves with buttons held whose press was not on the view (the pointer came
// in with them down): the buttons decide what the move does.
TEST_F(MapToolsDirect, TheButtonsDecideWhatADragBegunElsewhereDoes) {
    view.zoom = 4;
    const QSizeF size(400, 300);
    PointerRouter router(context);  // the Pan tool
    EXPECT_FALSE(router.move(0, 40.4, 30.6, {}, size));
    EXPECT_EQ(view.press_x, 40);
    EXPECT_EQ(view.press_y, 31);
    EXPECT_EQ(view.press_zoom, 4.0f);
    // Left with right held still pans; right alone zooms.
    EXPECT_TRUE(router.move(kLeftButton | kRightButton, 40, 11, {}, size));
    EXPECT_EQ(view.zoom, 4);
    EXPECT_EQ(view.drag_rows, 5);
    EXPECT_TRUE(router.move(kRightButton, 40, 11, {}, size));
    EXPECT_EQ(view.zoom, 6);
    // Middle alone pans from the same press point; the release ends the pan.
    EXPECT_TRUE(router.move(kMiddleButton, 0, 0, {}, size));
    EXPECT_EQ(view.press_x, 40);
    EXPECT_EQ(view.drag_cols, 7);  // round(40 / 6)
    const int origin_col = view.origin_col;
    EXPECT_TRUE(router.release(kMiddleButton, 0, 0));
    EXPECT_EQ(view.origin_col, origin_col + 7);
    EXPECT_EQ(view.drag_cols, 0);
    // In a painting tool a left drag begun elsewhere neither pans nor paints.
    router.choose(ToolKind::Brush);
    EXPECT_FALSE(router.move(kLeftButton, 100, 100, {}, size));
    EXPECT_EQ(view.drag_cols, 0);
    EXPECT_EQ(journal.count(), 0);
}

}  // namespace
