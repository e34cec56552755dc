#include "merge/map_diff.h"

#include "map/model/byte_scan.h"
#include "merge/map_layout.h"
#include "merge/map_merge.h"

#include <algorithm>

namespace {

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

// How many cells went from each value to which, and where.
std::vector<ValueChange> value_changes(const CellSpans& changed, const CellPlane& a, const CellPlane& b) {
    std::vector<int> slot(256 * 256, -1);
    std::vector<ValueChange> out;
    for (const CellSpan& s : changed) {
        const std::uint8_t* x = a.row(s.row);
        const std::uint8_t* y = b.row(s.row);
        for (int c = s.col; c < s.col + s.length; ++c) {
            int& k = slot[x[c] * 256 + y[c]];
            if (k < 0) {
                k = static_cast<int>(out.size());
                out.push_back(ValueChange{x[c], y[c], 0, QRect(c, s.row, 1, 1)});
            }
            ValueChange& v = out[static_cast<std::size_t>(k)];
            ++v.cells;
            if (c < v.bounds.left()) v.bounds.setLeft(c);
            if (c > v.bounds.right()) v.bounds.setRight(c);
            v.bounds.setBottom(s.row);  // rows come in order
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ValueChange& p, const ValueChange& q) { return p.cells > q.cells; });
    return out;
}

// Whether bytes differ that are neither cells nor colours told apart (a
// colour table whose colours are alike may still differ in its unused
// bytes).
bool other_bytes_differ(const MapFile& a, const MapFile& b, bool colours_differ) {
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
    if (!d.same_size()) return d;
    const CellPlane a = map_plane(first, first.bytes);
    const CellPlane b = map_plane(second, second.bytes);
    d.changed = changed_cells(a, b);
    d.regions = connected_regions(d.changed);
    d.values = value_changes(d.changed, a, b);
    return d;
}
