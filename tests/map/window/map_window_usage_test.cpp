// What a palette button tells about its cells, and what its menu does with
// them, through the window as a user reaches them; and palette pictures
// drawn only as they are needed.
#include "app/scenery_map_config.h"
#include "common/unreadable_picture.h"
#include "map/tools/pointer_router.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 10000;

// A tile file of `objects` (names only; positions spread over the tile).
bool write_tile_of(const QString& path, const std::vector<const char*>& objects) {
    TileDefinition def;
    def.object_count = static_cast<std::int16_t>(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        TileObject& o = def.row(static_cast<int>(i) + 1);
        o.name = objects[i];
        o.x_pos = 0.2f + 0.1f * static_cast<float>(i);
        o.y_pos = 0.5f;
        o.z_pos = 0.3f;
        o.s = 0.1f;
    }
    return write_tile_file(path, def, nullptr);
}

class PaletteUsageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath("obj.bmp");
        // Columns 0-3 hold 1, column 4 holds 2, the rest 0: 64 + 16 cells.
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int c, int) { return c < 4 ? 1 : c == 4 ? 2 : 0; })));
        ASSERT_TRUE(write_tile_of(dir.filePath("p001.def"), {"Sphere", "Sphere2", "BigSphere", "Road"}));
        ASSERT_TRUE(write_tile_of(dir.filePath("p002.def"), {"Light"}));
        ASSERT_TRUE(write_tile_of(dir.filePath("p003.def"), {}));
        ASSERT_TRUE(w.load_map(map_path));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // Opens button `number`'s menu by a right click and triggers `name`.
    void choose(int number, const char* name) {
        PaletteButton* b = w.palette_column()->button(number);
        ASSERT_NE(b, nullptr);
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(10, 10), b->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(b, &right);
        ASSERT_NE(w.palette_menu(), nullptr);
        QAction* a = w.palette_menu()->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        w.palette_menu()->hide();
    }
    void place(int col, int row, int value) {
        std::unique_ptr<QMimeData> mime(w.palette_mime(value));
        const Viewport& v = w.viewport();
        w.view_dropped(mime.get(), (col - v.origin_col + 0.5) * v.zoom, (row - v.origin_row + 0.5) * v.zoom);
    }
    // The colour the view shows at the middle of cell (col, row).
    QColor shown_at(int col, int row) {
        const Viewport& v = w.viewport();
        const QImage shown = w.view_widget()->grab().toImage();
        return shown.pixelColor((col - v.first_col) * v.zoom + v.zoom / 2, (row - v.first_row) * v.zoom + v.zoom / 2);
    }

    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(PaletteUsageTest, TooltipsTellTheFileTheCellsAndTheObjects) {
    const struct {
        int number;
        QStringList lines;
    } cases[] = {
        {1, {QDir::toNativeSeparators(dir.filePath("p001.def")), "Used by 64 cells", "3 spheres, 1 road"}},
        {2, {QDir::toNativeSeparators(dir.filePath("p002.def")), "Used by 16 cells", "1 light"}},
        {3, {QDir::toNativeSeparators(dir.filePath("p003.def")), "No cell uses it", "no objects"}},
        {0, {"Blank entry: clears the cell", "Value-0 cells are drawn in (0, 0, 255) in this map", "176 cells hold 0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(w.palette_tooltip(c.number).split('\n'), c.lines) << c.number;
}

TEST_F(PaletteUsageTest, CountsFollowEditsUndoAndRedo) {
    place(10, 10, 3);
    place(0, 0, 3);
    EXPECT_EQ(w.cells_using(3), 2);
    EXPECT_EQ(w.cells_using(1), 63);
    EXPECT_EQ(w.cells_using(0), 175);
    w.undo();
    EXPECT_EQ(w.cells_using(3), 1);
    EXPECT_EQ(w.cells_using(1), 64);
    w.redo();
    EXPECT_EQ(w.cells_using(1), 63);
    EXPECT_TRUE(w.palette_tooltip(3).contains("Used by 2 cells"));
    // Every count always adds up to the map.
    long long all = 0;
    for (int v = 0; v < 256; ++v) all += w.cells_using(v);
    EXPECT_EQ(all, 16 * 16);
}

TEST_F(PaletteUsageTest, ReplaceWithCurrentIsOneUndoStep) {
    w.palette_column()->select(3);  // the current entry
    const int steps = w.journal().count();
    choose(1, "replace_with_current");
    EXPECT_EQ(w.cells_using(1), 0);
    EXPECT_EQ(w.cells_using(3), 64);
    EXPECT_EQ(w.grid().at(2, 7), 3);
    EXPECT_EQ(w.journal().count(), steps + 1);
    EXPECT_EQ(w.journal().undo_name(), "Replace 001 with 003 (64 cells)");
    EXPECT_TRUE(w.journal().unsaved());
    w.undo();
    EXPECT_EQ(w.cells_using(1), 64);
    EXPECT_EQ(w.cells_using(3), 0);
    EXPECT_EQ(w.grid().at(2, 7), 1);
    // Not offered where it would change nothing: the current entry itself.
    w.palette_entry_menu(3);
    EXPECT_FALSE(w.palette_menu()->findChild<QAction*>("replace_with_current")->isEnabled());
    w.palette_menu()->hide();
}

TEST_F(PaletteUsageTest, SelectCellsSelectsEveryCellOfTheEntryForTheEditCommands) {
    choose(1, "select_cells");
    EXPECT_EQ(w.tools().active(), ToolKind::Select);
    // Delete clears those cells and no other.
    w.delete_cells();
    EXPECT_EQ(w.cells_using(1), 0);
    EXPECT_EQ(w.cells_using(2), 16);
    EXPECT_EQ(w.cells_using(0), 176 + 64);
    // Not offered for an entry no cell uses.
    w.palette_entry_menu(3);
    EXPECT_FALSE(w.palette_menu()->findChild<QAction*>("select_cells")->isEnabled());
    w.palette_menu()->hide();
}

TEST_F(PaletteUsageTest, HighlightCellsOutlinesThemUntilTurnedOff) {
    w.viewport().zoom = 10;
    w.redraw_view();
    const QColor plain_of_2 = shown_at(4, 3);
    const QColor plain_of_0 = shown_at(8, 3);
    choose(2, "highlight_cells");
    EXPECT_EQ(w.highlighted_value(), 2);
    EXPECT_NE(shown_at(4, 3), plain_of_2);  // column 4 holds 2
    EXPECT_EQ(shown_at(8, 3), plain_of_0);
    // It follows edits: a cell given 2 is highlighted too.
    w.palette_column()->select(2);
    place(8, 3, 2);
    EXPECT_NE(shown_at(8, 3), plain_of_0);
    // The overview marks the same cells.
    const auto marked_in_overview = [&] {
        long long cells = 0;
        for (const QRect& r : w.overview()->marked_cells())
            for (int row = r.top(); row <= r.bottom(); ++row)
                for (int col = r.left(); col <= r.right(); ++col) cells += w.grid().at(col, row) == 2 ? 1 : -1000;
        return cells;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return marked_in_overview() == w.cells_using(2); }, kWaitMs));
    // Below one pixel per cell the pixel of a highlighted cell shows it.
    set_zoom_level(w.viewport(), 0);  // 1/2
    w.redraw_view();
    const auto pixel_of = [&](int col, int row) {
        const Viewport& v = w.viewport();
        return w.view_widget()->grab().toImage().pixelColor((col - v.first_col) / v.shrink,
                                                            (row - v.first_row) / v.shrink);
    };
    EXPECT_EQ(pixel_of(8, 3), QColor(255, 0, 255));
    EXPECT_NE(pixel_of(12, 12), QColor(255, 0, 255));
    w.viewport().shrink = 1;
    w.viewport().zoom = 10;
    w.redraw_view();
    // The menu shows it on, and turns it off.
    w.palette_entry_menu(2);
    EXPECT_TRUE(w.palette_menu()->findChild<QAction*>("highlight_cells")->isChecked());
    w.palette_menu()->hide();
    choose(2, "highlight_cells");
    EXPECT_EQ(w.highlighted_value(), std::nullopt);
    EXPECT_EQ(shown_at(4, 3), plain_of_2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.overview()->marked_cells().empty(); }, kWaitMs));
}

TEST_F(PaletteUsageTest, UnusedTilesListsTheEntriesNoCellUses) {
    EXPECT_EQ(w.unused_entries(), std::vector<int>{3});
    w.findChild<QAction*>("unused_entries")->trigger();
    QDialog* dialog = w.unused_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("unused_list");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "003  p003.def");
    // It follows edits while open.
    place(5, 5, 3);
    EXPECT_EQ(list->count(), 0);
    w.undo();
    ASSERT_EQ(list->count(), 1);
    // A double click makes the entry current.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(w.current_entry(), 3);
}

TEST_F(PaletteUsageTest, EntryZeroShowsTheColourOfItsCells) {
    const QImage picture = w.palette_column()->button(0)->picture();
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(0, 255, 0));                       // its green stays
    EXPECT_EQ(picture.pixelColor(30, 30), QColor::fromRgb(bmp_default_colour(0)));  // the map's colour of value 0
    EXPECT_EQ(w.palette_column()->button(0)->text(), "p000");
}

// Palette pictures are drawn as they are needed, and the rest in idle time.
TEST(LazyPalette, PicturesAreDrawnWhenNeededAndTheRestInIdleTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString map_path = dir.filePath("obj.bmp");
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int c, int r) { return (c + r) % 40; })));
    for (int n = 1; n <= 40; ++n)
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0')))));
    ASSERT_TRUE(write_bytes(dir.filePath("p041.def"), "not a tile"));
    FakeDialogs dialogs;
    MapWindow w(scenery_map_config(), dialogs);
    ASSERT_TRUE(w.load_map(map_path, MapWindow::ViewAfterLoad::keep));  // origin 0
    EXPECT_EQ(w.palette_drawn(), 0);                                    // the Load did not wait for 41 pictures
    // A cell drawn above the overlay zoom gets its picture first.
    w.viewport().zoom = 20;
    w.redraw_view();
    const QImage view = w.view_widget()->surface().kept_image();
    EXPECT_EQ(view.pixelColor(22, 2), QColor(255, 255, 255));  // cell (1, 0): tile 1's white ground
    // The rest follow while the program is idle; the bad one is told on
    // the warning bar, naming it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.palette_complete(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.warning_bar()->has_topic("palette"); }, kWaitMs));
    EXPECT_TRUE(w.warning_bar()->text_of("palette").contains("p041.def"));
    EXPECT_EQ(w.palette_column()->button(41)->picture(), unreadable_picture());
    EXPECT_NE(w.palette_column()->button(40)->picture(), unreadable_picture());
}

}  // namespace
