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
    int level;         // as zoom_level() gives it
};

TEST(ViewportZoomDrag, RoundsAndClampsFromThePressZoom) {
    const ZoomDragCase cases[] = {
        {2, 25, 4},  // round(4.5) = 4, ties to even
        {2, 30, 5},
        {2, 1300, 128},
        {2, -10, 1},
        {2, -20, 0},   // 1/2
        {2, -35, -2},  // round(-1.5) = -2: 1/8
        {2, -100, Viewport::kMinLevel},
        {-1, 25, 2},  // from 1/4 back up: round(1.5) = 2
        {2, 15, 4},   // round(3.5) = 4
        {2, 0, 2},
    };
    for (const auto& c : cases) {
        Viewport vp = at_zoom(2);
        vp.press_y = 200;
        vp.press_zoom = static_cast<float>(c.press_zoom);
        zoom_drag(vp, 0, 200 - c.pixels_up, QSizeF(512, 400));
        EXPECT_EQ(zoom_level(vp), c.level) << c.press_zoom << ", " << c.pixels_up << " px up";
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
    EXPECT_TRUE(pan_drag(vp, 125, 50));
    EXPECT_EQ(vp.drag_cols, -2);  // round(-2.5)
    EXPECT_EQ(vp.drag_rows, 0);
    EXPECT_EQ(vp.origin_col, 7);  // not committed yet
    commit(vp);
    EXPECT_EQ(vp.origin_col, 5);
    EXPECT_EQ(vp.drag_cols, 0);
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
    EXPECT_EQ(vp.first_col, 11);     // the sum would wrap: skipped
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
    // Below 1 a notch halves or doubles: 1, 1/2, 1/4, 1/8.
    EXPECT_EQ(wheel_zoom_level(1, -1), 0);
    EXPECT_EQ(wheel_zoom_level(1, -3), Viewport::kMinLevel);
    EXPECT_EQ(wheel_zoom_level(2, -10), Viewport::kMinLevel);
    EXPECT_EQ(wheel_zoom_level(Viewport::kMinLevel, 2), 0);
    EXPECT_EQ(wheel_zoom_level(0, 2), 2);
    // In and back out returns to the same zoom.
    for (int z = Viewport::kMinLevel; z < 100; ++z) EXPECT_EQ(wheel_zoom_level(wheel_zoom_level(z, 1), -1), z) << z;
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

Viewport at_level(int level) {
    Viewport vp;
    set_zoom_level(vp, level);
    return vp;
}

TEST(ViewportLevels, ZoomsBelowOnePixelPerCell) {
    struct Case {
        int level;
        int zoom, shrink;
        double pixels_per_cell;
        const char* text;
    };
    const Case cases[] = {
        {128, 128, 1, 128, "128"}, {9, 9, 1, 9, "9"},        {1, 1, 1, 1, "1"},        {0, 1, 2, 0.5, "1/2"},
        {-1, 1, 4, 0.25, "1/4"},   {-2, 1, 8, 0.125, "1/8"}, {-7, 1, 8, 0.125, "1/8"}, {500, 128, 1, 128, "128"},
    };
    for (const Case& c : cases) {
        const Viewport vp = at_level(c.level);
        EXPECT_EQ(vp.zoom, c.zoom) << c.level;
        EXPECT_EQ(vp.shrink, c.shrink) << c.level;
        EXPECT_EQ(pixels_per_cell(vp), c.pixels_per_cell) << c.level;
        EXPECT_EQ(zoom_text(vp).toStdString(), c.text) << c.level;
        EXPECT_EQ(zoom_level(vp), std::clamp(c.level, int(Viewport::kMinLevel), int(Viewport::kMaxZoom)));
    }
    EXPECT_EQ(pixels_per_cell(Viewport{}), 0);
}

TEST(ViewportLevels, BelowZoomOneTheFirstCellStartsAPixel) {
    // The same cells share a pixel wherever the view is: first is origin +
    // drag less its remainder by the shrink (towards minus infinity).
    const struct {
        int level, origin, drag, first;
    } cases[] = {{0, 7, 0, 6}, {0, 6, 1, 6}, {-1, -3, 0, -4}, {-2, 17, -2, 8}, {1, 7, 0, 7}};
    for (const auto& c : cases) {
        Viewport vp = at_level(c.level);
        vp.origin_col = vp.origin_row = static_cast<std::int16_t>(c.origin);
        vp.drag_cols = vp.drag_rows = static_cast<std::int16_t>(c.drag);
        ASSERT_TRUE(compute_visible_range(vp, QSizeF(100, 50)));
        EXPECT_EQ(vp.first_col, c.first) << c.level << " " << c.origin;
        EXPECT_EQ(vp.first_row, c.first);
    }
    Viewport half = at_level(0);
    compute_visible_range(half, QSizeF(100, 50));
    EXPECT_EQ(half.visible_cols, 201);  // 100 pixels of 2 cells, and the partly shown one
    EXPECT_EQ(half.visible_rows, 101);
}

TEST(ViewportLevels, PickAndCellsOnViewAgreeAtEveryZoom) {
    // The cell a press anywhere in a pixel picks lies in the pixels
    // cells_on_view gives for it, at every zoom and wherever the view is.
    for (int level : {Viewport::kMinLevel, -1, 0, 1, 2, 9, 17}) {
        for (int origin : {0, 5, -13}) {
            Viewport vp = at_level(level);
            vp.origin_col = vp.origin_row = static_cast<std::int16_t>(origin);
            compute_visible_range(vp, QSizeF(300, 200));
            for (int x = 0; x < 300; x += 7) {
                const double within = 0.25 + (x % 3) * 0.25;  // a quarter, half, three quarters into the pixel
                const auto cell = pick_cell(vp, x + within, x / 2 + within);
                ASSERT_TRUE(cell);
                const QRect px = cells_on_view(QRect(cell->col, cell->row, 1, 1), vp);
                EXPECT_TRUE(px.contains(x, x / 2)) << level << " " << origin << " x " << x;
                if (vp.shrink > 1) {
                    // The first cell of the pixel: the one the pixel shows on ties.
                    EXPECT_EQ((cell->col - vp.first_col) % vp.shrink, 0) << level << " x " << x;
                    EXPECT_EQ(px.size(), QSize(1, 1));
                }
            }
        }
    }
    // A rectangle of cells covers every pixel any of its cells shares.
    Viewport quarter = at_level(-1);
    compute_visible_range(quarter, QSizeF(300, 200));
    EXPECT_EQ(cells_on_view(QRect(3, 4, 6, 1), quarter), QRect(QPoint(0, 1), QPoint(2, 1)));
    EXPECT_EQ(cells_on_view(QRect(-5, -1, 2, 2), quarter), QRect(QPoint(-2, -1), QPoint(-1, 0)));
    Viewport ten = at_zoom(10);
    compute_visible_range(ten, QSizeF(300, 200));
    EXPECT_EQ(cells_on_view(QRect(3, 4, 2, 1), ten), QRect(30, 40, 20, 10));
}

TEST(ViewportLevels, PansStayOnWholePixelsBelowZoomOne) {
    Viewport vp = at_level(-1);  // 1/4
    vp.origin_col = 8;
    track(vp, 100, 100);
    pan_drag(vp, 97.4, 100);  // 2.6 pixels: 3 pixels of 4 cells
    EXPECT_EQ(vp.drag_cols, 12);
    commit(vp);
    EXPECT_EQ(vp.origin_col, 20);
    // Keys: at least a pixel, in whole pixels.
    const struct { int cells, moved; } keys[] = {{1, 4}, {-1, -4}, {9, 8}, {-9, -8}, {0, 0}};
    for (const auto& k : keys) {
        Viewport v = at_level(-1);
        ASSERT_TRUE(pan_by(v, k.cells, 0));
        EXPECT_EQ(v.origin_col, k.moved) << k.cells;
    }
    Viewport edge = at_zoom(3);
    edge.origin_col = 32767;
    EXPECT_FALSE(pan_by(edge, 1, 0));
    EXPECT_EQ(edge.origin_col, 32767);
}

TEST(ViewportFit, TheLargestZoomAtWhichTheWholeMapShows) {
    struct Case {
        int width, height;
        QSizeF view;
        int level;
        int origin_col, origin_row;  // minus half the room to spare, in whole pixels
    };
    const Case cases[] = {
        {1024, 1024, {1920, 1080}, 1, -448, -28},
        {1024, 1024, {1700, 950}, 0, -1188, -438},
        {1000, 1000, {1701, 951}, 0, -1200, -450},
        {1024, 512, {300, 200}, -1, -88, -144},
        {256, 256, {522, 480}, 1, -133, -112},
        {1, 1, {500, 400}, 128, -1, -1},
        {1024, 1024, {100, 100}, Viewport::kMinLevel, 0, 0},  // too large even at 1/8: top left
    };
    for (const Case& c : cases) {
        Viewport vp = at_zoom(5);
        vp.drag_cols = 3;
        ASSERT_TRUE(fit_map(vp, c.view, c.width, c.height));
        EXPECT_EQ(zoom_level(vp), c.level) << c.width << " in " << c.view.width();
        EXPECT_EQ(vp.origin_col, c.origin_col) << c.width << " in " << c.view.width();
        EXPECT_EQ(vp.origin_row, c.origin_row) << c.width << " in " << c.view.width();
        EXPECT_EQ(vp.drag_cols, 0);
        compute_visible_range(vp, c.view);
        const QRect map = cells_on_view(QRect(0, 0, c.width, c.height), vp);
        if (c.level > Viewport::kMinLevel) {
            EXPECT_TRUE(QRect(QPoint(0, 0), c.view.toSize()).contains(map)) << c.width << " in " << c.view.width();
        }
    }
    Viewport vp;
    EXPECT_FALSE(fit_map(vp, QSizeF(0, 10), 5, 5));
    EXPECT_FALSE(fit_map(vp, QSizeF(10, 10), 0, 5));
}

TEST(ViewportCentre, CentringAndFollowingKeepThePoint) {
    for (int level : {-2, 0, 1, 9}) {
        Viewport vp = at_level(level);
        const QSizeF view(640, 480);
        ASSERT_TRUE(centre_on(vp, 300, 200, view));
        compute_visible_range(vp, view);
        const QPointF centre = view_centre(vp, view);
        // Within half a pixel's cells.
        const double tolerance = 0.5 / pixels_per_cell(vp) + 0.5;
        EXPECT_NEAR(centre.x(), 300, tolerance) << level;
        EXPECT_NEAR(centre.y(), 200, tolerance) << level;
    }
    for (int steps : {-1, -3, -6}) {
        Viewport vp = at_zoom(2);
        vp.origin_col = 40;
        compute_first_cell(vp);
        const double map_x = 237.0 / pixels_per_cell(vp) + vp.first_col;
        ASSERT_TRUE(wheel_zoom(vp, 237, 151, steps));
        compute_first_cell(vp);
        // The map point under the pointer moves by at most half a pixel.
        EXPECT_NEAR(237.0 / pixels_per_cell(vp) + vp.first_col, map_x, 0.5 / pixels_per_cell(vp) + 0.5) << steps;
    }
}

}  // namespace
