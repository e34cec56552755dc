#pragma once
// The tile editor's view state and the kind of a tile object.
//
// Tile units: the tile's cell is the unit square 0..1 on both axes, with y
// growing upward. The top view shows "X pos" across and "Y pos" up, the
// front view "X pos" across and "Z pos" up.
#include <QByteArray>

#include <cstdint>

enum class TileObjectKind { sphere, light, thermal, smoke, array, road, patch, other };

// The kind named by the first keyword the name contains, tried in the order
// "Sphere", "Light", "Thermal", "Smoke", "Array", "Road", "Patch"
// (case-sensitive, anywhere in the name); `other` when none is found.
TileObjectKind object_kind(const QByteArray& name);
// The keyword of `kind` ("Sphere" ...), "Other" for `other`: a name that
// object_kind reads as that kind.
QByteArray kind_word(TileObjectKind kind);

struct TileView {
    // Tile-unit point shown at the centre of the surface (y is "Y pos" in
    // the top view, "Z pos" in the front view).
    float centre_x = 0.5f;
    float centre_y = 0.5f;
    // Width and height of the visible area in tile units, the same for both
    // axes. 2 shows the unit square with half a tile of margin all round.
    float span = 2.0f;
    bool top_view = true;
    // 1-based row of the object picked by the last press, 0 when none.
    // The drawing does not read it.
    std::int16_t grabbed_object = 0;
};
