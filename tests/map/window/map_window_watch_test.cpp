// Map windows follow their files on disk: the palette follows tile and
// swatch files written after the Load, without touching the map or its
// undo history.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/texture_window.h"

#include <QFile>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tile file with a sphere at (x, 0.5), two fifths of the tile across: where
// it is shows in the picture.
bool write_tile_at(const QString& path, float x) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    def.row(1).x_pos = x;
    def.row(1).y_pos = 0.5f;
    def.row(1).s = 20.0f;
    return write_tile_file(path, def, nullptr);
}

class PaletteFollowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath("obj.bmp");
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 0; })));
        ASSERT_TRUE(write_tile_at(dir.filePath("p001.def"), 0.3f));
        ASSERT_TRUE(write_tile_at(dir.filePath("p002.def"), 0.3f));
        ASSERT_TRUE(w.load_map(map_path, MapWindow::ViewAfterLoad::keep));  // origin 0
        std::unique_ptr<QMimeData> mime(w.palette_mime(1));
        w.view_dropped(mime.get(), 0, 0);  // cell (0, 0) holds 1: unsaved work
        ASSERT_TRUE(w.journal().unsaved());
    }
    QImage picture(int number) const {
        const PaletteButton* b = w.palette_column()->button(number);
        return b ? b->picture() : QImage();
    }
    // The map, the edit and its undo history are as they were.
    void expect_work_kept() {
        EXPECT_EQ(w.grid().at(0, 0), 1);
        EXPECT_TRUE(w.journal().unsaved());
        EXPECT_EQ(w.journal().count(), 1);
        EXPECT_EQ(w.map_path(), QFileInfo(map_path).absoluteFilePath());
    }

    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(PaletteFollowsTest, TileFilesAddedChangedOrRemovedAfterTheLoad) {
    const QImage first_picture = picture(2);
    const struct {
        const char* name;
        std::function<bool()> act;
        std::function<bool()> done;
    } cases[] = {
        {"added beside the map", [&] { return write_tile_at(dir.filePath("p003.def"), 0.5f); },
         [&] { return w.palette_column()->button(3) != nullptr; }},
        {"added in models/", [&] { return write_tile_at(dir.filePath("models/p150.def"), 0.5f); },
         [&] { return w.palette_column()->button(150) != nullptr; }},
        {"changed", [&] { return write_tile_at(dir.filePath("p002.def"), 0.7f); },
         [&] { return !picture(2).isNull() && picture(2) != first_picture; }},
        {"removed", [&] { return QFile::remove(dir.filePath("p003.def")); },
         [&] { return w.palette_column()->button(3) == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.act());
        ASSERT_TRUE(QTest::qWaitFor(c.done, 5000));
        expect_work_kept();
    }
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith("Palette files changed"))
        << w.statusBar()->currentMessage().toStdString();
}

TEST_F(PaletteFollowsTest, ATileSavedByThisProgramShowsAtOnce) {
    // The tile editor tells the window; no waiting for the file system.
    ASSERT_TRUE(write_tile_at(dir.filePath("p004.def"), 0.5f));
    w.palette_file_written(dir.filePath("p004.def"));
    EXPECT_NE(w.palette_column()->button(4), nullptr);
    expect_work_kept();
    // A file that is not one of the palette's changes nothing.
    ASSERT_TRUE(write_tile_at(dir.filePath("elsewhere/p005.def"), 0.5f));
    w.palette_file_written(dir.filePath("elsewhere/p005.def"));
    EXPECT_EQ(w.palette_column()->button(5), nullptr);
}

TEST(PaletteFollows, TheTextureWindowFollowsItsSwatches) {
    QTemporaryDir dir;
    ASSERT_TRUE(write_bytes(dir.filePath("texture.bmp"), square_map(16, [](int, int) { return 0; })));
    FakeDialogs dialogs;
    std::unique_ptr<MapWindow> w(make_texture_window(dialogs));
    ASSERT_TRUE(w->load_map(dir.filePath("texture.bmp")));
    ASSERT_EQ(w->palette_column()->button(7), nullptr);
    QImage swatch(8, 8, QImage::Format_RGB32);
    swatch.fill(Qt::red);
    QDir().mkpath(dir.filePath("graphics"));
    ASSERT_TRUE(swatch.save(dir.filePath("graphics/txt007.bmp")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->palette_column()->button(7) != nullptr; }, 5000));
}

}  // namespace
