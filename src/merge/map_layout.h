#pragma once
// Where a map file keeps what is not cells: the parts a merge takes whole
// and a diff compares whole.
#include "map/file/map_file.h"

#include <vector>

struct MapPart {
    enum class Kind { headers, colour_table, row_padding, after_pixels };
    Kind kind = Kind::headers;
    qsizetype from = 0;
    qsizetype length = 0;
};

// Whether two maps keep their cells at the same bytes of files of one size.
bool same_layout(const MapFile& a, const MapFile& b);

// Every part of the file outside the cells, none empty: the headers, the
// colour table (whatever lies between the headers and the pixels), each
// row's padding, whatever follows the pixels.
std::vector<MapPart> map_parts(const MapFile& map);

// Whether `a` and `b` (of one layout) hold the same bytes in `part`.
bool same_part(const QByteArray& a, const QByteArray& b, const MapPart& part);

// "the headers", "the colour table", "the row padding", "the bytes after
// the pixels".
QString part_name(MapPart::Kind kind);
