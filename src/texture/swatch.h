#pragma once
// Texture swatch pictures: any picture file Qt can read (BMP, PNG, JPEG...)
// up to kMaxSwatchSide pixels a side, stretched to fill a 40 x 40 square.
#include "map/palette/palette.h"

#include <QImage>
#include <QString>

inline constexpr int kSwatchSize = 40;
// Larger pictures are refused from their header, before being decoded.
inline constexpr int kMaxSwatchSide = 4096;

// The picture of a swatch file as read, at most kMaxSwatchSide a side and
// decoded straight to 40 x 40 where its format can (PNG, JPEG); or null
// with the reason (without the file's name). The file is opened only once
// the file verdict passes it, without waiting on it.
struct SwatchImage {
    QImage image;
    QString reason;
};
SwatchImage read_swatch_image(const QString& file_name);

// What a swatch file's header says, without decoding its pixels: its size,
// or why it is no swatch (no file, no picture Qt reads, too large).
struct SwatchHeader {
    QSize size;
    QString reason;  // empty when it reads as a swatch
};
SwatchHeader read_swatch_header(const QString& file_name);

// The swatch of the file `file_name`, or the unreadable picture with the
// reason in `error` (naming the file) when it is no file, cannot be read as
// a picture or is too large.
PalettePicture draw_swatch(const QString& file_name);
