// Looking around a map: a new map fitted to the view, zooms below one pixel
// per cell down to the whole of a 1024 x 1024 map, the keys that move and
// zoom the view, the overview, and pan frames that move the kept picture.
#include "app/scenery_map_config.h"
#include "cli/cli_fixture.h"
#include "map/tools/pointer_router.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A 1024 x 1024 map of roads every 37 columns and 41 rows through woods
// (value 9) and empty cells, each value its own colour.
int big_value(int c, int r) {
    if (c % 37 == 0 || r % 41 == 0) return 7;
    return (c * 7 + r * 3) % 5 == 0 ? 0 : 9;
}

QByteArray big_map() {
    BmpSpec spec;
    spec.width = spec.height = 1024;
    spec.pixels.resize(1024 * 1024);
    for (int r = 0; r < 1024; ++r)
        for (int c = 0; c < 1024; ++c) spec.pixels[r * 1024 + c] = static_cast<char>(big_value(c, r));
    for (int v = 0; v < 256; ++v) spec.colours.append(qRgb(v, 255 - v, (v * 37) & 0xff));
    return make_bmp(spec);
}

// Whether the status bar's cell readout names `cell`.
bool names_cell(const QString& text, CellPos cell) {
    const QString head = QStringLiteral("Column %1, row %2").arg(cell.col).arg(cell.row);
    return text.startsWith(head + QLatin1Char(',')) || text.startsWith(head + QLatin1Char(':'));
}

class ViewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("obj.bmp"));
        ASSERT_TRUE(write_bytes(map_path, big_map()));
        window = std::make_unique<MapWindow>(scenery_map_config(), dialogs);
    }
    void show() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QSize view() const { return window->view_widget()->size(); }
    // The map's cells as the view shows them, in view pixels.
    QRect map_on_view() const {
        const MapFile& map = window->map_file();
        return cells_on_view(QRect(0, 0, map.width, map.height), window->viewport());
    }
    QString zoom_label() const { return window->findChild<QLabel*>(QStringLiteral("zoom_info"))->text(); }
    QImage kept() const { return window->view_widget()->surface().kept_image(); }

    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    std::unique_ptr<MapWindow> window;
};

TEST_F(ViewWindow, ANewMapIsFittedAndAReloadKeepsTheView) {
    const QString small = dir.filePath(QStringLiteral("small/obj.bmp"));
    ASSERT_TRUE(write_bytes(small, square_map(16, [](int c, int r) { return (c + r) % 3; })));
    for (const QString& path : {map_path, small, map_path}) {
        SCOPED_TRACE(path.toStdString());
        // Wherever the previous map left the view.
        set_zoom_level(window->viewport(), 12);
        window->viewport().origin_col = 700;
        ASSERT_TRUE(window->load_map(path));
        const QRect map = map_on_view();
        EXPECT_TRUE(QRect(QPoint(0, 0), view()).contains(map));
        // One zoom closer and it would not fit.
        Viewport closer = window->viewport();
        set_zoom_level(closer, zoom_level(closer) + 1);
        const QRect larger = cells_on_view(QRect(0, 0, window->map_file().width, window->map_file().height), closer);
        EXPECT_TRUE(larger.width() > view().width() || larger.height() > view().height());
    }
    EXPECT_TRUE(zoom_label().startsWith(QStringLiteral("Zoom 1/"))) << zoom_label().toStdString();

    // Another program changes the file: loaded again where the author looks.
    window->viewport().origin_col = 300;
    set_zoom_level(window->viewport(), 5);
    window->redraw_view();
    QByteArray changed = big_map();
    changed[changed.size() - 1] = 9;
    ASSERT_TRUE(write_bytes(map_path, changed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->map_file().bytes == changed; }, 20000));
    EXPECT_EQ(window->viewport().zoom, 5);
    EXPECT_EQ(window->viewport().origin_col, 300);
}

TEST_F(ViewWindow, FitShowsA1024MapWholeIn1080Rows) {
    // The window of a 1920 x 1080 screen, menus, tool bar and status bar
    // taking their rows of the 1080.
    window->resize(1920, 1080);
    show();
    window->resize(1920, 1080);
    QApplication::processEvents();
    ASSERT_LT(view().height(), 1024);
    ASSERT_TRUE(window->load_map(map_path));
    set_zoom_level(window->viewport(), 9);
    window->redraw_view();
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(zoom_level(window->viewport()), 0);
    EXPECT_EQ(zoom_label(), QStringLiteral("Zoom 1/2"));
    const QRect map = map_on_view();
    EXPECT_EQ(map.size(), QSize(512, 512));
    ASSERT_TRUE(QRect(QPoint(0, 0), view()).contains(map));
    // The last row and column show: the road of row 1004 (41 x 24 + 20)
    // and the wood beside it, and grey beyond the map.
    const QImage shown = kept();
    const Viewport& vp = window->viewport();
    const auto pixel_of = [&](int c, int r) { return cells_on_view(QRect(c, r, 1, 1), vp).topLeft(); };
    EXPECT_EQ(shown.pixel(pixel_of(1023, 1023)), window->map_file().colour_table[9] | 0xff000000u);
    EXPECT_EQ(shown.pixel(pixel_of(0, 1004)), window->map_file().colour_table[7] | 0xff000000u);
    EXPECT_EQ(shown.pixel(pixel_of(1023, 1023) + QPoint(1, 1)), 0xff808080u);

    // Zoom 1:1 keeps the middle.
    const QPointF middle = view_centre(vp, QSizeF(view()));
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(zoom_level(window->viewport()), 1);
    EXPECT_EQ(zoom_label(), QStringLiteral("Zoom 1"));
    const QPointF after = view_centre(window->viewport(), QSizeF(view()));
    EXPECT_NEAR(after.x(), middle.x(), 1.5);
    EXPECT_NEAR(after.y(), middle.y(), 1.5);
}

TEST_F(ViewWindow, BelowZoomOneToolsAndDropsLandOnTheCellsUnderThePointer) {
    show();
    ASSERT_TRUE(window->load_map(map_path));
    set_zoom_level(window->viewport(), -1);  // 1/4
    window->viewport().origin_col = 100;
    window->viewport().origin_row = 200;
    window->redraw_view();
    const Viewport& vp = window->viewport();
    // The status bar names the first cell of the pixel under the pointer.
    window->view_moved(0, 10.4, 20.7);
    EXPECT_TRUE(names_cell(window->cell_info(), CellPos{100 + 40, 200 + 80})) << window->cell_info().toStdString();

    // A drop lands on that cell.
    std::unique_ptr<QMimeData> mime(window->palette_mime(0));
    window->view_dropped(mime.get(), 10.4, 20.7);
    EXPECT_EQ(window->grid().at(140, 280), 0);

    // A rectangle drawn over pixels 30..32 across and 40..41 down covers
    // their cells, and the preview's pixels are those it changes.
    window->choose_tool(ToolKind::Rectangle);
    window->palette_entry_clicked(0);
    window->view_pressed(kLeftButton, 30, 40);
    window->view_moved(kLeftButton, 32, 41);
    window->view_released(kLeftButton, 32, 41);
    for (int c = 100 + 30 * 4; c <= 100 + 32 * 4; ++c)
        for (int r = 200 + 40 * 4; r <= 200 + 41 * 4; ++r) ASSERT_EQ(window->grid().at(c, r), 0) << c << "," << r;
    EXPECT_EQ(window->grid().at(100 + 32 * 4 + 1, 200 + 40 * 4), big_value(100 + 32 * 4 + 1, 200 + 40 * 4));
    // What the view shows is what a full redraw of the edited map shows.
    MapRenderer fresh;
    Viewport same = vp;
    compute_visible_range(same, QSizeF(view()));
    EXPECT_TRUE(kept() == fresh.render(view(), same, window->grid(), window->map_file()));
}

TEST_F(ViewWindow, KeysPanAndZoomAndTheCellReadoutFollows) {
    show();
    ASSERT_TRUE(window->load_map(map_path));
    set_zoom_level(window->viewport(), 8);
    window->viewport().origin_col = 400;
    window->viewport().origin_row = 300;
    window->redraw_view();
    window->view_moved(0, 40, 40);  // over cell (405, 305)
    const QSize v = view();
    const int screen_cols = v.width() / 8 - 1;
    const int screen_rows = v.height() / 8 - 1;
    const struct {
        QKeyCombination key;
        int cols, rows;
    } cases[] = {
        {Qt::Key_Right, 1, 0},
        {Qt::Key_Down, 0, 1},
        {Qt::Key_Left, -1, 0},
        {Qt::Key_Up, 0, -1},
        {Qt::SHIFT | Qt::Key_Right, screen_cols, 0},
        {Qt::SHIFT | Qt::Key_Down, 0, screen_rows},
        {Qt::Key_PageUp, 0, -screen_rows},
        {Qt::Key_PageDown, 0, screen_rows},
        {Qt::Key_Home, -screen_cols, 0},
        {Qt::Key_End, screen_cols, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        const Viewport before = window->viewport();
        QTest::keyClick(window.get(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(window->viewport().origin_col, before.origin_col + c.cols);
        EXPECT_EQ(window->viewport().origin_row, before.origin_row + c.rows);
        EXPECT_TRUE(names_cell(window->cell_info(), *pick_cell(window->viewport(), 40, 40)))
            << window->cell_info().toStdString();
    }
    // + and - zoom around the middle, and the readout follows them too.
    for (const auto& [key, notches] :
         {std::pair{Qt::Key_Plus, 1}, std::pair{Qt::Key_Minus, -1}, std::pair{Qt::Key_Minus, -1}}) {
        const int before = zoom_level(window->viewport());
        QTest::keyClick(window.get(), key);
        EXPECT_EQ(zoom_level(window->viewport()), wheel_zoom_level(before, notches));
        EXPECT_TRUE(names_cell(window->cell_info(), *pick_cell(window->viewport(), 40, 40)));
    }
    // Fit too.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_TRUE(names_cell(window->cell_info(), *pick_cell(window->viewport(), 40, 40)))
        << window->cell_info().toStdString();
}

TEST_F(ViewWindow, OverviewShowsTheWholeMapAndAClickMovesTheView) {
    show();
    ASSERT_TRUE(window->load_map(map_path));
    QAction* show_overview = window->findChild<QAction*>(QStringLiteral("show_overview"));
    ASSERT_TRUE(show_overview);
    EXPECT_FALSE(window->overview_dock()->isVisible());
    show_overview->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->overview()->isVisible(); }, 5000));
    QApplication::processEvents();
    OverviewWidget* overview = window->overview();
    ASSERT_FALSE(overview->overview().picture().isNull());
    EXPECT_TRUE(QRectF(overview->rect()).contains(overview->picture_area()));

    set_zoom_level(window->viewport(), 6);
    window->redraw_view();
    // A click puts the view's middle on the map point under it.
    const QPointF target(700, 250);
    const QPoint at = overview->widget_point(target).toPoint();
    QTest::mouseClick(overview, Qt::LeftButton, Qt::NoModifier, at);
    const QPointF middle = view_centre(window->viewport(), QSizeF(view()));
    // Within the cells a pixel of the overview holds.
    const double cell = overview->map_point(QPointF(1, 0)).x() - overview->map_point(QPointF(0, 0)).x();
    EXPECT_NEAR(middle.x(), target.x(), cell + 1);
    EXPECT_NEAR(middle.y(), target.y(), cell + 1);
    // Its rectangle is the view's.
    const QRectF outline = overview->view_outline();
    EXPECT_NEAR(outline.center().x(), at.x(), 2);
    EXPECT_NEAR(outline.center().y(), at.y(), 2);
    // A drag moves it on.
    QTest::mousePress(overview, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(20, 0)), overview->mapToGlobal(QPointF(at + QPoint(20, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overview, &drag);
    QTest::mouseRelease(overview, Qt::LeftButton, Qt::NoModifier, at + QPoint(20, 0));
    EXPECT_NEAR(view_centre(window->viewport(), QSizeF(view())).x(), overview->map_point(at + QPoint(20, 0)).x(),
                cell + 1);
    // The wheel over it zooms the view.
    const int level = zoom_level(window->viewport());
    QWheelEvent wheel(QPointF(at), overview->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(overview, &wheel);
    EXPECT_EQ(zoom_level(window->viewport()), wheel_zoom_level(level, 1));
}

TEST_F(ViewWindow, OverviewFollowsEditsUndoAndLoads) {
    show();
    ASSERT_TRUE(window->load_map(map_path));
    window->overview_dock()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->overview()->isVisible(); }, 5000));
    QApplication::processEvents();
    const Overview& overview = window->overview()->overview();
    const auto matches_a_full_draw = [&] {
        Overview fresh;
        fresh.draw(window->grid(), window->map_file(), window->overview()->size() - QSize(8, 8));
        return fresh.picture() == overview.picture();
    };
    ASSERT_TRUE(matches_a_full_draw());
    const QImage before = overview.picture();
    set_zoom_level(window->viewport(), 4);
    window->viewport().origin_col = 100;
    window->viewport().origin_row = 100;
    window->redraw_view();
    window->choose_tool(ToolKind::Rectangle);
    window->palette_entry_clicked(0);
    window->view_pressed(kLeftButton, 10, 10);
    window->view_moved(kLeftButton, 200, 150);
    window->view_released(kLeftButton, 200, 150);
    EXPECT_FALSE(overview.picture() == before);
    EXPECT_TRUE(matches_a_full_draw());
    window->undo();
    EXPECT_TRUE(overview.picture() == before);
    // Edits while it is hidden show when it comes back.
    window->overview_dock()->hide();
    window->redo();
    window->overview_dock()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->overview()->stale(); }, 5000));
    EXPECT_TRUE(matches_a_full_draw());
    // Another map: drawn whole.
    const QString other = dir.filePath(QStringLiteral("other/obj.bmp"));
    ASSERT_TRUE(write_bytes(other, square_map(64, [](int c, int) { return c % 4; })));
    ASSERT_TRUE(window->load_map(other));
    EXPECT_TRUE(matches_a_full_draw());
}

// A pan frame moves the kept picture and draws the strips it uncovers; what
// it then shows is what a full redraw shows, after edits, the grid switch,
// a palette change and a Load too.
TEST_F(ViewWindow, PanFramesMoveTheKeptPicture) {
    show();
    ASSERT_TRUE(window->load_map(kDemoFolder + QStringLiteral("/obj.bmp")));
    const auto full_redraw = [&] {
        MapRenderer fresh(MapRenderer::kObjectOverlayAbove);
        for (int v = 1; v < 256; ++v)
            if (const PaletteButton* b = window->palette_column()->button(v)) fresh.set_picture(v, b->picture());
        fresh.set_grid(window->findChild<QAction*>(QStringLiteral("grid"))->isChecked());
        Viewport vp = window->viewport();
        compute_visible_range(vp, QSizeF(view()));
        return fresh.render(view(), vp, window->grid(), window->map_file());
    };
    const auto drag = [&](QPointF from, QPointF to) {
        window->view_moved(0, from.x(), from.y());
        window->view_moved(kMiddleButton, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        window->view_moved(kMiddleButton, to.x(), to.y());
    };
    for (int level : {9, 13, 1, -1}) {
        SCOPED_TRACE(level);
        set_zoom_level(window->viewport(), level);
        window->viewport().origin_col = 20;
        window->viewport().origin_row = 30;
        window->redraw_view();
        window->view_pressed(kMiddleButton, 200, 200);
        drag(QPointF(200, 200), QPointF(163, 221));
        EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::scrolled);
        EXPECT_TRUE(kept() == full_redraw());
        window->view_released(kMiddleButton, 163, 221);
        EXPECT_TRUE(kept() == full_redraw());
    }
    set_zoom_level(window->viewport(), 9);
    window->redraw_view();
    // An edit, then a pan.
    std::unique_ptr<QMimeData> mime(window->palette_mime(7));
    window->view_dropped(mime.get(), 100, 100);
    window->pan_view(3, -2);
    EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::scrolled);
    EXPECT_TRUE(kept() == full_redraw());
    // The grid switch and a palette change draw whole.
    window->findChild<QAction*>(QStringLiteral("grid"))->trigger();
    EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::whole);
    window->pan_view(-5, 0);
    EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::scrolled);
    EXPECT_TRUE(kept() == full_redraw());
    window->refresh_palette();
    EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::whole);
    // A Load of a map at the same zoom and place: drawn whole.
    const Viewport here = window->viewport();
    ASSERT_TRUE(window->load_map(map_path, MapWindow::ViewAfterLoad::keep));
    EXPECT_EQ(window->viewport().origin_col, here.origin_col);
    EXPECT_EQ(window->last_redraw(), ViewFrame::Drawn::whole);
    EXPECT_TRUE(kept() == full_redraw());
}

}  // namespace
