/*
 * Checks the palette search on real files in a temporary folder tree, and the scroll arithmetic of
 * the column without any files. A folder test first puts files in place, then builds a palette
 * from a tile or swatch source and compares the numbers, paths, pictures and messages of its
 * entries. Tests about where a file is found mostly swap the source's drawing for a plain colour,
 * so that what the file holds plays no part. Tests about pictures, problems and roads keep the
 * real source, because there the content decides the result.
 */
#include "map/palette/palette.h"

#include "common/file_verdict.h"
#include "texture/swatch_palette.h"
#include "tile/thumbnail.h"
#include "tile/tile_palette.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The content put writes when none is given: a tile the real source can read. Tests also store it
// under .bmp names, which works only because those tests pass their source through plain and no
// picture is decoded.
const char kSphereTile[] = "1\r\nSphere 0.5 0.5 0 50 1 1 1\r\n@\r\nThis file was made by Marrowdale.\r\n";

// A scenery tree in a temporary folder: the map lives in root/world/scenery.
class PaletteFolders : public ::testing::Test {
protected:
    // Two levels below the root, so that ../../models resolves to root/models and stays inside the
    // temporary folder.
    QString map_folder() const { return root.filePath(QStringLiteral("world/scenery")); }

    // Takes a path relative to the map folder, which may climb out of it, and returns the absolute
    // path with the dots resolved: "../../models/p009.def" comes back as root/models/p009.def.
    // Tests compare that text with file_path directly, so it must be clean. A failed step is
    // recorded and the test goes on.
    QString put(const QString& relative, const QByteArray& content = kSphereTile) {
        const QString path = QDir(map_folder()).absoluteFilePath(relative);
        // QFile does not create missing folders, so they are made first; mkpath also succeeds when
        // the folder is already there.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The data is flushed when f is destroyed on return, so the caller finds the whole file on
        // disk.
        f.write(content);
        return QDir::cleanPath(path);
    }

    // A source whose pictures are a plain colour, so only the search is tested.
    static PaletteSource plain(PaletteSource source) {
        // The source was passed by value, so only this copy gets the new draw; the way it searches
        // is unchanged. The path is ignored, which lets a file of any content pass.
        source.draw = [](const QString&) {
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(qRgb(1, 2, 3));
            return PalettePicture{img, QString()};
        };
        return source;
    }

    // Keeps the order of the entries, so a comparison checks the sorting as well as the set of
    // numbers. The blank picture is a separate member of the build and is not counted.
    static std::vector<int> numbers(const PaletteBuild& build) {
        std::vector<int> out;
        for (const auto& e : build.entries) out.push_back(e.number);
        return out;
    }

    // GoogleTest makes a new fixture object for each test, so each starts with an empty folder,
    // which is deleted with its content afterwards.
    QTemporaryDir root;

    // A fatal failure here keeps the test body from running without a map folder.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(map_folder())); }
};

// Number 3 is written before number 1, so the expected order cannot come from the order of
// creation.
TEST_F(PaletteFolders, FoundFilesBecomeEntriesInNumberOrder) {
    const QString p3 = put(QStringLiteral("p003.def"));
    const QString p1 = put(QStringLiteral("p001.def"));
    const PaletteBuild build = build_palette(map_folder(), tile_palette_source());
    ASSERT_EQ(numbers(build), (std::vector<int>{1, 3}));
    EXPECT_EQ(build.entries[0].caption, QStringLiteral("001"));
    EXPECT_EQ(build.entries[1].caption, QStringLiteral("003"));
    EXPECT_EQ(build.entries[0].file_path, p1);
    EXPECT_EQ(build.entries[1].file_path, p3);
    EXPECT_TRUE(build.entries[0].tooltip.contains(QDir::toNativeSeparators(p1)));
    EXPECT_TRUE(build.entries[0].readable);
    // The entry must show the same picture that drawing the file directly gives.
    EXPECT_EQ(build.entries[0].picture, draw_tile(p1).picture);
    EXPECT_EQ(build.blank.size(), QSize(40, 40));
    EXPECT_EQ(build.blank.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(build.blank.pixel(39, 39), qRgb(0, 255, 0));
}

// The blank picture does not depend on any file being found.
TEST_F(PaletteFolders, NoFilesGiveOnlyTheBlankEntry) {
    const PaletteBuild build = build_palette(map_folder(), tile_palette_source());
    EXPECT_TRUE(build.entries.empty());
    EXPECT_EQ(build.blank.pixel(20, 20), qRgb(0, 255, 0));
}

// The places are searched in the order map folder, its models folder, then models two levels up.
// Number 7 is in all three and comes from the first, 8 is in the last two and comes from the
// nearer one, and 9 is only in the last.
TEST_F(PaletteFolders, FirstPlaceWins) {
    const QString beside = put(QStringLiteral("p007.def"));
    put(QStringLiteral("models/p007.def"));
    put(QStringLiteral("../../models/p007.def"));
    const QString in_models = put(QStringLiteral("models/p008.def"));
    put(QStringLiteral("../../models/p008.def"));
    const QString above = put(QStringLiteral("../../models/p009.def"));
    put(QStringLiteral("../models/p010.def"));  // one level up is not a place
    const PaletteBuild build = build_palette(map_folder(), plain(tile_palette_source()));
    ASSERT_EQ(numbers(build), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(build.entries[0].file_path, beside);
    EXPECT_EQ(build.entries[1].file_path, in_models);
    EXPECT_EQ(build.entries[2].file_path, above);
}

// The expected paths come from put, so an entry must carry the spelling found on disk and not the
// one searched for.
TEST_F(PaletteFolders, NamesMatchWhateverTheirCase) {
    const QString a = put(QStringLiteral("P001.DEF"));
    const QString b = put(QStringLiteral("Models/p002.Def"));
    const QString c = put(QStringLiteral("../../MODELS/P003.def"));
    const QString t = put(QStringLiteral("GRAPHICS/TXT001.BMP"));
    const PaletteBuild tiles = build_palette(map_folder(), plain(tile_palette_source()));
    ASSERT_EQ(numbers(tiles), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tiles.entries[0].file_path, a);
    EXPECT_EQ(tiles.entries[1].file_path, b);
    EXPECT_EQ(tiles.entries[2].file_path, c);
    const PaletteBuild swatches = build_palette(map_folder(), plain(swatch_palette_source()));
    ASSERT_EQ(numbers(swatches), (std::vector<int>{1}));
    EXPECT_EQ(swatches.entries[0].file_path, t);
    // Backslashes separate folders here too, and each part is matched without regard to case, so
    // the name resolves to MODELS/P003.def under the root.
    EXPECT_EQ(find_name_ignoring_case(map_folder(), QStringLiteral("..\\..\\models\\p003.DEF")), c);
    // A folder is found too, so that its verdict can say it is no file.
    const auto models = find_name_ignoring_case(map_folder(), QStringLiteral("MODELS"));
    // Fatal, because the result is dereferenced on the next line.
    ASSERT_TRUE(models);
    EXPECT_EQ(file_verdict(*models).kind, FileKind::folder);
    EXPECT_FALSE(find_name_ignoring_case(map_folder(), QStringLiteral("nothing.def")));
}

// Needs a file system that tells upper from lower case, so that two files exist. They share number
// 4 and must give one entry.
TEST_F(PaletteFolders, ExactCaseWinsWhenBothExist) {
    put(QStringLiteral("P004.DEF"));
    const QString exact = put(QStringLiteral("p004.def"));
    const PaletteBuild build = build_palette(map_folder(), plain(tile_palette_source()));
    ASSERT_EQ(build.entries.size(), 1u);
    EXPECT_EQ(build.entries[0].file_path, exact);
}

TEST_F(PaletteFolders, OnlyOrdinaryFilesCount) {
    // A folder bearing the file's name in the first place must not end the search for number 5,
    // which goes on to models.
    ASSERT_TRUE(QDir(map_folder()).mkpath(QStringLiteral("p005.def")));
    const QString in_models = put(QStringLiteral("models/p005.def"));
    const PaletteBuild build = build_palette(map_folder(), plain(tile_palette_source()));
    ASSERT_EQ(build.entries.size(), 1u);
    EXPECT_EQ(build.entries[0].file_path, in_models);
}

// Where no ordinary file of a number exists anywhere, whatever else bears
// its name gets an entry that cannot be drawn and says what the name is.
TEST_F(PaletteFolders, OtherThingsOfAFilesNameSayWhatTheyAre) {
    ASSERT_TRUE(QDir(map_folder()).mkpath(QStringLiteral("models/p006.def")));
    // The link's target does not exist, so the name is there but leads to no file.
    ASSERT_TRUE(QFile::link(QStringLiteral("gone.def"), QDir(map_folder()).filePath(QStringLiteral("p007.def"))));
    const PaletteBuild build = build_palette(map_folder(), tile_palette_source());
    ASSERT_EQ(numbers(build), (std::vector<int>{6, 7}));
    EXPECT_FALSE(build.entries[0].readable);
    EXPECT_EQ(build.entries[0].picture, unreadable_picture());
    // The message gives the bare file name, although this folder lies in models.
    EXPECT_EQ(build.entries[0].problem, "p006.def: not a file (a folder)");
    EXPECT_TRUE(build.entries[0].tooltip.endsWith("\np006.def: not a file (a folder)"));
    EXPECT_EQ(build.entries[1].problem, "p007.def: not a file (a broken link)");
}

TEST_F(PaletteFolders, UnreadableFilesGetTheirOwnPictureAndReason) {
    put(QStringLiteral("p001.def"));
    const QString bad_tile = put(QStringLiteral("p002.def"), "7\r\nnospace\r\n");
    put(QStringLiteral("txt001.bmp"), QByteArray());  // written below as a real picture
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(5, 6, 7));
    // Replaces the empty file made by put above, so txt001.bmp really decodes and number 1 is
    // readable beside the broken number 2.
    ASSERT_TRUE(img.save(QDir(map_folder()).filePath(QStringLiteral("txt001.bmp")), "BMP"));
    const QString bad_swatch = put(QStringLiteral("graphics/txt002.bmp"), "not a picture");

    const PaletteBuild tiles = build_palette(map_folder(), tile_palette_source());
    ASSERT_EQ(tiles.entries.size(), 2u);
    EXPECT_FALSE(tiles.entries[1].readable);
    EXPECT_EQ(tiles.entries[1].picture, unreadable_picture());
    EXPECT_NE(tiles.entries[1].picture, tiles.entries[0].picture);
    EXPECT_TRUE(tiles.entries[1].tooltip.contains(QDir::toNativeSeparators(bad_tile)));
    EXPECT_GT(tiles.entries[1].tooltip.count(QLatin1Char('\n')), 0);  // and a reason below it

    const PaletteBuild swatches = build_palette(map_folder(), swatch_palette_source());
    ASSERT_EQ(numbers(swatches), (std::vector<int>{1, 2}));
    EXPECT_TRUE(swatches.entries[0].readable);
    EXPECT_EQ(swatches.entries[0].picture.pixel(0, 0), qRgb(5, 6, 7));
    EXPECT_FALSE(swatches.entries[1].readable);
    EXPECT_EQ(swatches.entries[1].picture, unreadable_picture());  // never the previous swatch
    EXPECT_TRUE(swatches.entries[1].tooltip.contains(QDir::toNativeSeparators(bad_swatch)));
}

TEST_F(PaletteFolders, RoadEndsAreReadWithoutDrawingThePicture) {
    // The Road tool needs every piece at once, while the pictures are
    // drawn as the column shows them.
    const QString road = put(QStringLiteral("p001.def"),
                             " 2 \r\nNorthRoad 0.5  0  1  160  1.5707964  0  0 \r\n"
                             "StreetLight 0.72  0.5  0.15  0  0  0  0 \r\n@\r\n");
    put(QStringLiteral("p002.def"));
    put(QStringLiteral("p003.def"), "7\r\nnospace\r\n");
    // Finding alone leaves the entries undrawn, unlike build_palette in the tests above.
    PaletteBuild found = find_palette(map_folder(), tile_palette_source());
    // The roads are stored in the entry itself, hence the loop by non-const reference.
    for (PaletteEntry& e : found.entries) read_palette_roads(e, tile_palette_source());
    ASSERT_EQ(numbers(found), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(found.entries[0].drawn);
    EXPECT_EQ(found.entries[0].roads.ends.size(), 2u);  // north and south
    // Reading only the roads must agree with the ends that a full drawing of the same tile
    // reports.
    EXPECT_EQ(found.entries[0].roads.ends, draw_tile(road).roads.ends);
    EXPECT_TRUE(found.entries[1].roads.ends.empty());  // a sphere, no road
    EXPECT_TRUE(found.entries[2].roads.ends.empty());  // unreadable: no road, and no crash
}

// The map folder is a place where swatches are found, so txt201 and txt000 are left out for their
// numbers and not for where they lie.
TEST_F(PaletteFolders, OnlyNumbersOneToTwoHundred) {
    put(QStringLiteral("graphics/txt200.bmp"));
    put(QStringLiteral("txt201.bmp"));
    put(QStringLiteral("txt000.bmp"));
    put(QStringLiteral("p201.def"));
    EXPECT_EQ(numbers(build_palette(map_folder(), plain(swatch_palette_source()))), (std::vector<int>{200}));
    EXPECT_TRUE(build_palette(map_folder(), plain(tile_palette_source())).entries.empty());
}

TEST(PaletteColumn, ScrollRangeOfTheColumn) {
    const PaletteScroll s = palette_scroll(3, 100);
    EXPECT_EQ(s.maximum, 80);  // 3 x 60 - 100
    EXPECT_EQ(s.large_step, 300);
    EXPECT_EQ(s.small_step, 60);
    // 3 x 60 - 473 is negative, and the maximum is held at 0.
    EXPECT_EQ(palette_scroll(3, 473).maximum, 0);   // a short column does not scroll
    EXPECT_FALSE(palette_scroll(1000, 0).maximum);  // 60000 does not fit
}

TEST(PaletteColumn, RestackFromTheScrollValue) {
    // Each top is its index times 60 less the scroll value: 0 x 60 - 120 = -120 for the first and
    // 3 x 60 - 120 = 60 for the fourth.
    EXPECT_EQ(restack_tops(120, 4), (std::vector<std::int16_t>{-120, -60, 0, 60}));
    EXPECT_EQ(restack_tops(0, 0), std::vector<std::int16_t>{});
    // Stacking stops where a top would not fit in 16 bits.
    EXPECT_EQ(restack_tops(0, 1000).size(), 547u);
}

}  // namespace
