#pragma once
// The scenery map "map_edit": the map window set up for obj.bmp, with the
// tile palette and tile pictures over the cells from zoom 9 up.
#include "map/window/map_window.h"
#include "tile/tile_files.h"

#include <memory>

// The palette reads its tile files through `tiles` (a scenery's, shared with
// its 3D scene), or through its own.
MapWindowConfig scenery_map_config(std::shared_ptr<TileFiles> tiles = nullptr);
