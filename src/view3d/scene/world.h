#pragma once
// World coordinates of the 3D view, one system for the view, the command
// line and the tests.
//
// The cell at column c, row r covers x from c to c + 1 and y from r to
// r + 1: x grows east across the map, y grows down the map (south), as rows
// do. z is up, in the same units. A tile's objects are measured in tile
// units with their cell as the unit square and "Y pos" running north, so a
// tile point (X, Y, Z) of the cell (c, r) stands at
//     x = c + X,  y = r + 1 - Y,  z = Z.
// Shapes of a tile are kept in cell-local coordinates (X, 1 - Y, Z); the
// cell's column and row are added when they are drawn.
#include <QVector3D>

namespace world {

inline QVector3D cell_local(float x_pos, float y_pos, float z_pos) { return {x_pos, 1.0f - y_pos, z_pos}; }

}  // namespace world
