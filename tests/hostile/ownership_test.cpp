// A save by a user who may not give the file its old group (nobody, not a
// member of group 5678) goes on, but says that the group changed: the
// group's other members may have lost the right to write the file. Needs
// root, to hand the files to nobody and to act as nobody.
#include "app/scenery_map_config.h"
#include "hostile_support.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"
#include "ui/warning_bar.h"

#include <gtest/gtest.h>
#include <QStatusBar>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using namespace hostile;

constexpr gid_t kForeignGroup = 5678;

TEST(OwnershipTest, ASaveThatCannotKeepTheGroupSaysSo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another user";
    QTemporaryDir dir;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), ActingAsNobody::kNobody, kForeignGroup), 0);
    const QString map = dir.filePath("obj.bmp");
    const QString tile = dir.filePath("p001.def");
    ASSERT_TRUE(write_bytes(map, square_map(8, [](int c, int) { return c % 2; })));
    ASSERT_TRUE(write_tile(tile));
    for (const QString& path : {map, tile}) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ActingAsNobody::kNobody, kForeignGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    }
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    ASSERT_TRUE(window.load_map(map));
    TileEditWindow tiles(dialogs, nullptr);
    ASSERT_TRUE(tiles.open_file(tile));

    const struct {
        const char* name;
        std::function<bool()> save;
        std::function<QString()> told;
        QString path;
    } cases[] = {
        {"map window", [&] { return window.save(); }, [&] { return window.warning_bar()->text_of("save"); }, map},
        {"tile editor", [&] { return tiles.save(); }, [&] { return tiles.statusBar()->currentMessage(); }, tile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            ActingAsNobody nobody;
            ASSERT_TRUE(nobody.permissions_apply());
            EXPECT_TRUE(c.save());
        }
        const QString told = c.told();
        EXPECT_TRUE(told.contains("was saved, but its group could not be kept")) << told.toStdString();
        EXPECT_TRUE(told.contains("it was 5678 and is now")) << told.toStdString();
        struct stat now {};
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &now), 0);
        EXPECT_EQ(now.st_uid, ActingAsNobody::kNobody);
        EXPECT_NE(now.st_gid, kForeignGroup);
        EXPECT_EQ(now.st_mode & 0777, 0664u);
    }
}

}  // namespace
