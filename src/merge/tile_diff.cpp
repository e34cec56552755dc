/*
 * Turns the pairing from match_objects() into a report: objects without a partner become removals
 * or additions, pairs are compared number by number, and rows are counted from 1.
 */
#include "merge/tile_diff.h"

#include "merge/tile_match.h"

TileDiff diff_tiles(const TileDefinition& first, const TileDefinition& second) {
    const ObjectMatch m = match_objects(first, second);
    TileDiff d;
    for (int i = 0; i < object_count(first); ++i) {
        const int j = m.first_to_second[static_cast<std::size_t>(i)];
        if (j < 0) {
            d.removed.push_back(i + 1);
            continue;
        }
        // The names need no comparing, since the matcher pairs only objects of one name.
        ObjectChange change{i + 1, j + 1, {}};
        for (int c = 1; c <= 7; ++c)
            if (object_at(first, i).column(c) != object_at(second, j).column(c)) change.columns.push_back(c);
        if (!change.columns.empty()) d.changed.push_back(change);
    }
    for (int j = 0; j < object_count(second); ++j)
        if (m.second_to_first[static_cast<std::size_t>(j)] < 0) d.added.push_back(j + 1);
    d.reordered = !keeps_order(m);
    return d;
}
