// groundloom-cli render and tile render.
#include "cli/cli_render.h"
#include "cli_fixture.h"
#include "tile/thumbnail.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the render and tile render commands against the pictures the library draws itself. The
// map tests run the tool on a demo or handmade map, read the written file back and compare its
// format, size or pixels, or expect an exit code and an error text. FormatCase feeds the
// parameterized format test, once for each value listed at its instantiation. The tile tests
// compare a thumbnail with draw_tile and, for top and front views, call render_tile_picture
// without the command line.
struct FormatCase {
    const char* name;
    int zoom;
    bool palette;  // no tiles drawn: 8 bits a pixel
};

class CliRenderFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CliRenderFormats, WritesTheFormatItsExtensionNames) {
    const FormatCase& c = GetParam();
    QTemporaryDir dir;
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    const QString out = dir.filePath(QString::fromLatin1(c.name));
    const CliRun run = run_tool({"render", map, "-o", out, "--zoom", QString::number(c.zoom), "--origin", "10,-5"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QImageReader reader(out);
    // The reader reports its format in small letters, so the extension is lowered first: view.BMP
    // has to give bmp.
    EXPECT_EQ(reader.format(), QByteArray(c.name).split('.').last().toLower());
    const QImage written = reader.read();
    EXPECT_EQ(written.format() == QImage::Format_Indexed8, c.palette) << c.name;
    // The whole map at the zoom, from the origin given.
    const QSize size(256 * c.zoom, 256 * c.zoom);
    // No --size is given, so all 256 cells set the size: 768 pixels a side at zoom 3, 2304 at zoom
    // 9. Starting at column 10 and row -5, the view also takes in ten columns and five rows off
    // the map.
    EXPECT_EQ(written.size(), size);
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == FullRedraw(map, false).draw(c.zoom, 10, -5, size))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Demo, CliRenderFormats,
                         ::testing::Values(FormatCase{"view.png", 3, true}, FormatCase{"view.BMP", 3, true},
                                           FormatCase{"view.png", 9, false}, FormatCase{"view.bmp", 9, false}));

TEST(CliRender, TextureMapsUseTheirSwatchesAboveZoom16) {
    QTemporaryDir dir;
    // One cell holding 1 in its table colour; its swatch, in graphics/, is white.
    write_bytes(dir.filePath("texture.bmp"), map_bytes(4, {1}));
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    // QImage::save does not create folders, so graphics/ has to exist first.
    QDir(dir.path()).mkpath("graphics");
    ASSERT_TRUE(white.save(dir.filePath("graphics/txt001.bmp")));

    auto pixel_at_zoom = [&](int zoom) {
        const QString out = dir.filePath(QStringLiteral("view%1.png").arg(zoom));
        const CliRun run = run_tool({"render", dir.filePath("texture.bmp"), "-o", out, "--texture", "--size", "40x40",
                                     "--zoom", QString::number(zoom)});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        // With cells 16 or 17 pixels wide, pixel 5,5 lies inside the first cell at both zooms.
        return QImage(out).pixel(5, 5);
    };
    EXPECT_EQ(pixel_at_zoom(16), bmp_default_colour(1));
    EXPECT_EQ(pixel_at_zoom(17), qRgb(255, 255, 255));
}

TEST(CliRender, APictureBeyondTheLimitIsRefusedNamingIt) {
    QTemporaryDir dir;
    const QString out = dir.filePath("view.png");
    // 256 cells at zoom 65 are 16640 pixels; a --size stays within the limit.
    const CliRun run = run_tool({"render", kDemoFolder + "/obj.bmp", "-o", out, "--zoom", "65"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("16640 x 16640 pixels is too large (at most 16384 x 16384)")))
        << run.err.toStdString();
    // This has to come before the next run, which writes a picture to the same path.
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(run_tool({"render", kDemoFolder + "/obj.bmp", "-o", out, "--zoom", "65", "--size", "100x100"}).code, 0);
    // The limit is in the command's help.
    EXPECT_TRUE(run_tool({"render", "--help"}).out.contains(QLatin1String("at most 16384 x 16384 pixels")));
}

TEST(CliRender, PngLevelTradesSizeForTime) {
    QTemporaryDir dir;
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    qint64 last_size = 0;
    QImage first;
    // The levels go from strongest to weakest compression, so each file must be larger than the
    // one before, starting from a size of 0. The picture of level 9 is kept as the reference,
    // because the level may change the bytes but not the pixels.
    for (const char* level : {"9", "1", "0"}) {
        const QString out = dir.filePath(QStringLiteral("level%1.png").arg(QLatin1String(level)));
        const CliRun run = run_tool({"render", map, "-o", out, "--zoom", "9", "--png-level", level});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QImage image(out);
        if (first.isNull()) first = image;
        EXPECT_TRUE(image == first) << level;
        EXPECT_GT(QFileInfo(out).size(), last_size) << level;
        last_size = QFileInfo(out).size();
    }
    for (const char* wrong : {"10", "-1", "fast"}) {
        const CliRun run = run_tool({"render", map, "-o", dir.filePath("x.png"), "--png-level", wrong});
        EXPECT_EQ(run.code, 2) << wrong;
        EXPECT_TRUE(run.err.contains(QLatin1String("--png-level"))) << run.err.toStdString();
    }
}

TEST(CliRender, AMapThatDoesNotReadIsAProblemAndWritesNothing) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("obj.bmp"), "BM but nothing more");
    const QString out = dir.filePath("view.png");
    const CliRun run = run_tool({"render", dir.filePath("obj.bmp"), "-o", out});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("obj.bmp"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST(CliRender, AnOutputThatCannotBeWrittenIsAProblem) {
    QTemporaryDir dir;
    const CliRun run = run_tool({"render", kDemoFolder + "/obj.bmp", "-o", dir.filePath("no/such/folder/view.png")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("view.png"))) << run.err.toStdString();
}

TEST(CliTileRender, ThumbnailIsThePalettesPicture) {
    QTemporaryDir dir;
    for (const char* tile : {"p008.def", "models/p013.def"}) {
        const QString path = kDemoFolder + QLatin1Char('/') + QString::fromLatin1(tile);
        const QString out = dir.filePath("thumb.png");
        ASSERT_EQ(run_tool({"tile", "render", path, "-o", out, "--thumbnail"}).code, 0);
        // Both sides are brought to one pixel format, as QImage's comparison also looks at the
        // format.
        EXPECT_TRUE(QImage(out).convertToFormat(QImage::Format_RGB32) ==
                    draw_tile(path).picture.convertToFormat(QImage::Format_RGB32))
            << tile;
    }
}

TEST(CliTileRender, DrawsTopAndFrontViewsAtTheSizeAsked) {
    const QString path = kDemoFolder + QStringLiteral("/p005.def");
    cli::TileRenderRequest request;
    request.tile_path = path;
    const QImage top = cli::render_tile_picture(request).image;
    EXPECT_EQ(top.size(), cli::kTileViewSize);
    request.front = true;
    request.size = QSize(300, 200);
    const QImage front = cli::render_tile_picture(request).image;
    EXPECT_EQ(front.size(), QSize(300, 200));
    // Images of different sizes are never equal, so the size goes back to that of the top view.
    // Only then does the inequality show that front changes what is drawn.
    request.size = cli::kTileViewSize;
    EXPECT_FALSE(cli::render_tile_picture(request).image == top);
}

TEST(CliTileRender, AFileThatDoesNotReadNamesFileAndLine) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("p009.def"), "2\r\nSphere 1 2 3 4 5 6 7\r\n");
    const CliRun run = run_tool({"tile", "render", dir.filePath("p009.def"), "-o", dir.filePath("t.png")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("p009.def, line 3"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("t.png")));
}

}  // namespace
