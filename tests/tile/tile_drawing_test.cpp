#include "tile/tile_drawing.h"
#include "tile/tile_draw_helpers.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace tile_test;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

TileObject make(const char* name, float x, float y, float z, float s = 0, float sx = 0, float sy = 0, float sz = 0) {
    TileObject o;
    o.name = name;
    o.x_pos = x;
    o.y_pos = y;
    o.z_pos = z;
    o.s = s;
    o.sx = sx;
    o.sy = sy;
    o.sz = sz;
    return o;
}

TileDefinition definition(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[std::size_t(def.object_count++)] = o;
    return def;
}

// The tile editor's picture surface: grey background, black foreground.
DrawingSurface editor_surface(int width = 400, int height = 400) {
    DrawingSurface s(QSize(width, height), tile_colors::background);
    s.set_fore_color(kBlack);
    return s;
}

TileView view_of(float span, bool top = true) {
    TileView v;
    v.span = span;
    v.top_view = top;
    return v;
}

}  // namespace

TEST(ObjectKind, FirstKeywordInFixedOrderCaseSensitive) {
    struct Case {
        const char* name;
        TileObjectKind kind;
    };
    const Case cases[] = {
        {"Sphere", TileObjectKind::sphere},   {"Light", TileObjectKind::light},
        {"Thermal", TileObjectKind::thermal}, {"Smoke", TileObjectKind::smoke},
        {"Array", TileObjectKind::array},     {"Road", TileObjectKind::road},
        {"Patch", TileObjectKind::patch},     {"House", TileObjectKind::other},
        {"", TileObjectKind::other},          {"sphere", TileObjectKind::other},
        {"LIGHT", TileObjectKind::other},     {"Light2", TileObjectKind::light},
        {"MyLight", TileObjectKind::light},   {"SmokeLight", TileObjectKind::light},
        {"RoadArray", TileObjectKind::array}, {"RoadSphere", TileObjectKind::sphere},
        {"PatchSmoke", TileObjectKind::smoke}, {"Sphe_re", TileObjectKind::other},
    };
    for (const Case& c : cases) EXPECT_EQ(object_kind(c.name), c.kind) << c.name;
}

TEST(RedrawTileView, EmptyDefinitionAtStartViewShowsSquareInMiddleHalf) {
    DrawingSurface s = editor_surface(200, 200);
    s.set_fore_color(QColor(0, 0, 255));  // makes the dots countable
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    const QImage& img = s.kept_image();

    EXPECT_EQ(img.pixelColor(10, 10), tile_colors::background);
    EXPECT_EQ(img.pixelColor(45, 100), tile_colors::background);
    EXPECT_EQ(img.pixelColor(155, 100), tile_colors::background);
    EXPECT_EQ(img.pixelColor(52, 52), kWhite);
    EXPECT_EQ(img.pixelColor(148, 147), kWhite);
    // Frame on all four sides, between the dots.
    EXPECT_EQ(color_at(img, pixel_of(s, 0, 0.525)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 1, 0.525)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 0)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 1)), tile_colors::frame);

    // Dots on x = 0 and y = 0, none on x = 1 or y = 1: 20 x 20 dots.
    EXPECT_EQ(count_color(img, QColor(0, 0, 255)), 400);
    EXPECT_EQ(color_at(img, pixel_of(s, 0, 0.5)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 0)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 0.5)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 1, 0.5)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 1)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 0.525)), kWhite);
}

TEST(RedrawTileView, SpanOneFillsTheSurfaceWithTheSquare) {
    DrawingSurface s = editor_surface(200, 160);
    redraw_tile_view(s, TileDefinition{}, view_of(1.0f), -1);
    EXPECT_EQ(count_color(s.kept_image(), tile_colors::background), 0);
    EXPECT_EQ(s.kept_image().pixelColor(199, 2), kWhite);
}

TEST(RedrawTileView, ClearsThePreviousPicture) {
    DrawingSurface s = editor_surface(200, 200);
    redraw_tile_view(s, definition({make("Light", 0.8f, 0.8f, 0)}), TileView{}, -1);
    const QPoint tip = pixel_of(s, 0.81, 0.81);
    ASSERT_TRUE(color_near(s.kept_image(), tip, kBlack));
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    EXPECT_FALSE(color_near(s.kept_image(), tip, kBlack));
}

TEST(RedrawTileView, DotsTakeTheColourLeftByThePreviousRedraw) {
    DrawingSurface s = editor_surface(200, 200);
    redraw_tile_view(s, definition({make("Light", 0.8f, 0.8f, 0)}), TileView{}, 0);
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    EXPECT_EQ(color_at(s.kept_image(), pixel_of(s, 0.5, 0.5)), kRed);
    EXPECT_EQ(s.draw_width(), 1);
}

TEST(RedrawTileView, EveryKindDrawsInBothViews) {
    // Each object lies at Y = 0.3 and Z = 0.7, so the two views put its glyph
    // in different places; `top` and `front` are points on the glyph.
    struct Case {
        TileObject object;
        QPointF top, front;
        QColor color;
    };
    const QColor grey = tile_colors::road;
    const Case cases[] = {
        {make("Sphere", 0.5f, 0.3f, 0.7f, 10), {0.5, 0.4}, {0.5, 0.8}, kBlack},
        {make("Light", 0.5f, 0.3f, 0.7f), {0.51, 0.31}, {0.51, 0.69}, kBlack},
        {make("Thermal", 0.5f, 0.3f, 0.7f), {0.5, 0.29}, {0.5, 0.69}, kBlack},
        {make("Smoke", 0.5f, 0.3f, 0.7f), {0.49, 0.3}, {0.49, 0.7}, kBlack},
        // Half side Sz / 2048 = 0.1 on the ground, half height Sy / 2048 = 0.2.
        {make("Array", 0.5f, 0.3f, 0.7f, 0, 0, 409.6f, 204.8f), {0.5, 0.2}, {0.5, 0.5}, kBlack},
        // Half sizes Sx / 200 = 0.1 along X, Sz / 200 = 0.05 along Y, Sy / 200 = 0.15 high.
        {make("Hut", 0.5f, 0.3f, 0.7f, 0, 20, 30, 10), {0.55, 0.25}, {0.55, 0.55}, kBlack},
        // Heading 0, length 0.5, height Sz / 200 = 0.45 in the front view.
        {make("Road", 0.2f, 0.3f, 0.5f, 1, 0, 0, 90), {0.45, 0.3}, {0.45, 0.45}, grey},
        {make("Patch", 0.2f, 0.3f, 0.5f, 1, 0, 0, 90), {0.45, 0.3}, {0.45, 0.45}, grey},
    };
    for (const Case& c : cases) {
        for (const bool top : {true, false}) {
            DrawingSurface s = editor_surface();
            redraw_tile_view(s, definition({c.object}), view_of(1.0f, top), -1);
            const QPointF on = top ? c.top : c.front;
            const QPointF off = top ? c.front : c.top;
            EXPECT_TRUE(color_near(s.kept_image(), pixel_of(s, on.x(), on.y()), c.color))
                << c.object.name.constData() << (top ? " top" : " front");
            EXPECT_FALSE(color_near(s.kept_image(), pixel_of(s, off.x(), off.y()), c.color))
                << c.object.name.constData() << (top ? " top" : " front") << " drawn in the other view's place";
        }
    }
}

TEST(RedrawTileView, SelectedObjectIsRedAndItsRoadPink) {
    const TileDefinition def = definition({
        make("Light", 0.25f, 0.75f, 0),
        make("Road", 0.1f, 0.2f, 0.8f, 1),
        make("Light", 0.75f, 0.75f, 0),
    });
    struct Case {
        int selected;
        QColor first, road, last;
    };
    const Case cases[] = {
        {-1, kBlack, tile_colors::road, kBlack},
        {0, kRed, tile_colors::road, kBlack},
        {1, kBlack, tile_colors::road_selected, kBlack},
        {2, kBlack, tile_colors::road, kRed},
    };
    for (const Case& c : cases) {
        DrawingSurface s = editor_surface();
        redraw_tile_view(s, def, view_of(1.0f), c.selected);
        const QImage& img = s.kept_image();
        EXPECT_TRUE(color_near(img, pixel_of(s, 0.26, 0.76), c.first)) << c.selected;
        EXPECT_TRUE(color_near(img, pixel_of(s, 0.5, 0.2), c.road)) << c.selected;
        EXPECT_TRUE(color_near(img, pixel_of(s, 0.76, 0.76), c.last)) << c.selected;
    }
}

TEST(RedrawTileView, NamesArePrintedWhereTheGlyphLeavesThePen) {
    // The name starts at the glyph's pen end and runs right and down from
    // it; the glyphs are small enough to stay clear of the text's box.
    struct Case {
        TileObject object;
        QPointF name_at;
    };
    const Case cases[] = {
        {make("Sphere", 0.5f, 0.5f, 0, 1), {0.5, 0.5}},
        {make("Light", 0.5f, 0.5f, 0), {0.52, 0.48}},
        {make("Thermal", 0.5f, 0.5f, 0), {0.5, 0.52}},
        {make("Road", 0.2f, 0.5f, 0.4f, 1), {0.6, 0.5}},
    };
    for (const Case& c : cases) {
        DrawingSurface s = editor_surface();
        redraw_tile_view(s, definition({c.object}), view_of(1.0f), 0);
        const QPoint at = pixel_of(s, c.name_at.x(), c.name_at.y());
        EXPECT_GT(count_color(s.kept_image().copy(QRect(at + QPoint(6, 3), QSize(24, 8))), kRed), 10)
            << c.object.name.constData();
        EXPECT_EQ(count_color(s.kept_image().copy(QRect(at + QPoint(-40, 3), QSize(24, 8))), kRed), 0)
            << c.object.name.constData();
    }
}
