#include "merge/tile_merge.h"

#include "merge/merge_text.h"
#include "merge/tile_match.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// An object of the merged definition, with where it stands on each side
// (-1: not there).
struct Item {
    TileObject object;
    int ours = -1;
    int theirs = -1;
    int index(bool of_ours) const { return of_ours ? ours : theirs; }
};

// What one merge builds: its objects and conflicts, a conflict pointing at
// the item it concerns (-1: none, the object is not in the result).
struct Work {
    std::vector<Item> items;
    std::vector<std::pair<TileConflict, int>> conflicts;
};

TileObject merged_numbers(const TileObject& b, const TileObject& o, const TileObject& t, Work& work) {
    TileObject out = o;
    for (int c = 1; c <= 7; ++c) {
        const float bv = b.column(c), ov = o.column(c), tv = t.column(c);
        if (ov == bv) {
            out.set_column(c, tv);
        } else if (tv != bv && tv != ov) {
            TileConflict conflict{TileConflict::Kind::number, o.name, 0, c, bv, ov, tv};
            work.conflicts.emplace_back(conflict, static_cast<int>(work.items.size()));
        }
    }
    return out;
}

// The base's objects as the two sides left them.
void merge_base_objects(const TileDefinition& base, const TileDefinition& ours, const TileDefinition& theirs,
                        const ObjectMatch& mo, const ObjectMatch& mt, Work& work) {
    for (int i = 0; i < object_count(base); ++i) {
        const int o = mo.first_to_second[i];
        const int t = mt.first_to_second[i];
        const TileObject& b = object_at(base, i);
        if (o >= 0 && t >= 0) {
            const TileObject merged = merged_numbers(b, object_at(ours, o), object_at(theirs, t), work);
            work.items.push_back({merged, o, t});
        } else if (o >= 0 && !(object_at(ours, o) == b)) {
            TileConflict conflict{TileConflict::Kind::removed_in_theirs, b.name, 0, 0, 0, 0, 0};
            work.conflicts.emplace_back(conflict, static_cast<int>(work.items.size()));
            work.items.push_back({object_at(ours, o), o, -1});
        } else if (t >= 0 && !(object_at(theirs, t) == b)) {
            TileConflict conflict{TileConflict::Kind::removed_in_ours, b.name, 0, 0, 0, 0, 0};
            work.conflicts.emplace_back(conflict, -1);
        }
    }
}

// Objects added on either side; one of two equal ones added on both.
void add_new_objects(const TileDefinition& ours, const TileDefinition& theirs, const ObjectMatch& mo,
                     const ObjectMatch& mt, Work& work) {
    const std::size_t first_added = work.items.size();
    for (int j = 0; j < object_count(ours); ++j)
        if (mo.second_to_first[j] < 0) work.items.push_back({object_at(ours, j), j, -1});
    for (int j = 0; j < object_count(theirs); ++j) {
        if (mt.second_to_first[j] >= 0) continue;
        const auto twin = std::find_if(
            work.items.begin() + static_cast<std::ptrdiff_t>(first_added), work.items.end(),
            [&](const Item& item) { return item.theirs < 0 && item.ours >= 0 && item.object == object_at(theirs, j); });
        if (twin != work.items.end())
            twin->theirs = j;
        else
            work.items.push_back({object_at(theirs, j), -1, j});
    }
}

// The base's objects that both sides kept, in `side`'s order.
std::vector<int> kept_order(const ObjectMatch& side, const ObjectMatch& other) {
    std::vector<int> order;
    for (const int i : side.second_to_first)
        if (i >= 0 && other.first_to_second[static_cast<std::size_t>(i)] >= 0) order.push_back(i);
    return order;
}

// The items in the order of side `primary` (ours when true), the other
// side's own ones after the object before them there.
std::vector<int> place_items(const Work& work, bool primary_ours) {
    std::vector<int> placed;
    placed.reserve(work.items.size());
    std::vector<std::pair<int, int>> by_primary, by_other;  // side index, item
    for (int k = 0; k < static_cast<int>(work.items.size()); ++k) {
        const Item& item = work.items[static_cast<std::size_t>(k)];
        if (item.index(primary_ours) >= 0)
            by_primary.emplace_back(item.index(primary_ours), k);
        else
            by_other.emplace_back(item.index(!primary_ours), k);
    }
    std::sort(by_primary.begin(), by_primary.end());
    std::sort(by_other.begin(), by_other.end());
    for (const auto& [index, k] : by_primary) placed.push_back(k);
    std::size_t front = 0;  // where items without an object before them go
    for (const auto& [index, k] : by_other) {
        // The placed item nearest before this one on its own side.
        int anchor = -1;
        int anchor_index = -1;
        for (std::size_t p = 0; p < placed.size(); ++p) {
            const int at = work.items[static_cast<std::size_t>(placed[p])].index(!primary_ours);
            if (at >= 0 && at < index && at > anchor_index) {
                anchor_index = at;
                anchor = static_cast<int>(p);
            }
        }
        // After the primary side's own objects that follow it, so that two
        // sides' additions at one place keep ours first.
        std::size_t at = anchor < 0 ? front++ : static_cast<std::size_t>(anchor) + 1;
        while (anchor >= 0 && at < placed.size() &&
               work.items[static_cast<std::size_t>(placed[at])].index(!primary_ours) < 0)
            ++at;
        placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), k);
    }
    return placed;
}

}  // namespace

TileMergeResult merge_tiles(const TileDefinition& base, const TileDefinition& ours, const TileDefinition& theirs) {
    const ObjectMatch mo = match_objects(base, ours);
    const ObjectMatch mt = match_objects(base, theirs);
    Work work;
    merge_base_objects(base, ours, theirs, mo, mt, work);
    add_new_objects(ours, theirs, mo, mt, work);

    const bool ours_reordered = !keeps_order(mo);
    const bool theirs_reordered = !keeps_order(mt);
    if (ours_reordered && theirs_reordered && kept_order(mo, mt) != kept_order(mt, mo))
        work.conflicts.emplace_back(TileConflict{TileConflict::Kind::order, {}, 0, 0, 0, 0, 0}, -1);
    const std::vector<int> placed = place_items(work, !(theirs_reordered && !ours_reordered));

    TileMergeResult result;
    if (placed.size() > static_cast<std::size_t>(TileDefinition::kMaxObjects)) {
        result.error = MergeText::tr("the merged tile would hold %1 objects, more than the %2 of a tile")
                           .arg(placed.size())
                           .arg(TileDefinition::kMaxObjects);
        return result;
    }
    std::vector<int> row_of(work.items.size(), 0);
    result.merged.object_count = static_cast<std::int16_t>(placed.size());
    for (std::size_t p = 0; p < placed.size(); ++p) {
        result.merged.rows[p] = work.items[static_cast<std::size_t>(placed[p])].object;
        row_of[static_cast<std::size_t>(placed[p])] = static_cast<int>(p) + 1;
    }
    for (auto [conflict, item] : work.conflicts) {
        if (item >= 0) conflict.row = row_of[static_cast<std::size_t>(item)];
        result.conflicts.push_back(conflict);
    }
    return result;
}
