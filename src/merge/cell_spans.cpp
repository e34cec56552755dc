/*
 * Counts, bounds, subtracts and checks sets of cell runs. bounds and without rely on the runs
 * being in order, which well_formed tests for runs that come from a file.
 */
#include "merge/cell_spans.h"

#include <algorithm>

namespace cell_spans {

long long count(const CellSpans& spans) {
    long long n = 0;
    for (const CellSpan& s : spans) n += s.length;
    return n;
}

QRect bounds(const CellSpans& spans) {
    if (spans.empty()) return {};
    int left = spans.front().col;
    int right = left + spans.front().length - 1;
    for (const CellSpan& s : spans) {
        left = std::min(left, s.col);
        right = std::max(right, s.col + s.length - 1);
    }
    // Runs are in row order, so the first and last give top and bottom; the columns need the scan.
    return QRect(QPoint(left, spans.front().row), QPoint(right, spans.back().row));
}

// Columns 0 to 9 without 3 to 4 and 8 to 11 leave 0 to 2 and 5 to 7. k stays on a run of b that
// may still cut the next run of a, while j looks ahead.
CellSpans without(const CellSpans& a, const CellSpans& b) {
    CellSpans out;
    std::size_t k = 0;
    for (const CellSpan& s : a) {
        int col = s.col;
        const int end = s.col + s.length;
        // Runs of b before this one's row, or ending left of it, are done with.
        while (k < b.size() && (b[k].row < s.row || (b[k].row == s.row && b[k].col + b[k].length <= col))) ++k;
        for (std::size_t j = k; j < b.size() && b[j].row == s.row && b[j].col < end; ++j) {
            if (b[j].col > col) append(out, s.row, col, b[j].col - col);
            col = std::max(col, b[j].col + b[j].length);
        }
        if (col < end) append(out, s.row, col, end - col);
    }
    return out;
}

bool well_formed(const CellSpans& spans, int width, int height) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const CellSpan& s = spans[i];
        // The length is held against width - s.col because col + length could overflow on values
        // not yet checked.
        if (s.row < 0 || s.row >= height || s.col < 0 || s.length < 1 || s.length > width - s.col) return false;
        if (i == 0) continue;
        const CellSpan& p = spans[i - 1];
        // Runs that touch are refused as well, since append would have joined them.
        if (p.row > s.row || (p.row == s.row && p.col + p.length >= s.col)) return false;
    }
    return true;
}

std::vector<QRect> as_rects(const CellSpans& spans) {
    std::vector<QRect> out;
    out.reserve(spans.size());
    for (const CellSpan& s : spans) out.emplace_back(s.col, s.row, s.length, 1);
    return out;
}

}  // namespace cell_spans
