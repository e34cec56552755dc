#pragma once
// Colours in CIELAB (D65 white), where distances follow what the eye sees
// better than in RGB: the ground classes' swatches and the cells of an
// aerial photo are matched by the nearest mean colour here.
#include <QRgb>

#include <span>

namespace geo {

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// An sRGB colour in CIELAB.
Lab to_lab(QRgb colour);
// The same from 8-bit red, green and blue.
Lab to_lab(int red, int green, int blue);
// Squared Euclidean distance (the square of CIE76's delta E).
inline double lab_distance2(const Lab& x, const Lab& y) {
    const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}
// The index of the colour of `palette` nearest `colour` (the first of
// equals); -1 for an empty palette.
int nearest_lab(const Lab& colour, std::span<const Lab> palette);

}  // namespace geo
