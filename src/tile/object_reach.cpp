#include "tile/object_reach.h"

#include "tile/tile_view.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The range each column's number is drawn within, by column 1 to 7 ([0]
// unused); unlimited where a column is no length (a road's heading and
// turn, which are angles).
using Ranges = std::array<std::pair<double, double>, 8>;

Ranges ranges_of(TileObjectKind kind) {
    constexpr double r = kDrawnReach, size = kDrawnSize;
    constexpr double none = std::numeric_limits<double>::infinity();
    // A number the picture scales by `scale`: at most `most` tiles, either sign.
    const auto within = [](double most, double scale) { return std::pair{-most / scale, most / scale}; };
    Ranges l;
    l.fill({-none, none});
    l[1] = l[2] = l[3] = {-r, 1 + r};  // X pos, Y pos, and Z pos, a height
    switch (kind) {
        case TileObjectKind::sphere:
            l[4] = within(size, 0.01);  // radius S x 0.01
            break;
        case TileObjectKind::other:
            // Half extents Sx, Sz x 0.005 on the ground, Sy x 0.005 up.
            l[5] = l[7] = within(size, 0.005);
            l[6] = within(r, 0.005);
            break;
        case TileObjectKind::array:
            // Half extents Sz / 2048 on the ground, Sy / 2048 up.
            l[7] = within(size, 1.0 / 2048);
            l[6] = within(r, 1.0 / 2048);
            break;
        case TileObjectKind::road:
        case TileObjectKind::patch:
            l[3] = within(2 * size, 1);       // Z pos: the length, across the cell and more
            l[4] = within(size, 1.0 / 1024);  // width S / 1024: a tile wide
            l[7] = within(r, 0.005);          // height Sz x 0.005
            break;
        case TileObjectKind::light:
        case TileObjectKind::thermal:
        case TileObjectKind::smoke:
            break;
    }
    return l;
}

// The value drawn for column `i` of `o`; `o`'s own when within reach.
float drawn_value(const Ranges& l, const TileObject& o, int i) {
    const float v = o.column(i);
    const auto [low, high] = l[static_cast<std::size_t>(i)];
    if (!std::isfinite(v)) return v;
    if (v < low) return float(low);
    if (v > high) return float(high);
    return v;
}

const char* const kColumnNames[8] = {"", "X pos", "Y pos", "Z pos", "S", "Sx", "Sy", "Sz"};

}  // namespace

TileObject within_reach(const TileObject& object) {
    const Ranges l = ranges_of(object_kind(object.name));
    TileObject out = object;
    for (int i = 1; i <= 7; ++i) out.set_column(i, drawn_value(l, object, i));
    return out;
}

QStringList beyond_reach(const TileObject& object) {
    const Ranges l = ranges_of(object_kind(object.name));
    QStringList out;
    for (int i = 1; i <= 7; ++i)
        if (drawn_value(l, object, i) != object.column(i)) out << QString::fromLatin1(kColumnNames[i]);
    return out;
}
