/*
 * Compares two maps in two stages. Colours and the bytes outside the cells are compared for maps
 * of any size; cells follow only when the sizes agree. The changed cells are gathered as spans in
 * row order, and both the regions and the table of value changes are built from those spans.
 */
#include "merge/map_diff.h"

#include "map/model/byte_scan.h"
#include "merge/map_layout.h"
#include "merge/map_merge.h"

#include <algorithm>

namespace {

// Both planes must have the size of `a`, whose width and height bound the walk. For rows 1 1 2 2
// and 1 3 4 2 the first difference is at column 1 and the next agreement at 3, giving a span at
// column 1 of length 2.
CellSpans changed_cells(const CellPlane& a, const CellPlane& b) {
    CellSpans out;
    for (int r = 0; r < a.height; ++r) {
        const std::uint8_t* x = a.row(r);
        const std::uint8_t* y = b.row(r);
        for (int c = byte_scan::first_difference(x, y, 0, a.width); c < a.width;
             c = byte_scan::first_difference(x, y, c, a.width)) {
            const int end = byte_scan::first_agreement(x, y, c, a.width);
            out.push_back(CellSpan{r, c, end - c});
            c = end;
        }
    }
    return out;
}

// How many cells went from each value to which, and where. Cells next to
// one another mostly went the same way (a stroke over one ground): they
// are counted a run at a time.
std::vector<ValueChange> value_changes(const CellSpans& changed, const CellPlane& a, const CellPlane& b) {
    struct Pair {
        long long cells = 0;
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    // Maps each pair of values to its place in `pairs`, -1 meaning not met yet. `keys` runs
    // parallel to `pairs` and remembers which pair each entry is for.
    std::vector<int> slot(256 * 256, -1);
    std::vector<Pair> pairs;
    std::vector<int> keys;
    for (const CellSpan& s : changed) {
        const std::uint8_t* x = a.row(s.row);
        const std::uint8_t* y = b.row(s.row);
        const int stop = s.col + s.length;
        for (int c = s.col; c < stop;) {
            int end = c + 1;
            while (end < stop && x[end] == x[c] && y[end] == y[c]) ++end;
            // A change from 2 to 5 has the key 2 * 256 + 5 = 517; below, 517 >> 8 gives back 2 and
            // the low byte 5.
            const int key = x[c] * 256 + y[c];
            int& k = slot[static_cast<std::size_t>(key)];
            if (k < 0) {
                k = static_cast<int>(pairs.size());
                // The count starts at 0 because the run is added below, for new and known pairs
                // alike.
                pairs.push_back(Pair{0, c, end - 1, s.row, s.row});
                keys.push_back(key);
            }
            // Taken after the push_back above, which may move the elements of `pairs`.
            Pair& p = pairs[static_cast<std::size_t>(k)];
            p.cells += end - c;
            p.left = std::min(p.left, c);
            p.right = std::max(p.right, end - 1);
            p.bottom = s.row;  // rows come in order
            c = end;
        }
    }
    std::vector<ValueChange> out;
    out.reserve(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Both corners belong to the rectangle, which is why `right` holds end - 1 and not end.
        const Pair& p = pairs[i];
        out.push_back(ValueChange{static_cast<std::uint8_t>(keys[i] >> 8), static_cast<std::uint8_t>(keys[i]), p.cells,
                                  QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom))});
    }
    // Stable, so changes with equal counts stay in the order they were first met.
    std::stable_sort(out.begin(), out.end(),
                     [](const ValueChange& p, const ValueChange& q) { return p.cells > q.cells; });
    return out;
}

// Whether bytes differ that are neither cells nor colours told apart (a
// colour table whose colours are alike may still differ in its unused
// bytes).
bool other_bytes_differ(const MapFile& a, const MapFile& b, bool colours_differ) {
    // This must come first: the parts are found from `a` and then read at the same offsets in `b`.
    if (!same_layout(a, b)) return true;
    for (const MapPart& p : map_parts(a))
        if (!(p.kind == MapPart::Kind::colour_table && colours_differ) && !same_part(a.bytes, b.bytes, p)) return true;
    return false;
}

}  // namespace

MapDiff diff_maps(const MapFile& first, const MapFile& second) {
    MapDiff d;
    d.first_size = QSize(first.width, first.height);
    d.second_size = QSize(second.width, second.height);
    for (int i = 0; i < 256; ++i)
        if (first.colour_table.value(i) != second.colour_table.value(i))
            d.colours.push_back(ColourChange{i, first.colour_table.value(i), second.colour_table.value(i)});
    d.other_bytes = other_bytes_differ(first, second, !d.colours.empty());
    // Maps of two sizes return here with their colours and other bytes compared but no cells.
    if (!d.same_size()) return d;
    const CellPlane a = map_plane(first, first.bytes);
    const CellPlane b = map_plane(second, second.bytes);
    d.changed = changed_cells(a, b);
    d.regions = connected_regions(d.changed);
    d.values = value_changes(d.changed, a, b);
    return d;
}
