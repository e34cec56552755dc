#pragma once
// The swatch palette of the texture map: "txtNNN.bmp" pictures beside the
// map and in graphics/, pictured as swatches.
#include "map/palette/palette.h"
#include "texture/swatch_files.h"

#include <memory>

// The pictures come from `files`, which reads each once (a scenery shares
// its own with the 3D scene); without it the source keeps its own.
PaletteSource swatch_palette_source(std::shared_ptr<SwatchFiles> files = nullptr);
