#pragma once
// Small maps for the merge and diff tests.
#include "map/file/map_file.h"
#include "support/bmp_writer.h"

#include <QByteArray>

// A map of `width` x `height` cells holding `cells` row by row from the top.
inline BmpSpec spec_of(int width, int height, const QByteArray& cells) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = cells;
    return spec;
}

inline MapFile map_of(const QByteArray& bytes) { return *parse_map_file(bytes, QStringLiteral("test.bmp")).map; }
inline MapFile map_of(const BmpSpec& spec) { return map_of(make_bmp(spec)); }
