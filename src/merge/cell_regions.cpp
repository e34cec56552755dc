/*
 * Groups runs of cells into side-connected regions with a union-find over run indexes. regions()
 * goes through the runs a row at a time, joining touching runs within the row and overlapping ones
 * in the row above, then gathers the runs by root in a second pass. The input must be in
 * cell_spans order, as a row is found by its consecutive runs and join_rows walks two rows side by
 * side.
 */
#include "merge/cell_regions.h"

#include <algorithm>
#include <numeric>

namespace {

struct Groups {
    std::vector<int> parent;
    explicit Groups(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int root(int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    }
    void join(int a, int b) {
        a = root(a);
        b = root(b);
        // The smaller index becomes the root, so a region's root is its first run and regions come
        // out in the order of their first cells.
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
};

// Ends are exclusive: columns 0 to 2 above a run starting at 3 share a corner alone and do not
// overlap.
bool overlap(const CellSpan& a, const CellSpan& b) { return a.col < b.col + b.length && b.col < a.col + a.length; }

// Joins the spans of rows [a, a_end) and [b, b_end), the row below.
void join_rows(const CellSpans& s, const std::uint32_t* keys, int a, int a_end, int b, int b_end, Groups& g) {
    while (a < a_end && b < b_end) {
        if (overlap(s[a], s[b]) && (!keys || keys[a] == keys[b])) g.join(a, b);
        // The run that ends first can meet nothing further in the other row, so it is the one to
        // leave.
        if (s[a].col + s[a].length < s[b].col + s[b].length)
            ++a;
        else
            ++b;
    }
}

std::vector<CellRegion> regions(const CellSpans& s, const std::uint32_t* keys) {
    const int n = static_cast<int>(s.size());
    Groups g(s.size());
    int row_start = 0, previous_start = -1, previous_end = -1;
    while (row_start < n) {
        int row_end = row_start;
        while (row_end < n && s[row_end].row == s[row_start].row) ++row_end;
        // Runs of one row that touch (split by key) join when their keys do.
        for (int i = row_start + 1; i < row_end; ++i)
            if (s[i - 1].col + s[i - 1].length == s[i].col && (!keys || keys[i - 1] == keys[i])) g.join(i - 1, i);
        // Rows with an empty row between them, say 4 and 6, are not neighbours.
        if (previous_start >= 0 && s[previous_start].row + 1 == s[row_start].row)
            join_rows(s, keys, previous_start, previous_end, row_start, row_end, g);
        previous_start = row_start;
        previous_end = row_end;
        row_start = row_end;
    }
    std::vector<CellRegion> out;
    std::vector<int> region_of(s.size(), -1);
    std::vector<std::pair<int, int>> columns;  // each region's leftmost and rightmost
    for (int i = 0; i < n; ++i) {
        const int r = g.root(i);
        if (region_of[r] < 0) {
            region_of[r] = static_cast<int>(out.size());
            out.emplace_back();
            out.back().key = keys ? keys[i] : 0;
            // The right column is inclusive, as QRect's two-corner constructor expects.
            columns.emplace_back(s[i].col, s[i].col + s[i].length - 1);
        }
        const auto k = static_cast<std::size_t>(region_of[r]);
        CellRegion& region = out[k];
        cell_spans::append(region.spans, s[i].row, s[i].col, s[i].length);
        region.cells += s[i].length;
        columns[k].first = std::min(columns[k].first, s[i].col);
        columns[k].second = std::max(columns[k].second, s[i].col + s[i].length - 1);
    }
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k].bounds = QRect(QPoint(columns[k].first, out[k].spans.front().row),
                              QPoint(columns[k].second, out[k].spans.back().row));
    return out;
}

}  // namespace

std::vector<CellRegion> connected_regions(const CellSpans& spans) { return regions(spans, nullptr); }

std::vector<CellRegion> connected_regions(const CellSpans& spans, const std::vector<std::uint32_t>& keys) {
    // A key list of another length than the spans is ignored: runs then join by touch alone and
    // each region's key stays 0.
    return regions(spans, keys.size() == spans.size() ? keys.data() : nullptr);
}
