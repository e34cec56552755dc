#include "map/model/viewport.h"

#include <gtest/gtest.h>

namespace {

Viewport at_zoom(int zoom) {
    Viewport vp;
    vp.zoom = static_cast<std::int16_t>(zoom);
    return vp;
}

struct ZoomDragCase {
    double press_zoom;
    double pixels_up;  // negative: down
    int zoom;
};

TEST(ViewportZoomDrag, RoundsAndClampsFromThePressZoom) {
    const ZoomDragCase cases[] = {
        {2, 25, 4},     // round(4.5) = 4, ties to even
        {2, 30, 5},
        {2, 1300, 128},
        {2, -100, 1},
        {2, 15, 4},     // round(3.5) = 4
        {2, 0, 2},
    };
    for (const auto& c : cases) {
        Viewport vp = at_zoom(2);
        vp.press_y = 200;
        vp.press_zoom = static_cast<float>(c.press_zoom);
        zoom_drag(vp, 0, 200 - c.pixels_up, QSizeF(512, 400));
        EXPECT_EQ(vp.zoom, c.zoom) << c.pixels_up << " px up";
    }
}

TEST(ViewportZoomDrag, KeepsTheCentreCellAgainstTheZoomBeforeThisMove) {
    Viewport vp = at_zoom(2);
    vp.press_y = 100;
    vp.press_zoom = 2;
    zoom_drag(vp, 0, 80, QSizeF(512, 512));  // 20 px up: zoom 4
    EXPECT_EQ(vp.zoom, 4);
    EXPECT_EQ(vp.origin_col, 64);  // round(-(128 - 256) / 2)
    EXPECT_EQ(vp.origin_row, 64);
    // The next move measures from zoom 4, not from the press zoom 2.
    zoom_drag(vp, 0, 60, QSizeF(512, 512));  // 40 px up: zoom 6
    EXPECT_EQ(vp.zoom, 6);
    EXPECT_EQ(vp.origin_col, 64 + 21);  // round(64 - (85.33 - 128) / 2) = round(85.33)
}

TEST(ViewportZoomDrag, BeforeAnyZoomTheOriginStays) {
    Viewport vp;  // zoom 0: nothing loaded yet
    vp.press_zoom = 0;
    vp.press_y = 100;
    EXPECT_FALSE(zoom_drag(vp, 0, 50, QSizeF(512, 512)));
    EXPECT_EQ(vp.zoom, 5);
    EXPECT_EQ(vp.origin_col, 0);
}

struct PickCase {
    double x;
    int col;
};

TEST(ViewportPick, HalfCellShiftRoundsTiesToEven) {
    const PickCase cases[] = {{35, 3}, {30, 2}, {40, 4}, {0, 0}, {4, 0}, {-6, -1}};
    for (const auto& c : cases) {
        Viewport vp = at_zoom(10);
        const auto cell = pick_cell(vp, c.x, 0);
        ASSERT_TRUE(cell) << c.x;
        EXPECT_EQ(cell->col, c.col) << "x = " << c.x;
    }
}

TEST(ViewportPick, UsesFirstCellAsLastComputedAndFailsOnOverflow) {
    Viewport vp = at_zoom(10);
    vp.origin_col = 100;  // not yet computed into first_col
    EXPECT_EQ(pick_cell(vp, 35, 0)->col, 3);
    compute_first_cell(vp);
    EXPECT_EQ(pick_cell(vp, 35, 0)->col, 103);
    vp.first_col = 32767;
    EXPECT_FALSE(pick_cell(vp, 100, 0));
    EXPECT_FALSE(pick_cell(at_zoom(0), 1, 1));
}

TEST(ViewportDrop, LandsOnTheCellUnderThePointerWithFirstCellRecomputed) {
    // The pick rule: the pixels of cell 1 are x = 10 to 19.99; on an exact
    // border (x = 10, 20) the even cell wins, as rounding ties go to even.
    const PickCase cases[] = {{10, 0}, {10.1, 1}, {14, 1}, {19.9, 1}, {20, 2}, {26, 2}, {5, 0}, {-0.1, -1}};
    for (const auto& c : cases) {
        Viewport vp = at_zoom(10);
        const auto cell = drop_cell(vp, c.x, c.x);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->col, c.col) << "x = " << c.x;
        EXPECT_EQ(cell->row, c.col) << "y = " << c.x;
    }
    Viewport vp = at_zoom(10);
    vp.origin_col = 5;
    vp.drag_cols = -2;
    EXPECT_EQ(drop_cell(vp, 15, 0)->col, 4);  // round(1.5 + 3 - 0.5)
    EXPECT_EQ(vp.first_col, 3);
}

TEST(ViewportPan, DragOffsetsCommitOnRelease) {
    Viewport vp = at_zoom(10);
    vp.origin_col = 7;
    track(vp, 100, 50);
    EXPECT_TRUE(view_mouse_move(vp, kLeftButton, 125, 50, QSizeF(400, 300)));
    EXPECT_EQ(vp.drag_cols, -2);  // round(-2.5)
    EXPECT_EQ(vp.drag_rows, 0);
    EXPECT_EQ(vp.origin_col, 7);  // not committed yet
    commit(vp);
    EXPECT_EQ(vp.origin_col, 5);
    EXPECT_EQ(vp.drag_cols, 0);
}

TEST(ViewportMove, ButtonsDecideWhatAMoveDoes) {
    Viewport vp = at_zoom(4);
    EXPECT_FALSE(view_mouse_move(vp, 0, 40.4, 30.6, QSizeF(400, 300)));
    EXPECT_EQ(vp.press_x, 40);
    EXPECT_EQ(vp.press_y, 31);
    EXPECT_EQ(vp.press_zoom, 4.0f);
    // Left with right held still pans; right alone zooms.
    EXPECT_TRUE(view_mouse_move(vp, kLeftButton | kRightButton, 40, 11, QSizeF(400, 300)));
    EXPECT_EQ(vp.zoom, 4);
    EXPECT_EQ(vp.drag_rows, 5);
    EXPECT_TRUE(view_mouse_move(vp, kRightButton, 40, 11, QSizeF(400, 300)));
    EXPECT_EQ(vp.zoom, 6);
    // Middle alone does nothing and leaves the press point.
    EXPECT_FALSE(view_mouse_move(vp, kMiddleButton, 0, 0, QSizeF(400, 300)));
    EXPECT_EQ(vp.press_x, 40);
}

TEST(ViewportRange, VisibleCellsIncludeThePartlyShownOnes) {
    Viewport vp = at_zoom(9);
    vp.origin_col = -3;
    vp.drag_cols = 1;
    vp.origin_row = 10;
    ASSERT_TRUE(compute_visible_range(vp, QSizeF(100, 45)));
    EXPECT_EQ(vp.first_col, -2);
    EXPECT_EQ(vp.visible_cols, 12);  // round(11.1 + 1)
    EXPECT_EQ(vp.last_col, 10);
    EXPECT_EQ(vp.first_row, 10);
    EXPECT_EQ(vp.visible_rows, 6);
    EXPECT_EQ(vp.last_row, 16);
}

TEST(ViewportOverflow, FailingStepsKeepTheirFields) {
    Viewport vp = at_zoom(1);
    vp.origin_col = 32767;
    vp.drag_cols = 1;
    vp.first_col = 11;
    EXPECT_FALSE(compute_visible_range(vp, QSizeF(10, 10)));
    EXPECT_EQ(vp.first_col, 11);  // the sum would wrap: skipped
    EXPECT_EQ(vp.visible_rows, 11);  // the other steps ran
    EXPECT_FALSE(commit(vp));
    EXPECT_EQ(vp.origin_col, 32767);
    EXPECT_EQ(vp.drag_cols, 0);

    Viewport pan = at_zoom(1);
    pan.press_x = -32768;
    pan.drag_cols = 3;
    EXPECT_FALSE(pan_drag(pan, 10, 0));  // -32778 does not fit
    EXPECT_EQ(pan.drag_cols, 3);

    Viewport zero;  // no zoom: visible range cannot be computed
    EXPECT_FALSE(compute_visible_range(zero, QSizeF(10, 10)));
    EXPECT_EQ(zero.visible_cols, 0);
}

TEST(ViewportWheel, ZoomLevelsStepAndClamp) {
    EXPECT_EQ(wheel_zoom_level(2, 1), 3);
    EXPECT_EQ(wheel_zoom_level(8, 1), 10);
    EXPECT_EQ(wheel_zoom_level(10, -1), 8);
    EXPECT_EQ(wheel_zoom_level(120, 1), 128);
    EXPECT_EQ(wheel_zoom_level(128, 5), 128);
    EXPECT_EQ(wheel_zoom_level(1, -3), 1);
    // In and back out returns to the same zoom.
    for (int z = 1; z < 100; ++z) EXPECT_EQ(wheel_zoom_level(wheel_zoom_level(z, 1), -1), z) << z;
}

TEST(ViewportWheel, KeepsTheCellUnderThePointer) {
    for (int steps : {1, 3, -1, -4}) {
        Viewport vp = at_zoom(10);
        vp.origin_col = 40;
        vp.origin_row = -5;
        const double map_x = 237.0 / vp.zoom + vp.origin_col;
        const double map_y = 151.0 / vp.zoom + vp.origin_row;
        ASSERT_TRUE(wheel_zoom(vp, 237, 151, steps));
        EXPECT_EQ(vp.zoom, wheel_zoom_level(10, steps));
        // The map point under the pointer moves by at most half a cell.
        EXPECT_NEAR(237.0 / vp.zoom + vp.origin_col, map_x, 0.5) << steps;
        EXPECT_NEAR(151.0 / vp.zoom + vp.origin_row, map_y, 0.5) << steps;
    }
    Viewport top = at_zoom(128);
    EXPECT_FALSE(wheel_zoom(top, 10, 10, 1));
    Viewport none;
    EXPECT_FALSE(wheel_zoom(none, 10, 10, 1));
}

}  // namespace
