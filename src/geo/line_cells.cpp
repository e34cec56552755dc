#include "geo/line_cells.h"

#include "geo/memory_raster.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace geo {

namespace {

// Segments burned by one call, each with its number (from 1) in the cells
// of a window over them: at most this many, over at most this many cells.
constexpr std::size_t kSegmentsABatch = 1024;
constexpr double kWindowCells = 64.0 * 1024;

CellPos cell_of(int col, int row) {
    return CellPos{static_cast<std::int16_t>(std::clamp(col, -32768, 32767)),
                   static_cast<std::int16_t>(std::clamp(row, -32768, 32767))};
}

// Squared distance from the centre of cell `c` to the segment a-b (cell
// coordinates).
double distance2(CellPos c, QPointF a, QPointF b) {
    const QPointF p(c.col + 0.5, c.row + 0.5), d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return QPointF::dotProduct(q, q);
}

// Appends `c` to the path, stepping round a corner or bridging a gap so
// that each cell is a side step from the one before.
void append(std::vector<CellPos>& out, CellPos c, QPointF a, QPointF b) {
    if (out.empty()) {
        out.push_back(c);
        return;
    }
    const CellPos last = out.back();
    const int dc = std::abs(c.col - last.col), dr = std::abs(c.row - last.row);
    if (dc + dr == 0) return;
    if (dc == 1 && dr == 1) {
        const CellPos one = cell_of(c.col, last.row), other = cell_of(last.col, c.row);
        out.push_back(distance2(one, a, b) <= distance2(other, a, b) ? one : other);
    } else if (dc + dr > 1) {
        cells_along(QPointF(last.col + 0.5, last.row + 0.5), QPointF(c.col + 0.5, c.row + 0.5), out);
        return;
    }
    out.push_back(c);
}

// Burns segments [first, last) of `points` and appends their cells.
void burn_batch(const GeoFrame& frame, int side, const std::vector<QPointF>& points, std::size_t first,
                std::size_t last, std::vector<CellPos>& out, std::vector<std::uint16_t>& window) {
    // The cells the batch can reach, on the grid.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (std::size_t i = first; i <= last; ++i) {
        const QPointF c = frame.cell_at(points[i]);
        x0 = std::min(x0, c.x());
        x1 = std::max(x1, c.x());
        y0 = std::min(y0, c.y());
        y1 = std::max(y1, c.y());
    }
    const int c0 = std::max(0, static_cast<int>(std::floor(x0)) - 1),
              c1 = std::min(side, static_cast<int>(std::floor(x1)) + 2);
    const int r0 = std::max(0, static_cast<int>(std::floor(y0)) - 1),
              r1 = std::min(side, static_cast<int>(std::floor(y1)) + 2);
    std::vector<std::vector<CellPos>> by_segment(last - first);
    if (c0 < c1 && r0 < r1) {
        const int w = c1 - c0, h = r1 - r0;
        window.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        const Georeference& g = frame.georef();
        double t[6] = {g.west + c0 * g.cell_size, g.cell_size, 0, g.north - r0 * g.cell_size, 0, -g.cell_size};
        DatasetPtr ds = memory_raster(w, h, 0, GDT_UInt16, t, frame.srs());
        char pointer[64] = {};
        CPLPrintPointer(pointer, window.data(), sizeof pointer - 1);
        char option[96] = {};
        std::snprintf(option, sizeof option, "DATAPOINTER=%s", pointer);
        char* options[] = {option, nullptr};
        if (ds && ds->AddBand(GDT_UInt16, options) == CE_None) {
            std::vector<OGRLineString> segments(last - first);
            std::vector<OGRGeometryH> handles;
            std::vector<double> numbers;
            for (std::size_t i = first; i < last; ++i) {
                OGRLineString& s = segments[i - first];
                s.addPoint(points[i].x(), points[i].y());
                s.addPoint(points[i + 1].x(), points[i + 1].y());
                handles.push_back(OGRGeometry::ToHandle(&s));
                numbers.push_back(static_cast<double>(i - first + 1));
            }
            const int band = 1;
            GDALRasterizeGeometries(GDALDataset::ToHandle(ds.get()), 1, &band, static_cast<int>(handles.size()),
                                    handles.data(), nullptr, nullptr, numbers.data(), nullptr, nullptr, nullptr);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (const std::uint16_t n = window[static_cast<std::size_t>(y) * w + x])
                        by_segment[n - 1u].push_back(cell_of(c0 + x, r0 + y));
        }
    }
    for (std::size_t i = first; i < last; ++i) {
        const QPointF a = frame.cell_at(points[i]), b = frame.cell_at(points[i + 1]);
        std::vector<CellPos>& cells = by_segment[i - first];
        const QPointF d = b - a;
        std::sort(cells.begin(), cells.end(), [&](CellPos p, CellPos q) {
            return QPointF::dotProduct(QPointF(p.col + 0.5, p.row + 0.5) - a, d) <
                   QPointF::dotProduct(QPointF(q.col + 0.5, q.row + 0.5) - a, d);
        });
        // A line that starts off the grid or in a cell GDAL does not burn
        // still starts where it starts.
        if (out.empty()) cells_along(a, a, out);
        for (const CellPos c : cells) append(out, c, a, b);
        if (i + 1 == points.size() - 1) {
            std::vector<CellPos> end;
            cells_along(b, b, end);
            append(out, end.front(), a, b);
        }
    }
}

}  // namespace

void cells_along(QPointF a, QPointF b, std::vector<CellPos>& out) {
    int col = static_cast<int>(std::floor(a.x())), row = static_cast<int>(std::floor(a.y()));
    const int end_col = static_cast<int>(std::floor(b.x())), end_row = static_cast<int>(std::floor(b.y()));
    const CellPos first = cell_of(col, row);
    if (out.empty() || !(out.back() == first)) out.push_back(first);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const int step_col = dx > 0 ? 1 : -1, step_row = dy > 0 ? 1 : -1;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // How far along the segment (0 to 1) the next column and row borders lie.
    double next_col = dx != 0 ? (dx > 0 ? col + 1 - a.x() : a.x() - col) / std::fabs(dx) : inf;
    double next_row = dy != 0 ? (dy > 0 ? row + 1 - a.y() : a.y() - row) / std::fabs(dy) : inf;
    const double col_step = dx != 0 ? 1 / std::fabs(dx) : inf, row_step = dy != 0 ? 1 / std::fabs(dy) : inf;
    // Exactly as many steps as the cells lie apart, whatever rounding says.
    for (int steps = std::abs(end_col - col) + std::abs(end_row - row); steps > 0; --steps) {
        const bool across_column = row == end_row || (col != end_col && next_col <= next_row);
        if (across_column) {
            col += step_col;
            next_col += col_step;
        } else {
            row += step_row;
            next_row += row_step;
        }
        out.push_back(cell_of(col, row));
    }
}

void line_cells(const GeoFrame& frame, int side, const std::vector<QPointF>& points, std::vector<CellPos>& out) {
    out.clear();
    if (points.size() < 2) return;
    std::vector<std::uint16_t> window;
    std::size_t first = 0;
    while (first + 1 < points.size()) {
        // As many segments as the limits let in, one at least.
        QRectF reach(frame.cell_at(points[first]), QSizeF(0, 0));
        std::size_t last = first + 1;
        for (; last < points.size() && last - first <= kSegmentsABatch; ++last) {
            const QPointF c = frame.cell_at(points[last]);
            const QRectF grown = reach.united(QRectF(c, QSizeF(0, 0)));
            if (last > first + 1 && (grown.width() + 3) * (grown.height() + 3) > kWindowCells) break;
            reach = grown;
        }
        burn_batch(frame, side, points, first, last - 1, out, window);
        first = last - 1;
    }
}

}  // namespace geo
