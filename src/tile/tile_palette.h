#pragma once
// The tile palette of the scenery map: "pNNN.def" files beside the map, in
// models/ and in ../../models/, pictured as tile thumbnails.
#include "map/palette/palette.h"

PaletteSource tile_palette_source();
