#pragma once
// The scenery map "map_edit": the map window set up for obj.bmp, with the
// tile palette and tile pictures over the cells from zoom 9 up.
#include "map/window/map_window.h"

MapWindowConfig scenery_map_config();
