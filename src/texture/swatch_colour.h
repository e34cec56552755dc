#pragma once
// The mean colour of a swatch: what the swatch looks like from afar, for
// matching swatches to colours (the ground classes of an import, the cells
// of an aerial photo).
#include <QImage>
#include <QRgb>

#include <optional>

// The average of the picture's red, green and blue over its pixels (alpha
// ignored); nothing for a null picture.
std::optional<QRgb> swatch_mean_colour(const QImage& picture);
