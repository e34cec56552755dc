/*
 * Merges a re-import into the author's cells in place, each cell judged by itself; only one still
 * equal to the base can take the import's value.
 */
#include "geo/cell_merge.h"

namespace geo {

CellMergeCounts merge_cells(const CellGrid& base, CellGrid& ours, const CellGrid& theirs, int side) {
    CellMergeCounts counts;
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            const std::uint8_t b = base.at(col, row), o = ours.at(col, row), t = theirs.at(col, row);
            if (o == b) {
                if (t != o) {
                    ours.set(col, row, t);
                    ++counts.taken;
                }
            } else {
                ++counts.kept;
                // With base 3, ours 5 and theirs 5 both made the same change: kept, but no
                // conflict.
                if (t != b && t != o)
                    counts.conflicts.push_back(static_cast<std::uint32_t>(row) * CellGrid::kSize +
                                               static_cast<std::uint32_t>(col));
            }
        }
    }
    return counts;
}

}  // namespace geo
