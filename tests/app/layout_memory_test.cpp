// What the editor keeps of each scenery between runs: the window's place
// and docks, the views as tabs or side by side, where each view looked and
// at what zoom, Textures Beneath, the cell colours; each scenery its own, and the last one
// opened again at the start when asked to. Each run is an editor of its
// own on the same settings file.
#include "app/scenery_editor.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Longest wait for Textures Beneath to come back on; the wait ends as soon as it does, so only a
// failing run takes the full five seconds.
constexpr int kWaitMs = 5000;

// Both sceneries and settings.ini lie in one temporary folder, and the runs of a test share it.
// Each test gets a new fixture and so a new folder: nothing remembered in one test reaches the
// next.
class LayoutMemoryTest : public ::testing::Test {
protected:
    // The two sceneries are alike, 64 cells a side and filled with 1, so a difference in zoom or
    // arrangement between them comes from what was remembered and not from their maps.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* scenery : {"north", "south"}) {
            const QString folder = dir.filePath(QString::fromLatin1(scenery));
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(write_bytes(folder + "/obj.bmp", square_map(64, [](int, int) { return 1; })));
            ASSERT_TRUE(write_bytes(folder + "/texture.bmp", square_map(64, [](int, int) { return 1; })));
            ASSERT_TRUE(write_tile(folder + "/p001.def"));
        }
    }
    QString obj(const char* scenery) const { return dir.filePath(QString::fromLatin1(scenery) + "/obj.bmp"); }
    // A run of the editor: started on `scenery` (as the command line
    // would), shown, then `use`d and closed.
    void run(const char* scenery, const std::function<void(SceneryEditor&)>& use) {
        // Declared before the editor, which holds a pointer to it, and so destroyed after it. Its
        // end writes out what is still pending, and the next run reads that.
        QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        SceneryEditor editor(dialogs, &settings);
        // A null scenery starts the editor with no map. A failed ASSERT here or below leaves only
        // this function; the test goes on to its next run.
        if (scenery) {
            ASSERT_TRUE(editor.map_window().load_map(obj(scenery)));
        }
        editor.show();
        // A child widget counts as visible only once its window is shown, so the dock checks in
        // `use` need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.window()));
        use(editor);
        // close() returns false when the window refuses to close, so a run held up at its end
        // fails here.
        ASSERT_TRUE(editor.window().close());
    }
    // The dock belongs to the run's editor, so the pointer must not outlive `use`.
    static QDockWidget* dock(SceneryEditor& editor, const char* name) {
        return editor.window().dock(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
};

// The first run arranges, the second only looks. The two views get different zooms and centres, so
// values put back into the wrong view would show.
TEST_F(LayoutMemoryTest, ARestartPutsBackWhatTheUserArranged) {
    // Kept outside both runs because the first editor is gone when the second compares.
    QPointF objects_centre, textures_centre;  // as they were at the end
    run("north", [&](SceneryEditor& editor) {
        editor.window().resize(1100, 760);
        editor.window().findChild<QAction*>(QStringLiteral("side_by_side"))->trigger();
        // One dock is closed, one opened and palette_dock left alone; the second run checks all
        // three.
        dock(editor, "tile_usage_dock")->close();
        editor.show_tile_editor();
        editor.map_window().show_cells_at(12, QPointF(40.5, 20.5));
        editor.texture_window()->show_cells_at(5, QPointF(10.5, 50.5));
        editor.show_textures_beneath(true);
        // Chosen in one view, it holds for both.
        editor.texture_window()->findChild<QAction*>(QStringLiteral("cell_colours_table"))->trigger();
        EXPECT_EQ(editor.map_window().cell_colours(), MapWindow::CellColours::table);
        editor.window().show_view(*editor.texture_window());
        // Read after every other step, so that the second run is held to where the views really
        // stood and not to the cells asked for above.
        objects_centre = editor.map_window().centre_cell();
        textures_centre = editor.texture_window()->centre_cell();
    });
    run("north", [&](SceneryEditor& editor) {
        EXPECT_EQ(editor.window().size(), QSize(1100, 760));
        EXPECT_EQ(editor.window().views().arrangement(), MapViews::Arrangement::side_by_side);
        EXPECT_FALSE(dock(editor, "tile_usage_dock")->isVisible());
        EXPECT_TRUE(dock(editor, "palette_dock")->isVisible());
        EXPECT_TRUE(dock(editor, "tile_editor_dock")->isVisible());
        EXPECT_NE(editor.tile_window(), nullptr) << "a dock shown again has its contents";
        EXPECT_EQ(&editor.window().active_view(), editor.texture_window());
        for (const auto& [view, level, centre] : {std::tuple{&editor.map_window(), 12, objects_centre},
                                                  std::tuple{editor.texture_window(), 5, textures_centre}}) {
            EXPECT_EQ(zoom_level(view->viewport()), level);
            // Up to a cell off passes: for a centre at 40.5, anything from 39.5 to 41.5.
            EXPECT_NEAR(view->centre_cell().x(), centre.x(), 1);
            EXPECT_NEAR(view->centre_cell().y(), centre.y(), 1);
        }
        // The tick may come on after the run has started, so events are processed until it does;
        // beneath() is read only after that.
        const QAction* beneath = editor.window().findChild<QAction*>(QStringLiteral("textures_beneath"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return beneath->isChecked(); }, kWaitMs));
        EXPECT_EQ(editor.map_window().beneath(), editor.texture_window());
        // Both views are checked since the colours were chosen in the texture view alone.
        for (const MapWindow* view : {&editor.map_window(), editor.texture_window()})
            EXPECT_EQ(view->cell_colours(), MapWindow::CellColours::table);
    });
}

TEST_F(LayoutMemoryTest, EachSceneryKeepsItsOwnAndANewOneTakesTheWindowAsItWas) {
    run("north", [&](SceneryEditor& editor) { editor.map_window().show_cells_at(20, QPointF(8.5, 8.5)); });
    run("south", [&](SceneryEditor& editor) {
        // Never seen: fitted, in the window as it was last.
        EXPECT_EQ(zoom_level(editor.map_window().viewport()), zoom_level([&] {
                      // The expected zoom is worked out from the view's present size, because a
                      // fitted zoom depends on the window the last run left behind.
                      Viewport fitted;
                      fit_map(fitted, QSizeF(editor.map_window().view_widget()->size()), 64, 64);
                      return fitted;
                  }()));
        // No run in this test has chosen cell colours, so the value for a scenery without a choice
        // shows.
        EXPECT_EQ(editor.map_window().cell_colours(), MapWindow::CellColours::own);
        // Zoom 3 and side by side both differ from what north was left with, so the switch below
        // has something to change back.
        editor.map_window().show_cells_at(3, QPointF(30, 30));
        editor.window().findChild<QAction*>(QStringLiteral("side_by_side"))->trigger();
        // Another scenery opened while it runs: its own again.
        editor.open_scenery(dir.filePath(QStringLiteral("north")));
        EXPECT_EQ(zoom_level(editor.map_window().viewport()), 20);
        // North was left in tabs, and south's side by side must not carry over to it.
        EXPECT_EQ(editor.window().views().arrangement(), MapViews::Arrangement::tabs);
    });
    // The last run closed with north in the window, so south's zoom 3 and its arrangement must
    // have been kept by the time north took its place.
    run("south", [&](SceneryEditor& editor) {
        EXPECT_EQ(zoom_level(editor.map_window().viewport()), 3);
        EXPECT_EQ(editor.window().views().arrangement(), MapViews::Arrangement::side_by_side);
    });
}

TEST_F(LayoutMemoryTest, TheLastSceneryOpensAtTheStartWhenAskedTo) {
    run("south", [&](SceneryEditor& editor) {
        QAction* reopen = editor.window().findChild<QAction*>(QStringLiteral("reopen_last"));
        ASSERT_NE(reopen, nullptr);
        // The trigger below toggles the action, so it turns reopening on only if it starts
        // unchecked.
        EXPECT_FALSE(reopen->isChecked());
        reopen->trigger();
    });
    // Started without a scenery, so the path found below can come only from the settings.
    run(nullptr, [&](SceneryEditor& editor) {
        EXPECT_TRUE(editor.layouts().reopen_last());
        EXPECT_TRUE(editor.window().findChild<QAction*>(QStringLiteral("reopen_last"))->isChecked());
        // run() doesn't reopen anything by itself; the test makes the call, and both of south's
        // maps must follow from it.
        ASSERT_TRUE(editor.reopen_last_scenery());
        EXPECT_EQ(editor.map_window().map_path(), obj("south"));
        EXPECT_EQ(editor.texture_window()->map_path(), dir.filePath(QStringLiteral("south/texture.bmp")));
    });
}

}  // namespace
