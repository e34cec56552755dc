#pragma once
// The swatch palette of the texture map: "txtNNN.bmp" pictures beside the
// map and in graphics/, pictured as swatches.
#include "map/palette/palette.h"

PaletteSource swatch_palette_source();
