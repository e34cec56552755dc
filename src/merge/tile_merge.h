#pragma once
// The three-way merge of tile definitions, object by object.
//
// Each side's objects are matched to the base's (match_objects()). Of an
// object both kept, each number takes the side that changed it; both
// changing it differently is a conflict, and the merge keeps ours. An
// object one side removed goes, unless the other changed it: that is a
// conflict, and the merge does as ours did. Objects either side added are
// all kept, one of two equal ones added on both sides. The objects stand
// in ours' order, or in theirs' where only theirs reordered them; objects
// only the other side holds go after the object that comes before them
// there (and after that side's own additions at the same place). Both
// sides reordering them differently is a conflict too.
#include "tile/tile_definition.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct TileConflict {
    enum class Kind {
        number,             // both changed one number of an object differently
        removed_in_ours,    // ours removed an object theirs changed
        removed_in_theirs,  // theirs removed an object ours changed
        order,              // both put the objects in other orders
    };
    Kind kind = Kind::number;
    QByteArray object;  // its name; empty for `order`
    int row = 0;        // its row in the merged file, from 1; 0 when it is not there
    int column = 0;     // for `number`: 1 to 7, X pos to Sz
    float base = 0;
    float ours = 0;
    float theirs = 0;
    bool operator==(const TileConflict&) const = default;
};

struct TileMergeResult {
    TileDefinition merged;
    std::vector<TileConflict> conflicts;
    QString error;  // the merge was refused (more objects than a tile holds)
};

TileMergeResult merge_tiles(const TileDefinition& base, const TileDefinition& ours, const TileDefinition& theirs);
