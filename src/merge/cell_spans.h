#pragma once
// Sets of cells as runs along rows: what a merge or a diff finds, kept in
// the order it finds them (row after row, left to right within a row),
// two runs of one row never touching.
#include <QRect>

#include <cstdint>
#include <vector>

struct CellSpan {
    int row = 0;
    int col = 0;
    int length = 0;
    bool operator==(const CellSpan&) const = default;
};

using CellSpans = std::vector<CellSpan>;

namespace cell_spans {

// Adds `length` cells of `row` from `col` on after the last run, joining it
// when they touch. The cells must come after every cell already held.
inline void append(CellSpans& spans, int row, int col, int length) {
    if (!spans.empty()) {
        CellSpan& last = spans.back();
        if (last.row == row && last.col + last.length == col) {
            last.length += length;
            return;
        }
    }
    spans.push_back(CellSpan{row, col, length});
}

long long count(const CellSpans& spans);
// The smallest rectangle holding every cell; empty when there is none.
QRect bounds(const CellSpans& spans);
// The cells of `a` that are not in `b`.
CellSpans without(const CellSpans& a, const CellSpans& b);
// Whether the runs are in order, of positive length, not touching, inside
// a `width` x `height` map.
bool well_formed(const CellSpans& spans, int width, int height);
// One rectangle of one row a run, as CellSelection::select_runs takes them.
std::vector<QRect> as_rects(const CellSpans& spans);

}  // namespace cell_spans
