// Which files a palette watch takes for its own.
#include "map/palette/palette_watch.h"
#include "tile/tile_palette.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// None of the numbered files is ever created, so a path is judged by its folder, name and number
// and need not exist.
TEST(PaletteWatch, ConcernsTheNumberedFilesOfTheFoldersItLooksIn) {
    QTemporaryDir root;
    // Models gets a capital so that the lower-case path below differs from the folder on disk. The
    // folder land/models is deliberately not made.
    ASSERT_TRUE(QDir(root.path()).mkpath("land/maps/here/Models"));
    const QString map_folder = root.filePath("land/maps/here");
    PaletteWatch watch;
    EXPECT_FALSE(watch.concerns(map_folder + "/p001.def")) << "nothing watched yet";
    // From here on the map folder and the source's name pattern decide; before this call even
    // p001.def is refused.
    watch.watch(map_folder, tile_palette_source());
    const struct {
        QString path;
        bool concerned;
    } cases[] = {
        {map_folder + "/p001.def", true},
        {map_folder + "/P200.DEF", true},
        {map_folder + "/Models/p017.def", true},
        {map_folder + "/models/p017.def", true},        // the folder found whatever its case
        {root.filePath("land/models/p003.def"), true},  // ../../models, not there yet
        {map_folder + "/p201.def", false},
        {map_folder + "/p000.def", false},
        {map_folder + "/p01.def", false},
        {map_folder + "/p001.bak", false},
        {map_folder + "/txt001.bmp", false},
        {root.filePath("land/maps/p001.def"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(watch.concerns(c.path), c.concerned) << c.path.toStdString();
}

}  // namespace
