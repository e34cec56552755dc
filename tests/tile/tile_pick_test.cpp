// The tile editor's picking: an object is found anywhere the picture draws
// it (its shape, filled or not, and its name), nearest first.
#include "tile/tile_pick.h"

#include "tile/tile_draw_helpers.h"
#include "tile/tile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tile_test;

namespace {

const QSize kPicture(400, 400);

// The unit square filling the picture.
TileView unit_view(bool top = true) {
    TileView v;
    v.span = 1;
    v.top_view = top;
    return v;
}

std::vector<int> at_tile(const TileDefinition& def, const TileView& view, double x, double y) {
    return objects_at(def, view, kPicture, tile_to_pixel(view, kPicture, x, y));
}

// One object of each kind, each at (0.5, 0.4, 0.6), drawn in both views.
struct Kind {
    TileObject object;
    DrawnObject::Form form;
};
const Kind kKinds[] = {
    {make("Sphere", 0.5f, 0.4f, 0.6f, 15), DrawnObject::Form::disc},
    {make("Light", 0.5f, 0.4f, 0.6f), DrawnObject::Form::mark},
    {make("Thermal", 0.5f, 0.4f, 0.6f), DrawnObject::Form::mark},
    {make("Smoke", 0.5f, 0.4f, 0.6f), DrawnObject::Form::mark},
    {make("HutArray", 0.5f, 0.4f, 0.6f, 0, 0, 300, 200), DrawnObject::Form::box},
    {make("Hut", 0.5f, 0.4f, 0.6f, 0, 20, 30, 10), DrawnObject::Form::box},
    {make("Road", 0.3f, 0.4f, 0.4f, 20, 0.3f, 0.8f, 60), DrawnObject::Form::ribbon},
    {make("Patch", 0.3f, 0.4f, 0.4f, 40, 0, 0, 60), DrawnObject::Form::ribbon},
};

}  // namespace

// Whatever the picture draws of the selected object (its glyph in red or,
// for roads, pink, and its name in red) picks it.
TEST(TilePick, EveryPixelTheDrawingPutsDownPicksItsObject) {
    for (const Kind& k : kKinds) {
        for (const bool top : {true, false}) {
            SCOPED_TRACE(k.object.name.constData() + std::string(top ? " top" : " front"));
            // A light far outside the picture drawn last keeps the dots black.
            const TileDefinition def = definition({k.object, make("Light", 9, 9, 9)});
            const TileView view = unit_view(top);
            DrawingSurface surface(kPicture, tile_colors::background);
            redraw_tile_view(surface, def, view, 0);
            const QImage& picture = surface.kept_image();
            const auto d = drawn_object(k.object, view, kPicture);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->form, k.form);
            int drawn = 0, missed = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (c != tile_colors::selected && c != tile_colors::road_selected) continue;
                    ++drawn;
                    if (objects_at(def, view, kPicture, QPointF(x + 0.5, y + 0.5)) != std::vector<int>{1}) ++missed;
                }
            EXPECT_GT(drawn, 20);
            EXPECT_EQ(missed, 0) << "of " << drawn << " pixels drawn";
        }
    }
}

// Inside a disc or a box counts as on it; a few pixels off its edge still
// picks, farther does not; a mark and a ribbon are picked near their lines.
TEST(TilePick, AShapeIsPickedInsideAndAFewPixelsAroundNoFarther) {
    struct Case {
        const char* what;
        TileObject object;
        QPointF inside, near_edge, beyond;  // tile units, Y up
    };
    const double px = 1.0 / kPicture.width();  // a pixel in tile units
    const Case cases[] = {
        // Radius 0.15: a point well inside the circle, one 2 pixels outside
        // it, one 5 pixels outside.
        {"disc", make("Sphere", 0.5f, 0.5f, 0, 15), {0.55, 0.45}, {0.65 + 2 * px, 0.5}, {0.65 + 5 * px, 0.5}},
        // Half sizes 0.1 across, 0.05 up.
        {"box", make("Hut", 0.5f, 0.5f, 0, 20, 20, 0, 10), {0.45, 0.48}, {0.5, 0.45 - 2 * px}, {0.5, 0.45 - 5 * px}},
        // The mark's square of 0.02 each way.
        {"mark", make("Smoke", 0.5f, 0.5f, 0), {0.51, 0.49}, {0.5, 0.48 - 2 * px}, {0.5, 0.48 - 5 * px}},
        // Heading east from (0.2, 0.5), 0.6 long, S = 20: a ribbon 8
        // pixels wide; its name starts at the end, so probe its side.
        {"ribbon",
         make("Road", 0.2f, 0.5f, 0.6f, 20, 0, 0, 0),
         {0.4, 0.5 + 3 * px},
         {0.4, 0.5 - 6 * px},
         {0.4, 0.5 - 9 * px}},
    };
    for (const Case& c : cases) {
        const TileDefinition def = definition({c.object});
        const TileView view = unit_view();
        EXPECT_EQ(at_tile(def, view, c.inside.x(), c.inside.y()), std::vector<int>{1}) << c.what;
        EXPECT_EQ(at_tile(def, view, c.near_edge.x(), c.near_edge.y()), std::vector<int>{1}) << c.what;
        EXPECT_TRUE(at_tile(def, view, c.beyond.x(), c.beyond.y()).empty()) << c.what;
    }
}

TEST(TilePick, TheNameIsPartOfTheObject) {
    // A light's name starts at its mark's lower right corner.
    const TileDefinition def = definition({make("YardLight", 0.5f, 0.5f, 0)});
    const auto d = drawn_object(def.row(1), unit_view(), kPicture);
    ASSERT_TRUE(d);
    ASSERT_FALSE(d->label.isEmpty());
    EXPECT_NEAR(d->label.left(), 0.52 * kPicture.width(), 1.0);
    EXPECT_NEAR(d->label.top(), (1 - 0.48) * kPicture.height(), 1.0);
    EXPECT_GT(d->label.width(), 20);
    const QPointF on_name = d->label.center() + QPointF(d->label.width() / 4, 0);
    EXPECT_EQ(objects_at(def, unit_view(), kPicture, on_name), std::vector<int>{1});
    EXPECT_TRUE(objects_at(def, unit_view(), kPicture, d->label.topRight() + QPointF(10, 0)).empty());
}

TEST(TilePick, OfSeveralUnderThePointerTheNearestComesFirst) {
    struct Case {
        const char* what;
        TileDefinition def;
        QPointF at;
        std::vector<int> rows;
    };
    const Case cases[] = {
        // A house inside its garden: inside the house its edge is nearer.
        {"box in a box",
         definition({make("Garden", 0.5f, 0.5f, 0, 0, 80, 0, 80), make("House", 0.5f, 0.5f, 0, 0, 20, 20, 20)}),
         {0.52, 0.5},
         {2, 1}},
        // Near the garden's edge the garden is nearer.
        {"the big one's edge",
         definition({make("Garden", 0.5f, 0.5f, 0, 0, 80, 0, 80), make("House", 0.5f, 0.5f, 0, 0, 20, 20, 20)}),
         {0.85, 0.5},
         {1}},
        // A light in the middle of a tree's circle: the light's point (just
        // above and left of it, clear of the tree's name, which starts there).
        {"mark in a disc",
         definition({make("Light", 0.5f, 0.5f, 0), make("Sphere", 0.5f, 0.5f, 0, 20)}),
         {0.49, 0.51},
         {1, 2}},
        // Two marks at the same place: the one drawn later, on top.
        {"same place", definition({make("Light", 0.5f, 0.5f, 0), make("Light2", 0.5f, 0.5f, 0)}), {0.5, 0.5}, {2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(at_tile(c.def, unit_view(), c.at.x(), c.at.y()), c.rows) << c.what;
}

TEST(TilePick, ARubberBandTakesTheObjectsWhollyInsideIt) {
    const TileDefinition def = definition(
        {make("Light", 0.2f, 0.2f, 0), make("Sphere", 0.3f, 0.3f, 0, 5), make("Hut", 0.7f, 0.7f, 0, 0, 20, 20, 20)});
    const TileView view = unit_view();
    auto band = [&](double x1, double y1, double x2, double y2) {
        return objects_inside(def, view, kPicture,
                              QRectF(tile_to_pixel(view, kPicture, x1, y1), tile_to_pixel(view, kPicture, x2, y2)));
    };
    EXPECT_EQ(band(0.1, 0.1, 0.4, 0.4), (std::vector<int>{1, 2}));
    EXPECT_EQ(band(0.4, 0.4, 0.1, 0.1), (std::vector<int>{1, 2}));  // dragged either way
    EXPECT_EQ(band(0.1, 0.1, 0.32, 0.32), (std::vector<int>{1}));   // the circle only partly
    EXPECT_EQ(band(0.0, 0.0, 1.0, 1.0), (std::vector<int>{1, 2, 3}));
}

TEST(TilePick, PixelsAndTileUnitsConvertBothWays) {
    TileView view;
    view.centre_x = 0.3f;
    view.centre_y = -0.2f;
    view.span = 0.5f;
    const QSize picture(300, 200);
    const QPointF corner = tile_to_pixel(view, picture, 0.05, 0.05);
    EXPECT_NEAR(corner.x(), 0, 1e-4);
    EXPECT_NEAR(corner.y(), 0, 1e-4);
    const QPointF back = pixel_to_tile(view, picture, QPointF(123.5, 77.25));
    const QPointF again = tile_to_pixel(view, picture, back.x(), back.y());
    EXPECT_NEAR(again.x(), 123.5, 1e-6);
    EXPECT_NEAR(again.y(), 77.25, 1e-6);
}
