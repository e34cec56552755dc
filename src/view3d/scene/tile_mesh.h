#pragma once
// The triangles and points a tile's shapes are drawn with, in cell-local
// world coordinates: one mesh per tile, drawn once for every cell that
// holds the tile (the cell's column and row added as it is drawn).
//
// Boxes, ribbons and the markers of thermals and smoke are plain
// triangles with a normal a face. Spheres are squares facing the eye, six
// corners each, on which the drawing finds the sphere's exact outline.
// Lights are points of a fixed size on the screen, so they show from afar.
#include "view3d/scene/tile_shapes.h"

#include <QRgb>

#include <cstdint>
#include <vector>

struct MeshVertex {
    float position[3];
    float normal[3];
    std::uint32_t colour;  // 0xAARRGGBB
    std::uint32_t object;  // 0-based row of the object in its tile
};

struct SphereCorner {
    float centre[3];
    float radius;
    float corner[2];  // -1 or 1 each: which corner of the square facing the eye
    std::uint32_t colour;
    std::uint32_t object;
};

struct PointVertex {
    float position[3];
    std::uint32_t colour;
    std::uint32_t object;
};

struct TileMesh {
    std::vector<MeshVertex> triangles;  // three a triangle
    std::vector<SphereCorner> spheres;  // six a sphere
    std::vector<PointVertex> lights;
    ShapeBounds bounds;
    bool empty() const { return triangles.empty() && spheres.empty() && lights.empty(); }
    // Triangles drawn for one cell of the tile (spheres count two).
    int triangle_count() const { return int(triangles.size() / 3 + spheres.size() / 3); }
};

// Each kind's own colour (0xFFRRGGBB).
QRgb kind_colour(TileObjectKind kind);

TileMesh tile_mesh(const TileShapes& shapes);
