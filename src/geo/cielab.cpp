/*
 * Turns 8-bit sRGB into CIELAB and picks the nearest colour of a palette. to_lab() goes from the
 * channels through a table of linear values to XYZ and then to L, a, b; nearest_lab() compares
 * squared distances, which order colours as the distances would, without a root.
 */
#include "geo/cielab.h"

#include <array>
#include <cmath>

namespace geo {

namespace {

// sRGB's transfer function undone, for each 8-bit value.
const std::array<double, 256>& linear_table() {
    // Filled once, on the first call, so that undoing the transfer function costs three lookups
    // and no pow().
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double lab_f(double t) {
    constexpr double delta = 6.0 / 29.0;
    // Near black the cube root is too steep, so a straight line takes over; at t = (6/29)^3 both
    // give 6/29.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

}  // namespace

Lab to_lab(int red, int green, int blue) {
    const auto& lin = linear_table();
    // Only the low eight bits count, so the index stays within the table: 256 reads as 0.
    const double r = lin[static_cast<std::size_t>(red & 255)], g = lin[static_cast<std::size_t>(green & 255)],
                 b = lin[static_cast<std::size_t>(blue & 255)];
    // sRGB to XYZ, relative to the D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = lab_f(x), fy = lab_f(y), fz = lab_f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab to_lab(QRgb colour) { return to_lab(qRed(colour), qGreen(colour), qBlue(colour)); }

int nearest_lab(const Lab& colour, std::span<const Lab> palette) {
    int best = -1;
    double best_distance = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double d = lab_distance2(colour, palette[i]);
        if (best < 0 || d < best_distance) {
            best = static_cast<int>(i);
            best_distance = d;
        }
    }
    return best;
}

}  // namespace geo
