#pragma once
// A picture of a diff: the second map one pixel a cell in its colours,
// dimmed, with every changed cell marked in one bright colour.
#include "map/file/map_file.h"
#include "merge/cell_spans.h"

#include <QImage>

inline constexpr QRgb kChangedCellColour = 0xffff00ff;

QImage diff_picture(const MapFile& map, const CellSpans& changed);
