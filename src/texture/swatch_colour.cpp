#include "texture/swatch_colour.h"

#include <cstdint>

std::optional<QRgb> swatch_mean_colour(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::uint64_t r = 0, g = 0, b = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            r += static_cast<std::uint64_t>(qRed(line[x]));
            g += static_cast<std::uint64_t>(qGreen(line[x]));
            b += static_cast<std::uint64_t>(qBlue(line[x]));
        }
    }
    const std::uint64_t n = static_cast<std::uint64_t>(rgb.width()) * static_cast<std::uint64_t>(rgb.height());
    const auto mean = [n](std::uint64_t sum) { return static_cast<int>((sum + n / 2) / n); };
    return qRgb(mean(r), mean(g), mean(b));
}
