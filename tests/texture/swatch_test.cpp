#include "texture/swatch.h"
#include "texture/swatch_colour.h"

#include "common/unreadable_picture.h"
#include "hostile/hostile_support.h"
#include "support/bmp_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The format is what is really written to the file, whatever the ending of its name says.
struct SwatchFile {
    const char* name;
    const char* format;
    int size;
};

TEST(Swatch, AnyReadablePictureFillsTheSquare) {
    QTemporaryDir dir;
    const SwatchFile files[] = {{"txt001.bmp", "BMP", 16},
                                {"txt002.bmp", "BMP", 256},
                                {"txt003.png", "PNG", 7},
                                {"txt004.bmp", "PNG", 90}};  // content decides, not the name
    // Sizes from 7 to 256 pixels mean that a picture has to be scaled up as well as down. One
    // plain colour survives any scaling unchanged, so exact pixels can be compared.
    for (const auto& f : files) {
        QImage img(f.size, f.size, QImage::Format_RGB32);
        img.fill(qRgb(200, 10, 10));
        const QString path = dir.filePath(QString::fromLatin1(f.name));
        // The format is passed because Qt would otherwise choose it from the name's ending, and
        // txt004.bmp would not be a PNG.
        ASSERT_TRUE(img.save(path, f.format));
        const PalettePicture swatch = draw_swatch(path);
        EXPECT_TRUE(swatch.error.isEmpty()) << f.name;
        // Pixel (39, 39) is read below, so the size has to be right before going on.
        ASSERT_EQ(swatch.picture.size(), QSize(kSwatchSize, kSwatchSize)) << f.name;
        EXPECT_EQ(swatch.picture.pixel(0, 0), qRgb(200, 10, 10)) << f.name;
        EXPECT_EQ(swatch.picture.pixel(39, 39), qRgb(200, 10, 10)) << f.name;
    }
}

TEST(Swatch, SeeThroughPartsShowWhite) {
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_ARGB32);
    // Qt's transparent is black with no opacity, so a swatch that just dropped the opacity would
    // come out black here, not white.
    img.fill(Qt::transparent);
    const QString path = dir.filePath(QStringLiteral("clear.png"));
    ASSERT_TRUE(img.save(path, "PNG"));
    EXPECT_EQ(draw_swatch(path).picture.pixel(20, 20), qRgb(255, 255, 255));
}

// A 24-bit BMP of width x height black pixels, written sparse.
bool write_huge_bmp(const QString& path, int width, int height) {
    // The colour count is 0 because 24-bit pixels carry their own colours and need no table.
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bits_per_pixel = 24;
    spec.colour_count = 0;
    return write_sparse_bmp(path, spec);
}

// A picture's size as its header gives it, and whether a swatch should be drawn from it.
struct SizeCase {
    int width;
    int height;
    bool drawn;
};

// Pictures up to 4096 pixels a side are drawn; larger ones are refused from
// their header, with their size, without their pixels being read.
TEST(Swatch, PicturesAboveTheLargestSideAreRefusedFromTheirHeader) {
    QTemporaryDir dir;
    // Each side is tested at the limit and one pixel beyond it with the other side at 1, so the
    // limit is on a side and not on the number of pixels.
    const SizeCase cases[] = {{4096, 1, true},  {1, 4096, true},     {4097, 1, false},
                              {1, 4097, false}, {5600, 5600, false}, {8000, 8000, false}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QString path = dir.filePath(QStringLiteral("txt%1x%2.bmp").arg(c.width).arg(c.height));
        ASSERT_TRUE(write_huge_bmp(path, c.width, c.height));
        // Read right before and right after the drawing, so that writing the file is not counted.
        const auto before = hostile::bytes_read_by_process();
        const PalettePicture swatch = draw_swatch(path);
        const auto after = hostile::bytes_read_by_process();
        if (c.drawn) {
            EXPECT_TRUE(swatch.error.isEmpty()) << swatch.error.toStdString();
            EXPECT_EQ(swatch.picture.pixel(20, 20), qRgb(0, 0, 0));
            continue;
        }
        EXPECT_EQ(swatch.picture, unreadable_picture());
        const QString size =
            QStringLiteral("(%1 x %2 pixels, more than the 4096 x 4096 of a swatch)").arg(c.width).arg(c.height);
        // The message begins with a folder that differs from run to run, so its end is compared,
        // from the file name on.
        EXPECT_TRUE(swatch.error.endsWith(QFileInfo(path).fileName() + ": cannot be read as a picture " + size))
            << swatch.error.toStdString();
        // The counts may be missing, and then this check is left out. The pixels of 5600 x 5600
        // take 5600 x 5600 x 3 = 94,080,000 bytes, far above the 65,536 allowed here.
        if (before && after) {
            EXPECT_LT(*after - *before, 64 * 1024);
        }
    }
}

TEST(Swatch, UnreadableFileGivesTheUnreadablePictureAndTheReason) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("txt002.bmp"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM this is not a picture");
    // Closed before the drawing so that the bytes have left the buffer and are in the file.
    f.close();
    // Two ways to fail, a file with a BMP's first letters but no picture behind them and a file
    // that does not exist, must end in the same picture.
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.bmp"))}) {
        const PalettePicture swatch = draw_swatch(path);
        EXPECT_EQ(swatch.picture, unreadable_picture());
        EXPECT_TRUE(swatch.error.contains(QDir::toNativeSeparators(path))) << swatch.error.toStdString();
    }
}

// A swatch's colour is the mean of its pixels, see-through ones over white
// as the button shows them; a file that does not read has none, and why.
TEST(SwatchColour, IsTheMeanOfItsPixels) {
    QImage halves(4, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        halves.setPixel(x, 0, qRgb(200, 0, 100));
        halves.setPixel(x, 1, x < 2 ? qRgba(0, 0, 0, 0) : qRgb(0, 100, 0));  // two see-through: white
    }
    // Red: (4 x 200 + 2 x 0 + 2 x 255) / 8 = 163.75, and so on, rounded.
    EXPECT_EQ(swatch_colour(halves), qRgb(164, 89, 114));
    // A null picture has no pixels to divide by, and gives black.
    EXPECT_EQ(swatch_colour(QImage()), qRgb(0, 0, 0));
    QTemporaryDir dir;
    QImage forest(8, 8, QImage::Format_RGB32);
    forest.fill(qRgb(40, 96, 44));
    ASSERT_TRUE(forest.save(dir.filePath("txt003.bmp"), "BMP"));
    EXPECT_EQ(swatch_file_colour(dir.filePath("txt003.bmp")), qRgb(40, 96, 44));
    QString error;
    // This file was never written. The result tests as false, which sets it apart from a file
    // whose colour is black, and the reason goes to the second argument.
    EXPECT_FALSE(swatch_file_colour(dir.filePath("txt009.bmp"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
