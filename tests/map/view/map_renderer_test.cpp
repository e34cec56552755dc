#include "map/view/map_renderer.h"

#include "support/bmp_writer.h"
#include "map/file/map_file.h"

#include <gtest/gtest.h>

namespace {

QRgb table_colour(int v) { return qRgb(v, 255 - v, (v * 7) & 0xff); }

QImage solid(QRgb colour) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A map of width x height whose cell (c, r) holds (c + 10 * r) % 200 + 1.
struct Scene {
    Scene(int width, int height) {
        BmpSpec spec;
        spec.width = width;
        spec.height = height;
        spec.pixels.resize(width * height);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) spec.pixels[r * width + c] = static_cast<char>(value(c, r));
        for (int v = 0; v < 256; ++v) spec.colours.append(table_colour(v));
        auto loaded = parse_map_file(make_bmp(spec), QStringLiteral("scene.bmp"));
        EXPECT_TRUE(loaded.map) << loaded.error.toStdString();
        map = *loaded.map;
        read_map(map, grid);
    }
    static int value(int c, int r) { return (c + 10 * r) % 200 + 1; }

    QImage render(MapRenderer& renderer, int zoom, int first_col = 0, int first_row = 0, QSize view = QSize(64, 48)) {
        Viewport vp;
        vp.zoom = static_cast<std::int16_t>(zoom);
        vp.origin_col = static_cast<std::int16_t>(first_col);
        vp.origin_row = static_cast<std::int16_t>(first_row);
        compute_visible_range(vp, QSizeF(view));
        return renderer.render(view, vp, grid, map);
    }

    MapFile map;
    CellGrid grid;
};

TEST(MapRenderer, CellsShowTheirColourTableColour) {
    Scene scene(16, 16);
    MapRenderer renderer;
    const QImage frame = scene.render(renderer, 2);
    ASSERT_EQ(frame.size(), QSize(64, 48));
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r) {
            const QRgb want = table_colour(Scene::value(c, r));
            ASSERT_EQ(frame.pixel(2 * c, 2 * r), want) << c << "," << r;
            ASSERT_EQ(frame.pixel(2 * c + 1, 2 * r + 1), want) << c << "," << r;
        }
    // Beyond the map's 16 columns and rows: grey.
    EXPECT_EQ(frame.pixel(32, 0), MapRenderer::kBackground);
    EXPECT_EQ(frame.pixel(0, 32), MapRenderer::kBackground);
}

TEST(MapRenderer, EditsShowAtOnceAtEveryZoom) {
    Scene scene(16, 16);
    MapRenderer renderer;
    scene.grid.set(3, 2, 250);
    for (int zoom : {1, 2, 9}) {
        const QImage frame = scene.render(renderer, zoom);
        EXPECT_EQ(frame.pixel(3 * zoom, 2 * zoom), table_colour(250)) << zoom;
    }
}

TEST(MapRenderer, OutsideTheMapIsGrey) {
    Scene scene(8, 8);
    MapRenderer renderer;
    const QImage frame = scene.render(renderer, 4, -2, -1);
    EXPECT_EQ(frame.pixel(7, 20), MapRenderer::kBackground);   // column -1
    EXPECT_EQ(frame.pixel(20, 3), MapRenderer::kBackground);   // row -1
    EXPECT_EQ(frame.pixel(8, 4), table_colour(Scene::value(0, 0)));
    EXPECT_EQ(frame.pixel(8 + 8 * 4, 4), MapRenderer::kBackground);  // column 8
    EXPECT_EQ(frame.pixel(8, 4 + 8 * 4), MapRenderer::kBackground);  // row 8
}

TEST(MapRenderer, PictureOutsideTheSquareShowsTheFilesColoursNeverPictures) {
    Scene scene(12, 6);  // side 8: columns 8..11 are not in the grid, rows 6..7 of it not in the picture
    MapRenderer renderer;
    const QImage frame = scene.render(renderer, 2);
    EXPECT_EQ(frame.pixel(2 * 10, 2 * 3), table_colour(Scene::value(10, 3)));
    EXPECT_EQ(frame.pixel(2 * 3, 2 * 6), MapRenderer::kBackground);
    // Above the overlay zoom a cell that cannot be edited keeps its colour,
    // while the same value inside the square shows its picture.
    ASSERT_EQ(Scene::value(10, 3), Scene::value(0, 4));
    renderer.set_picture(Scene::value(10, 3), solid(qRgb(255, 0, 0)));
    const QImage near = scene.render(renderer, 10, 0, 0, QSize(120, 60));
    EXPECT_EQ(near.pixel(10 * 10 + 5, 3 * 10 + 5), table_colour(Scene::value(10, 3)));
    EXPECT_EQ(near.pixel(0 * 10 + 5, 4 * 10 + 5), qRgb(255, 0, 0));
}

struct OverlayCase {
    int overlay_above;
    int zoom;
    bool drawn;
};

TEST(MapRenderer, PicturesOnlyAboveTheOverlayZoom) {
    const OverlayCase cases[] = {
        {MapRenderer::kObjectOverlayAbove, 8, false},
        {MapRenderer::kObjectOverlayAbove, 9, true},
        {MapRenderer::kTextureOverlayAbove, 16, false},
        {MapRenderer::kTextureOverlayAbove, 17, true},
    };
    Scene scene(16, 16);
    for (const auto& c : cases) {
        MapRenderer renderer(c.overlay_above);
        renderer.set_picture(Scene::value(1, 1), solid(qRgb(255, 0, 0)));
        const QImage frame = scene.render(renderer, c.zoom, 0, 0, QSize(200, 200));
        const QRgb want = c.drawn ? qRgb(255, 0, 0) : table_colour(Scene::value(1, 1));
        EXPECT_EQ(frame.pixel(c.zoom, c.zoom), want) << c.overlay_above << " at " << c.zoom;
        EXPECT_EQ(frame.pixel(2 * c.zoom - 1, 2 * c.zoom - 1), want);
        // A neighbour without a picture keeps its colour.
        EXPECT_EQ(frame.pixel(2 * c.zoom, c.zoom), table_colour(Scene::value(2, 1)));
    }
}

TEST(MapRenderer, NoPictureOverEmptyCellsOrBeyondTheMap) {
    Scene scene(8, 8);
    scene.grid.set(2, 2, 0);
    MapRenderer renderer;
    renderer.set_picture(0, solid(qRgb(0, 255, 0)));
    const QImage frame = scene.render(renderer, 10, 0, 0, QSize(120, 120));
    EXPECT_EQ(frame.pixel(25, 25), table_colour(0));
    EXPECT_EQ(frame.pixel(95, 5), MapRenderer::kBackground);
}

TEST(MapRenderer, PartlyVisibleLastColumnAndRowGetTheirPicture) {
    Scene scene(32, 32);
    MapRenderer renderer;
    for (int v = 1; v <= 200; ++v) renderer.set_picture(v, solid(qRgb(0, 0, 200)));
    // 100 / 9: 11 whole cells and one pixel of the 12th.
    const QImage frame = scene.render(renderer, 9, 0, 0, QSize(100, 100));
    EXPECT_EQ(frame.pixel(99, 50), qRgb(0, 0, 200));
    EXPECT_EQ(frame.pixel(50, 99), qRgb(0, 0, 200));
    EXPECT_EQ(frame.pixel(99, 99), qRgb(0, 0, 200));
}

TEST(MapRenderer, PicturesAreScaledToEachZoom) {
    Scene scene(16, 16);
    QImage halves(40, 40, QImage::Format_RGB32);
    halves.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) halves.setPixel(x, y, qRgb(0, 0, 255));
    MapRenderer renderer;
    renderer.set_picture(Scene::value(0, 0), halves);
    for (int zoom : {12, 9, 40, 12}) {
        const QImage frame = scene.render(renderer, zoom, 0, 0, QSize(100, 100));
        EXPECT_EQ(frame.pixel(0, 0), qRgb(255, 0, 0)) << zoom;
        EXPECT_EQ(frame.pixel(zoom - 1, zoom - 1), qRgb(0, 0, 255)) << zoom;
        EXPECT_EQ(frame.pixel(zoom, 0), table_colour(Scene::value(1, 0))) << zoom;
    }
    // A replaced picture shows at the same zoom.
    renderer.set_picture(Scene::value(0, 0), solid(qRgb(9, 9, 9)));
    EXPECT_EQ(scene.render(renderer, 12).pixel(11, 0), qRgb(9, 9, 9));
    renderer.clear_pictures();
    EXPECT_EQ(scene.render(renderer, 12).pixel(11, 0), table_colour(Scene::value(0, 0)));
}

TEST(MapRenderer, NothingLoadedOrNoZoomGivesGrey) {
    MapRenderer renderer;
    CellGrid grid;
    Viewport vp;
    vp.zoom = 4;
    const QImage empty = renderer.render(QSize(10, 10), vp, grid, MapFile{});
    EXPECT_EQ(empty.pixel(5, 5), MapRenderer::kBackground);
    Scene scene(8, 8);
    EXPECT_EQ(scene.render(renderer, 0).pixel(0, 0), MapRenderer::kBackground);
}

// Redrawing only the changed cells leaves the frame a full redraw would
// draw, at zooms with and without pictures, in the middle and at the view's
// cut-off right and bottom edges, and changes no pixel outside those cells.
TEST(MapRenderer, RedrawingChangedCellsMatchesAFullRedraw) {
    const struct {
        int zoom;
        QRect cells;  // map columns and rows, changed to 0 then redrawn
    } cases[] = {{1, QRect(3, 4, 5, 2)}, {2, QRect(31, 0, 1, 24)}, {9, QRect(2, 1, 3, 3)},
                 {13, QRect(4, 2, 2, 2)},  // the right and bottom cells are cut off
                 {13, QRect(-3, -3, 4, 4)}, {40, QRect(0, 0, 1, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at " << c.cells.x() << "," << c.cells.y());
        Scene scene(32, 32);
        MapRenderer renderer;
        for (int v = 1; v <= 200; v += 3) renderer.set_picture(v, solid(qRgb(v, 0, 0)));
        const QImage before = scene.render(renderer, c.zoom);
        for (int r = std::max(c.cells.top(), 0); r <= c.cells.bottom(); ++r)
            for (int col = std::max(c.cells.left(), 0); col <= c.cells.right(); ++col) scene.grid.set(col, r, 0);
        Viewport vp;
        vp.zoom = static_cast<std::int16_t>(c.zoom);
        compute_visible_range(vp, QSizeF(64, 48));
        QImage partial = before;
        const QRect drawn = renderer.render_cells(partial, vp, scene.grid, scene.map, c.cells);
        const QImage full = scene.render(renderer, c.zoom);
        EXPECT_TRUE(partial == full);
        // Pixels outside the redrawn ones are untouched.
        const QRect expected = QRect(c.cells.left() * c.zoom, c.cells.top() * c.zoom, c.cells.width() * c.zoom,
                                     c.cells.height() * c.zoom) &
                               partial.rect();
        EXPECT_EQ(drawn, expected);
    }
}

TEST(MapRenderer, TheGridDarkensEachCellsTopLineAndLeftColumnFromZoomSix) {
    Scene scene(16, 16);
    MapRenderer renderer;
    renderer.set_grid(true);
    const auto half = [](QRgb c) { return qRgb(qRed(c) / 2, qGreen(c) / 2, qBlue(c) / 2); };
    for (const int zoom : {5, 6, 9}) {
        SCOPED_TRACE(zoom);
        const QImage frame = scene.render(renderer, zoom, 0, 0, QSize(100, 100));
        const QRgb colour = table_colour(Scene::value(2, 3));
        const QRgb border = zoom >= MapRenderer::kGridFromZoom ? half(colour) : colour;
        EXPECT_EQ(frame.pixel(2 * zoom, 3 * zoom + 1), border) << "left column";
        EXPECT_EQ(frame.pixel(2 * zoom + 1, 3 * zoom), border) << "top line";
        EXPECT_EQ(frame.pixel(2 * zoom + 1, 3 * zoom + 1), colour) << "inside";
    }
    renderer.set_grid(false);
    EXPECT_EQ(scene.render(renderer, 9, 0, 0, QSize(100, 100)).pixel(18, 28), table_colour(Scene::value(2, 3)));
}

// Inside each cell's border a picture keeps every line where it is, in the
// whole cells and in the last one the view's edge cuts off.
TEST(MapRenderer, TheGridLeavesThePicturesInsideTheBordersAsTheyWere) {
    Scene scene(16, 16);
    QImage lines(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) lines.setPixel(x, y, qRgb(6 * y, 255 - 6 * y, x));
    MapRenderer renderer;
    for (int v = 1; v <= 200; ++v) renderer.set_picture(v, lines);
    for (const int width : {100, 95}) {
        SCOPED_TRACE(width);
        const QImage plain = scene.render(renderer, 10, 0, 0, QSize(width, 60));
        renderer.set_grid(true);
        const QImage bordered = scene.render(renderer, 10, 0, 0, QSize(width, 60));
        renderer.set_grid(false);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < width; ++x)
                if (x % 10 != 0 && y % 10 != 0) ASSERT_EQ(bordered.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    }
}

}  // namespace
