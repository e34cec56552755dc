#pragma once
// Small scenes for the 3D view's tests: maps made in memory and tiles of a
// few objects.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "support/bmp_writer.h"
#include "tile/tile_definition.h"

#include <QByteArray>
#include <QRgb>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <memory>

namespace scene_test {

// A map read as the windows read it: `width` x `height` cells whose values
// come from `value(col, row)`, with `colours` first in its colour table.
struct TestMap {
    CellGrid grid;
    MapFile file;
};

inline std::unique_ptr<TestMap> make_map(int width, int height, const std::function<int(int, int)>& value,
                                         QVector<QRgb> colours = {}) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels.resize(qsizetype(width) * height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) spec.pixels[qsizetype(r) * width + c] = char(value(c, r));
    spec.colours = std::move(colours);
    auto map = std::make_unique<TestMap>();
    MapLoadResult loaded = parse_map_file(make_bmp(spec), QStringLiteral("test.bmp"));
    map->file = std::move(*loaded.map);
    read_map(map->file, map->grid);
    return map;
}

inline TileObject object(const char* name, float x, float y, float z, float s = 0, float sx = 0, float sy = 0,
                         float sz = 0) {
    TileObject o;
    o.name = name;
    o.x_pos = x;
    o.y_pos = y;
    o.z_pos = z;
    o.s = s;
    o.sx = sx;
    o.sy = sy;
    o.sz = sz;
    return o;
}

inline TileDefinition tile(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[std::size_t(def.object_count++)] = o;
    return def;
}

}  // namespace scene_test
