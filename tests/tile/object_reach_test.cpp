// How far from its cell an object is drawn: ordinary numbers as they are,
// numbers that reach too far brought back to the reach, by kind.
#include "tile/object_reach.h"

#include "support/road_tiles.h"
#include "tile/thumbnail.h"
#include "tile/tile_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TileObject object(const char* name, std::array<float, 7> numbers) {
    TileObject o;
    o.name = name;
    for (int i = 1; i <= 7; ++i) o.set_column(i, numbers[static_cast<std::size_t>(i - 1)]);
    return o;
}

TEST(ObjectReach, NumbersBeyondTheReachAreBroughtBackByKind) {
    constexpr float r = float(kDrawnReach), size = float(kDrawnSize);
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        TileObject given;
        std::array<float, 7> drawn;
        QStringList beyond;
    } cases[] = {
        {"an ordinary road", object("Road", {0.5f, 0, 1, 40, 1.57f, 0.1f, 4}), {0.5f, 0, 1, 40, 1.57f, 0.1f, 4}, {}},
        {"the road that stroked for minutes",
         object("Road", {0.5f, 0, 1e20f, 1e30f, 62.83f, 1e38f, 4}),
         {0.5f, 0, 2 * size, size * 1024, 62.83f, 1e38f, 4},  // the heading and the turn are angles
         {"Z pos", "S"}},
        {"a patch, negative",
         object("Patch", {-1e9f, 2e9f, -1e9f, 0, 0, 0, -1e6f}),
         {-r, 1 + r, -2 * size, 0, 0, 0, -r * 200},
         {"X pos", "Y pos", "Z pos", "Sz"}},
        {"a sphere's radius",
         object("Sphere", {0.5f, 0.5f, 1e7f, 1e7f, 1e7f, 1e7f, 1e7f}),
         {0.5f, 0.5f, 1 + r, size * 100, 1e7f, 1e7f, 1e7f},
         {"Z pos", "S"}},
        {"an array's footprint",
         object("HouseArray", {0.5f, 0.5f, 0, 1e9f, 1e9f, 1e9f, 1e9f}),
         {0.5f, 0.5f, 0, 1e9f, 1e9f, r * 2048, size * 2048},
         {"Sy", "Sz"}},
        {"another object's box",
         object("Barn", {0.5f, 0.5f, 0, 0, 1e5f, 1e5f, 1e5f}),
         {0.5f, 0.5f, 0, 0, size * 200, r * 200, size * 200},
         {"Sx", "Sy", "Sz"}},
        {"a light far off",
         object("Light", {1e30f, -1e30f, 0, 1e30f, 0, 0, 0}),
         {1 + r, -r, 0, 1e30f, 0, 0, 0},
         {"X pos", "Y pos"}},
        {"at the reach exactly",
         object("Sphere", {-r, 1 + r, -r, size * 100, 0, 0, 0}),
         {-r, 1 + r, -r, size * 100, 0, 0, 0},
         {}},
        {"not finite: left for the pictures to leave out",
         object("Road", {inf, 0, inf, 1, 0, 0, 0}),
         {inf, 0, inf, 1, 0, 0, 0},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TileObject drawn = within_reach(c.given);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(drawn.column(i), c.drawn[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(drawn.name, c.given.name);
        EXPECT_EQ(beyond_reach(c.given), c.beyond);
    }
}

// The thumbnail and the tile editor's view of a tile of 200 roads that
// reach to 1e20 are the pictures of the same tile brought within reach
// (drawn at all: stroking the real numbers takes a painter minutes).
TEST(ObjectReach, ThePicturesDrawTheTileWithinReach) {
    const TileDefinition huge = two_hundred_roads(true);
    TileDefinition within = huge;
    for (int i = 1; i <= TileDefinition::kMaxObjects; ++i) within.row(i) = within_reach(huge.row(i));
    DrawingSurface a(QSize(kThumbnailSize, kThumbnailSize)), b(QSize(kThumbnailSize, kThumbnailSize));
    draw_thumbnail(a, huge);
    draw_thumbnail(b, within);
    EXPECT_EQ(a.kept_image(), b.kept_image());
    const TileView zoomed_out{0.5f, 0.5f, 40.0f, true, 0};
    for (const TileView& view : {TileView{}, zoomed_out}) {
        DrawingSurface c(QSize(300, 300), tile_colors::background), d(QSize(300, 300), tile_colors::background);
        redraw_tile_view(c, huge, view, 3);
        redraw_tile_view(d, within, view, 3);
        EXPECT_EQ(c.kept_image(), d.kept_image()) << view.span;
    }
}

}  // namespace
