// New maps: every allowed side gives a file the map reader takes, holding
// the fill value everywhere; a side that is not allowed, a file already
// there or a write that fails leaves the disk as it was.
#include "map/file/new_map.h"
#include "map/file/map_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The expected list is written out in full, so adding or removing a side in the product code has
// to be repeated here on purpose.
TEST(NewMap, EveryAllowedSideReadsBackAsTheFillValue) {
    EXPECT_EQ(new_map_sides(), (std::vector<int>{4, 8, 16, 32, 64, 128, 256, 512, 1024}));
    for (const int side : new_map_sides()) {
        SCOPED_TRACE(side);
        // The remainder fits in a byte and differs for each side: 128 stays 128, while 256 gives
        // 5, 512 gives 10 and 1024 gives 20. It is never 0 here, so a grid left empty cannot pass
        // for a filled one.
        const std::uint8_t fill = static_cast<std::uint8_t>(side % 251);
        const MapLoadResult loaded = parse_map_file(new_map_bytes(side, new_map_colours(), fill), QStringLiteral("new.bmp"));
        ASSERT_TRUE(loaded.map) << loaded.error.toStdString();
        EXPECT_EQ(loaded.map->width, side);
        EXPECT_EQ(loaded.map->height, side);
        EXPECT_EQ(loaded.map->colour_table, new_map_colours());
        CellGrid grid;
        read_map(*loaded.map, grid);
        EXPECT_EQ(grid.side, side);
        long long filled = 0;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) filled += grid.at(c, r) == fill;
        // The count must reach side * side, 1048576 for the largest map, so a single wrong cell
        // fails the test without a message for each cell.
        EXPECT_EQ(filled, static_cast<long long>(side) * side);
    }
}

TEST(NewMap, NeighbouringValuesHaveColoursApart) {
    const QVector<QRgb> colours = new_map_colours();
    ASSERT_EQ(colours.size(), 256);
    for (int value = 1; value < 256; ++value) {
        const QRgb a = colours[value - 1], b = colours[value];
        // The distance is the sum of the three channel differences, from 0 for equal colours to
        // 765 for black against white.
        const int distance =
            std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        EXPECT_GT(distance, 60) << value;
    }
}

TEST(NewMap, WritesAllOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString obj = dir.filePath(QStringLiteral("obj.bmp"));
    const QString texture = dir.filePath(QStringLiteral("texture.bmp"));
    const QString taken = dir.filePath(QStringLiteral("taken.bmp"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement. Its size
    // of 0 later proves that it was not overwritten.
    ASSERT_TRUE(QFile(taken).open(QIODevice::WriteOnly));
    // In most failing cases obj is valid and comes first, with the trouble in the second map, so
    // obj would be left behind if maps were written one by one without undoing. The successful
    // case must stay last, because it creates the files whose absence the others check.
    const struct {
        const char* name;
        std::vector<NewMap> maps;
        const char* told;  // in the error; nullptr: written
    } cases[] = {
        {"a side not allowed", {{obj, 256, 0}, {texture, 100, 0}}, "not 100"},
        {"too large", {{obj, 2048, 0}}, "not 2048"},
        {"a file already there", {{obj, 64, 0}, {taken, 64, 0}}, "taken.bmp: a file of that name is there already"},
        {"a folder that is not there",
         {{obj, 64, 0}, {dir.filePath(QStringLiteral("gone/texture.bmp")), 64, 0}},
         "texture.bmp"},
        {"both", {{obj, 64, 3}, {texture, 64, 1}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // A null told stands for success, so the return value is expected to be true in exactly
        // that case.
        EXPECT_EQ(write_new_maps(c.maps, &error), c.told == nullptr) << error.toStdString();
        if (c.told) {
            EXPECT_TRUE(error.contains(QLatin1String(c.told))) << error.toStdString();
            EXPECT_FALSE(QFile::exists(obj)) << "nothing of it stays";
            EXPECT_EQ(QFileInfo(taken).size(), 0);
        }
    }
    ASSERT_TRUE(load_map_file(texture).map);
    // The two maps were given different fill values, 3 and 1, so this also shows that obj received
    // its own.
    EXPECT_EQ(load_map_file(obj).map->bytes, new_map_bytes(64, new_map_colours(), 3));
}

}  // namespace
