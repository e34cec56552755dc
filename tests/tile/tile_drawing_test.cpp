#include "tile/tile_drawing.h"
#include "tile/tile_draw_helpers.h"

#include <gtest/gtest.h>
#include <QDir>

#include <cmath>
#include <limits>
#include <numbers>

using namespace tile_test;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// The tile editor's picture surface: grey background, black foreground.
DrawingSurface editor_surface(int width = 400, int height = 400) {
    DrawingSurface s(QSize(width, height), tile_colors::background);
    s.set_fore_color(kBlack);
    return s;
}

// `objects` and, drawn last, a light far outside the picture, unselected:
// the dots stay black while an object of `objects` is selected.
TileDefinition with_black_dots(std::initializer_list<TileObject> objects) {
    TileDefinition def = definition(objects);
    def.rows[std::size_t(def.object_count++)] = make("Light", 9, 9, 9);
    return def;
}

// The other fields keep their defaults, which centre the view on the tile square, so a span of 1
// fits the square exactly.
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
        {"Sphere", TileObjectKind::sphere},    {"Light", TileObjectKind::light},
        {"Thermal", TileObjectKind::thermal},  {"Smoke", TileObjectKind::smoke},
        {"Array", TileObjectKind::array},      {"Road", TileObjectKind::road},
        {"Patch", TileObjectKind::patch},      {"House", TileObjectKind::other},
        {"", TileObjectKind::other},           {"sphere", TileObjectKind::other},
        {"LIGHT", TileObjectKind::other},      {"Light2", TileObjectKind::light},
        {"MyLight", TileObjectKind::light},    {"SmokeLight", TileObjectKind::light},
        {"RoadArray", TileObjectKind::array},  {"RoadSphere", TileObjectKind::sphere},
        {"PatchSmoke", TileObjectKind::smoke}, {"Sphe_re", TileObjectKind::other},
    };
    for (const Case& c : cases) EXPECT_EQ(object_kind(c.name), c.kind) << c.name;
}

TEST(RedrawTileView, EmptyDefinitionAtStartViewShowsSquareInMiddleHalf) {
    DrawingSurface s = editor_surface(200, 200);
    s.set_fore_color(QColor(0, 0, 255));  // makes the dots countable
    // Index -1 selects nothing.
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    const QImage& img = s.kept_image();

    // The start view spans 2 units over 200 pixels, so one unit is 100 pixels and the square
    // covers pixels 50 to 150. Pixels 45 and 155 lie just outside it, 52 and 148 just inside.
    EXPECT_EQ(img.pixelColor(10, 10), tile_colors::background);
    EXPECT_EQ(img.pixelColor(45, 100), tile_colors::background);
    EXPECT_EQ(img.pixelColor(155, 100), tile_colors::background);
    EXPECT_EQ(img.pixelColor(52, 52), kWhite);
    EXPECT_EQ(img.pixelColor(148, 147), kWhite);
    // Frame on all four sides, between the dots.
    EXPECT_EQ(color_at(img, pixel_of(s, 0, 0.525)), tile_colors::frame);
    // Dots are 0.05 apart, so 0.525 falls halfway between two of them and only the frame can be
    // there.
    EXPECT_EQ(color_at(img, pixel_of(s, 1, 0.525)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 0)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 1)), tile_colors::frame);

    // Dots on x = 0 and y = 0, none on x = 1 or y = 1: 20 x 20 dots.
    EXPECT_EQ(count_color(img, QColor(0, 0, 255)), 400);
    // Dots stand at 0, 0.05 and so on up to 0.95. On the left and bottom sides they lie on top of
    // the frame, so they have to be drawn after it; on the other two sides the frame stays
    // unbroken.
    EXPECT_EQ(color_at(img, pixel_of(s, 0, 0.5)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 0)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 0.5)), QColor(0, 0, 255));
    EXPECT_EQ(color_at(img, pixel_of(s, 1, 0.5)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.5, 1)), tile_colors::frame);
    EXPECT_EQ(color_at(img, pixel_of(s, 0.525, 0.525)), kWhite);
    // y grows upward: the corner dot (0, 0) is at the square's lower left.
    EXPECT_EQ(img.pixelColor(50, 150), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(50, 50), tile_colors::frame);
}

TEST(RedrawTileView, SpanOneFillsTheSurfaceWithTheSquare) {
    // Width and height differ on purpose: the square is stretched to fill both, so no background
    // may be left on either axis.
    DrawingSurface s = editor_surface(200, 160);
    redraw_tile_view(s, TileDefinition{}, view_of(1.0f), -1);
    EXPECT_EQ(count_color(s.kept_image(), tile_colors::background), 0);
    // x = 1 maps to pixel 200, one past the last column, so column 199 still has the white of the
    // square and not the frame.
    EXPECT_EQ(s.kept_image().pixelColor(199, 2), kWhite);
}

TEST(RedrawTileView, ClearsThePreviousPicture) {
    // A glyph in the margin outside the tile square is gone after the next
    // redraw.
    DrawingSurface s = editor_surface();
    // At 200 pixels per unit, 1.2 maps to column 340, well past the square's right side at 300.
    // Drawing the white square again would not cover this glyph; only clearing the whole surface
    // removes it.
    redraw_tile_view(s, definition({make("Light", 1.2f, 1.2f, 0)}), TileView{}, -1);
    const QRect around(pixel_of(s, 1.2, 1.2) - QPoint(5, 5), QSize(11, 11));
    ASSERT_GT(count_color(s.kept_image().copy(around), kBlack), 0);
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    // All 11 x 11 = 121 pixels must be background again.
    EXPECT_EQ(count_color(s.kept_image().copy(around), tile_colors::background), 121);
}

// The dots take the colour of the last object drawn, however the
// selection was made and whatever the drawing before showed; without
// objects, the colour the drawing before left.
TEST(RedrawTileView, DotsTakeTheColourOfTheLastObjectDrawn) {
    const TileDefinition def = definition({make("Light", 0.8f, 0.8f, 0), make("Smoke", 0.2f, 0.8f, 0)});
    struct Case {
        std::vector<int> selected;
        QColor dots;
    };
    const Case cases[] = {
        {{}, kBlack},
        {{0}, kBlack},
        {{1}, kRed},
        {{0, 1}, kRed},
    };
    for (const Case& c : cases) {
        for (const QColor before : {kBlack, kRed}) {
            DrawingSurface s = editor_surface(200, 200);
            s.set_fore_color(before);
            redraw_tile_view(s, def, TileView{}, c.selected);
            EXPECT_EQ(color_at(s.kept_image(), pixel_of(s, 0.5, 0.5)), c.dots)
                << c.selected.size() << " selected, " << before.name().toStdString() << " before";
        }
    }
    DrawingSurface s = editor_surface(200, 200);
    redraw_tile_view(s, def, TileView{}, 1);
    redraw_tile_view(s, TileDefinition{}, TileView{}, -1);
    EXPECT_EQ(color_at(s.kept_image(), pixel_of(s, 0.5, 0.5)), kRed);
    EXPECT_EQ(s.draw_width(), 1);
}

TEST(RedrawTileView, EveryKindDrawsInBothViews) {
    // Each object lies at Y = 0.3 and Z = 0.7, so the two views put its glyph
    // in different places; `top` and `front` are points on the glyph. The
    // object is selected, so its glyph stands out from the black dots.
    struct Case {
        TileObject object;
        QPointF top, front;
        QColor color;
    };
    const QColor kPink = tile_colors::road_selected;
    const Case cases[] = {
        {make("Sphere", 0.5f, 0.3f, 0.7f, 10), {0.5, 0.4}, {0.5, 0.8}, kRed},
        {make("Light", 0.5f, 0.3f, 0.7f), {0.51, 0.31}, {0.51, 0.69}, kRed},
        {make("Thermal", 0.5f, 0.3f, 0.7f), {0.5, 0.29}, {0.5, 0.69}, kRed},
        {make("Smoke", 0.5f, 0.3f, 0.7f), {0.49, 0.3}, {0.49, 0.7}, kRed},
        // Half side Sz / 2048 = 0.1 on the ground, half height Sy / 2048 = 0.2.
        {make("Array", 0.5f, 0.3f, 0.7f, 0, 0, 409.6f, 204.8f), {0.5, 0.2}, {0.5, 0.5}, kRed},
        // Half sizes Sx / 200 = 0.1 along X, Sz / 200 = 0.05 along Y, Sy / 200 = 0.15 high.
        {make("Hut", 0.5f, 0.3f, 0.7f, 0, 20, 30, 10), {0.55, 0.25}, {0.55, 0.55}, kRed},
        // Heading 0, length 0.5, height Sz / 200 = 0.45 in the front view.
        {make("Road", 0.2f, 0.3f, 0.5f, 1, 0, 0, 90), {0.45, 0.3}, {0.45, 0.45}, kPink},
        {make("Patch", 0.2f, 0.3f, 0.5f, 1, 0, 0, 90), {0.45, 0.3}, {0.45, 0.45}, kPink},
    };
    for (const Case& c : cases) {
        for (const bool top : {true, false}) {
            DrawingSurface s = editor_surface();
            redraw_tile_view(s, with_black_dots({c.object}), view_of(1.0f, top), 0);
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
    // Selecting the first Light must leave the last one black, so the highlight may not carry over
    // to objects drawn later. A selected Road turns pink while both Lights stay black.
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
        // The probe is 0.01 off the Light's centre in x and y, on a diagonal stroke of the glyph.
        // That is 4 pixels from the dot at the centre, so the black dot cannot pass for a black
        // glyph.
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
        // A road turning a full circle ends, and names itself, at its start.
        {make("Road", 0.3f, 0.5f, 0.4f, 1, 0, 6.283185f), {0.3, 0.5}},
    };
    for (const Case& c : cases) {
        DrawingSurface s = editor_surface();
        redraw_tile_view(s, with_black_dots({c.object}), view_of(1.0f), 0);
        const QPoint at = pixel_of(s, c.name_at.x(), c.name_at.y());
        EXPECT_GT(count_reddish(s.kept_image(), QRect(at + QPoint(6, 3), QSize(24, 8))), 10)
            << c.object.name.constData();
        EXPECT_EQ(count_reddish(s.kept_image(), QRect(at + QPoint(-40, 3), QSize(24, 8))), 0)
            << c.object.name.constData();
    }
}

TEST(RoadChain, TenSegmentsFromTheStartTurningBySyOverTen) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char* what;
        TileObject road;
        QPointF end;
    };
    // The end is the start plus ten steps of length / 10, each in its own heading. For the half
    // turn a step is 0.01 and cot(pi / 20) is about 6.314, so the end lies near (0.21, 0.363). For
    // the full circle the ten headings are spread evenly and cancel out, which brings the end back
    // to the start.
    const Case cases[] = {
        {"straight along +X", make("Road", 0.2f, 0.3f, 0.5f, 1, 0, 0), {0.7, 0.3}},
        {"straight up", make("Road", 0.2f, 0.3f, 0.5f, 1, float(pi / 2), 0), {0.2, 0.8}},
        {"straight down-left", make("Road", 0.5f, 0.5f, 0.4f, 1, float(pi), 0), {0.1, 0.5}},
        {"full circle closes", make("Road", 0.3f, 0.3f, 0.6f, 1, 0, float(2 * pi)), {0.3, 0.3}},
        {"zero length", make("Road", 0.4f, 0.6f, 0, 1, 1, 1), {0.4, 0.6}},
        // Headings 0, pi/10, ..., 9 pi/10 sum to (1, cot(pi/20)) segment lengths.
        {"half turn", make("Road", 0.2f, 0.3f, 0.1f, 1, 0, float(pi)), {0.21, 0.3 + 0.01 / std::tan(pi / 20)}},
    };
    for (const Case& c : cases) {
        // Both settings have to reach the same end within 1e-5.
        for (const bool single_steps : {false, true}) {
            // Ten segments need eleven points, so index 0 is the start and index 10 the end.
            const tile_glyphs::Chain chain = tile_glyphs::road_chain(c.road, single_steps);
            EXPECT_NEAR(chain[0].x(), c.road.x_pos, 1e-7) << c.what;
            EXPECT_NEAR(chain[0].y(), c.road.y_pos, 1e-7) << c.what;
            EXPECT_NEAR(chain[10].x(), c.end.x(), 1e-5) << c.what << " single " << single_steps;
            EXPECT_NEAR(chain[10].y(), c.end.y(), 1e-5) << c.what << " single " << single_steps;
            // Equal steps: every segment is a tenth of the length.
            for (std::size_t k = 0; k < 10; ++k) {
                const QPointF d = chain[k + 1] - chain[k];
                EXPECT_NEAR(std::hypot(d.x(), d.y()), c.road.z_pos * 0.1, 1e-6) << c.what << " segment " << k;
            }
        }
    }
}

TEST(RoadPenWidth, ScaledBySizeSpanAndSurfaceHeightWithinOnePixelAndTheSurface) {
    struct Case {
        float s, span;
        int width, height, expected;
    };
    const Case cases[] = {
        {100, 2, 400, 353, 17},     // 17.236
        {20, 2, 400, 256, 2},       // exactly 2.5: to even
        {28, 2, 400, 256, 4},       // exactly 3.5: to even
        {0, 2, 400, 353, 1},        // nothing to draw: 1 pixel
        {-50, 2, 400, 353, 1},      // negative: 1 pixel
        {1, 100, 400, 353, 1},      // far zoomed out: below 1 pixel
        {1000, 2, 150, 353, 150},   // wider than the surface
        {1e30f, 2, 300, 200, 300},  // beyond the 16-bit range
        {-1e30f, 2, 300, 200, 1},  {std::numeric_limits<float>::quiet_NaN(), 2, 300, 200, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(road_pen_width(c.s, c.span, c.width, c.height), c.expected) << c.s << " " << c.span;
}

TEST(RedrawTileView, RoadIsDrawnAsWideAsItsScaledPen) {
    // A road heading up through the middle: its grey band is as wide as
    // S / (1024 x span) x height pixels.
    struct Case {
        float s;
        int height, expected;
    };
    const Case cases[] = {{100, 353, 17}, {20, 256, 2}, {0, 300, 1}};
    for (const Case& c : cases) {
        DrawingSurface s = editor_surface(300, c.height);
        redraw_tile_view(s, definition({make("Road", 0.5f, 0.1f, 0.8f, c.s, 1.5707964f)}), TileView{}, -1);
        // The height 0.47 lies between the dot rows at 0.45 and 0.5, so no dot can break the run.
        // The road is vertical, so the run along the row is its thickness.
        const QPoint mid = pixel_of(s, 0.5, 0.47);
        EXPECT_EQ(run_through(s.kept_image(), mid, tile_colors::road, true), c.expected) << c.s;
        // The wide pen must not outlast the road, or whatever is drawn next on this surface would
        // come out just as thick.
        EXPECT_EQ(s.draw_width(), 1);
    }
}

TEST(RedrawTileView, FrontViewRoadLiesAtItsHeightAndRunsToItsLastX) {
    // Heading 60 degrees, length 0.6: in the front view it runs along x from
    // 0.2 to 0.5 at height Sz x 0.005 = 0.4, whatever Y.
    DrawingSurface s = editor_surface();
    redraw_tile_view(s, definition({make("Road", 0.2f, 0.9f, 0.6f, 1, 1.0471976f, 0, 80)}), view_of(1.0f, false), 0);
    const QImage& img = s.kept_image();
    const QColor pink = tile_colors::road_selected;
    EXPECT_TRUE(color_near(img, pixel_of(s, 0.21, 0.4), pink));
    EXPECT_TRUE(color_near(img, pixel_of(s, 0.49, 0.4), pink));
    EXPECT_FALSE(color_near(img, pixel_of(s, 0.53, 0.4), pink, 2));
    EXPECT_FALSE(color_near(img, pixel_of(s, 0.3, 0.9), pink, 2));
}

TEST(RedrawTileView, NegativeSphereRadiusDrawsItsMagnitude) {
    DrawingSurface s = editor_surface();
    redraw_tile_view(s, definition({make("Sphere", 0.52f, 0.52f, 0, -10)}), view_of(1.0f), 0);
    // The radius is |-10| / 100 = 0.1, so the outline crosses the row of the centre at 0.62 and
    // 0.42.
    EXPECT_TRUE(color_near(s.kept_image(), pixel_of(s, 0.62, 0.52), kRed));
    EXPECT_TRUE(color_near(s.kept_image(), pixel_of(s, 0.42, 0.52), kRed));
}

TEST(RedrawTileView, ViewWithoutExtentLeavesTheSurfaceAlone) {
    for (const float span :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        DrawingSurface s = editor_surface(100, 100);
        s.target().fill(QColor(10, 20, 30));  // not the background: a clearing shows
        s.changed();
        const QImage before = s.kept_image();
        redraw_tile_view(s, definition({make("Light", 0.5f, 0.5f, 0)}), view_of(span), 0);
        EXPECT_EQ(s.kept_image(), before) << span;
    }
}

TEST(RedrawTileView, HugeNumbersAreSkippedAndTheRestIsDrawn) {
    const float huge = 3e38f;
    // The Thermal has 0.52 for X, Y and Z, so its glyph is at the same place in both views and one
    // probe serves for the two.
    const TileDefinition def = definition({
        make("Road", 0.5f, 0.5f, huge, huge, 0, 0, huge),
        make("Sphere", huge, 0.5f, 0, huge),
        make("Array", 0.5f, 0.5f, 0, 0, 0, huge, huge),
        make("Light", -huge, huge, -huge),
        make("Hut", 0.5f, 0.5f, 0.5f, 0, huge, huge, huge),
        make("Thermal", 0.52f, 0.52f, 0.52f),
    });
    for (const bool top : {true, false}) {
        DrawingSurface s = editor_surface(200, 200);
        // Index 5 selects the Thermal, the last object. Red at its place therefore proves that the
        // loop got past the five objects before it.
        redraw_tile_view(s, def, view_of(1.0f, top), 5);
        EXPECT_TRUE(color_near(s.kept_image(), pixel_of(s, 0.52, 0.53), kRed)) << top;
        EXPECT_EQ(s.draw_width(), 1);
    }
}

TEST(TileCaption, FolderSeparatorAndFileName) {
    struct Case {
        QString folder, file, expected;
    };
    // One slash always goes between folder and file, even when the folder already ends in one or
    // the file name is empty. The expected text passes through toNativeSeparators, so the cases
    // also hold where the separator is a backslash.
    const Case cases[] = {
        {"/home/pilot/scenery", "p001.def", "/home/pilot/scenery/p001.def"},
        {"/home/pilot/scenery", "", "/home/pilot/scenery/"},
        {"/", "p002.def", "//p002.def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tile_caption(c.folder, c.file), "Contents of " + QDir::toNativeSeparators(c.expected));
}
