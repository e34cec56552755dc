#pragma once
// Texture swatch pictures: any picture file Qt can read (BMP, PNG, JPEG...),
// of any size, stretched to fill a 40 x 40 square.
#include "map/palette.h"

#include <QString>

inline constexpr int kSwatchSize = 40;

// The swatch of the file `file_name`, or the unreadable picture with the
// reason in `error` when the file cannot be read as a picture.
PalettePicture draw_swatch(const QString& file_name);
