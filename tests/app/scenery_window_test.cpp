// The scenery window: its menus, the views and docks it shows, and how
// Exit and its close box end the program.
#include "app/about_box.h"
#include "app/scenery_editor.h"
#include "app/user_guide.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"
#include "view3d/scene/scenery_scene.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The entries as shown, without their Alt-key marks.
QStringList captions(const QList<QAction*>& actions) {
    // The list keeps menu order, and every ampersand is stripped, so the tests compare wording and
    // order and leave the Alt keys out.
    QStringList out;
    for (const QAction* a : actions)
        if (!a->isSeparator()) out << QString(a->text()).remove(QLatin1Char('&'));
    return out;
}

class SceneryWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj_path = dir.filePath(QStringLiteral("obj.bmp"));
        texture_path = dir.filePath(QStringLiteral("texture.bmp"));
        ASSERT_TRUE(write_bytes(obj_path, square_map(8, [](int, int) { return 0; })));
        ASSERT_TRUE(write_bytes(texture_path, square_map(8, [](int, int) { return 0; })));
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def"))));
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(Qt::blue);
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt001.bmp")), "BMP"));
        editor.show();
    }
    // One unsaved edit in `window`: entry 1 dropped on cell (0, 0).
    static void edit(MapWindow& window) {
        std::unique_ptr<QMimeData> mime(window.palette_mime(1));
        const QRectF cell(cells_on_view(QRect(0, 0, 1, 1), window.viewport()));
        window.view_dropped(mime.get(), cell.center().x(), cell.center().y());
        ASSERT_TRUE(window.journal().unsaved());
    }
    MapWindow* texture() {
        editor.show_texture_window();
        return editor.texture_window();
    }

    QTemporaryDir dir;
    QString obj_path, texture_path;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
};

TEST_F(SceneryWindowTest, HasItsMenus) {
    EXPECT_EQ(w.objectName(), QStringLiteral("map_edit"));
    EXPECT_EQ(editor.window().windowTitle(), QStringLiteral("Groundloom"));
    EXPECT_EQ(captions(editor.window().menuBar()->actions()),
              (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Tools"),
                           QStringLiteral("View"), QStringLiteral("Help")}));
    EXPECT_EQ(
        captions(w.file_menu()->actions()),
        (QStringList{QStringLiteral("New Scenery…"), QStringLiteral("New Map…"), QStringLiteral("Load"),
                     QStringLiteral("Open Scenery…"), QStringLiteral("Save"), QStringLiteral("Save As…"),
                     QStringLiteral("Import Geodata…"), QStringLiteral("Georeference…"), QStringLiteral("Recent Maps"),
                     QStringLiteral("Open Last Scenery at Start"), QStringLiteral("Exit")}));
    EXPECT_EQ(captions(w.edit_menu()->actions()),
              (QStringList{QStringLiteral("Undo <<"), QStringLiteral("Redo >>"), QStringLiteral("Cut"),
                           QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Delete"),
                           QStringLiteral("Select All"), QStringLiteral("Deselect"),
                           QStringLiteral("Paint With Copied Block")}));
    EXPECT_EQ(
        captions(w.tools_menu()->actions()),
        (QStringList{QStringLiteral("Pan"), QStringLiteral("Brush"), QStringLiteral("Rectangle"),
                     QStringLiteral("Fill"), QStringLiteral("Pick"), QStringLiteral("Select"), QStringLiteral("Eraser"),
                     QStringLiteral("Line"), QStringLiteral("Road"), QStringLiteral("Magic Wand"),
                     QStringLiteral("Select Same"), QStringLiteral("Smaller Brush"), QStringLiteral("Larger Brush")}));
    EXPECT_EQ(captions(w.view_menu()->actions()), (QStringList{QStringLiteral("Object Map"),
                                                               QStringLiteral("Texture Map"),
                                                               QStringLiteral("Other Map"),
                                                               QStringLiteral("Side by Side"),
                                                               QStringLiteral("Palette"),
                                                               QStringLiteral("Overview"),
                                                               QStringLiteral("Tile Usage"),
                                                               QStringLiteral("Tile Editor"),
                                                               QStringLiteral("3D View"),
                                                               QStringLiteral("Materials"),
                                                               QStringLiteral("Rules"),
                                                               QStringLiteral("Problems"),
                                                               QStringLiteral("Zoom In"),
                                                               QStringLiteral("Zoom Out"),
                                                               QStringLiteral("Fit Map"),
                                                               QStringLiteral("Zoom 1:1"),
                                                               QStringLiteral("Grid"),
                                                               QStringLiteral("Cell Colours"),
                                                               QStringLiteral("Unused Tiles…"),
                                                               QStringLiteral("Textures Beneath"),
                                                               QStringLiteral("Follow Other Window")}));
    EXPECT_EQ(captions(editor.help_menu()->actions()),
              (QStringList{QStringLiteral("User Guide"), QStringLiteral("About")}));
}

TEST_F(SceneryWindowTest, EachPartIsOneInstanceInTheOneWindow) {
    // The tile editor is made as its dock is first shown.
    EXPECT_EQ(editor.tile_window(), nullptr);
    editor.show_tile_editor();
    TileEditWindow* tile = editor.tile_window();
    ASSERT_NE(tile, nullptr);
    editor.show_tile_editor();
    EXPECT_EQ(editor.tile_window(), tile);
    EXPECT_TRUE(tile->isVisible());
    EXPECT_EQ(tile->parentWidget(), editor.window().dock(QStringLiteral("tile_editor_dock")));
    EXPECT_FALSE(tile->isWindow());

    // Both maps are views of the one window.
    MapWindow* txt = texture();
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(texture(), txt);
    EXPECT_EQ(txt->objectName(), QStringLiteral("txt_des"));
    EXPECT_TRUE(txt->isVisible());
    EXPECT_FALSE(txt->isWindow());
    EXPECT_FALSE(w.isWindow());
    EXPECT_EQ(txt->window(), &editor.window());
    EXPECT_EQ(editor.window().findChildren<MapWindow*>().size(), 2);

    editor.show_about();
    AboutBox* about = editor.about_box();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
    about->close_button_clicked();
    EXPECT_FALSE(about->isVisible());
    editor.show_about();
    EXPECT_EQ(editor.about_box(), about);
    EXPECT_TRUE(about->isVisible());
    about->close_button_clicked();
}

TEST_F(SceneryWindowTest, TheMapWindowsShareNothing) {
    MapWindow* txt = texture();
    ASSERT_TRUE(w.load_map(obj_path));
    // A copy of the same map (one window edits a file at a time).
    const QString copy = dir.filePath(QStringLiteral("copy.bmp"));
    ASSERT_TRUE(QFile::copy(obj_path, copy));
    ASSERT_TRUE(txt->load_map(copy));
    edit(*txt);
    EXPECT_EQ(txt->grid().at(0, 0), 1);
    EXPECT_EQ(w.grid().at(0, 0), 0);
    EXPECT_FALSE(w.journal().unsaved());
    // Each palette is its own: tiles here, swatches there.
    EXPECT_EQ(w.palette_column()->button(0)->text(), QStringLiteral("p000"));
    EXPECT_EQ(txt->palette_column()->button(0)->text(), QStringLiteral("000"));
    EXPECT_NE(w.palette_column()->button(1)->picture(), txt->palette_column()->button(1)->picture());
    // A drag from one window's palette does not drop in the other.
    std::unique_ptr<QMimeData> mime(w.palette_mime(1));
    // The data from the tile palette yields no number in the texture window, although entry 1
    // exists in both palettes.
    EXPECT_FALSE(txt->palette_number(mime.get()));
    // Both windows now hold 1 at (0, 0). Undo in the map window takes back its own step only, so
    // the 1 in the texture window shows that the two undo histories are separate.
    edit(w);
    w.undo();
    EXPECT_EQ(txt->grid().at(0, 0), 1);
}

TEST_F(SceneryWindowTest, ExitAsksEveryWindowWithUnsavedWorkThenClosesThemAll) {
    ASSERT_TRUE(w.load_map(obj_path));
    MapWindow* txt = texture();
    ASSERT_TRUE(txt->load_map(texture_path));
    editor.show_tile_editor();
    QPointer<TileEditWindow> tile = editor.tile_window();
    edit(w);
    edit(*txt);
    tile->add_object(TileObjectKind::sphere);
    ASSERT_TRUE(tile->model().unsaved());
    QPointer<MapWindow> txt_alive = txt;

    // A Cancel at the tile editor's question aborts the Exit.
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::Cancel};
    w.exit();
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_TRUE(editor.window().isVisible());
    ASSERT_TRUE(txt_alive && tile);
    EXPECT_TRUE(txt->journal().unsaved());
    EXPECT_TRUE(tile->isVisible());

    // The texture window's own Exit ends the program in the same way.
    dialogs.questions.clear();
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::No};
    txt->exit();
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_FALSE(editor.window().isVisible());
    EXPECT_FALSE(txt->isVisible());
    EXPECT_FALSE(tile && tile->isVisible());
    EXPECT_TRUE(QFile::exists(obj_path));
}

TEST_F(SceneryWindowTest, ExitWithNothingUnsavedAsksNothing) {
    MapWindow* txt = texture();
    w.exit();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(editor.window().isVisible());
    EXPECT_FALSE(txt->isVisible());
}

TEST_F(SceneryWindowTest, TheCloseBoxClosesTheOtherWindowsAfterTheirQuestions) {
    MapWindow* txt = texture();
    ASSERT_TRUE(txt->load_map(texture_path));
    edit(*txt);
    dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(editor.window().close());  // the texture map's Cancel keeps everything
    EXPECT_TRUE(editor.window().isVisible());
    EXPECT_TRUE(txt->journal().unsaved());
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_TRUE(editor.window().close());
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_FALSE(txt->isVisible());
}

// A dock's close box only hides it: the tile editor keeps its edits, which
// the program's end still asks about.
TEST_F(SceneryWindowTest, ClosingTheTileEditorsDockKeepsItsEdits) {
    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    ASSERT_NE(tile, nullptr);
    tile->add_object(TileObjectKind::sphere);
    QDockWidget* dock = editor.window().dock(QStringLiteral("tile_editor_dock"));
    EXPECT_TRUE(dock->windowTitle().contains(QStringLiteral("p001.def *"))) << dock->windowTitle().toStdString();
    dock->close();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
    editor.show_tile_editor();
    EXPECT_EQ(editor.tile_window(), tile);
    EXPECT_EQ(tile->model().object_count(), 2);
    dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(editor.window().close());
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

// The tile editor opened from the map: a palette button's double click and
// a cell's "Edit tile" open the tile's file with its folder in the list.
class TileLinkTest : public SceneryWindowTest {
protected:
    void SetUp() override {
        SceneryWindowTest::SetUp();
        // Cell (0, 0) holds tile 1, cell (1, 0) tile 7, which has no file.
        ASSERT_TRUE(write_bytes(obj_path, square_map(8, [](int c, int r) { return r == 0 && c < 2 ? 1 + 6 * c : 0; })));
        ASSERT_TRUE(w.load_map(obj_path, MapWindow::ViewAfterLoad::keep));  // origin 0
        ASSERT_EQ(w.grid().at(0, 0), 1);
        ASSERT_EQ(w.grid().at(1, 0), 7);
    }
    void expect_tile_open(const char* what) {
        SCOPED_TRACE(what);
        TileEditWindow* tile = editor.tile_window();
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isVisible());
        EXPECT_EQ(tile->model().current_path(), QFileInfo(dir.filePath(QStringLiteral("p001.def"))).absoluteFilePath());
        EXPECT_EQ(tile->model().object_count(), 1);
        EXPECT_EQ(tile->folder(), QDir(dir.path()).absolutePath());
        auto* files = tile->findChild<QListWidget*>(QStringLiteral("file_list"));
        ASSERT_NE(files->currentItem(), nullptr);
        EXPECT_EQ(files->currentItem()->text(), QStringLiteral("p001.def"));
    }
    // A right click on cell (col, 0) of `window`'s view.
    static void right_click_cell(MapWindow& window, int col) {
        const int zoom = window.viewport().zoom;
        QTest::mouseClick(window.view_widget(), Qt::RightButton, {}, QPoint(col * zoom + zoom / 2, zoom / 2));
    }
};

TEST_F(TileLinkTest, DoubleClickOnAPaletteButtonOpensItsTile) {
    // The blank entry has no file.
    QTest::mouseDClick(w.palette_column()->button(0), Qt::LeftButton);
    EXPECT_EQ(editor.tile_window(), nullptr);
    QTest::mouseDClick(w.palette_column()->button(1), Qt::LeftButton);
    expect_tile_open("double click");
}

TEST_F(TileLinkTest, EditTileInACellsMenu) {
    // This click comes first on purpose: no menu has been built yet, so a null cell_menu() proves
    // that this cell gave none.
    right_click_cell(w, 1);  // a value without a tile file: no menu
    EXPECT_EQ(w.cell_menu(), nullptr);
    right_click_cell(w, 0);
    QMenu* menu = w.cell_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(captions(menu->actions()), QStringList{QStringLiteral("Edit tile")});
    menu->actions().first()->trigger();
    // Triggering an entry from code does not close its popup. It is closed here so that the
    // visibility check after the drag means something.
    menu->close();
    expect_tile_open("cell menu");

    // A right drag zooms; it shows no menu.
    const QPoint cell(w.viewport().zoom / 2, w.viewport().zoom / 2);
    // The drag starts on the cell whose plain right click gave a menu a moment ago, so only the 40
    // pixels of movement can explain that none appears.
    QTest::mousePress(w.view_widget(), Qt::RightButton, {}, cell);
    QTest::mouseMove(w.view_widget(), cell + QPoint(0, 40));
    QTest::mouseRelease(w.view_widget(), Qt::RightButton, {}, cell + QPoint(0, 40));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(TileLinkTest, UnsavedTileEditsAreAskedAboutFirst) {
    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    tile->add_object(TileObjectKind::sphere);
    dialogs.answers = {Dialogs::Answer::Cancel};
    QTest::mouseDClick(w.palette_column()->button(1), Qt::LeftButton);
    EXPECT_EQ(tile->model().object_count(), 2);
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

TEST_F(TileLinkTest, TheTextureWindowOffersNoTileEditing) {
    MapWindow* txt = texture();
    const QString copy = dir.filePath(QStringLiteral("copy.bmp"));
    ASSERT_TRUE(QFile::copy(obj_path, copy));
    ASSERT_TRUE(txt->load_map(copy, MapWindow::ViewAfterLoad::keep));
    QTest::mouseDClick(txt->palette_column()->button(1), Qt::LeftButton);
    right_click_cell(*txt, 0);
    EXPECT_EQ(txt->cell_menu(), nullptr);
    EXPECT_EQ(editor.tile_window(), nullptr);
}

TEST_F(TileLinkTest, TheTileEditorStartsInTheMapsFolder) {
    editor.show_tile_editor();
    EXPECT_EQ(editor.tile_window()->folder(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(editor.tile_window()->model().current_path().isEmpty());
}

// Saving a tile in the tile editor: its palette button and its cells on the
// map show the new tile at once.
TEST_F(TileLinkTest, ThePaletteFollowsASavedTile) {
    w.viewport().zoom = 40;  // cell pictures shown
    w.redraw_view();
    const QImage cell_before = w.view_widget()->surface().kept_image().copy(0, 0, 40, 40);
    const QImage button_before = w.palette_column()->button(1)->picture();

    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    TileEditWindow* tile = editor.tile_window();
    tile->add_object(TileObjectKind::other);
    ASSERT_TRUE(tile->save());
    EXPECT_NE(w.palette_column()->button(1)->picture(), button_before);
    EXPECT_NE(w.view_widget()->surface().kept_image().copy(0, 0, 40, 40), cell_before);
    EXPECT_FALSE(w.journal().unsaved());
}

// Each tile file is read once for the palette's picture and tooltip, the
// Road tool's road ends and the 3D scene, each swatch once for the texture
// window's palette and the 3D scene's ground; a tile saved in the tile
// editor is read once again, and only its entry is drawn again.
TEST_F(TileLinkTest, ATileFileIsReadOnceForEveryoneAndASavedOneAloneAgain) {
    ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p002.def"))));
    ASSERT_TRUE(w.load_map(obj_path, MapWindow::ViewAfterLoad::keep));  // its texture.bmp comes along
    const std::shared_ptr<TileFiles>& files = editor.scenery().tile_files();
    const int before = files->reads();
    for (const int number : {1, 2}) {
        w.entry_picture(number);
        w.palette_tooltip(number);
    }
    w.choose_tool(ToolKind::Road);
    ASSERT_NE(editor.texture_window(), nullptr);
    editor.texture_window()->entry_picture(1);
    SceneryScene scene(editor.scenery());
    EXPECT_EQ(files->reads() - before, 2);
    EXPECT_EQ(editor.scenery().swatch_files()->reads(), 1);
    EXPECT_EQ(scene.model().swatch(1).isNull(), false);
    ASSERT_TRUE(w.palette_complete());
    const qint64 untouched = w.palette_column()->button(2)->picture().cacheKey();

    editor.edit_tile(dir.filePath(QStringLiteral("p001.def")));
    editor.tile_window()->add_object(TileObjectKind::sphere);
    ASSERT_TRUE(editor.tile_window()->save());
    EXPECT_EQ(files->reads() - before, 3);
    EXPECT_TRUE(w.palette_complete());
    EXPECT_EQ(w.palette_column()->button(2)->picture().cacheKey(), untouched);
    EXPECT_TRUE(w.palette_tooltip(1).contains(QStringLiteral("2 spheres")));
    EXPECT_EQ(scene.model().shapes(1).spheres.size(), 2u);
}

// Help > User Guide: the installed guide first, then the build tree's; a
// guide that is missing, or that no program opens, is told with its places.
TEST_F(SceneryWindowTest, HelpOpensTheUserGuideWhereverItIs) {
    struct Case {
        const char* name;
        QStringList guides;  // files made under the scratch folder
        bool opens;          // what the desktop's program answers
        QString opened;      // the page handed to it; empty: none
        QString told;        // within the message shown; empty: none
    };
    const QString installed = QStringLiteral("share/doc/groundloom/guide.html");
    const QString build_tree = QStringLiteral("bin/doc/guide.html");
    const std::vector<Case> cases = {
        {"installed", {installed}, true, installed, {}},
        {"build tree", {build_tree}, true, build_tree, {}},
        {"both", {build_tree, installed}, true, installed, {}},
        {"none", {}, true, {}, QStringLiteral("not installed")},
        {"a folder of that name", {installed + QStringLiteral("/x")}, true, {}, QStringLiteral("not installed")},
        {"no browser", {installed}, false, installed, QStringLiteral("Open ")},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        for (const QString& guide : c.guides) {
            ASSERT_TRUE(QDir(root.path()).mkpath(QFileInfo(guide).path()));
            ASSERT_TRUE(write_bytes(root.filePath(guide), "<html></html>"));
        }
        std::vector<QUrl> opened;
        editor.open_url = [&](const QUrl& url, const std::function<void(bool)>& done) {
            opened.push_back(url);
            done(c.opens);
        };
        editor.program_dir = root.filePath(QStringLiteral("bin"));
        dialogs.asked.clear();
        editor.help_menu()->actions().front()->trigger();

        if (c.opened.isEmpty()) {
            EXPECT_TRUE(opened.empty()) << c.name;
        } else {
            ASSERT_EQ(opened.size(), 1u) << c.name;
            EXPECT_EQ(opened.front(), QUrl::fromLocalFile(root.filePath(c.opened))) << c.name;
        }
        if (c.told.isEmpty()) {
            EXPECT_TRUE(dialogs.asked.empty()) << c.name;
        } else {
            ASSERT_EQ(dialogs.asked.size(), 1u) << c.name;
            const Question& q = dialogs.asked.front();
            EXPECT_TRUE((q.text + q.detail).contains(c.told)) << c.name << ": " << q.text.toStdString();
            // The message names where the guide was, or was looked for.
            EXPECT_TRUE(q.detail.contains(QDir::toNativeSeparators(root.filePath(installed)))) << c.name;
        }
    }
}

// The build writes the guide where a program in the build tree finds it.
TEST(UserGuide, TheBuiltGuideIsFoundFromTheBuildTree) {
    // The test program itself runs from the build tree, so its own folder serves as the starting
    // point of the search.
    const std::optional<QString> guide = find_user_guide(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(guide) << user_guide_places(QCoreApplication::applicationDirPath()).join(' ').toStdString();
    QFile page(*guide);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("<h1>")) << guide->toStdString();
    EXPECT_TRUE(html.contains("<img src=\"images/")) << guide->toStdString();
}

// The desktop's program is asked through xdg-open, whose exit code tells
// whether it found one that shows the page.
TEST(UserGuide, TheDesktopsAnswerIsXdgOpensExitCode) {
    struct Case {
        int exit_code;
        bool shown;
    };
    const QByteArray path = qgetenv("PATH");
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        QTemporaryDir bin;
        ASSERT_TRUE(bin.isValid());
        const QString xdg_open = bin.filePath(QStringLiteral("xdg-open"));
        ASSERT_TRUE(write_bytes(
            xdg_open,
            QStringLiteral("#!/bin/sh\necho \"$1\" > \"${0%/*}/asked\"\nexit %1\n").arg(c.exit_code).toUtf8()));
        ASSERT_TRUE(QFile::setPermissions(xdg_open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", bin.path().toUtf8());
        std::optional<bool> answer;
        open_with_desktop(QUrl::fromLocalFile(QStringLiteral("/some/guide.html")), [&](bool shown) { answer = shown; });
        qputenv("PATH", path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000)) << c.exit_code;
        EXPECT_EQ(*answer, c.shown) << c.exit_code;
        QFile asked(bin.filePath(QStringLiteral("asked")));
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly)) << c.exit_code;
        EXPECT_EQ(asked.readAll().trimmed(), QByteArray("file:///some/guide.html"));
    }
}

}  // namespace

namespace {

TEST_F(SceneryWindowTest, TheStartOffersTheWorkOfAProgramThatDiedEachInItsWindow) {
    {
        auto first = std::make_unique<SceneryEditor>(dialogs);
        ASSERT_TRUE(first->map_window().load_map(obj_path));  // its texture.bmp comes along
        ASSERT_NE(first->texture_window(), nullptr);
        edit(first->map_window());
        edit(*first->texture_window());
        first->edit_tile(dir.filePath(QStringLiteral("p001.def")));
        first->tile_window()->add_object(TileObjectKind::light);
    }  // gone without closing, as when the program is killed

    // The start: the map given on the command line loads (with its
    // texture map) while offers are held, then everything is offered: one
    // question for the three files, and a list in which each is restored.
    dialogs.asked.clear();
    editor.hold_recovery_offers(true);
    ASSERT_TRUE(w.load_map(obj_path));
    EXPECT_TRUE(dialogs.asked.empty());
    editor.hold_recovery_offers(false);
    dialogs.choices = {"Review…"};
    dialogs.list_choices = {{"obj.bmp", "Restore"}, {"p001.def", "Restore"}, {"texture.bmp", "Restore"}};
    editor.offer_recovered_work();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "3 files have unsaved work");
    ASSERT_EQ(dialogs.lists.size(), 1u);
    QStringList files;
    for (const ListQuestion::Row& row : dialogs.lists[0].rows) files << QFileInfo(row.tooltip).fileName();
    files.sort();
    EXPECT_EQ(files, (QStringList{"obj.bmp", "p001.def", "texture.bmp"}));
    EXPECT_TRUE(dialogs.list_choices.empty());
    EXPECT_EQ(w.map_path(), obj_path);
    EXPECT_EQ(w.grid().at(0, 0), 1);
    ASSERT_NE(editor.texture_window(), nullptr);
    EXPECT_EQ(editor.texture_window()->map_path(), texture_path);
    EXPECT_EQ(editor.texture_window()->grid().at(0, 0), 1);
    ASSERT_NE(editor.tile_window(), nullptr);
    EXPECT_EQ(editor.tile_window()->model().object_count(), 2);
    EXPECT_TRUE(editor.tile_window()->model().unsaved());
    // Each is asked once: nothing is left to offer.
    dialogs.asked.clear();
    editor.offer_recovered_work();
    EXPECT_TRUE(dialogs.asked.empty());
}

}  // namespace
