#include "geo/road_layer.h"

#include <ogr_geometry.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace geo {

namespace {

CellPos cell_of(int col, int row) {
    return CellPos{static_cast<std::int16_t>(std::clamp(col, -32768, 32767)),
                   static_cast<std::int16_t>(std::clamp(row, -32768, 32767))};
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

RoadLayer::RoadLayer(const GeoFrame& frame, QRect area, CellGrid& objects, const RoadTable& table)
    : m_frame(frame), m_area(area), m_objects(objects), m_table(table), m_path(objects, table) {}

void RoadLayer::add(const OGRGeometry& line) {
    const OGRwkbGeometryType type = wkbFlatten(line.getGeometryType());
    if (type == wkbLineString) {
        add_line(line);
    } else if (type == wkbMultiLineString || type == wkbGeometryCollection) {
        for (const OGRGeometry* part : *line.toGeometryCollection()) add(*part);
    }
}

void RoadLayer::add_line(const OGRGeometry& geometry) {
    const OGRLineString& line = *geometry.toLineString();
    if (line.getNumPoints() < 2) return;
    m_cells.clear();
    QPointF previous = m_frame.cell_at(QPointF(line.getX(0), line.getY(0)));
    for (int i = 1; i < line.getNumPoints(); ++i) {
        const QPointF next = m_frame.cell_at(QPointF(line.getX(i), line.getY(i)));
        cells_along(previous, next, m_cells);
        previous = next;
    }
    // Each run of cells inside the area is one road.
    m_run.clear();
    for (const CellPos c : m_cells) {
        if (m_area.contains(c.col, c.row)) {
            m_run.push_back(c);
            continue;
        }
        lay(m_run);
        m_run.clear();
    }
    lay(m_run);
}

void RoadLayer::lay(const std::vector<CellPos>& cells) {
    if (cells.empty()) return;
    m_path.start(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i) m_path.extend_to(cells[i]);
    m_path.take_changes(m_changes);
    for (const RoadPlacement& p : m_changes)
        if (m_objects.editable(p.cell.col, p.cell.row)) m_objects.set(p.cell.col, p.cell.row, p.value);
    if (const auto shortfall = m_path.shortfall()) {
        ++m_short_roads;
        m_last_shortfall = shortfall;
    }
    ++m_roads;
}

}  // namespace geo
