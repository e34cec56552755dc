// The scenery window's docks and views: every dock of the list in its
// place with its toggle, made when first shown; the docks that show a part
// of a map follow the view the user works on; keys go to the part that has
// the focus.
#include "app/dock_list.h"
#include "app/scenery_editor.h"
#include "map/tools/pointer_router.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "map/window/tile_usage_view.h"
#include "support/map_window_fixture.h"
#include "ui/first_frame.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 10000;

class SceneryDocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj_path = dir.filePath(QStringLiteral("obj.bmp"));
        texture_path = dir.filePath(QStringLiteral("texture.bmp"));
        // Tiles 1 and 2 (2 on the first row), texture 1 everywhere.
        ASSERT_TRUE(write_bytes(obj_path, square_map(8, [](int, int r) { return r == 0 ? 2 : 1; })));
        ASSERT_TRUE(write_bytes(texture_path, square_map(8, [](int, int) { return 1; })));
        for (const char* name : {"p001.def", "p002.def", "p003.def"})
            ASSERT_TRUE(write_tile(dir.filePath(QString::fromLatin1(name))));
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(Qt::blue);
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt001.bmp")), "BMP"));
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(editor.map_window().load_map(obj_path));
    }
    QWidget* current_of(const char* dock) const {
        auto* stack = qobject_cast<QStackedWidget*>(window.dock_contents(QString::fromLatin1(dock)));
        return stack ? stack->currentWidget() : nullptr;
    }

    QTemporaryDir dir;
    QString obj_path, texture_path;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    SceneryWindow& window = editor.window();
    MapWindow& objects = editor.map_window();
    MapWindow& textures = *editor.texture_window();
};

TEST_F(SceneryDocksTest, EveryDockOfTheListHasItsToggleAndItsContentsWhenFirstShown) {
    for (const DockDescriptor* d : dock_list()) {
        SCOPED_TRACE(d->object_name);
        QDockWidget* dock = window.dock(QString::fromLatin1(d->object_name));
        ASSERT_NE(dock, nullptr);
        EXPECT_EQ(dock->windowTitle().section(QStringLiteral(" — "), 0, 0), dock_title(*d));
        EXPECT_EQ(dock->isVisible(), d->shown_at_first);
        // The contents of a dock not shown are not made yet.
        EXPECT_EQ(window.dock_contents(dock->objectName()) != nullptr, d->shown_at_first);
        // The toggle is in the View menu of both views, and shows the dock.
        QAction* toggle = dock->toggleViewAction();
        EXPECT_EQ(toggle->objectName(), QLatin1String(d->action_name));
        for (MapWindow* view : {&objects, &textures}) EXPECT_TRUE(view->view_menu()->actions().contains(toggle));
        if (!toggle->isEnabled()) continue;  // no OpenGL here, for the 3D view
        if (!dock->isVisible()) toggle->trigger();
        EXPECT_TRUE(dock->isVisible());
        EXPECT_NE(window.dock_contents(dock->objectName()), nullptr);
        // Closed, it keeps its contents for the next show.
        QWidget* contents = window.dock_contents(dock->objectName());
        dock->close();
        toggle->trigger();
        EXPECT_EQ(window.dock_contents(dock->objectName()), contents);
    }
}

TEST_F(SceneryDocksTest, ThePaletteAndOverviewShowTheViewTheUserWorksOn) {
    ASSERT_EQ(&window.active_view(), &objects);
    EXPECT_EQ(current_of("palette_dock"), static_cast<QWidget*>(objects.palette_column()));
    EXPECT_EQ(current_of("overview_dock"), static_cast<QWidget*>(objects.overview()));
    EXPECT_EQ(window.menuBar()->actions().first()->menu(), objects.file_menu());
    // The other tab: its palette, overview, menus and tools.
    window.views().tab_bar()->setCurrentIndex(1);
    EXPECT_EQ(&window.active_view(), &textures);
    EXPECT_EQ(current_of("palette_dock"), static_cast<QWidget*>(textures.palette_column()));
    EXPECT_EQ(current_of("overview_dock"), static_cast<QWidget*>(textures.overview()));
    EXPECT_EQ(window.menuBar()->actions().first()->menu(), textures.file_menu());
    EXPECT_EQ(window.tool_bar()->actions(), textures.tool_bar_actions());
    EXPECT_FALSE(objects.isVisible());
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("texture.bmp")));

    // Side by side both show; the one clicked is the one worked on.
    window.findChild<QAction*>(QStringLiteral("side_by_side"))->trigger();
    EXPECT_TRUE(objects.isVisible());
    EXPECT_TRUE(textures.isVisible());
    EXPECT_FALSE(window.views().tab_bar()->isVisible());
    QTest::mouseClick(objects.view_widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(&window.active_view(), &objects);
    EXPECT_EQ(current_of("palette_dock"), static_cast<QWidget*>(objects.palette_column()));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("obj.bmp")));
}

TEST_F(SceneryDocksTest, TileUsageCountsTheCellsOfEachValueAndSelectsThem) {
    auto* usage = qobject_cast<TileUsageView*>(window.dock_contents(QStringLiteral("tile_usage_dock")));
    ASSERT_NE(usage, nullptr);
    usage->refresh();
    const auto rows = [&] {
        QStringList out;
        for (int i = 0; i < usage->list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = usage->list()->topLevelItem(i);
            out << item->text(0) + QLatin1Char(' ') + item->text(1) + QLatin1Char(' ') + item->text(2);
        }
        return out;
    };
    EXPECT_EQ(rows(), (QStringList{"000 blank unused", "001 p001.def 56", "002 p002.def 8", "003 p003.def unused"}));
    // A row of an entry with a file shows its picture (asked for as it is drawn); the blank row none.
    EXPECT_TRUE(usage->list()->topLevelItem(0)->icon(0).isNull());
    const QImage shown = usage->list()->topLevelItem(1)->icon(0).pixmap(objects.entry_picture(1).size()).toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              objects.entry_picture(1).convertToFormat(QImage::Format_RGB32));
    // Edits show a moment later.
    std::unique_ptr<QMimeData> mime(objects.palette_mime(3));
    const QRectF cell(cells_on_view(QRect(4, 4, 1, 1), objects.viewport()));
    objects.view_dropped(mime.get(), cell.center().x(), cell.center().y());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().contains(QStringLiteral("003 p003.def 1")); }, kWaitMs));
    // A double click selects the cells of its value.
    QTreeWidgetItem* two = usage->list()->topLevelItem(2);
    const QRect at = usage->list()->visualItemRect(two);
    ASSERT_TRUE(usage->list()->viewport()->rect().contains(at.center())) << usage->list()->viewport()->height();
    // (an item view takes a double click after the press of its first click)
    QTest::mouseClick(usage->list()->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(usage->list()->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(objects.selection().count(), 8);
    EXPECT_EQ(objects.selection().bounds(), QRect(0, 0, 8, 1));
    // The texture map's counts when its view is the one worked on.
    window.show_view(textures);
    usage->refresh();
    EXPECT_EQ(rows().value(1), QStringLiteral("001 txt001.bmp 64"));
}

// Keys go to the part with the focus: the tools' keys to the map view, the
// tile editor's Save and Undo to the tile editor, even where the map has
// the same keys.
TEST_F(SceneryDocksTest, KeysGoToThePartThatHasTheFocus) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    objects.view_widget()->setFocus();
    QTest::keyClick(objects.view_widget(), Qt::Key_B);
    EXPECT_EQ(objects.tools().active(), ToolKind::Brush);

    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    ASSERT_NE(tile, nullptr);
    std::unique_ptr<QMimeData> mime(objects.palette_mime(3));
    const QRectF cell(cells_on_view(QRect(4, 4, 1, 1), objects.viewport()));
    objects.view_dropped(mime.get(), cell.center().x(), cell.center().y());
    ASSERT_TRUE(objects.journal().unsaved());
    tile->add_object(TileObjectKind::sphere);
    auto* list = tile->findChild<QListWidget*>(QStringLiteral("object_list"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tile->model().object_count(), 1) << "the tile's step taken back";
    EXPECT_TRUE(objects.journal().unsaved()) << "the map's kept";
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(tile->model().object_count(), 2);
    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(tile->model().unsaved());
    EXPECT_TRUE(objects.journal().unsaved());
    // A field keeps the keys it edits with.
    auto* name = tile->findChild<QLineEdit*>(TileEditWindow::field_object_name(0));
    name->setFocus();
    name->setCursorPosition(0);
    const QString before = name->text();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(name->text(), before.mid(1));
    EXPECT_EQ(tile->model().object_count(), 2);
    // Back in the map view, Ctrl+Z is the map's.
    objects.view_widget()->setFocus();
    QTest::keyClick(objects.view_widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(objects.journal().unsaved());
}

}  // namespace

// What waits for the window's first frame (the start's own work, the
// palette's idle drawing) watches the window itself: a child of it made a
// window of the window system's own would stay black once the 3D view
// turns the window over to drawing through OpenGL.
TEST_F(SceneryDocksTest, WaitingForTheFirstFrameMakesNoChildANativeWindow) {
    bool drawn = false;
    first_frame::when_drawn(objects, [&drawn] { drawn = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn; }, kWaitMs));
    for (const QWidget* w : window.findChildren<QWidget*>())
        EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow))
            << w->metaObject()->className() << " " << w->objectName().toStdString();
}
