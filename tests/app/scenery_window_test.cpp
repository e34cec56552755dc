// The start-up window map_edit: its menus, the windows it shows, and how
// Exit and its close box end the program's windows.
#include "app/about_box.h"
#include "app/scenery_window.h"
#include "map/map_window_fixture.h"
#include "map/palette_column.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions)
        if (!a->isSeparator()) out << a->text();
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
        w.show();
    }
    // One unsaved edit in `window`: entry 1 dropped on cell (0, 0).
    static void edit(MapWindow& window) {
        std::unique_ptr<QMimeData> mime(window.palette_mime(1));
        window.view_dropped(mime.get(), 0, 0);
        ASSERT_TRUE(window.journal().unsaved());
    }
    MapWindow* texture() {
        w.show_texture_window();
        return w.texture_window();
    }

    QTemporaryDir dir;
    QString obj_path, texture_path;
    FakeDialogs dialogs;
    SceneryWindow w{dialogs};
};

TEST_F(SceneryWindowTest, HasTheFourMenus) {
    EXPECT_EQ(w.objectName(), QStringLiteral("map_edit"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Groundloom - Groundloom developers 2026"));
    EXPECT_EQ(captions(w.menuBar()->actions()),
              (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View"), QStringLiteral("Help")}));
    EXPECT_EQ(captions(w.file_menu()->actions()),
              (QStringList{QStringLiteral("Load"), QStringLiteral("Save"), QStringLiteral("Exit")}));
    EXPECT_EQ(captions(w.edit_menu()->actions()), (QStringList{QStringLiteral("Undo <<"), QStringLiteral("Redo >>")}));
    EXPECT_EQ(captions(w.view_menu()->actions()),
              (QStringList{QStringLiteral("Tile editor"), QStringLiteral("Texture editor")}));
    EXPECT_EQ(captions(w.help_menu()->actions()), (QStringList{QStringLiteral("About")}));
}

TEST_F(SceneryWindowTest, EachWindowIsOneInstanceOwnedByTheMapWindow) {
    EXPECT_EQ(w.tile_window(), nullptr);
    EXPECT_EQ(w.texture_window(), nullptr);
    w.show_tile_editor();
    TileEditWindow* tile = w.tile_window();
    ASSERT_NE(tile, nullptr);
    w.show_tile_editor();
    EXPECT_EQ(w.tile_window(), tile);
    EXPECT_TRUE(tile->isVisible());
    EXPECT_EQ(tile->parentWidget(), &w);
    EXPECT_TRUE(tile->isWindow());

    MapWindow* txt = texture();
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(texture(), txt);
    EXPECT_EQ(txt->objectName(), QStringLiteral("txt_des"));
    EXPECT_EQ(txt->parentWidget(), &w);
    EXPECT_TRUE(txt->isWindow());
    EXPECT_FALSE(txt->isModal());
    EXPECT_EQ(w.findChildren<MapWindow*>().size(), 1);

    w.show_about();
    AboutBox* about = w.about_box();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::ApplicationModal);
    about->close_button_clicked();
    EXPECT_FALSE(about->isVisible());
    w.show_about();
    EXPECT_EQ(w.about_box(), about);
    EXPECT_TRUE(about->isVisible());
    about->close_button_clicked();
}

TEST_F(SceneryWindowTest, TheMapWindowsShareNothing) {
    MapWindow* txt = texture();
    ASSERT_TRUE(w.load_map(obj_path));
    ASSERT_TRUE(txt->load_map(obj_path));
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
    EXPECT_FALSE(txt->palette_number(mime.get()));
    edit(w);
    w.undo();
    EXPECT_EQ(txt->grid().at(0, 0), 1);
}

TEST_F(SceneryWindowTest, ExitAsksEveryWindowWithUnsavedWorkThenClosesThemAll) {
    ASSERT_TRUE(w.load_map(obj_path));
    MapWindow* txt = texture();
    ASSERT_TRUE(txt->load_map(texture_path));
    w.show_tile_editor();
    QPointer<TileEditWindow> tile = w.tile_window();
    edit(w);
    edit(*txt);
    tile->add_object(TileObjectKind::sphere);
    ASSERT_TRUE(tile->model().unsaved());
    QPointer<MapWindow> txt_alive = txt;

    // A Cancel at the tile editor's question aborts the Exit.
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::Cancel};
    w.exit();
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(txt_alive && tile);
    EXPECT_TRUE(txt->isVisible());
    EXPECT_TRUE(tile->isVisible());

    // The texture window's own Exit ends the program in the same way.
    dialogs.questions.clear();
    dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::No, Dialogs::Answer::No};
    txt->exit();
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_FALSE(w.isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(txt_alive);
    EXPECT_FALSE(tile && tile->isVisible());
    EXPECT_TRUE(QFile::exists(obj_path));
}

TEST_F(SceneryWindowTest, ExitWithNothingUnsavedAsksNothing) {
    MapWindow* txt = texture();
    QPointer<MapWindow> txt_alive = txt;
    w.exit();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(w.isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(txt_alive);
}

TEST_F(SceneryWindowTest, TheCloseBoxClosesTheOtherWindowsAfterTheirQuestions) {
    MapWindow* txt = texture();
    ASSERT_TRUE(txt->load_map(texture_path));
    edit(*txt);
    QPointer<MapWindow> txt_alive = txt;
    dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(w.close());  // the texture window's Cancel keeps everything
    EXPECT_TRUE(txt->isVisible());
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(dialogs.questions.size(), 2u);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(txt_alive);
}

TEST_F(SceneryWindowTest, ClosingTheTextureWindowLeavesTheMapWindow) {
    MapWindow* txt = texture();
    ASSERT_TRUE(txt->load_map(texture_path));
    edit(*txt);
    dialogs.answers = {Dialogs::Answer::No};
    EXPECT_TRUE(txt->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.texture_window(), nullptr);
    EXPECT_TRUE(w.isVisible());
    // The next View > Texture editor starts afresh, without the dropped edits.
    MapWindow* again = texture();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Texture editor"));
    EXPECT_FALSE(again->journal().unsaved());
}

}  // namespace
