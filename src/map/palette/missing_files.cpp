/*
 * Tallies the cells of the grid's square by value in one pass, then goes through the values in
 * ascending order and keeps those in use that have no palette file.
 */
#include "map/palette/missing_files.h"

#include <array>

std::vector<MissingValue> missing_values(const CellGrid& grid, const PaletteSource& source,
                                         const std::vector<QString>& files) {
    std::array<MissingValue, 256> seen{};
    for (int row = 0; row < grid.side; ++row) {
        for (int col = 0; col < grid.side; ++col) {
            const int v = grid.at(col, row);
            if (v == 0) continue;
            MissingValue& m = seen[static_cast<std::size_t>(v)];
            // Zero only at the value's first cell, so later cells leave the position alone.
            if (m.count++ == 0) {
                m.first_col = col;
                m.first_row = row;
            }
        }
    }
    std::vector<MissingValue> out;
    for (int v = 1; v < 256; ++v) {
        MissingValue m = seen[static_cast<std::size_t>(v)];
        if (m.count == 0) continue;
        const bool numbered = v >= source.first && v <= source.last;
        // `files` runs parallel to first..last and must cover it: with first 20, value 23 reads
        // files[3]. Values outside that range skip the lookup and are reported.
        if (numbered && !files[static_cast<std::size_t>(v - source.first)].isEmpty()) continue;
        m.value = v;
        if (numbered) m.file_name = source.file_name(v);
        out.push_back(m);
    }
    return out;
}
