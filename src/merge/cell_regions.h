#pragma once
// Cells gathered into regions: groups of cells that touch along a side
// (as a flood fill spreads), each with its bounding rectangle. A diff
// shows where a map changed by them; the review of a merge's conflicts
// goes region by region.
#include "merge/cell_spans.h"

#include <QRect>

#include <cstdint>
#include <vector>

struct CellRegion {
    CellSpans spans;
    QRect bounds;
    long long cells = 0;
    std::uint32_t key = 0;  // the key its spans share, when keyed
};

// The regions of `spans` (as cell_spans keeps them), in the order of
// their first cells.
std::vector<CellRegion> connected_regions(const CellSpans& spans);
// The same where only spans of equal keys (one per span) join: touching
// cells of other keys make regions of their own.
std::vector<CellRegion> connected_regions(const CellSpans& spans, const std::vector<std::uint32_t>& keys);
