#pragma once
// The texture map window "txt_des": the map window set up for texture.bmp,
// with a palette of texture swatches, its own dialog texts, a blank entry
// captioned "txt000" until the first Load ("000" after), and swatch
// pictures drawn over the cells only above zoom 16. It shares no state with
// the scenery map window; the two maps of a scenery keep together through
// their Scenery.
#include "map/window/map_window.h"
#include "texture/swatch_files.h"

#include <memory>

class Dialogs;

// The palette draws its swatches through `swatches` (a scenery's, shared
// with its 3D scene), or through its own.
MapWindowConfig texture_window_config(std::shared_ptr<SwatchFiles> swatches = nullptr);

// A new texture map window owned by `owner` (it stays in front of it),
// with a document of its own or showing `document` and drawing `swatches`
// (a scenery's).
MapWindow* make_texture_window(Dialogs& dialogs, QWidget* owner = nullptr);
MapWindow* make_texture_window(MapDocument& document, std::shared_ptr<SwatchFiles> swatches, Dialogs& dialogs,
                               QWidget* owner = nullptr);
