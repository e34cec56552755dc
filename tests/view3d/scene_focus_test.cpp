// Where the 3D view looks first: the fullest square of standing tiles.
#include "view3d/scene/scene_focus.h"

#include "scene_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace scene_test;

TEST(SceneFocus, TheFullestSquareOfCellsWithObjectsOrElseTheMiddle) {
    const int s = kFocusSquare;
    struct Case {
        const char* what;
        std::function<int(int, int)> value;  // 1: a tree; 2: a tile without objects
        QVector3D focus;
    };
    const Case cases[] = {
        {"nothing stands", [](int, int) { return 0; }, {64, 48, 0}},
        {"only tiles without objects", [](int, int) { return 2; }, {64, 48, 0}},
        {"one group in a corner", [s](int c, int r) { return c >= 3 * s && r < 10 ? 1 : 0; }, {3.5f * s, 0.5f * s, 0}},
        // A few trees scattered over the west, a wood in the east: the wood.
        {"the fuller of two",
         [s](int c, int r) { return (c < 2 * s && (c + r) % 9 == 0) || (c >= 3 * s && r >= 2 * s) ? 1 : 0; },
         {3.5f * s, 2.5f * s, 0}},
        // Two squares as full, at the west and east ends, and a hundred
        // trees under the west one: the west one is nearer the mean of all.
        {"a tie",
         [s](int c, int r) { return r < s ? (c < s || c >= 3 * s) : (r < s + 10 && c < 10); },
         {0.5f * s, 0.5f * s, 0}},
    };
    for (const Case& c : cases) {
        auto map = make_map(4 * s, 3 * s, c.value);
        SceneModel scene;
        scene.set_object_map(&map->grid, &map->file);
        scene.set_tile(1, tile({object("Sphere", 0.5f, 0.5f, 0, 20)}));
        scene.set_tile(2, TileDefinition{});
        const QVector3D focus = scene_focus(scene);
        EXPECT_NEAR(focus.x(), c.focus.x(), 1e-3) << c.what;
        EXPECT_NEAR(focus.y(), c.focus.y(), 1e-3) << c.what;
        EXPECT_EQ(focus.z(), 0) << c.what;
    }
}
