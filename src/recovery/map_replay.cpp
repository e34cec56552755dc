/*
 * Puts recorded cell changes back into a cell buffer, and makes such a change from two buffers.
 * Both directions share one form: runs that say where cells change, and the new values laid end to
 * end for them. replay_cells() walks the records in file order, picks those of one layer and has
 * each checked as a whole before it is written.
 */
#include "recovery/map_replay.h"

#include "map/model/cell_runs.h"

#include <algorithm>
#include <cstring>

namespace {

// Layer 0 is matched by kind alone; the record's layer number counts only for layer_cells.
bool of_layer(const RecoveryRecord& record, int layer) {
    return layer == 0 ? record.kind == RecoveryRecord::Kind::cells
                      : record.kind == RecoveryRecord::Kind::layer_cells && record.layer == layer;
}

bool replay_one(const RecoveryRecord& record, std::vector<std::uint8_t>& cells) {
    // The runs must cover exactly the cells the record gives values for.
    std::size_t covered = 0;
    // This first pass only counts, so a refused record leaves `cells` as they were.
    if (!cell_runs::for_each_run(record.runs, cells.size(), [&](std::size_t, std::uint32_t n) { covered += n; }) ||
        covered != record.cells || (!record.values.empty() && record.values.size() != covered))
        return false;
    const std::uint8_t* from = record.values.data();
    cell_runs::for_each_run(record.runs, cells.size(), [&](std::size_t at, std::uint32_t n) {
        if (record.values.empty()) {
            std::memset(cells.data() + at, record.value, n);
        } else {
            std::memcpy(cells.data() + at, from, n);
            from += n;
        }
    });
    return true;
}

}  // namespace

CellDifference difference_of(const std::vector<std::uint8_t>& base, const std::vector<std::uint8_t>& now) {
    CellDifference d;
    const std::size_t n = std::min(base.size(), now.size());
    std::size_t previous_end = 0;
    for (std::size_t i = 0; i < n;) {
        if (base[i] == now[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && base[end] != now[end]) ++end;
        // The gap counts from the last run's end: 1 1 1 1 1 1 becoming 1 1 5 6 1 7 gives runs 2 2
        // 1 1 and values 5 6 7.
        cell_runs::append_number(d.runs, static_cast<std::uint32_t>(i - previous_end));
        cell_runs::append_number(d.runs, static_cast<std::uint32_t>(end - i));
        d.values.insert(d.values.end(), now.begin() + static_cast<std::ptrdiff_t>(i),
                        now.begin() + static_cast<std::ptrdiff_t>(end));
        previous_end = end;
        i = end;
    }
    return d;
}

int replay_cells(const RecoveryContent& content, std::vector<std::uint8_t>& cells, int layer) {
    int done = 0;
    for (const RecoveryRecord& record : content.records) {
        const bool cells_of_some_layer =
            record.kind == RecoveryRecord::Kind::cells || record.kind == RecoveryRecord::Kind::layer_cells;
        // Passed records count too, so the result is the index of the record that stopped the
        // replay; a definition record stops it as well.
        if (cells_of_some_layer && !of_layer(record, layer)) {
            ++done;
            continue;
        }
        if (!of_layer(record, layer) || !replay_one(record, cells)) break;
        ++done;
    }
    return done;
}

bool holds_layer(const RecoveryContent& content, int layer) {
    return std::any_of(content.records.begin(), content.records.end(),
                       [layer](const RecoveryRecord& r) { return of_layer(r, layer); });
}
