#pragma once
// The tile editor's 3D view: one tile alone on a plain ground
// (SceneModel::set_lone_tile), drawn by a SceneView, its selected object
// standing out. The module makes it for the tile editor, which itself
// knows no OpenGL (view3d/module/view3d_loader.h hands it the maker).
#include "tile/tile_view3d.h"

#include <memory>

std::unique_ptr<TileView3D> make_lone_tile_view(QWidget* parent);
