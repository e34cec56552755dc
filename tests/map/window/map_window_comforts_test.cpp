// What users expect of a map editor beyond its menus: the wheel zooms around
// the pointer, the usual keys run Load, Save, Undo, Redo and Exit, and the
// caption marks unsaved edits.
#include "app/scenery_map_config.h"
#include "cli/cli_fixture.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"
#include "texture/texture_window.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QString kDemoMap = kDemoFolder + QStringLiteral("/obj.bmp");

// The event carries only a vertical angle delta, in Qt's eighths of a degree, so 120 is one notch
// of an ordinary wheel. sendEvent delivers it before returning and does not take ownership, which
// is why the event can live on the stack and callers can check the view straight afterwards.
void wheel(SurfaceWidget* view, QPointF at, int angle_delta) {
    QWheelEvent e(at, view->mapToGlobal(at), QPoint(), QPoint(0, angle_delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &e);
}

// The map point (in cells, not rounded) under view pixel x, y.
QPointF map_point(const Viewport& vp, double x, double y) {
    // The pixel offset in cells is added to the first cell shown: with 4 pixels per cell and
    // first_col 30, pixel 200 gives 200 / 4 + 30 = 80. The fraction is kept because the tests
    // compare shifts as small as half a cell.
    return {x / pixels_per_cell(vp) + vp.first_col, y / pixels_per_cell(vp) + vp.first_row};
}

class Comforts : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MapWindow>(scenery_map_config(), dialogs);
        // At the window's start view: zoom 2, origin 0.
        ASSERT_TRUE(window->load_map(kDemoMap, MapWindow::ViewAfterLoad::keep));
    }
    // Drops palette entry `number` on the cell under view pixel (x, y).
    void drop(int number, double x, double y) {
        // The caller owns what palette_mime returns. It is freed when drop ends, so it lives just
        // long enough for the view_dropped call.
        std::unique_ptr<QMimeData> mime(window->palette_mime(number));
        window->view_dropped(mime.get(), x, y);
    }
    // Declared before the window so that it is destroyed after it: the window goes on using these
    // dialogs, as answers queued after its construction still reach it.
    FakeDialogs dialogs;
    std::unique_ptr<MapWindow> window;
};

TEST_F(Comforts, WheelZoomsAroundThePointer) {
    struct Step {
        int angle_delta;
        int notches;  // whole notches the delta makes with what came before
    };
    const QPointF at(200, 150);
    // The two steps of 60 are half notches: the first must change nothing and the second must
    // complete one notch. Up to -360 the notches add up to 0 (1 + 2 - 1 + 0 + 1 - 3), then ten
    // more downwards run into the lowest level.
    const std::vector<Step> steps = {{120, 1}, {240, 2}, {-120, -1}, {60, 0}, {60, 1}, {-360, -3}, {-1200, -10}};
    // Column and row differ so that mixing up the two axes would show.
    window->viewport().origin_col = 30;
    window->viewport().origin_row = 40;
    window->redraw_view();
    for (const Step& s : steps) {
        // A copy, because the wheel changes the window's viewport in place; `after` below can be a
        // reference to it.
        const Viewport before = window->viewport();
        const QPointF point_before = map_point(before, at.x(), at.y());
        const QImage image_before = window->view_widget()->surface().kept_image();
        wheel(window->view_widget(), at, s.angle_delta);
        const Viewport& after = window->viewport();
        EXPECT_EQ(zoom_level(after), wheel_zoom_level(zoom_level(before), s.notches)) << s.angle_delta;
        // Within half a cell, or below zoom 1 half a pixel's cells.
        const double near = 0.5 * std::max<int>(1, after.shrink);
        // With a shrink of 4 the margin is 2 cells; with a shrink of 1 or less it is 0.5.
        const QPointF point_after = map_point(after, at.x(), at.y());
        EXPECT_LE(std::abs(point_after.x() - point_before.x()), near) << s.angle_delta;
        EXPECT_LE(std::abs(point_after.y() - point_before.y()), near) << s.angle_delta;
        // A half notch leaves the level alone, so a new picture is required only when the level
        // really changed.
        if (zoom_level(after) != zoom_level(before)) {
            EXPECT_FALSE(window->view_widget()->surface().kept_image() == image_before) << "the view is redrawn";
        }
    }
    EXPECT_EQ(zoom_level(window->viewport()), Viewport::kMinLevel);
}

TEST_F(Comforts, RightDragStillZooms) {
    // The move without a button sets the point the drag is measured from. The next one, 30 pixels
    // up with the right button, takes the zoom from the starting 2 to 5.
    window->view_moved(0, 100, 100);
    window->view_moved(kRightButton, 100, 70);
    EXPECT_EQ(window->viewport().zoom, 5);
}

TEST_F(Comforts, WheelBeforeAnyMapDoesNothingHarmful) {
    // A second window that has loaded nothing, so its grid has side 0 and the wheel has no cells
    // to zoom around.
    MapWindow empty(scenery_map_config(), dialogs);
    wheel(empty.view_widget(), QPointF(10, 10), 120);
    EXPECT_EQ(empty.grid().side, 0);
}

TEST_F(Comforts, MenuCommandsHaveTheUsualShortcuts) {
    const std::vector<std::pair<const char*, QKeySequence::StandardKey>> cases = {{"load", QKeySequence::Open},
                                                                                  {"save", QKeySequence::Save},
                                                                                  {"undo", QKeySequence::Undo},
                                                                                  {"redo", QKeySequence::Redo},
                                                                                  {"exit", QKeySequence::Quit}};
    for (const auto& [name, key] : cases) {
        const QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        QList<QKeySequence> expected = QKeySequence::keyBindings(key);
        // Some platforms, Windows among them, define no standard key for Quit; Ctrl+Q is expected
        // there.
        if (expected.isEmpty() && key == QKeySequence::Quit) expected = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
        // Without this check, an action with no shortcuts would match an empty list and pass.
        EXPECT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(action->shortcuts(), expected) << name;
    }
}

TEST_F(Comforts, KeysRunTheCommands) {
    QTemporaryDir dir;
    bool exited = false;
    window->on_exit = [&exited] { exited = true; };
    // At zoom 9 from origin 0, pixel 50 falls in cell 5 (50 / 9 = 5.6) and pixel 60 in cell 6, so
    // the two drops below land on different cells.
    window->viewport().zoom = 9;
    window->redraw_view();
    window->show();
    QApplication::setActiveWindow(window.get());
    // Shortcuts are matched only in the active window, so the key presses below would be lost
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    drop(7, 50, 50);
    ASSERT_TRUE(window->journal().can_undo());
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Undo));
    EXPECT_FALSE(window->journal().can_undo());
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Redo));
    EXPECT_TRUE(window->journal().can_undo());

    // Save As asks for the name; the window's file is then that one, which
    // Save writes in place without asking.
    const QString saved = dir.filePath("saved.bmp");
    // Queues the answer the fake file dialog will give; file_specs records each request made to
    // it.
    dialogs.files.push_back(saved);
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_TRUE(QFile::exists(saved));
    // The palette now comes from the saved map's folder, so entry 7 has to exist there and be read
    // in before it can be dropped again.
    ASSERT_TRUE(QFile::copy(kDemoFolder + "/p007.def", dir.filePath("p007.def")));
    window->refresh_palette();
    drop(7, 60, 60);
    // Makes sure there is something to save; otherwise the check after the Save key would prove
    // nothing.
    ASSERT_TRUE(window->journal().unsaved());
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(window->journal().unsaved());
    EXPECT_EQ(read_bytes(saved), window->map_file().bytes);
    // Still the one request from Save As: Save itself opened no dialog.
    EXPECT_EQ(dialogs.file_specs.size(), 1u);

    dialogs.files.push_back(saved);
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(window->map_path(), QFileInfo(saved).absoluteFilePath());
    ASSERT_EQ(dialogs.file_specs.size(), 2u);
    EXPECT_EQ(dialogs.file_specs[1].kind, FileDialogSpec::Kind::Open);

    // Takes the action's own shortcut, since the standard Quit key may be empty on this platform.
    QTest::keySequence(window.get(), window->findChild<QAction*>(QStringLiteral("exit"))->shortcut());
    EXPECT_TRUE(exited);
}

TEST_F(Comforts, CaptionMarksUnsavedEdits) {
    QTemporaryDir dir;
    window->viewport().zoom = 9;
    window->redraw_view();
    // Qt replaces this placeholder with the platform's modified mark while isWindowModified() is
    // true, and hides it otherwise.
    EXPECT_TRUE(window->windowTitle().contains(QLatin1String("[*]")));
    EXPECT_FALSE(window->isWindowModified()) << "just loaded";

    drop(7, 50, 50);
    EXPECT_TRUE(window->isWindowModified()) << "after a drop";
    window->undo();
    EXPECT_FALSE(window->isWindowModified()) << "the drop undone";
    window->redo();
    EXPECT_TRUE(window->isWindowModified()) << "the drop redone";
    // Saved where the palette is the same, so that tile 9 is still there.
    for (const QString& name : QDir(kDemoFolder).entryList({"p*.def"}))
        ASSERT_TRUE(QFile::copy(kDemoFolder + "/" + name, dir.filePath(name)));
    ASSERT_TRUE(window->save_map(dir.filePath("saved.bmp")));
    EXPECT_FALSE(window->isWindowModified()) << "after a save";
    // The mark depends on where the journal stands relative to the save, not on whether an edit
    // was made: undoing past the save sets it, and redoing back to the save clears it.
    window->undo();
    EXPECT_TRUE(window->isWindowModified()) << "undone past the save";
    window->redo();
    EXPECT_FALSE(window->isWindowModified()) << "back at the save";

    drop(9, 80, 80);
    EXPECT_TRUE(window->isWindowModified());
    // A save that fails leaves the edits unsaved.
    EXPECT_FALSE(window->save_map(dir.filePath("no/such/folder/obj.bmp")));
    EXPECT_TRUE(window->isWindowModified()) << "after a failed save";
    ASSERT_TRUE(window->load_map(kDemoMap));
    EXPECT_FALSE(window->isWindowModified()) << "after a Load";
}

TEST(ComfortsTexture, TextureWindowMarksItsOwnEdits) {
    FakeDialogs dialogs;
    // Both windows share one set of dialogs, yet an edit in one must not mark the other.
    std::unique_ptr<MapWindow> texture(make_texture_window(dialogs));
    MapWindow scenery(scenery_map_config(), dialogs);
    ASSERT_TRUE(texture->load_map(kDemoFolder + QStringLiteral("/texture.bmp"), MapWindow::ViewAfterLoad::keep));
    ASSERT_TRUE(scenery.load_map(kDemoMap, MapWindow::ViewAfterLoad::keep));
    texture->viewport().zoom = 9;
    texture->redraw_view();
    std::unique_ptr<QMimeData> mime(texture->palette_mime(2));
    texture->view_dropped(mime.get(), 30, 30);
    EXPECT_TRUE(texture->isWindowModified());
    EXPECT_FALSE(scenery.isWindowModified());
}

TEST_F(Comforts, ZoomKeysKeepTheCentreAndFitMapShowsTheWholeMap) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Read after the window is shown, when the layout has given the view its real size.
    const QSize view = window->view_widget()->size();
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    window->viewport().origin_col = 30;
    window->viewport().origin_row = 40;
    window->redraw_view();
    const auto zoom_label = [&] { return window->findChild<QLabel*>("zoom_info")->text(); };
    const struct {
        const char* name;
        QKeySequence keys;
        int notches;
    } cases[] = {
        {"Ctrl+=", QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {"Ctrl+= again", QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {"Ctrl+-", QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Viewport before = window->viewport();
        const QPointF point_before = map_point(before, centre.x(), centre.y());
        QTest::keySequence(window.get(), c.keys);
        const Viewport& after = window->viewport();
        EXPECT_EQ(after.zoom, wheel_zoom_level(before.zoom, c.notches));
        const QPointF point_after = map_point(after, centre.x(), centre.y());
        // Two steps up and one down from zoom 2 stay clear of the shrunken levels, so half a cell
        // is enough here.
        EXPECT_LE(std::abs(point_after.x() - point_before.x()), 0.5);
        EXPECT_LE(std::abs(point_after.y() - point_before.y()), 0.5);
        EXPECT_EQ(zoom_label(), QString("Zoom %1").arg(after.zoom));
    }

    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    const Viewport& fit = window->viewport();
    const int width = window->map_file().width;
    const int height = window->map_file().height;
    // The whole map is in the view, and one zoom more would not fit.
    EXPECT_LE(fit.zoom * width, view.width());
    EXPECT_LE(fit.zoom * height, view.height());
    // One side overflowing is enough. For a 256 by 256 map in an 800 by 600 view, zoom 2 fits;
    // zoom 3 needs 768 pixels, which fits the width but not the height.
    EXPECT_TRUE((fit.zoom + 1) * width > view.width() || (fit.zoom + 1) * height > view.height());
    // In the middle: the room left of the map and right of it differ by
    // less than two cells, and so do the room above and below.
    const int left = -fit.origin_col * fit.zoom;
    const int right = view.width() - (width - fit.origin_col) * fit.zoom;
    const int above = -fit.origin_row * fit.zoom;
    const int below = view.height() - (height - fit.origin_row) * fit.zoom;
    EXPECT_GE(left, 0);
    EXPECT_GE(above, 0);
    // The origin is a whole number of cells, and moving it by one changes the difference by twice
    // the zoom, so exact centring cannot be demanded.
    EXPECT_LT(std::abs(left - right), 2 * fit.zoom);
    EXPECT_LT(std::abs(above - below), 2 * fit.zoom);
    EXPECT_EQ(zoom_label(), QString("Zoom %1").arg(fit.zoom));

    // G shows and hides the grid.
    QAction* grid = window->findChild<QAction*>("grid");
    ASSERT_TRUE(grid);
    // The first press must switch the grid on, so this relies on it being off at the start.
    QTest::keyClick(window.get(), Qt::Key_G);
    EXPECT_TRUE(grid->isChecked());
    QTest::keyClick(window.get(), Qt::Key_G);
    EXPECT_FALSE(grid->isChecked());
}

}  // namespace
