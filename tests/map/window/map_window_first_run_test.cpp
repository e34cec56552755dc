// What a map window offers a new user: a hint while nothing is loaded,
// File > Recent Maps, maps dropped from a file manager; and a status bar
// that stays true: only editable cells take a drop, and the cell readout
// follows every edit, Undo and Redo.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/texture_window.h"
#include "ui/surface_widget.h"

#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QMimeData* files_mime(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

// Each test starts with no Recent Maps (the settings of the whole test run
// are kept apart from the user's by the test entry point).
void forget_recent_maps() {
    for (const RecentScenery& r : RecentMaps().sceneries()) RecentMaps().remove(r.folder);
}

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(write_tile(dir.filePath("p001.def")));
    }
    QString map(const QString& name, int width, int height) {
        BmpSpec spec;
        spec.width = width;
        spec.height = height;
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(write_bmp_file(path, spec));
        return path;
    }
    QString status() const { return w.statusBar()->currentMessage(); }
    QStringList recent_captions() const {
        QStringList out;
        QMenu* menu = w.findChild<QMenu*>("recent_maps");
        emit menu->aboutToShow();  // the list is shared: filled as it opens
        for (QAction* a : menu->actions()) out << a->text();
        return out;
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    bool forgotten = (forget_recent_maps(), true);
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(FirstRunTest, TheEmptyViewSaysWhatToDo) {
    w.resize(700, 500);
    w.show();
    EXPECT_EQ(w.view_widget()->hint(), "Load a map: File > Load (Ctrl+O), or drop an obj.bmp here.");
    // The hint is drawn: the grey view has light pixels of text in its middle.
    const QImage shown = w.view_widget()->grab().toImage();
    bool text = false;
    for (int x = 0; x < shown.width(); ++x) text |= qGray(shown.pixel(x, shown.height() / 2)) > 200;
    EXPECT_TRUE(text);
    ASSERT_TRUE(w.load_map(map("obj.bmp", 16, 16)));
    EXPECT_TRUE(w.view_widget()->hint().isEmpty());
}

TEST_F(FirstRunTest, RecentMapsKeepsTheLastEightSceneriesNewestFirst) {
    EXPECT_EQ(recent_captions(), QStringList{"(&none yet)"});
    QStringList folders;
    for (int i = 0; i < 10; ++i) {
        const QString obj = map(QString("s%1/obj.bmp").arg(i), 8, 8);
        folders.prepend(QFileInfo(obj).absolutePath());
        ASSERT_TRUE(w.load_map(obj));
    }
    ASSERT_TRUE(w.load_map(folders[3] + "/obj.bmp"));  // again: to the top, not twice
    folders.move(3, 0);
    const auto listed = [](const MapWindow& window) {
        QStringList out;
        for (const RecentScenery& r : window.recent_sceneries()) out << r.folder;
        return out;
    };
    EXPECT_EQ(listed(w), folders.mid(0, RecentMaps::kLimit));
    EXPECT_EQ(recent_captions().size(), RecentMaps::kLimit);
    EXPECT_EQ(recent_captions().front(), "&1 " + QDir::toNativeSeparators(folders[0]) + " (obj.bmp)");
    // Kept between runs, and one list for both map windows: the texture
    // map of a listed scenery joins its entry.
    FakeDialogs other_dialogs;
    MapWindow textures(texture_window_config(), other_dialogs);
    EXPECT_EQ(listed(textures), listed(w));
    ASSERT_TRUE(textures.load_map(map("s5/texture.bmp", 8, 8)));
    const QString s5 = QFileInfo(dir.filePath("s5")).absoluteFilePath();
    ASSERT_EQ(listed(w).front(), s5);
    EXPECT_EQ(w.recent_sceneries().front().maps.at("map_edit"), s5 + "/obj.bmp");
    EXPECT_EQ(w.recent_sceneries().front().maps.at("txt_des"), s5 + "/texture.bmp");
    EXPECT_EQ(recent_captions().front(), "&1 " + QDir::toNativeSeparators(s5) + " (obj.bmp, texture.bmp)");
}

TEST_F(FirstRunTest, ARecentSceneryOpensAfterTheQuestionAndAMissingOneIsTakenOff) {
    // Maps saved under names of their own: the scenery remembers them.
    const QString first = map("first/alps.bmp", 8, 8);
    const QString second = map("second/obj.bmp", 16, 16);
    ASSERT_TRUE(write_tile(dir.filePath("second/p001.def")));
    // Both at the start view: zoom 2, origin 0.
    ASSERT_TRUE(w.load_map(first, MapWindow::ViewAfterLoad::keep));
    ASSERT_TRUE(w.load_map(second, MapWindow::ViewAfterLoad::keep));
    std::unique_ptr<QMimeData> mime(w.palette_mime(1));
    w.view_dropped(mime.get(), 0, 0);
    ASSERT_TRUE(w.journal().unsaved());
    w.findChild<QMenu*>("recent_maps")->actions()[1]->trigger();  // first/, cancelled at the question
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(w.grid().side, 16);
    dialogs.answers.push_back(Dialogs::Answer::No);
    w.open_recent_scenery(QFileInfo(first).absolutePath());
    EXPECT_EQ(w.grid().side, 8);
    EXPECT_EQ(w.map_path(), QFileInfo(first).absoluteFilePath());

    ASSERT_TRUE(QDir(QFileInfo(second).absolutePath()).removeRecursively());
    w.open_recent_scenery(QFileInfo(second).absolutePath());
    ASSERT_EQ(w.recent_sceneries().size(), 1u);
    EXPECT_EQ(w.recent_sceneries().front().folder, QFileInfo(first).absolutePath());
    EXPECT_TRUE(status().contains("taken off Recent Maps")) << status().toStdString();
    EXPECT_EQ(w.grid().side, 8);
}

TEST_F(FirstRunTest, AMapDroppedOnTheWindowLoadsAfterTheQuestion) {
    const QString path = map("dropped.bmp", 16, 16);
    const struct {
        const char* name;
        QList<QUrl> urls;
        bool taken;
    } cases[] = {
        {"one .bmp", {QUrl::fromLocalFile(path)}, true},
        {"upper case", {QUrl::fromLocalFile(dir.filePath("MAP.BMP"))}, true},
        {"a .png", {QUrl::fromLocalFile(dir.filePath("map.png"))}, false},
        {"two files", {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}, false},
        {"not local", {QUrl("https://example.org/obj.bmp")}, false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QMimeData> mime(files_mime(c.urls));
        EXPECT_EQ(MapWindow::dropped_map(mime.get()).has_value(), c.taken) << c.name;
    }
    // A real drop on the view reaches the window, which loads the map once
    // the drop is over.
    w.resize(700, 500);
    w.show();
    std::unique_ptr<QMimeData> mime(files_mime({QUrl::fromLocalFile(path)}));
    const QPoint at = w.view_widget()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.view_widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.view_widget(), &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.map_path() == QFileInfo(path).absoluteFilePath(); }, 5000))
        << w.map_path().toStdString();
}

TEST_F(FirstRunTest, OnlyEditableCellsTakeADrop) {
    // 512 x 256: the square is 512, but rows from 256 on are not in the
    // picture. 300 x 300: columns from 256 on are in the picture, not in
    // the square.
    const QString wide = map("wide.bmp", 512, 256);
    const QString odd = map("odd.bmp", 300, 300);
    const struct {
        const char* name;
        QString path;
        int col;
        int row;
        bool taken;
    } cases[] = {
        {"inside", wide, 511, 255, true},
        {"below the picture", wide, 3, 300, false},
        {"beyond the square", odd, 280, 10, false},
        {"left of the map", odd, -1, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.load_map(c.path));
        w.viewport().zoom = 1;
        w.viewport().origin_col = static_cast<std::int16_t>(c.col - 2);
        w.viewport().origin_row = static_cast<std::int16_t>(c.row - 2);
        std::unique_ptr<QMimeData> mime(w.palette_mime(1));
        w.view_dropped(mime.get(), 2.5, 2.5);  // the middle of cell (col, row)
        EXPECT_EQ(w.journal().unsaved(), c.taken);
        EXPECT_EQ(w.journal().can_undo(), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(status().startsWith(
                QString("Drop ignored: column %1, row %2 is outside the map").arg(c.col).arg(c.row)))
                << status().toStdString();
        }
    }
}

TEST_F(FirstRunTest, TheCellReadoutFollowsEditsUndoAndRedo) {
    ASSERT_TRUE(w.load_map(map("obj.bmp", 16, 16), MapWindow::ViewAfterLoad::keep));  // origin 0
    w.viewport().zoom = 10;
    w.view_moved(0, 35, 45);  // over cell (3, 4), which holds 0
    EXPECT_EQ(w.cell_info(), "Column 3, row 4, value 0");
    std::unique_ptr<QMimeData> mime(w.palette_mime(1));
    w.view_dropped(mime.get(), 35, 45);
    EXPECT_EQ(w.cell_info(), "Column 3, row 4, value 1");
    w.undo();
    EXPECT_EQ(w.cell_info(), "Column 3, row 4, value 0");
    w.redo();
    EXPECT_EQ(w.cell_info(), "Column 3, row 4, value 1");
}

}  // namespace
