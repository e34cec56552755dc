#pragma once
// Which object of one tile definition is which of another's: what a diff
// and a merge of tile files stand on.
//
// Objects equal in name and all seven numbers pair first, in file order,
// so that objects only put in another order are found again. The others
// pair by name: of all the pairs of one name, the nearest positions first
// (X pos, Y pos, Z pos), so that a moved or edited object is found as
// itself. Objects left over were removed (of the first) or added (of the
// second). Numbers compare as the file stores them: single-precision
// values, equal only when they are the same value.
#include "tile/tile_definition.h"

#include <vector>

struct ObjectMatch {
    // Per object of the first definition (0-based), the index of its pair
    // in the second, or -1; and the other way round.
    std::vector<int> first_to_second;
    std::vector<int> second_to_first;
};

ObjectMatch match_objects(const TileDefinition& first, const TileDefinition& second);

// An object of a definition, 0-based.
inline const TileObject& object_at(const TileDefinition& def, int index) {
    return def.rows[static_cast<std::size_t>(index)];
}
// The object count, 0 to 200 whatever the field holds.
int object_count(const TileDefinition& def);

// Whether the pairs keep the order of the first definition's objects.
bool keeps_order(const ObjectMatch& match);
