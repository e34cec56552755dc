#pragma once
// What differs between two map files: the cells that changed (with the
// regions they form, and how many cells went from each value to which),
// the colour table's entries, and whether any other byte differs.
#include "map/file/map_file.h"
#include "merge/cell_regions.h"

#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

struct ValueChange {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    long long cells = 0;
    QRect bounds;
};

struct ColourChange {
    int index = 0;
    QRgb from = 0;
    QRgb to = 0;
};

struct MapDiff {
    QSize first_size;
    QSize second_size;
    // Cells are compared only between maps of one size.
    CellSpans changed;
    std::vector<CellRegion> regions;
    std::vector<ValueChange> values;  // most cells first
    std::vector<ColourChange> colours;
    // Bytes that are neither cells nor colours differ: the headers, the
    // row padding, what follows the pixels, or where the cells are kept.
    bool other_bytes = false;

    bool same_size() const { return first_size == second_size; }
    long long changed_cells() const { return cell_spans::count(changed); }
    bool equal() const { return same_size() && changed.empty() && colours.empty() && !other_bytes; }
};

MapDiff diff_maps(const MapFile& first, const MapFile& second);
