#include "map/view/map_renderer.h"

#include "map/file/map_file.h"
#include "map/model/shrunk_cells.h"
#include "support/bmp_writer.h"

#include <gtest/gtest.h>

#include <random>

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

    // The view at zoom level `level` (0, -1, -2: one pixel per 2, 4, 8 cells).
    static Viewport view_at(int level, int first_col = 0, int first_row = 0, QSize view = QSize(64, 48)) {
        Viewport vp;
        set_zoom_level(vp, level);
        vp.origin_col = static_cast<std::int16_t>(first_col);
        vp.origin_row = static_cast<std::int16_t>(first_row);
        compute_visible_range(vp, QSizeF(view));
        return vp;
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
    EXPECT_EQ(frame.pixel(7, 20), MapRenderer::kBackground);  // column -1
    EXPECT_EQ(frame.pixel(20, 3), MapRenderer::kBackground);  // row -1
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
        int level;    // zoom, or 0, -1, -2 for 1/2, 1/4, 1/8
        QRect cells;  // map columns and rows, changed to 0 then redrawn
    } cases[] = {{1, QRect(3, 4, 5, 2)},    {2, QRect(31, 0, 1, 24)},
                 {9, QRect(2, 1, 3, 3)},    {13, QRect(4, 2, 2, 2)},  // the right and bottom cells are cut off
                 {13, QRect(-3, -3, 4, 4)}, {40, QRect(0, 0, 1, 1)},
                 {0, QRect(2, 2, 1, 1)},  // one cell of a pixel's four
                 {-1, QRect(5, 1, 6, 9)},   {-2, QRect(24, 24, 5, 5)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.cells.x() << "," << c.cells.y());
        Scene scene(32, 32);
        MapRenderer renderer;
        for (int v = 1; v <= 200; v += 3) renderer.set_picture(v, solid(qRgb(v, 0, 0)));
        const Viewport vp = Scene::view_at(c.level);
        const QImage before = renderer.render(QSize(64, 48), vp, scene.grid, scene.map);
        for (int r = std::max(c.cells.top(), 0); r <= c.cells.bottom(); ++r)
            for (int col = std::max(c.cells.left(), 0); col <= c.cells.right(); ++col) scene.grid.set(col, r, 0);
        QImage partial = before;
        const QRect drawn = renderer.render_cells(partial, vp, scene.grid, scene.map, c.cells);
        const QImage full = renderer.render(QSize(64, 48), vp, scene.grid, scene.map);
        EXPECT_TRUE(partial == full);
        EXPECT_FALSE(partial == before);
        // Pixels outside the redrawn ones are untouched.
        EXPECT_EQ(drawn, cells_on_view(c.cells, vp) & partial.rect());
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
                if (x % 10 != 0 && y % 10 != 0) {
                    ASSERT_EQ(bordered.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
                }
    }
}

// Below zoom 1 a pixel shows the value most of its cells hold, the first
// of them (in reading order) on a tie; empty cells (0) count only where no
// cell holds anything, so that a road one cell wide stays whole.
TEST(MapRenderer, BelowZoomOneAPixelShowsTheValueMostOfItsCellsHold) {
    const auto lone = [](int cells, int at, int value) {
        std::vector<int> block(static_cast<std::size_t>(cells), 0);
        block[static_cast<std::size_t>(at)] = value;
        return block;
    };
    const struct {
        int level;
        std::vector<int> block;  // the pixel's cells, row by row
        int shown;
    } cases[] = {
        {0, {5, 5, 5, 5}, 5},
        {0, {1, 2, 2, 3}, 2},
        {0, {1, 2, 3, 4}, 1},
        {0, {1, 2, 2, 1}, 1},
        {0, {3, 1, 2, 1}, 1},
        {0, {1, 2, 3, 3}, 3},
        {0, {4, 0, 0, 4}, 4},
        {0, {9, 8, 7, 8}, 8},
        {0, {0, 0, 0, 7}, 7},
        {0, {0, 6, 0, 0}, 6},
        {0, {0, 0, 0, 0}, 0},
        {0, {0, 5, 3, 3}, 3},
        {-1, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 1, 4, 4, 4}, 3},
        {-1, {6, 7, 7, 6, 7, 6, 6, 7, 1, 2, 3, 4, 5, 8, 9, 10}, 6},
        {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, 9},
        {-1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {-2, lone(64, 53, 11), 11},  // one object among 64 cells
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", first " << c.block[0]);
        Scene scene(16, 16);
        const Viewport vp = Scene::view_at(c.level, 0, 0, QSize(8, 8));
        const int s = vp.shrink;
        // The pixel at (1, 1): cells s..2s-1 across and down.
        for (int i = 0; i < s * s; ++i) scene.grid.set(s + i % s, s + i / s, static_cast<std::uint8_t>(c.block[i]));
        MapRenderer renderer;
        const QImage frame = renderer.render(QSize(8, 8), vp, scene.grid, scene.map);
        EXPECT_EQ(frame.pixel(1, 1), table_colour(c.shown));
        // The three-byte forms hold the same pixels.
        std::vector<std::uint8_t> lines(8 * 8 * 3);
        renderer.render_lines(lines.data(), 8 * 3, MapRenderer::LineForm::bgr24, QSize(8, 8), vp, scene.grid,
                              scene.map);
        const std::uint8_t* px = &lines[(8 + 1) * 3];
        EXPECT_EQ(qRgb(px[2], px[1], px[0]), table_colour(c.shown));
    }
}

TEST(MapRenderer, BelowZoomOneTheMapsEdgesKeepTheirCells) {
    // A 10 x 10 map at 1/4: pixel 2 covers columns 8 to 11, of which 8 and
    // 9 lie in the map; pixel 3 only columns beyond it.
    Scene scene(10, 10);
    MapRenderer renderer;
    const Viewport vp = Scene::view_at(-1, 0, 0, QSize(8, 8));
    const QImage frame = renderer.render(QSize(8, 8), vp, scene.grid, scene.map);
    EXPECT_EQ(frame.pixel(2, 0), table_colour(Scene::value(8, 0)));
    EXPECT_EQ(frame.pixel(0, 2), table_colour(Scene::value(0, 8)));
    EXPECT_EQ(frame.pixel(3, 0), MapRenderer::kBackground);
    EXPECT_EQ(frame.pixel(0, 3), MapRenderer::kBackground);
    // Panned left and up, beyond the map's first cells: grey there too.
    const Viewport left = Scene::view_at(-1, -8, -4, QSize(8, 8));
    const QImage moved = renderer.render(QSize(8, 8), left, scene.grid, scene.map);
    EXPECT_EQ(moved.pixel(1, 0), MapRenderer::kBackground);
    EXPECT_EQ(moved.pixel(2, 1), table_colour(Scene::value(0, 0)));
    // No pictures below zoom 1, whatever the overlay zoom.
    MapRenderer pictures(0);
    pictures.set_picture(Scene::value(0, 0), solid(qRgb(1, 2, 3)));
    EXPECT_EQ(pictures.render(QSize(8, 8), vp, scene.grid, scene.map).pixel(0, 0), table_colour(Scene::value(0, 0)));
}

// Every pixel of wide views below zoom 1 (the fast path of sixteen pixels
// at a time and the common one) shows what the rule gives for its cells,
// with few values so that pairs and ties abound.
TEST(MapRenderer, BelowZoomOneEveryPixelFollowsTheRule) {
    Scene scene(128, 128);
    std::mt19937 rng(5);
    for (int r = 0; r < 128; ++r)
        for (int c = 0; c < 128; ++c) scene.grid.set(c, r, static_cast<std::uint8_t>(rng() % 4));
    for (const int level : {0, -1, -2}) {
        for (const int origin : {0, -6, 18}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", origin " << origin);
            const QSize view(70, 40);
            const Viewport vp = Scene::view_at(level, origin, origin / 2, view);
            MapRenderer renderer;
            const QImage frame = renderer.render(view, vp, scene.grid, scene.map);
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x) {
                    const int c = vp.first_col + x * vp.shrink;
                    const int r = vp.first_row + y * vp.shrink;
                    const bool beyond = c + vp.shrink <= 0 || r + vp.shrink <= 0 || c >= 128 || r >= 128;
                    // Squares reaching past the map's left or top edge hold
                    // only the cells inside it: shown_in_grid counts the
                    // others as beyond, as the view does.
                    const QRgb want = beyond ? MapRenderer::kBackground
                                             : table_colour(shrunk_cells::shown_in_grid(scene.grid, c, r, vp.shrink));
                    ASSERT_EQ(frame.pixel(x, y), want) << x << "," << y;
                }
        }
    }
}

// View > Textures Beneath: a map beneath shows through empty cells and the
// white ground of cell pictures, its pictures above its own overlay zoom,
// this map's cells over it at the opacity set.
class Beneath : public ::testing::Test {
protected:
    Beneath() {
        // This map: 0 on the left half, 5 (a picture: white with a black
        // middle) on the right. Beneath: texture 3 everywhere but column 7,
        // which holds 4; a picture for 3 (a solid swatch) above zoom 16.
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) {
                scene.grid.set(c, r, c < 8 ? 0 : 5);
                textures.grid.set(c, r, c == 7 ? 4 : 3);
            }
        ink = QImage(40, 40, QImage::Format_RGB32);
        ink.fill(Qt::white);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x) ink.setPixel(x, y, qRgb(0, 0, 0));
        set_up(renderer);
    }
    void set_up(MapRenderer& r, double opacity = 1.0) {
        r.set_picture(5, ink);
        r.set_beneath_picture(3, solid(kSwatch));
        r.set_beneath(&textures.grid, &textures.map, MapRenderer::kTextureOverlayAbove, opacity);
    }
    QImage render(int level, double opacity, QSize view = QSize(64, 48)) {
        renderer.set_beneath(&textures.grid, &textures.map, MapRenderer::kTextureOverlayAbove, opacity);
        return renderer.render(view, Scene::view_at(level, 0, 0, view), scene.grid, scene.map);
    }
    QImage ink;
    static constexpr QRgb kSwatch = 0xff102030u;
    Scene scene{16, 16};
    Scene textures{16, 16};
    MapRenderer renderer;
};

TEST_F(Beneath, EmptyCellsAndWhiteGroundShowTheTextures) {
    const auto mix = [](QRgb over, QRgb under, double o) {
        const auto ch = [&](int a, int b) { return b + static_cast<int>(o * 256) * (a - b) / 256; };
        return qRgb(ch(qRed(over), qRed(under)), ch(qGreen(over), qGreen(under)), ch(qBlue(over), qBlue(under)));
    };
    const struct {
        int level;
        double opacity;
        QRgb empty;   // an empty cell
        QRgb ground;  // the white ground of a picture, or a cell of 5 without pictures
        QRgb ink;     // the black middle of a picture
    } cases[] = {
        // Zoom 10: pictures here, the textures' colours beneath.
        {10, 1.0, table_colour(3), table_colour(3), qRgb(0, 0, 0)},
        {10, 0.5, table_colour(3), table_colour(3), mix(qRgb(0, 0, 0), table_colour(3), 0.5)},
        // Zoom 20: the swatch beneath too.
        {20, 1.0, kSwatch, kSwatch, qRgb(0, 0, 0)},
        {20, 0.25, kSwatch, kSwatch, mix(qRgb(0, 0, 0), kSwatch, 0.25)},
        // Zoom 4: colours over colours.
        {4, 1.0, table_colour(3), table_colour(5), table_colour(5)},
        {4, 0.5, table_colour(3), mix(table_colour(5), table_colour(3), 0.5),
         mix(table_colour(5), table_colour(3), 0.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.level << ", opacity " << c.opacity);
        const int z = c.level;
        const QSize view(16 * z, 4 * z);
        const QImage frame = render(z, c.opacity, view);
        EXPECT_EQ(frame.pixel(2 * z + 1, z + 1), c.empty);
        EXPECT_EQ(frame.pixel(7 * z + 1, z + 1), table_colour(4));  // texture 4 has no picture
        EXPECT_EQ(frame.pixel(9 * z + 1, z + 1), c.ground);
        EXPECT_EQ(frame.pixel(9 * z + z / 2, z + z / 2), c.ink);
        // The three-byte form holds the same pixels.
        std::vector<std::uint8_t> lines(static_cast<std::size_t>(view.width() * view.height() * 3));
        renderer.render_lines(lines.data(), static_cast<std::size_t>(view.width() * 3), MapRenderer::LineForm::rgb24,
                              view, Scene::view_at(z, 0, 0, view), scene.grid, scene.map);
        const std::uint8_t* px = &lines[static_cast<std::size_t>((z + z / 2) * view.width() + 9 * z + z / 2) * 3];
        EXPECT_EQ(qRgb(px[0], px[1], px[2]), c.ink);
    }
    // Below zoom 1: each pixel over what the map beneath shows there.
    const QImage half = render(0, 1.0, QSize(8, 8));
    EXPECT_EQ(half.pixel(1, 0), table_colour(3));
    EXPECT_EQ(half.pixel(5, 0), table_colour(5));
    EXPECT_EQ(render(-1, 0.5, QSize(4, 4)).pixel(2, 0), mix(table_colour(5), table_colour(3), 0.5));
    // Beyond the map beneath (a smaller one), this map's cells as they are.
    Scene small(4, 4);
    renderer.set_beneath(&small.grid, &small.map, MapRenderer::kTextureOverlayAbove, 1.0);
    const QImage beyond = renderer.render(QSize(160, 40), Scene::view_at(10), scene.grid, scene.map);
    EXPECT_EQ(beyond.pixel(5 * 10 + 1, 1), table_colour(0));
    EXPECT_EQ(beyond.pixel(9 * 10 + 1, 1), 0xffffffffu);
    // None set: as before.
    renderer.set_beneath(nullptr, nullptr, 0, 1);
    EXPECT_EQ(renderer.render(QSize(160, 40), Scene::view_at(10), scene.grid, scene.map).pixel(21, 1), table_colour(0));
}

TEST_F(Beneath, ChangedCellsOfEitherMapRedrawAsAFullRedraw) {
    const QSize kView(320, 80);
    for (const int level : {10, 20, 4, -1}) {
        for (const bool grid : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (grid ? ", grid" : ""));
            renderer.set_grid(grid);
            QImage frame = render(level, 0.75, kView);
            const Viewport vp = Scene::view_at(level, 0, 0, kView);
            // A texture edited under cells of both halves, then this map.
            for (int c = 5; c < 11; ++c) textures.grid.set(c, 2, 9);
            EXPECT_FALSE(renderer.render_cells(frame, vp, scene.grid, scene.map, QRect(5, 2, 6, 1)).isEmpty());
            EXPECT_TRUE(frame == renderer.render(kView, vp, scene.grid, scene.map));
            scene.grid.set(3, 3, 5);
            renderer.render_cells(frame, vp, scene.grid, scene.map, QRect(3, 3, 1, 1));
            EXPECT_TRUE(frame == renderer.render(kView, vp, scene.grid, scene.map));
            // A fresh renderer draws the same: nothing kept from other
            // zooms or the grid switch shows.
            MapRenderer fresh;
            set_up(fresh, 0.75);
            fresh.set_grid(grid);
            EXPECT_TRUE(frame == fresh.render(kView, vp, scene.grid, scene.map));
        }
    }
}

}  // namespace
