#include "tile/thumbnail.h"
#include "tile/tile_draw_helpers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace tile_test;

namespace {

// Pixels are compared for exact equality, so a drawn shade that is off by one unit counts as a
// different colour.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(127, 127, 127);

// A .def file holding the given object lines.
class ThumbnailFile : public ::testing::Test {
protected:
    // WriteOnly truncates, so a second call with the same name replaces the earlier file. The text
    // is flushed when f is destroyed on return, before the caller opens the path.
    QString write(const QByteArray& text, const QString& name = QStringLiteral("p001.def")) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // The count line is taken from the list itself, so these files always announce as many objects
    // as they hold; files with a wrong count go through write() directly.
    QString write_objects(std::initializer_list<const char*> lines) {
        QByteArray text = " " + QByteArray::number(int(lines.size())) + " \r\n";
        for (const char* line : lines) text += QByteArray(line) + "\r\n";
        return write(text + "@\r\nThis file was made by Marrowdale.\r\n");
    }
    // Where the tile-unit point (x, y) lands on a thumbnail.
    static QPoint pixel(double x, double y) {
        DrawingSurface s(QSize(kThumbnailSize, kThumbnailSize));
        // The y range is given as 1 to 0, which puts y = 1 on the top row and makes y grow upward.
        s.scale(0, 1, 1, 0);
        return pixel_of(s, x, y);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ThumbnailFile, NoObjectsGivesPlainWhite) {
    // A count of 0 is a valid file: the result is ok and blank, unlike the picture for an
    // unreadable file.
    const TileThumbnail t = draw_tile(write_objects({}));
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    EXPECT_EQ(t.picture.size(), QSize(kThumbnailSize, kThumbnailSize));
    EXPECT_EQ(count_color(t.picture, kWhite), kThumbnailSize * kThumbnailSize);
}

TEST_F(ThumbnailFile, CentredSphereOfRadiusHalfTouchesAllFourEdges) {
    // S is in hundredths of a tile unit, so 50 gives radius 0.5 and the outline reaches 0 and 1 on
    // both axes. It has to stay visible in the outermost pixel rows and columns.
    const TileThumbnail t = draw_tile(write_objects({"Sphere 0.5  0.5  0  50  0  0  0 "}));
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    const QImage top = t.picture.copy(0, 0, kThumbnailSize, 1);
    const QImage bottom = t.picture.copy(0, kThumbnailSize - 1, kThumbnailSize, 1);
    const QImage left = t.picture.copy(0, 0, 1, kThumbnailSize);
    const QImage right = t.picture.copy(kThumbnailSize - 1, 0, 1, kThumbnailSize);
    for (const QImage* edge : {&top, &bottom, &left, &right}) EXPECT_GT(count_color(*edge, kBlack), 0);
    EXPECT_EQ(t.picture.pixelColor(20, 20), kWhite);
    EXPECT_EQ(t.picture.pixelColor(0, 0), kWhite);
}

TEST_F(ThumbnailFile, ThickGreyForArraysRoadsAndPatchesThinBlackForTheRest) {
    // Each object has a horizontal stroke through `at`; `width` is how many
    // pixels thick it is drawn, whatever its S.
    struct Case {
        const char* line;
        QPointF at;
        QColor color;
        int width;
    };
    const Case cases[] = {
        {"Road 0.1  0.5  0.8  500  0  0  0 ", {0.5, 0.5}, kGrey, 4},
        {"Patch 0.1  0.5  0.8  1  0  0  0 ", {0.5, 0.5}, kGrey, 4},
        // A road heading up (Sx = pi / 2) ends at (X, Y + Z).
        {"Road 0.5  0.1  0.6  1  1.570796  0  0 ", {0.5, 0.65}, kGrey, 4},
        // Sz / 2048 = 0.25: the square's top edge runs along y = 0.75.
        {"Array 0.5  0.5  0  0  0  0  512 ", {0.5, 0.75}, kGrey, 4},
        // Sz x 0.005 = 0.25: the top edge of the box.
        {"Hut 0.5  0.5  0  0  50  0  50 ", {0.5, 0.75}, kBlack, 1},
        // A name in lower case is not a sphere but a box.
        {"sphere 0.5  0.5  0  50  50  0  50 ", {0.5, 0.75}, kBlack, 1},
    };
    for (const Case& c : cases) {
        const TileThumbnail t = draw_tile(write_objects({c.line}));
        ASSERT_TRUE(t.ok()) << t.error.toStdString();
        const QPoint at = pixel(c.at.x(), c.at.y());
        // The thickness must be measured across the stroke. Only the road heading up has 1.57 in
        // its line, and its run is taken along the row; the other strokes are horizontal and are
        // measured down the column.
        const bool vertical = QByteArray(c.line).contains("1.57");
        EXPECT_EQ(run_through(t.picture, at, c.color, vertical), c.width) << c.line;
    }
}

TEST_F(ThumbnailFile, TopViewWithYGrowingUpward) {
    // A road from near the bottom heading up for 0.3, at a height (Z) that
    // the top view does not show.
    const TileThumbnail t = draw_tile(write_objects({"Road 0.5  0.1  0.3  1  1.570796  0  0 "}));
    ASSERT_TRUE(t.ok());
    // The road covers y from 0.1 to 0.4. Were y to grow downward, it would cover the place of 0.6
    // to 0.9 instead, and both probes would fail.
    EXPECT_EQ(t.picture.pixelColor(pixel(0.5, 0.3)), kGrey);
    EXPECT_EQ(t.picture.pixelColor(pixel(0.5, 0.7)), kWhite);
}

TEST(Thumbnail, ReusedSurfaceIsClearedFirst) {
    DrawingSurface surface(QSize(kThumbnailSize, kThumbnailSize), kWhite);
    TileDefinition def;
    def.object_count = 1;
    // row() counts from 1, while the rows array starts at 0.
    def.row(1).name = "Sphere";
    def.row(1).x_pos = def.row(1).y_pos = 0.5f;
    def.row(1).s = 50;
    draw_thumbnail(surface, def);
    // Without black pixels from the first drawing, the all-white check below would prove nothing
    // about clearing.
    ASSERT_GT(count_color(surface.kept_image(), kBlack), 0);
    draw_thumbnail(surface, TileDefinition{});
    EXPECT_EQ(count_color(surface.kept_image(), kWhite), kThumbnailSize * kThumbnailSize);
    EXPECT_EQ(surface.draw_width(), 1);
}

TEST_F(ThumbnailFile, UnreadableFileGivesTheDistinctPictureAndTheReason) {
    const QImage unreadable = unreadable_picture();
    EXPECT_EQ(unreadable.size(), QSize(kThumbnailSize, kThumbnailSize));
    // Partly white and partly not, so it cannot be mistaken for the plain white of an empty tile.
    EXPECT_GT(count_color(unreadable, kWhite), 0);
    EXPECT_LT(count_color(unreadable, kWhite), kThumbnailSize * kThumbnailSize);

    struct Case {
        QByteArray text;
        const char* what;
    };
    const Case cases[] = {
        {" 1 \r\nSphereWithoutFields\r\n@\r\nThis file was made by Marrowdale.\r\n", "line without space"},
        {" 2 \r\nSphere 0.5  0.5  0  50  0  0  0 \r\n", "file ends early"},
        {" 201 \r\n", "count above 200"},
        {"", "empty file"},
    };
    for (const Case& c : cases) {
        // A good thumbnail first: the bad file must not show it.
        ASSERT_TRUE(draw_tile(write_objects({"Sphere 0.5  0.5  0  50  0  0  0 "})).ok());
        const TileThumbnail t = draw_tile(write(c.text, QStringLiteral("p007.def")));
        EXPECT_FALSE(t.ok()) << c.what;
        EXPECT_EQ(t.picture, unreadable) << c.what;
        EXPECT_TRUE(t.error.contains(QStringLiteral("p007.def"))) << c.what << ": " << t.error.toStdString();
    }
    const TileThumbnail missing = draw_tile(dir.filePath(QStringLiteral("p009.def")));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.picture, unreadable);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("p009.def")));
}

// Numbers that would draw far beyond the cell are drawn within reach (a
// road of length 3E+38 runs four tiles, off the thumbnail's right edge);
// the rest is drawn as ever.
TEST_F(ThumbnailFile, HugeNumbersAreDrawnWithinReachAndTheRestAsEver) {
    const TileThumbnail t = draw_tile(write_objects({
        "Road 0.5  0.5  3E+38  1  0  0  0 ",
        "Sphere 3E+38  0.5  0  3E+38  0  0  0 ",
        "Array 0.5  0.5  0  0  0  0  3E+38 ",
        "Light -3E+38  3E+38  0  0  0  0  0 ",
        "Smoke 0.5  0.5  0  0  0  0  0 ",
    }));
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    EXPECT_EQ(t.picture.pixelColor(pixel(0.5, 0.52)), kBlack);
    EXPECT_EQ(t.picture.pixelColor(pixel(0.75, 0.5)), kGrey);
}
