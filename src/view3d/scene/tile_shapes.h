#pragma once
// What a tile's objects are in three dimensions, by kind, from the same
// seven numbers the top and front views draw, in cell-local world
// coordinates (world.h):
//   sphere         a sphere centred (X, Y, Z), radius S x 0.01;
//   array          a box centred (X, Y, Z), footprint edge Sz / 1024,
//                  height Sy / 1024;
//   other          a box centred (X, Y, Z), extent Sx x 0.01 along x,
//                  Sz x 0.01 along y, height Sy x 0.01;
//   road, patch    the top view's chain of ten segments (worked out in
//                  single precision, as the palette's thumbnails do) as a
//                  flat ribbon S / 1024 wide, Sz x 0.005 above the ground;
//   light, thermal, smoke   a mark at (X, Y, Z).
// Sizes are magnitudes: a negative S or Sz gives the same shape as its
// positive. An object with a number that is not finite has no shape; one
// whose numbers reach too far is shaped as within_reach() brings it back
// (tile/object_reach.h).
#include "tile/tile_definition.h"
#include "tile/tile_view.h"

#include <QVector2D>
#include <QVector3D>

#include <array>
#include <vector>

struct SphereShape {
    QVector3D centre;
    float radius = 0;
    int object = 0;  // 0-based row of the object in its tile
};

struct BoxShape {
    QVector3D centre;
    QVector3D half;  // half extents along x, y and z
    TileObjectKind kind = TileObjectKind::other;
    int object = 0;
};

struct RibbonShape {
    std::array<QVector2D, 11> chain;  // the chain's points, start first
    float half_width = 0;
    float height = 0;  // above the ground
    TileObjectKind kind = TileObjectKind::road;
    int object = 0;
};

// Half extents of the thin vertical marker of a thermal or smoke.
inline const QVector3D kMarkHalf{0.008f, 0.008f, 0.1f};

struct MarkShape {
    QVector3D position;
    TileObjectKind kind = TileObjectKind::light;  // light, thermal or smoke
    int object = 0;
};

// Cell-local extent of a tile's shapes (the unit square included), for
// culling whatever stands on a cell of that tile.
struct ShapeBounds {
    QVector3D min{0, 0, 0};
    QVector3D max{1, 1, 0};
    void add(const QVector3D& lo, const QVector3D& hi);
};

struct TileShapes {
    std::vector<SphereShape> spheres;
    std::vector<BoxShape> boxes;
    std::vector<RibbonShape> ribbons;
    std::vector<MarkShape> marks;
    ShapeBounds bounds;
    bool empty() const { return spheres.empty() && boxes.empty() && ribbons.empty() && marks.empty(); }
};

// The shapes of the objects of `def` (rows 1 to its count, in order).
TileShapes tile_shapes(const TileDefinition& def);
