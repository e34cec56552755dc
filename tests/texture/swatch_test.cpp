#include "texture/swatch.h"

#include "ui/unreadable_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SwatchFile {
    const char* name;
    const char* format;
    int size;
};

TEST(Swatch, AnyReadablePictureFillsTheSquare) {
    QTemporaryDir dir;
    const SwatchFile files[] = {{"txt001.bmp", "BMP", 16}, {"txt002.bmp", "BMP", 256}, {"txt003.png", "PNG", 7},
                                {"txt004.bmp", "PNG", 90}};  // content decides, not the name
    for (const auto& f : files) {
        QImage img(f.size, f.size, QImage::Format_RGB32);
        img.fill(qRgb(200, 10, 10));
        const QString path = dir.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(img.save(path, f.format));
        const PalettePicture swatch = draw_swatch(path);
        EXPECT_TRUE(swatch.error.isEmpty()) << f.name;
        ASSERT_EQ(swatch.picture.size(), QSize(kSwatchSize, kSwatchSize)) << f.name;
        EXPECT_EQ(swatch.picture.pixel(0, 0), qRgb(200, 10, 10)) << f.name;
        EXPECT_EQ(swatch.picture.pixel(39, 39), qRgb(200, 10, 10)) << f.name;
    }
}

TEST(Swatch, SeeThroughPartsShowWhite) {
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QString path = dir.filePath(QStringLiteral("clear.png"));
    ASSERT_TRUE(img.save(path, "PNG"));
    EXPECT_EQ(draw_swatch(path).picture.pixel(20, 20), qRgb(255, 255, 255));
}

TEST(Swatch, UnreadableFileGivesTheUnreadablePictureAndTheReason) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("txt002.bmp"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM this is not a picture");
    f.close();
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.bmp"))}) {
        const PalettePicture swatch = draw_swatch(path);
        EXPECT_EQ(swatch.picture, unreadable_picture());
        EXPECT_TRUE(swatch.error.contains(QDir::toNativeSeparators(path))) << swatch.error.toStdString();
    }
}

}  // namespace
