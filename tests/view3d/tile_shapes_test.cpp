/*
 * Checks how the numbers of a tile's objects become shapes, and how those shapes become triangles.
 * Each test builds a tile with the fixture helpers, passes it through tile_shapes, and then reads
 * the spheres, boxes, ribbons, marks or bounds, or hands the result on to tile_mesh or
 * tile_top_picture. Shapes point back to their source by the object's index in the tile, which the
 * tests use to match output to input. Expected positions are in cell units with y already turned
 * southwards, so an object at Y 0.3 is looked for at y 0.7.
 */
#include "view3d/scene/tile_shapes.h"
#include "view3d/scene/tile_mesh.h"
#include "view3d/scene/tile_top.h"

#include "support/road_tiles.h"
#include "tile/object_reach.h"

#include "scene_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace scene_test;

namespace {

// Compares axis by axis, so that a failure names both the case and the axis that is off. The
// tolerance leaves room for single-precision rounding: 1 - 0.3f need not be exactly the float
// 0.7f.
void expect_near(const QVector3D& got, const QVector3D& want, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " axis " << i;
}

}  // namespace

// Each kind's numbers, read as the top and front views read them, in the
// cell-local coordinates where y runs south (y = 1 - Y).
TEST(TileShapes, SpheresAndBoxesTakeTheirNumbersAsTheViewsDo) {
    struct Case {
        const char* what;
        TileObject object;
        bool sphere;
        QVector3D centre;
        QVector3D half;  // the radius in x for a sphere
        TileObjectKind kind;
    };
    // Boxes are given by half their size, hence the doubled divisors: an array's footprint of 550
    // / 1024 has the half 550 / 2048, about 0.269, while the garden's 90 / 100 has the half 0.45.
    const Case cases[] = {
        {"sphere radius S / 100",
         object("Sphere", 0.5f, 0.5f, 0, 50),
         true,
         {0.5f, 0.5f, 0},
         {0.5f, 0, 0},
         TileObjectKind::sphere},
        {"Y runs north",
         object("OakSphere", 0.25f, 0.3f, 0.15f, 14),
         true,
         {0.25f, 0.7f, 0.15f},
         {0.14f, 0, 0},
         TileObjectKind::sphere},
        {"a negative S is a size",
         object("Sphere", 0.5f, 0.5f, 0, -20),
         true,
         {0.5f, 0.5f, 0},
         {0.2f, 0, 0},
         TileObjectKind::sphere},
        {"array: Sz the footprint, Sy the height, in 1/1024",
         object("HouseArray", 0.5f, 0.45f, 0, 0, 0, 250, 550),
         false,
         {0.5f, 0.55f, 0},
         {550.0f / 2048, 550.0f / 2048, 250.0f / 2048},
         TileObjectKind::array},
        {"other: Sx along x, Sz along y, Sy the height, in 1/100",
         object("Garden", 0.5f, 0.45f, 0.2f, 0, 90, 30, 60),
         false,
         {0.5f, 0.55f, 0.2f},
         {0.45f, 0.3f, 0.15f},
         TileObjectKind::other},
        {"keywords are case-sensitive",
         object("sphere", 0.5f, 0.5f, 0, 50, 10, 10, 10),
         false,
         {0.5f, 0.5f, 0},
         {0.05f, 0.05f, 0.05f},
         TileObjectKind::other},
    };
    for (const Case& c : cases) {
        const TileShapes shapes = tile_shapes(tile({c.object}));
        if (c.sphere) {
            // An ASSERT, because the lines after it read element 0, which an empty list does not
            // have.
            ASSERT_EQ(shapes.spheres.size(), 1u) << c.what;
            expect_near(shapes.spheres[0].centre, c.centre, c.what);
            EXPECT_NEAR(shapes.spheres[0].radius, c.half.x(), 1e-6) << c.what;
            EXPECT_TRUE(shapes.boxes.empty()) << c.what;
        } else {
            ASSERT_EQ(shapes.boxes.size(), 1u) << c.what;
            expect_near(shapes.boxes[0].centre, c.centre, c.what);
            expect_near(shapes.boxes[0].half, c.half, c.what);
            EXPECT_EQ(shapes.boxes[0].kind, c.kind) << c.what;
        }
    }
}

TEST(TileShapes, MarksStandWhereTheirObjectsAre) {
    const TileShapes shapes =
        tile_shapes(tile({object("EdgeLight", 0.2f, 0.15f, 0.3f), object("ThermalCore", 0.5f, 0.5f, 0),
                          object("StackSmoke", 0.8f, 0.8f, 0.9f)}));
    ASSERT_EQ(shapes.marks.size(), 3u);
    expect_near(shapes.marks[0].position, {0.2f, 0.85f, 0.3f}, "light");
    EXPECT_EQ(shapes.marks[0].kind, TileObjectKind::light);
    EXPECT_EQ(shapes.marks[1].kind, TileObjectKind::thermal);
    EXPECT_EQ(shapes.marks[2].kind, TileObjectKind::smoke);
    // The index counts the tile's objects from 0, so the third object is 2.
    EXPECT_EQ(shapes.marks[2].object, 2);
}

TEST(TileShapes, RoadsFollowTheChainOfTheTopView) {
    struct Case {
        const char* what;
        TileObject road;
        QVector2D start, end;
        float half_width, height;
    };
    const float pi = 3.14159265f;
    // The decagon's length is ten chords of a circle of radius 0.3: 10 * 2 * 0.3 * sin(18 degrees)
    // = 1.854102. Ten turns of 36 degrees bring the chain back to its start, so both ends are the
    // same point.
    const Case cases[] = {
        {"straight east", object("MainRoad", 0, 0.5f, 1, 160, 0, 0, 0), {0, 0.5f}, {1, 0.5f}, 160.0f / 2048, 0},
        {"heading north, lifted by Sz / 200",
         object("NorthRoad", 0.5f, 0, 1, 160, pi / 2, 0, 20),
         {0.5f, 1},
         {0.5f, 0},
         160.0f / 2048,
         0.1f},
        {"a full turn closes into a decagon",
         object("PondPatch", 0.5f, 0.2f, 1.854102f, 60, 0, 2 * pi, 0),
         {0.5f, 0.8f},
         {0.5f, 0.8f},
         60.0f / 2048,
         0},
    };
    for (const Case& c : cases) {
        const TileShapes shapes = tile_shapes(tile({c.road}));
        ASSERT_EQ(shapes.ribbons.size(), 1u) << c.what;
        const RibbonShape& r = shapes.ribbons[0];
        // Only the two ends are compared here. Ten rounded steps add up their errors, so the
        // tolerance is wider than for a single number.
        EXPECT_NEAR(r.chain.front().x(), c.start.x(), 1e-5) << c.what;
        EXPECT_NEAR(r.chain.front().y(), c.start.y(), 1e-5) << c.what;
        EXPECT_NEAR(r.chain.back().x(), c.end.x(), 1e-5) << c.what;
        EXPECT_NEAR(r.chain.back().y(), c.end.y(), 1e-5) << c.what;
        EXPECT_NEAR(r.half_width, c.half_width, 1e-7) << c.what;
        EXPECT_NEAR(r.height, c.height, 1e-7) << c.what;
    }
}

TEST(TileShapes, BendsTurnTheirTenthOfSyAtEachJointInSinglePrecision) {
    // The thumbnail works the chain out in single precision; the shape must
    // hold those very points, not the editor's double-precision steps.
    const TileObject bend = object("BendRoad", 0, 0.5f, 0.78459096f, 160, 0.07853982f, 1.5707964f, 0);
    const TileShapes shapes = tile_shapes(tile({bend}));
    ASSERT_EQ(shapes.ribbons.size(), 1u);
    // The loop repeats the chain's arithmetic: sx is the first heading, z_pos the whole length,
    // and sy the whole turn, a tenth of which is added after each step.
    float a = bend.sx, x = bend.x_pos, y = bend.y_pos;
    for (int k = 1; k <= 10; ++k) {
        // The product is formed in double and rounded to float before it is added. Rounding at
        // another place could change the last bit, and the comparisons below are exact.
        const float dx = float(double(bend.z_pos) * 0.1 * std::cos(double(a)));
        const float dy = float(double(bend.z_pos) * 0.1 * std::sin(double(a)));
        x = x + dx;
        y = y + dy;
        // The heading turns only after the step, so the first chord runs along sx itself and the
        // tenth along sx + 0.9 * sy.
        a = float(double(bend.sy) * 0.1 + double(a));
        // Point 0 is the start, so step k lands on chain[k] and the chain needs eleven points.
        // South-running y is taken from the finished float sum, not summed on its own.
        EXPECT_EQ(shapes.ribbons[0].chain[std::size_t(k)].x(), x) << k;
        EXPECT_EQ(shapes.ribbons[0].chain[std::size_t(k)].y(), 1.0f - y) << k;
    }
}

TEST(TileShapes, ObjectsWithNumbersThatAreNotFiniteHaveNoShape) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The light's position is finite; its infinite last number alone is enough to drop it. The
    // final sphere shows that bad objects do not take good ones with them.
    const TileShapes shapes =
        tile_shapes(tile({object("Sphere", nan, 0.5f, 0, 10), object("Road", 0, 0.5f, inf, 100),
                          object("Light", 0.5f, 0.5f, 0, 0, 0, 0, inf), object("Sphere", 0.5f, 0.5f, 0, 10)}));
    ASSERT_EQ(shapes.spheres.size(), 1u);
    // The survivor keeps its index in the tile, 3, and is not renumbered as the first shape left.
    EXPECT_EQ(shapes.spheres[0].object, 3);
    EXPECT_TRUE(shapes.ribbons.empty());
    EXPECT_TRUE(shapes.marks.empty());
}

TEST(TileShapes, BoundsHoldTheCellAndWhateverReachesOutOfIt) {
    const TileShapes shapes =
        tile_shapes(tile({object("Sphere", 1.2f, 0.5f, 0.5f, 30), object("Light", 0.5f, 0.5f, 2)}));
    // The sphere reaches 1.2 + 0.3 = 1.5 in x and the light stands at height 2. The minima stay at
    // 0 because the cell itself belongs to the bounds, although the sphere starts only at x 0.9.
    EXPECT_NEAR(shapes.bounds.max.x(), 1.5f, 1e-6);
    EXPECT_NEAR(shapes.bounds.min.x(), 0.0f, 1e-6);
    EXPECT_NEAR(shapes.bounds.max.z(), 2.0f, 1e-6);
    EXPECT_NEAR(shapes.bounds.min.z(), 0.0f, 1e-6);
}

// A tile whose numbers reach to 1e38 stands within a few tiles of its cell,
// so its far picture and every frame that shows it cost what an ordinary
// tile's do (and culling still culls the cells that hold it).
TEST(TileShapes, ObjectsThatReachTooFarAreShapedWithinReach) {
    TileDefinition huge = two_hundred_roads(true);
    huge.rows[0] = object("Sphere", 1e30f, -1e30f, 1e30f, 1e38f);
    const TileShapes shapes = tile_shapes(huge);
    // The full count shows that far-reaching roads are brought within reach and not dropped.
    ASSERT_EQ(shapes.ribbons.size(), std::size_t(TileDefinition::kMaxObjects - 1));
    ASSERT_EQ(shapes.spheres.size(), 1u);
    // A position within the reach, a road's length and width, a sphere's
    // radius within the size.
    const float most = float(kDrawnReach + 3 * kDrawnSize + 1);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(shapes.bounds.min[axis], -most) << axis;
        EXPECT_LE(shapes.bounds.max[axis], most) << axis;
    }
    const QImage top = tile_top_picture(shapes);
    EXPECT_FALSE(top.isNull());
}

// Every triangle must face out of its shape, or culling the faces turned
// away from the eye would drop the ones it sees.
TEST(TileMesh, TrianglesFaceOutwardsAndStraightRoadsAreOnePiece) {
    // The block is centred at height 0.3 with a half height of 220 / 2048, about 0.11, so its
    // bottom is clear of the ground. The wall is centred at height 0 and its bottom is not.
    const TileMesh mesh = tile_mesh(tile_shapes(
        tile({object("BlockArray", 0.5f, 0.5f, 0.3f, 0, 0, 220, 380), object("Wall", 0.5f, 0.5f, 0, 0, 40, 40, 40),
              object("MainRoad", 0, 0.5f, 1, 160), object("BendRoad", 0, 0.5f, 0.78f, 160, 0.08f, 1.57f, 0)})));
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const QVector3D a(mesh.triangles[i].position[0], mesh.triangles[i].position[1], mesh.triangles[i].position[2]);
        const QVector3D b(mesh.triangles[i + 1].position[0], mesh.triangles[i + 1].position[1],
                          mesh.triangles[i + 1].position[2]);
        const QVector3D c(mesh.triangles[i + 2].position[0], mesh.triangles[i + 2].position[1],
                          mesh.triangles[i + 2].position[2]);
        const QVector3D n(mesh.triangles[i].normal[0], mesh.triangles[i].normal[1], mesh.triangles[i].normal[2]);
        // The cross product gives the side the winding order faces, which has to agree with the
        // stored normal. The strict comparison also rejects triangles without area.
        EXPECT_GT(QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), n), 0) << "triangle " << i / 3;
    }
    // A box above the ground has six faces, one standing on it five (its
    // bottom is hidden); the straight road is one quad, the bend ten.
    int per_object[4] = {};
    // Vertices are counted per object at three a triangle and two triangles a face: six faces give
    // 36, five give 30, one quad 6 and ten quads 60. The array has one slot for each object of the
    // tile above.
    for (const MeshVertex& v : mesh.triangles) ++per_object[v.object];
    EXPECT_EQ(per_object[0], 36);
    EXPECT_EQ(per_object[1], 30);
    EXPECT_EQ(per_object[2], 6);
    EXPECT_EQ(per_object[3], 60);
}

TEST(TileMesh, RibbonEndsAreSquareAcrossTheChainsEnds) {
    // The width 204.8 / 1024 is 0.2, so the road spans 0.1 to either side of y 0.5, and its last
    // number 40 / 200 lifts it to 0.2.
    const TileMesh mesh = tile_mesh(tile_shapes(tile({object("MainRoad", 0, 0.5f, 1, 204.8f, 0, 0, 40)})));
    // The starting values lie far outside the cell, so the first vertex replaces them all.
    float min_x = 9, max_x = -9, min_y = 9, max_y = -9;
    for (const MeshVertex& v : mesh.triangles) {
        min_x = std::min(min_x, v.position[0]);
        max_x = std::max(max_x, v.position[0]);
        min_y = std::min(min_y, v.position[1]);
        max_y = std::max(max_y, v.position[1]);
        EXPECT_FLOAT_EQ(v.position[2], 0.2f);
    }
    // The ends lie exactly on the cell's edges, so roads of neighbouring cells meet with neither a
    // gap nor an overlap.
    EXPECT_FLOAT_EQ(min_x, 0);
    EXPECT_FLOAT_EQ(max_x, 1);
    EXPECT_FLOAT_EQ(min_y, 0.4f);
    EXPECT_FLOAT_EQ(max_y, 0.6f);
}
