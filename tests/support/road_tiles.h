#pragma once
// Tiles of 200 roads for the tests and benchmarks of what a tile costs to
// draw: ordinary roads (a tenth of a tile wide, one long, bending), or the
// roads whose numbers reach to 1e20 ("Road 0.5 0 1e20 1e30 62.83 1e38 4"),
// each heading another way.
#include "tile/tile_definition.h"

inline TileDefinition two_hundred_roads(bool far_reaching) {
    TileDefinition def;
    def.object_count = TileDefinition::kMaxObjects;
    for (int i = 1; i <= def.object_count; ++i) {
        TileObject& o = def.row(i);
        o.name = "Road";
        o.sz = 4;
        if (far_reaching) {
            o.x_pos = 0.5f, o.z_pos = 1e20f, o.s = 1e30f, o.sx = 62.83f + float(i), o.sy = 1e38f;
        } else {
            o.x_pos = float(i % 20) / 20, o.z_pos = 1, o.s = 100, o.sx = 1.57f, o.sy = 0.3f * float(i % 5);
        }
    }
    return def;
}
