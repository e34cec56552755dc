#pragma once
// How many editable cells of a map hold each value: what a palette entry's
// tooltip, its Unused Tiles listing and its menu tell.
//
// The counts follow edits without counting the map again: update() is given
// the rectangle the journal reports after each gesture, Undo and Redo, and
// compares only those cells with its own copy of them as last counted, so
// that an edit costs about what reading its rectangle twice costs.
#include "map/model/cell_grid.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

class CellUsage {
public:
    // Counts every editable cell of `grid` (a Load).
    void recount(const CellGrid& grid);
    // Cells of `cells` may have changed since the last count; nothing
    // while nothing is counted.
    void update(const CellGrid& grid, const QRect& cells);
    // Forgets the counts (a Load whose counts may wait until asked for).
    void forget();
    bool counted() const { return m_counted; }

    // Editable cells holding `value` (0 for values out of 0..255).
    long long count(int value) const;
    const std::array<long long, 256>& counts() const { return m_counts; }
    // Editable cells counted in all.
    long long total() const { return static_cast<long long>(m_columns) * m_rows; }

private:
    std::array<long long, 256> m_counts{};
    bool m_counted = false;
    std::vector<std::uint8_t> m_seen;  // the editable cells as last counted, a row of m_columns each
    int m_columns = 0;
    int m_rows = 0;
};
