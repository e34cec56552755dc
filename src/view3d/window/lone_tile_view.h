#pragma once
// The tile editor's 3D view: one tile alone on a plain ground
// (SceneModel::set_lone_tile), drawn by a SceneView, its selected object
// standing out. The program hands lone_tile_view_maker() to the tile
// editor, which itself knows no OpenGL.
#include "tile/tile_view3d.h"

// What makes the view; where OpenGL 3.3 cannot be had, it says why.
TileView3DMaker lone_tile_view_maker();
