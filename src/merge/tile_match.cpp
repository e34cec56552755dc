/*
 * Pairs the objects of two tile definitions in two passes that share one ObjectMatch, and tells
 * whether the pairs cross. Exact equals are taken first, so an unchanged object is not lost to an
 * edited neighbour of its name. Both index lists start at -1 and are written together, which keeps
 * each the mirror of the other.
 */
#include "merge/tile_match.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

bool same_numbers(const TileObject& a, const TileObject& b) {
    // A NaN is unequal even to itself, so an object holding one is left to the pairing by name.
    for (int c = 1; c <= 7; ++c)
        if (a.column(c) != b.column(c)) return false;
    return true;
}

double distance(const TileObject& a, const TileObject& b) {
    const double dx = double(a.x_pos) - b.x_pos;
    const double dy = double(a.y_pos) - b.y_pos;
    const double dz = double(a.z_pos) - b.z_pos;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void pair_equal_objects(const TileDefinition& first, const TileDefinition& second, ObjectMatch& m) {
    const int n = object_count(first);
    const int k = object_count(second);
    for (int i = 0; i < n; ++i) {
        const TileObject& a = object_at(first, i);
        for (int j = 0; j < k; ++j) {
            if (m.second_to_first[j] >= 0) continue;
            const TileObject& b = object_at(second, j);
            if (a.name != b.name || !same_numbers(a, b)) continue;
            m.first_to_second[i] = j;
            m.second_to_first[j] = i;
            break;
        }
    }
}

void pair_nearest_of_a_name(const TileDefinition& first, const TileDefinition& second, ObjectMatch& m) {
    std::vector<std::tuple<double, int, int>> pairs;
    for (int i = 0; i < object_count(first); ++i) {
        if (m.first_to_second[i] >= 0) continue;
        for (int j = 0; j < object_count(second); ++j) {
            if (m.second_to_first[j] >= 0 || object_at(first, i).name != object_at(second, j).name) continue;
            double d = distance(object_at(first, i), object_at(second, j));
            // A NaN would break the ordering std::sort relies on, so such a pair counts as the
            // farthest.
            if (std::isnan(d)) d = HUGE_VAL;
            pairs.emplace_back(d, i, j);
        }
    }
    // Equal distances fall back to the lower index in the first definition, then in the second, so
    // the result is repeatable.
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [d, i, j] : pairs) {
        // With (0,0) at distance 1, (1,0) at 2 and (1,1) at 5, the first pair uses up second 0,
        // (1,0) is skipped and 1 goes to 1.
        if (m.first_to_second[i] >= 0 || m.second_to_first[j] >= 0) continue;
        m.first_to_second[i] = j;
        m.second_to_first[j] = i;
    }
}

}  // namespace

int object_count(const TileDefinition& def) {
    return std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
}

ObjectMatch match_objects(const TileDefinition& first, const TileDefinition& second) {
    ObjectMatch m;
    m.first_to_second.assign(static_cast<std::size_t>(object_count(first)), -1);
    m.second_to_first.assign(static_cast<std::size_t>(object_count(second)), -1);
    pair_equal_objects(first, second, m);
    pair_nearest_of_a_name(first, second, m);
    return m;
}

// Unpaired objects are passed over, so {0, -1, 2} keeps the order and {1, 0} does not.
bool keeps_order(const ObjectMatch& match) {
    int last = -1;
    for (const int i : match.second_to_first) {
        if (i < 0) continue;
        if (i < last) return false;
        last = i;
    }
    return true;
}
