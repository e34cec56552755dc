#pragma once
// What differs between two tile definitions, object by object (objects
// found again as match_objects() finds them): the objects removed, added
// and changed, and whether the objects kept stand in another order.
#include "tile/tile_definition.h"

#include <vector>

struct ObjectChange {
    int first_row = 0;         // from 1
    int second_row = 0;        // from 1
    std::vector<int> columns;  // 1 to 7, the numbers that changed
};

struct TileDiff {
    std::vector<int> removed;  // rows of the first definition, from 1
    std::vector<int> added;    // rows of the second
    std::vector<ObjectChange> changed;
    bool reordered = false;
    bool equal() const { return removed.empty() && added.empty() && changed.empty() && !reordered; }
};

TileDiff diff_tiles(const TileDefinition& first, const TileDefinition& second);
