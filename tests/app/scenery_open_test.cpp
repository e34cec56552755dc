// A scenery opens as one: loading one of its maps loads the other in its
// window, File > Open Scenery… and Recent Maps take the folder, a map chosen
// for the window of the other kind is offered to its own; and every
// command that shows a window brings it back from the task bar.
#include "app/scenery_editor.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/texture_window.h"
#include "ui/mnemonics.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 10000;

class SceneryOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const RecentScenery& r : RecentMaps().sceneries()) RecentMaps().remove(r.folder);
        folder = QFileInfo(dir.path()).absoluteFilePath();
        obj_path = folder + "/obj.bmp";
        texture_path = folder + "/texture.bmp";
        ASSERT_TRUE(write_bytes(obj_path, square_map(8, [](int, int) { return 1; })));
        ASSERT_TRUE(write_bytes(texture_path, square_map(8, [](int, int) { return 2; })));
        ASSERT_TRUE(write_tile(folder + "/p001.def"));
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(Qt::blue);
        ASSERT_TRUE(swatch.save(folder + "/txt001.bmp", "BMP"));
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.window()));
    }
    // One unsaved edit in `window`: the blank entry dropped on cell (0, 0),
    // which holds something else.
    static void edit(MapWindow& window) {
        std::unique_ptr<QMimeData> mime(window.palette_mime(0));
        const QRectF cell(cells_on_view(QRect(0, 0, 1, 1), window.viewport()));
        window.view_dropped(mime.get(), cell.center().x(), cell.center().y());
        ASSERT_TRUE(window.journal().unsaved());
    }
    QAction* action(QWidget& window, const char* name) { return window.findChild<QAction*>(name); }
    // A map of no scenery name in a folder of its own, for a window to hold
    // something else.
    QString plain_copy(const QString& name = "plain.bmp") {
        const QString path = elsewhere.filePath(name);
        EXPECT_TRUE(write_bytes(path, square_map(8, [](int, int) { return 5; })));
        return path;
    }

    QTemporaryDir dir, elsewhere;
    QString folder, obj_path, texture_path;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
};

TEST_F(SceneryOpenTest, LoadingEitherMapLoadsTheOtherBesideIt) {
    // File > Load of obj.bmp: the texture view takes texture.bmp, its tab
    // named for it.
    dialogs.files.push_back(obj_path);
    action(w, "load")->trigger();
    EXPECT_EQ(w.map_path(), obj_path);
    MapWindow* textures = editor.texture_window();
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(textures->map_path(), texture_path);
    EXPECT_TRUE(editor.window().views().tab_bar()->tabText(1).contains("texture.bmp"));
    EXPECT_EQ(textures->grid().at(0, 0), 2);
    EXPECT_TRUE(dialogs.asked.empty());

    // The other way round, from another scenery: its obj.bmp follows here.
    QTemporaryDir other;
    const QString other_texture = QFileInfo(other.path()).absoluteFilePath() + "/TEXTURE.BMP";  // any case
    const QString other_obj = QFileInfo(other.path()).absoluteFilePath() + "/obj.bmp";
    ASSERT_TRUE(write_bytes(other_texture, square_map(16, [](int, int) { return 3; })));
    ASSERT_TRUE(write_bytes(other_obj, square_map(16, [](int, int) { return 4; })));
    dialogs.files.push_back(other_texture);
    action(*textures, "load")->trigger();
    EXPECT_EQ(textures->map_path(), other_texture);
    EXPECT_EQ(w.map_path(), other_obj);
    EXPECT_EQ(w.grid().at(0, 0), 4);

    // A map of another name pairs with nothing.
    const QString plain = folder + "/plain.bmp";
    ASSERT_TRUE(write_bytes(plain, square_map(8, [](int, int) { return 5; })));
    ASSERT_TRUE(w.load_map(plain));
    EXPECT_EQ(textures->map_path(), other_texture);
}

TEST_F(SceneryOpenTest, UnsavedWorkInTheOtherWindowIsAskedAbout) {
    const struct {
        const char* choice;
        bool loads;
        bool saved_first;
    } cases[] = {
        {"Keep", false, false},
        {"Load Without Saving", true, false},
        {"Save, Then Load", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        QTemporaryDir first_dir;
        const QString first = first_dir.filePath("texture.bmp");
        ASSERT_TRUE(write_bytes(first, square_map(8, [](int, int) { return 6; })));
        ASSERT_TRUE(w.load_map(plain_copy()));
        editor.show_texture_window();
        MapWindow* textures = editor.texture_window();
        ASSERT_TRUE(textures->load_map(first));
        edit(*textures);
        dialogs.asked.clear();
        dialogs.choices.push_back(c.choice);

        ASSERT_TRUE(w.load_map(obj_path));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        const Question& q = dialogs.asked.front();
        EXPECT_TRUE(q.text.contains("texture window")) << q.text.toStdString();
        EXPECT_EQ(q.buttons[q.default_button], "Keep");  // Enter loses nothing
        EXPECT_EQ(textures->map_path(), c.loads ? texture_path : QFileInfo(first).absoluteFilePath());
        EXPECT_EQ(textures->journal().unsaved(), !c.loads);
        EXPECT_EQ(load_map_file(first).map->bytes == square_map(8, [](int, int) { return 6; }), !c.saved_first);
    }
}

TEST_F(SceneryOpenTest, OpenSceneryAndRecentMapsTakeTheFolder) {
    dialogs.files.push_back(folder);
    action(w, "open_scenery")->trigger();
    ASSERT_EQ(dialogs.file_specs.back().kind, FileDialogSpec::Kind::Folder);
    EXPECT_EQ(action(w, "open_scenery")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    EXPECT_EQ(w.map_path(), obj_path);
    ASSERT_NE(editor.texture_window(), nullptr);
    EXPECT_EQ(editor.texture_window()->map_path(), texture_path);

    // Recent Maps lists the scenery once, with both its maps.
    ASSERT_EQ(w.recent_sceneries().size(), 1u);
    EXPECT_EQ(w.recent_sceneries().front().folder, folder);
    EXPECT_EQ(w.recent_sceneries().front().maps.size(), 2u);

    // Chosen from the texture window's list, after both windows load
    // something else, it opens both again.
    ASSERT_TRUE(w.load_map(plain_copy()));
    ASSERT_TRUE(editor.texture_window()->load_map(plain_copy("another.bmp")));
    editor.texture_window()->open_recent_scenery(folder);
    EXPECT_EQ(w.map_path(), obj_path);
    EXPECT_EQ(editor.texture_window()->map_path(), texture_path);

    // A folder with neither map says so above the view.
    QTemporaryDir empty;
    editor.open_scenery(empty.path());
    EXPECT_TRUE(w.warning_bar()->text_of("load").contains("no scenery folder"))
        << w.warning_bar()->text_of("load").toStdString();
    EXPECT_EQ(w.map_path(), obj_path);
}

TEST_F(SceneryOpenTest, AMapOfTheOtherKindIsOfferedToItsOwnWindow) {
    const struct {
        const char* choice;
        QString here_after;   // the scenery window's map afterwards
        QString there_after;  // the texture window's, "" when it was never made
    } cases[] = {
        {"Cancel", "", ""},
        {"Open Here", "texture.bmp", ""},
        // The texture view's texture.bmp brings its obj.bmp here.
        {"Open in Texture Map", "obj.bmp", "texture.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        dialogs.asked.clear();
        dialogs.choices.push_back(c.choice);
        // Dropped from a file manager onto the view.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(texture_path)});
        const QPoint at = w.view_widget()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.view_widget(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.view_widget(), &drop);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.asked.empty(); }, kWaitMs));
        const Question& q = dialogs.asked.front();
        EXPECT_EQ(q.text, "texture.bmp is a texture map.");
        EXPECT_EQ(q.buttons, (QStringList{"Open in Texture Map", "Open Here", "Cancel"}));
        EXPECT_EQ(QFileInfo(w.map_path()).fileName(), c.here_after);
        if (QString(c.there_after).isEmpty()) continue;
        ASSERT_NE(editor.texture_window(), nullptr);
        EXPECT_EQ(editor.texture_window()->map_path(), texture_path);
    }
}

TEST_F(SceneryOpenTest, AMinimisedWindowComesBackWhenShown) {
    ASSERT_TRUE(w.load_map(obj_path));
    ASSERT_NE(editor.texture_window(), nullptr);
    // Each shows what it shows in the one window, which comes back.
    const struct {
        const char* name;
        std::function<QWidget*()> show;
    } cases[] = {
        {"View > Texture Map",
         [&]() -> QWidget* {
             action(editor.window(), "show_texture_map")->trigger();
             return editor.texture_window();
         }},
        {"a double click on a palette button",
         [&]() -> QWidget* {
             QTest::mouseDClick(w.palette_column()->button(1), Qt::LeftButton);
             return editor.tile_window();
         }},
        {"Open in Tile Editor of the button's menu",
         [&]() -> QWidget* {
             w.palette_entry_menu(1);
             action(w, "open_in_tile_editor")->trigger();
             return editor.tile_window();
         }},
    };
    QWidget& window = editor.window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* shown = c.show();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }, kWaitMs));
        EXPECT_EQ(c.show(), shown);
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, kWaitMs));
    }
}

TEST_F(SceneryOpenTest, EveryMenuAndEntryHasAnAltKeyOfItsOwn) {
    editor.show_texture_window();
    editor.show_tile_editor();
    ASSERT_TRUE(w.load_map(obj_path));
    w.palette_entry_menu(1);  // the context menus are built when asked for
    const auto check_menu = [](QMenu& menu, const QString& where) {
        emit menu.aboutToShow();  // entries named as they change get theirs here
        QSet<QChar> taken;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            const QChar key = mnemonic_of(a->text());
            EXPECT_FALSE(key.isNull()) << (where + " > " + a->text()).toStdString();
            EXPECT_FALSE(taken.contains(key.toLower())) << (where + " > " + a->text()).toStdString() << " clashes";
            taken.insert(key.toLower());
        }
    };
    // The window's menu bar with either view's menus, and the tile editor's.
    for (QMainWindow* window : std::vector<QMainWindow*>{&w, editor.texture_window(), editor.tile_window()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        if (auto* view = qobject_cast<MapWindow*>(window)) {
            editor.window().show_view(*view);
            window = &editor.window();
        }
        QSet<QChar> titles;
        for (QAction* a : window->menuBar()->actions()) {
            const QChar key = mnemonic_of(a->text());
            EXPECT_FALSE(key.isNull()) << a->text().toStdString();
            EXPECT_FALSE(titles.contains(key.toLower())) << a->text().toStdString();
            titles.insert(key.toLower());
            check_menu(*a->menu(), a->text());
            for (QAction* entry : a->menu()->actions())
                if (entry->menu()) check_menu(*entry->menu(), a->text() + " > " + entry->text());
        }
    }
    check_menu(*w.palette_menu(), "palette button");
    // Undo named after its step keeps a key.
    edit(w);
    emit w.edit_menu()->aboutToShow();
    EXPECT_TRUE(action(w, "undo")->text().startsWith("&Undo Place")) << action(w, "undo")->text().toStdString();
}

}  // namespace
