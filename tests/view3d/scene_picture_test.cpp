// Pictures of tiny scenes, drawn without a window, checked against where
// the numbers of a tile say its objects stand.
#include "view3d/render/scene_picture.h"

#include "scene_fixtures.h"

#include <gtest/gtest.h>
#include <QtMath>

#include <cmath>
#include <set>

using namespace scene_test;

namespace {

constexpr int kSide = 200;  // pictures are square
constexpr float kFov = 40;  // degrees
const QRgb kGround = qRgb(200, 60, 200);

class ScenePicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QString error;
        s_renderer = PictureRenderer::create(&error).release();
        if (!s_renderer) s_error = error;
    }
    static void TearDownTestSuite() {
        delete s_renderer;
        s_renderer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_renderer) << "no OpenGL without a window: " << s_error.toStdString(); }

    // A w x h map of value 1 everywhere, whose colour is kGround.
    void make_scene(int w, int h, const TileDefinition& def, const std::function<int(int, int)>& value = {}) {
        map = make_map(w, h, value ? value : [](int, int) { return 1; }, {qRgb(0, 0, 0), kGround, kGround});
        scene = std::make_unique<SceneModel>();
        scene->set_object_map(&map->grid, &map->file);
        scene->set_tile(1, def);
    }
    QImage render(const Camera& camera, QSize size = {kSide, kSide}, const SceneRenderer::Options& options = {}) {
        QString error;
        const QImage picture = s_renderer->render(*scene, camera, size, options, &stats, &error);
        EXPECT_FALSE(picture.isNull()) << error.toStdString();
        return picture;
    }
    // The camera `height` above the point (x, y) on the ground, looking
    // straight down.
    static Camera above(float x, float y, float height) {
        Camera camera;
        camera.fov = kFov;
        camera.look_at({x, y, height}, {x, y, 0});
        return camera;
    }
    // Pixels per world unit at `depth` below a camera looking straight down.
    static double pixels_per_unit(double depth) {
        return kSide / 2.0 / (depth * std::tan(qDegreesToRadians(kFov) / 2.0));
    }

    static PictureRenderer* s_renderer;
    static QString s_error;
    std::unique_ptr<TestMap> map;
    std::unique_ptr<SceneModel> scene;
    FrameStats stats;
};

PictureRenderer* ScenePicture::s_renderer = nullptr;
QString ScenePicture::s_error;

// The tile on the middle cell of a 3 x 3 map, ground all round.
int centre_only(int c, int r) { return c == 1 && r == 1 ? 1 : 2; }

bool greenish(QRgb c) { return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 30; }
bool ground(QRgb c) { return qRed(c) > qGreen(c) + 60 && qBlue(c) > qGreen(c) + 60; }
bool yellowish(QRgb c) { return qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 160; }

// Columns of row `y` for which `is` holds: first and last.
std::pair<int, int> span_of(const QImage& picture, int y, bool (*is)(QRgb)) {
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x)
        if (is(picture.pixel(x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

}  // namespace

TEST_F(ScenePicture, ASphereSeenFromAboveCoversTheDiscItsRadiusGives) {
    // S = 50: radius half a tile, centred on the cell's middle, on the ground.
    make_scene(1, 1, tile({object("Sphere", 0.5f, 0.5f, 0, 50)}));
    const float height = 3;
    const QImage picture = render(above(0.5f, 0.5f, height));
    // Seen from a point, the outline is where the rays touch the sphere:
    // a cone of half angle asin(r / d).
    const double r = 0.5, d = height;
    const double outline = std::tan(std::asin(r / d)) / std::tan(qDegreesToRadians(kFov) / 2.0) * kSide / 2.0;
    int inside = 0, outside = 0, sphere = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double from_centre = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
            const bool green = greenish(picture.pixel(x, y));
            sphere += green;
            if (from_centre < outline - 1.5) inside += !green;
            if (from_centre > outline + 1.5) outside += green;
        }
    EXPECT_EQ(inside, 0) << "pixels inside the outline not drawn";
    EXPECT_EQ(outside, 0) << "pixels outside the outline drawn";
    EXPECT_NEAR(sphere, M_PI * outline * outline, 2 * M_PI * outline * 1.5);
}

TEST_F(ScenePicture, ABoxsTopFaceStandsAtItsHeight) {
    // Two boxes of the same footprint (0.5 x 0.5), one twice as tall: seen
    // from above, the taller top is nearer and so wider, exactly as its
    // height says.
    struct Case {
        float z, sy;  // centre height and Sy (height x 100)
    };
    for (const Case c : {Case{0.25f, 50}, Case{0.5f, 100}}) {
        make_scene(3, 3, tile({object("Block", 0.5f, 0.5f, c.z, 0, 50, c.sy, 50)}), centre_only);
        const float height = 4;
        const QImage picture = render(above(1.5f, 1.5f, height));
        const double top = c.z + c.sy * 0.005;
        const double expected = 0.5 * pixels_per_unit(height - top);
        const auto [first, last] = span_of(picture, kSide / 2, [](QRgb p) { return !ground(p); });
        ASSERT_GE(first, 0) << "top at " << top;
        EXPECT_NEAR(last - first + 1, expected, 1.5) << "top at " << top;
    }
}

TEST_F(ScenePicture, ARoadRibbonEndsWhereTheTopViewPutsItsEnds) {
    struct Case {
        const char* what;
        TileObject road;
        QPointF start, end;  // in tile units, Y north
    };
    const Case cases[] = {
        {"east", object("Road", 0.1f, 0.5f, 0.8f, 102.4f, 0, 0, 0), {0.1, 0.5}, {0.9, 0.5}},
        {"north", object("Road", 0.5f, 0.15f, 0.7f, 102.4f, 1.5707964f, 0, 0), {0.5, 0.15}, {0.5, 0.85}},
    };
    for (const Case& c : cases) {
        make_scene(3, 3, tile({c.road}), centre_only);
        const float height = 3;
        const QImage picture = render(above(1.5f, 1.5f, height));
        const double unit = pixels_per_unit(height);
        // Tile (X, Y) is world (X, 1 - Y); the picture's centre is (0.5, 0.5)
        // and north is up.
        auto pixel = [&](QPointF t) {
            return QPointF(kSide / 2.0 + (t.x() - 0.5) * unit, kSide / 2.0 + (0.5 - t.y()) * unit);
        };
        const QPointF a = pixel(c.start), b = pixel(c.end);
        const bool across = std::abs(b.x() - a.x()) > std::abs(b.y() - a.y());
        int first = -1, last = -1;
        for (int k = 0; k < kSide; ++k) {
            const QRgb p = across ? picture.pixel(k, int(a.y())) : picture.pixel(int(a.x()), k);
            if (ground(p)) continue;
            if (first < 0) first = k;
            last = k;
        }
        ASSERT_GE(first, 0) << c.what;
        EXPECT_NEAR(first, across ? std::min(a.x(), b.x()) : std::min(a.y(), b.y()), 1.0) << c.what;
        EXPECT_NEAR(last + 1, across ? std::max(a.x(), b.x()) : std::max(a.y(), b.y()), 1.0) << c.what;
    }
}

TEST_F(ScenePicture, ALightShowsFromAHundredCellsAway) {
    // A row of 128 cells, a light only on the first; the eye 100 cells
    // east of it, low, looking at it.
    make_scene(128, 1, tile({object("EdgeLight", 0.5f, 0.5f, 0.1f)}), [](int c, int) { return c == 0 ? 1 : 2; });
    Camera camera;
    camera.fov = kFov;
    camera.look_at({100.5f, 0.5f, 2}, {0.5f, 0.5f, 0.1f});
    const QImage picture = render(camera);
    EXPECT_EQ(stats.points, 1);
    int lit = 0;
    for (int y = kSide / 2 - 4; y <= kSide / 2 + 4; ++y)
        for (int x = kSide / 2 - 4; x <= kSide / 2 + 4; ++x) lit += yellowish(picture.pixel(x, y));
    EXPECT_GE(lit, 4);
}

TEST_F(ScenePicture, TheGroundShowsEachCellsSwatchOrElseItsColour) {
    // Texture map of two cells: 1 has a swatch red on its west half and blue
    // on its east half, 2 has none and shows its colour.
    make_scene(2, 1, TileDefinition{});
    auto texture = make_map(2, 1, [](int c, int) { return c + 1; }, {qRgb(0, 0, 0), qRgb(0, 0, 0), qRgb(20, 220, 20)});
    scene->set_texture_map(&texture->grid, &texture->file);
    QImage swatch(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) swatch.setPixel(x, y, x < 20 ? qRgb(250, 0, 0) : qRgb(0, 0, 250));
    scene->set_swatch(1, swatch);
    const QImage picture = render(above(1.0f, 0.5f, 3));
    const double unit = pixels_per_unit(3);
    auto at = [&](double x, double y) {
        return picture.pixel(int(kSide / 2.0 + (x - 1.0) * unit), int(kSide / 2.0 + (y - 0.5) * unit));
    };
    EXPECT_GT(qRed(at(0.25, 0.5)), 180);
    EXPECT_LT(qBlue(at(0.25, 0.5)), 40);
    EXPECT_GT(qBlue(at(0.75, 0.5)), 180);
    EXPECT_LT(qRed(at(0.75, 0.5)), 40);
    EXPECT_TRUE(greenish(at(1.5, 0.5)));
    // Outside the map: the sky.
    EXPECT_EQ(at(1.0, 1.3), picture.pixel(0, 0));
}

TEST_F(ScenePicture, ATileChangedOrACellEditedShowsInTheNextPictureOnly) {
    make_scene(4, 4, tile({object("Sphere", 0.5f, 0.5f, 0, 30)}),
               [](int c, int r) { return c == 1 && r == 1 ? 1 : 2; });
    const Camera camera = above(2, 2, 6);
    const QImage before = render(camera);
    // The cell (3, 2) gets the tile: only pixels over that cell change.
    map->grid.set(3, 2, 1);
    scene->object_cells_changed(QRect(3, 2, 1, 1));
    const QImage after = render(camera);
    const double unit = pixels_per_unit(6);
    const QRectF cell(kSide / 2.0 + (3 - 2) * unit - 2, kSide / 2.0 + (2 - 2) * unit - 2, unit + 4, unit + 4);
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            ++changed;
            if (!cell.contains(x + 0.5, y + 0.5)) ++elsewhere;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(elsewhere, 0);
    // A tile saved bigger shows on every cell that holds it.
    scene->set_tile(1, tile({object("Sphere", 0.5f, 0.5f, 0, 45)}));
    const QImage bigger = render(camera);
    int green_before = 0, green_after = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            green_before += greenish(after.pixel(x, y));
            green_after += greenish(bigger.pixel(x, y));
        }
    EXPECT_GT(green_after, green_before * 2);
}

namespace {

// Where a world point lands in a square picture of kSide pixels.
QPointF pixel_of(const Camera& camera, const QVector3D& p) {
    const auto [near_plane, far_plane] = std::pair{0.1f, 1000.0f};
    const QVector3D ndc = (camera.projection(1.0f, near_plane, far_plane) * camera.view()).map(p);
    return {(ndc.x() + 1) / 2 * kSide, (1 - ndc.y()) / 2 * kSide};
}

SceneRenderer::Options with(bool shadows, bool multisample) {
    SceneRenderer::Options o;
    o.shadows = shadows;
    o.multisample = multisample;
    return o;
}

}  // namespace

// Too far for its mesh, a cell shows its tile as a picture: no triangle of
// its own, the tower standing where its mesh would stand.
TEST_F(ScenePicture, AFarTileIsPicturedWhereItsMeshStands) {
    // A tower 0.4 wide and 1 high in the middle of the middle cell of 3 x 3.
    make_scene(3, 3, tile({object("Tower", 0.5f, 0.5f, 0.5f, 0, 40, 100, 40)}), centre_only);
    // From 30 cells away a cell covers about 9 pixels: between the mesh's
    // 16 and the objects' 4.
    Camera camera;
    camera.fov = kFov;
    camera.look_at({1.5f, 1.5f + 21.2f, 21.2f}, {1.5f, 1.5f, 0.5f});
    const QImage picture = render(camera, {kSide, kSide}, with(false, false));
    EXPECT_EQ(stats.object_blocks, 0);
    EXPECT_EQ(stats.picture_blocks, 1);
    EXPECT_EQ(stats.pictured, 1);
    EXPECT_EQ(stats.triangles, 2);  // the ground alone
    // The tower's pixels lie around where its middle projects, as many as
    // its side (0.4 x 1 seen at 45 degrees) covers.
    const QPointF middle = pixel_of(camera, {1.5f, 1.5f, 0.5f});
    const double unit = kSide / 2.0 / (30.0 * std::tan(qDegreesToRadians(kFov) / 2.0));
    int count = 0;
    double sx = 0, sy = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (!ground(picture.pixel(x, y)) && picture.pixel(x, y) != picture.pixel(0, 0)) {
                ++count;
                sx += x + 0.5;
                sy += y + 0.5;
            }
    const double area = (0.4 * unit) * (0.4 * 0.71 + 1.0 * 0.71) * unit;
    EXPECT_GT(count, area * 0.5);
    EXPECT_LT(count, area * 2.0);
    ASSERT_GT(count, 0);
    EXPECT_NEAR(sx / count, middle.x(), 2.0);
    EXPECT_NEAR(sy / count, middle.y(), 2.5);
}

// The sun is in the south-west: a tower's shadow falls to its north-east,
// near (through the shadow map) and far (through its picture seen from the
// sun) alike; with shadows off the ground there is as bright as anywhere.
TEST_F(ScenePicture, ShadowsFallNorthEastAndCanBeTurnedOff) {
    struct Case {
        const char* what;
        float distance;  // of the eye from the cell's middle, at 45 degrees
    };
    for (const Case c : {Case{"near", 5}, Case{"far", 30}}) {
        // A tower 0.4 wide, 1 high: its shadow runs 1.2 cells north-east.
        make_scene(3, 3, tile({object("Tower", 0.5f, 0.5f, 0.5f, 0, 40, 100, 40)}), centre_only);
        Camera camera;
        camera.fov = kFov;
        const float d = c.distance / std::sqrt(2.0f);
        camera.look_at({1.5f, 1.5f + d, d}, {1.5f, 1.5f, 0});
        // Ground 0.7 of a cell north-east of the tower's middle, and as far
        // south-west.
        const QPointF shaded = pixel_of(camera, {2.0f, 1.0f, 0});
        const QPointF sunny = pixel_of(camera, {1.0f, 2.0f, 0});
        for (const bool shadows : {true, false}) {
            const QImage picture = render(camera, {kSide, kSide}, with(shadows, false));
            EXPECT_EQ(stats.object_blocks + stats.picture_blocks, 1) << c.what;
            EXPECT_EQ(stats.picture_blocks, c.distance > 10 ? 1 : 0) << c.what;
            const QRgb in = picture.pixel(shaded.toPoint()), out = picture.pixel(sunny.toPoint());
            ASSERT_TRUE(ground(in) && ground(out)) << c.what;
            if (shadows)
                EXPECT_LT(qRed(in), qRed(out) * 0.8) << c.what;
            else
                EXPECT_EQ(in, out) << c.what;
        }
    }
}

// With smooth edges the edge of a box's top blends into the ground; without,
// every pixel is one or the other.
TEST_F(ScenePicture, SmoothEdgesBlendWhatTheEdgesCross) {
    if (s_renderer->renderer().samples() < 2) GTEST_SKIP() << "no multisampling here";
    make_scene(3, 3, tile({object("Block", 0.5f, 0.5f, 0, 0, 60, 20, 60)}), centre_only);
    // Turned a little, so that the edges run across the pixels.
    Camera camera = above(1.5f, 1.5f, 4);
    camera.orbit(20, 0);
    for (const bool smooth : {true, false}) {
        const QImage picture = render(camera, {kSide, kSide}, with(false, smooth));
        EXPECT_EQ(stats.samples >= 2, smooth);
        std::set<QRgb> colours;
        for (int x = 0; x < kSide; ++x) colours.insert(picture.pixel(x, kSide / 2));
        // The ground's one colour and the top's one, and with smooth edges
        // blends of them where the edges cross the row.
        if (smooth)
            EXPECT_GT(colours.size(), 2u);
        else
            EXPECT_EQ(colours.size(), 2u);
    }
}
