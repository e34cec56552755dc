// groundloom-cli render and tile render.
#include "cli/cli_render.h"
#include "cli_fixture.h"
#include "tile/thumbnail.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CliRender, WritesTheFormatItsExtensionNames) {
    QTemporaryDir dir;
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    for (const char* name : {"view.png", "view.BMP"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        const CliRun run = run_tool({"render", map, "-o", out, "--zoom", "3", "--origin", "10,-5"});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        QImageReader reader(out);
        EXPECT_EQ(reader.format(), QByteArray(name).split('.').last().toLower());
        const QImage written = reader.read();
        // The whole map at the zoom, from the origin given.
        EXPECT_EQ(written.size(), QSize(256 * 3, 256 * 3));
        cli::MapRenderRequest request;
        request.map_path = map;
        request.zoom = 3;
        request.origin_col = 10;
        request.origin_row = -5;
        EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) ==
                    cli::render_map_view(request).image.convertToFormat(QImage::Format_RGB32))
            << name;
    }
}

TEST(CliRender, TextureMapsUseTheirSwatchesAboveZoom16) {
    QTemporaryDir dir;
    // One cell holding 1 in its table colour; its swatch, in graphics/, is white.
    write_bytes(dir.filePath("texture.bmp"), map_bytes(4, {1}));
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    QDir(dir.path()).mkpath("graphics");
    ASSERT_TRUE(white.save(dir.filePath("graphics/txt001.bmp")));

    cli::MapRenderRequest request;
    request.map_path = dir.filePath("texture.bmp");
    request.texture = true;
    request.size = QSize(40, 40);
    request.zoom = 16;
    const QRgb at16 = cli::render_map_view(request).image.pixel(5, 5);
    request.zoom = 17;
    const QRgb at17 = cli::render_map_view(request).image.pixel(5, 5);
    EXPECT_EQ(at16, bmp_default_colour(1));
    EXPECT_EQ(at17, qRgb(255, 255, 255));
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
