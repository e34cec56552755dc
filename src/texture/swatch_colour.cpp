/*
 * Averages a picture into one colour, channel by channel, after laying each pixel over white. The
 * file variant takes its picture from read_swatch_image(), which may already have scaled it to 40
 * x 40, so the mean can be of the scaled pixels rather than the file's own.
 */
#include "texture/swatch_colour.h"

#include "texture/swatch.h"

QRgb swatch_colour(const QImage& picture) {
    if (picture.isNull()) return qRgb(0, 0, 0);
    // This format keeps colours unmultiplied by alpha, which the blend below relies on.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::uint64_t red = 0, green = 0, blue = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Over white, as the button shows it.
            const int a = qAlpha(line[x]);
            // With a = 128 a red of 0 adds 255 * 127 / 255 = 127; with a = 0 any red adds 255.
            red += static_cast<std::uint64_t>((qRed(line[x]) * a + 255 * (255 - a)) / 255);
            green += static_cast<std::uint64_t>((qGreen(line[x]) * a + 255 * (255 - a)) / 255);
            blue += static_cast<std::uint64_t>((qBlue(line[x]) * a + 255 * (255 - a)) / 255);
        }
    }
    // Half of n is added before dividing: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    const std::uint64_t n = static_cast<std::uint64_t>(argb.width()) * static_cast<std::uint64_t>(argb.height());
    // Rounded to the nearest.
    return qRgb(static_cast<int>((red + n / 2) / n), static_cast<int>((green + n / 2) / n),
                static_cast<int>((blue + n / 2) / n));
}

std::optional<QRgb> swatch_file_colour(const QString& path, QString* error) {
    const SwatchImage read = read_swatch_image(path);
    if (read.image.isNull()) {
        if (error) *error = read.reason;
        return std::nullopt;
    }
    return swatch_colour(read.image);
}
