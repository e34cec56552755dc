#include "tile/object_reach.h"

#include "tile/tile_view.h"

#include <array>
#include <cmath>

namespace {

// For an object of `kind`: which columns are positions (within the reach
// of 0..1), and the largest magnitude of each that is a size or a length,
// as the pictures scale it, kDrawnReach tiles (0: no limit, as for a
// road's heading and turn, which are angles).
struct Limits {
    std::array<double, 8> magnitude{};  // by column 1 to 7; [0] unused
    std::array<bool, 8> position{};     // a position: -reach .. 1 + reach
};

Limits limits_of(TileObjectKind kind) {
    constexpr double r = kDrawnReach;
    Limits l;
    l.position[1] = l.position[2] = true;
    const bool road = kind == TileObjectKind::road || kind == TileObjectKind::patch;
    // A road's Z pos is its length.
    if (road)
        l.magnitude[3] = r;
    else
        l.position[3] = true;
    switch (kind) {
        case TileObjectKind::sphere:
            l.magnitude[4] = r * 100;  // radius S x 0.01
            break;
        case TileObjectKind::other:
            // Half extents Sx, Sy, Sz x 0.005.
            l.magnitude[5] = l.magnitude[6] = l.magnitude[7] = r * 200;
            break;
        case TileObjectKind::array:
            // Half extents Sz and Sy / 2048.
            l.magnitude[6] = l.magnitude[7] = r * 2048;
            break;
        case TileObjectKind::road:
        case TileObjectKind::patch:
            l.magnitude[4] = r * 2048;  // half width S / 2048
            l.magnitude[7] = r * 200;   // height Sz x 0.005
            break;
        case TileObjectKind::light:
        case TileObjectKind::thermal:
        case TileObjectKind::smoke:
            break;
    }
    return l;
}

// The value drawn for column `i` of `o`; `o`'s own when within reach.
float drawn_value(const Limits& l, const TileObject& o, int i) {
    const float v = o.column(i);
    if (!std::isfinite(v)) return v;
    if (l.position[i]) {
        if (v < -kDrawnReach) return float(-kDrawnReach);
        if (v > 1 + kDrawnReach) return float(1 + kDrawnReach);
        return v;
    }
    const double most = l.magnitude[i];
    if (most > 0 && std::fabs(v) > most) return float(std::copysign(most, double(v)));
    return v;
}

const char* const kColumnNames[8] = {"", "X pos", "Y pos", "Z pos", "S", "Sx", "Sy", "Sz"};

}  // namespace

TileObject within_reach(const TileObject& object) {
    const Limits l = limits_of(object_kind(object.name));
    TileObject out = object;
    for (int i = 1; i <= 7; ++i) out.set_column(i, drawn_value(l, object, i));
    return out;
}

QStringList beyond_reach(const TileObject& object) {
    const Limits l = limits_of(object_kind(object.name));
    QStringList out;
    for (int i = 1; i <= 7; ++i)
        if (drawn_value(l, object, i) != object.column(i)) out << QString::fromLatin1(kColumnNames[i]);
    return out;
}
