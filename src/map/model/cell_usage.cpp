/*
 * Tallies how many editable cells hold each byte value and keeps a copy of those cells as last
 * counted. recount() fills both from the grid; after that update() compares a changed rectangle
 * with the copy and moves the counts by the differences alone. Until recount() has run, or after
 * forget(), update() does nothing.
 */
#include "map/model/cell_usage.h"

#include "map/model/byte_scan.h"

#include <algorithm>
#include <cstring>

void CellUsage::forget() {
    m_counted = false;
    m_counts.fill(0);
    m_seen.clear();
    m_columns = 0;
    m_rows = 0;
}

void CellUsage::recount(const CellGrid& grid) {
    m_counted = true;
    m_counts.fill(0);
    m_columns = grid.editable_columns();
    m_rows = grid.editable_rows();
    m_seen.assign(static_cast<std::size_t>(m_columns) * m_rows, 0);
    // Four tallies side by side: neighbouring equal bytes do not wait on
    // each other's increment.
    std::array<std::array<long long, 256>, 4> tally{};
    for (int r = 0; r < m_rows; ++r) {
        const std::uint8_t* row = grid.cells.data() + static_cast<std::size_t>(r) * CellGrid::kSize;
        // The copy's rows are m_columns long, not CellGrid::kSize, so the two offsets differ.
        std::memcpy(m_seen.data() + static_cast<std::size_t>(r) * m_columns, row, static_cast<std::size_t>(m_columns));
        int c = 0;
        for (; c + 4 <= m_columns; c += 4) {
            ++tally[0][row[c]];
            ++tally[1][row[c + 1]];
            ++tally[2][row[c + 2]];
            ++tally[3][row[c + 3]];
        }
        for (; c < m_columns; ++c) ++tally[0][row[c]];
    }
    for (int v = 0; v < 256; ++v) m_counts[v] = tally[0][v] + tally[1][v] + tally[2][v] + tally[3][v];
}

void CellUsage::update(const CellGrid& grid, const QRect& cells) {
    if (!m_counted) return;
    // A Load changes the editable size; anything else keeps it.
    if (grid.editable_columns() != m_columns || grid.editable_rows() != m_rows) {
        recount(grid);
        return;
    }
    const QRect area = cells & QRect(0, 0, m_columns, m_rows);
    if (area.isEmpty()) return;
    for (int r = area.top(); r <= area.bottom(); ++r) {
        const std::uint8_t* now = grid.cells.data() + static_cast<std::size_t>(r) * CellGrid::kSize;
        std::uint8_t* seen = m_seen.data() + static_cast<std::size_t>(r) * m_columns;
        const int end = area.right() + 1;
        int c = byte_scan::first_difference(now, seen, area.left(), end);
        // Walks from one stretch of changed cells to the next. A cell going from 3 to 7 takes one
        // from the count of 3 and gives one to 7, so the total holds; the copy then takes the new
        // value, and the same rectangle given again changes nothing.
        while (c < end) {
            const int same = byte_scan::first_agreement(now, seen, c, end);
            for (int i = c; i < same; ++i) {
                --m_counts[seen[i]];
                ++m_counts[now[i]];
                seen[i] = now[i];
            }
            c = byte_scan::first_difference(now, seen, same, end);
        }
    }
}

long long CellUsage::count(int value) const {
    if (value < 0 || value > 255) return 0;
    return m_counts[static_cast<std::size_t>(value)];
}
