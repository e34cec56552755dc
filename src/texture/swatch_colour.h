#pragma once
// The colour a swatch stands for: the mean of its pixels. Materials sort
// swatches by it, and whatever shows a texture map as plain colours (a cell
// colours view, the colours an import matches) uses the same figure.
#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

// The mean of the picture's pixels, each see-through one counted as white
// (as the palette button shows it); black for a null picture.
QRgb swatch_colour(const QImage& picture);

// The mean colour of the swatch file at `path`, read as the palette reads
// it; nothing (with the reason in `error`, without the file's name) when it
// does not read.
std::optional<QRgb> swatch_file_colour(const QString& path, QString* error = nullptr);
