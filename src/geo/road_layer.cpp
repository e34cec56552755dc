/*
 * Turns lines into runs of cells first and lays them as roads later. add() appends the cells
 * inside the area to m_runs and notes in m_ends where each run stops; lay_all() then walks both in
 * step and gives each run to one RoadPath. The counts and the last shortfall are therefore
 * complete only after lay_all().
 */
#include "geo/road_layer.h"

#include "geo/line_cells.h"

#include <ogr_geometry.h>

namespace geo {

RoadLayer::RoadLayer(const GeoFrame& frame, QRect area, CellGrid& objects, const RoadTable& table)
    : m_frame(frame), m_area(area), m_objects(objects), m_table(table) {}

void RoadLayer::add(const OGRGeometry& line) {
    const OGRwkbGeometryType type = wkbFlatten(line.getGeometryType());
    if (type == wkbLineString) {
        add_line(line);
    } else if (type == wkbMultiLineString || type == wkbGeometryCollection) {
        // Collections may be nested, so each part comes back through add(), and parts that are not
        // lines drop out there.
        for (const OGRGeometry* part : *line.toGeometryCollection()) add(*part);
    }
}

void RoadLayer::add_line(const OGRGeometry& geometry) {
    const OGRLineString& line = *geometry.toLineString();
    if (line.getNumPoints() < 2) return;
    m_points.clear();
    for (int i = 0; i < line.getNumPoints(); ++i) m_points.emplace_back(line.getX(i), line.getY(i));
    line_cells(m_frame, m_objects.editable_columns(), m_points, m_cells);
    // Each run of cells inside the area is one road.
    std::size_t from = m_runs.size();
    for (const CellPos c : m_cells) {
        if (m_area.contains(c.col, c.row)) {
            m_runs.push_back(c);
            continue;
        }
        // Cells in, in, out, in give ends 2 and 3: two roads from one line.
        keep(from);
        from = m_runs.size();
    }
    keep(from);
}

// An empty run is never noted, which lay() relies on when it reads cells[0].
void RoadLayer::keep(std::size_t from) {
    if (m_runs.size() > from) m_ends.push_back(m_runs.size());
}

void RoadLayer::lay_all() {
    RoadPath path(m_objects, m_table);
    std::size_t from = 0;
    for (const std::size_t end : m_ends) {
        lay(path, m_runs.data() + from, end - from);
        from = end;
    }
    // Emptied so that another call does not lay the same roads again.
    m_runs = {};
    m_ends = {};
}

void RoadLayer::lay(RoadPath& path, const CellPos* cells, std::size_t count) {
    path.start(cells[0]);
    for (std::size_t i = 1; i < count; ++i) path.extend_to(cells[i]);
    path.take_changes(m_changes);
    for (const RoadPlacement& p : m_changes)
        if (m_objects.editable(p.cell.col, p.cell.row)) m_objects.set(p.cell.col, p.cell.row, p.value);
    if (const auto shortfall = path.shortfall()) {
        ++m_short_roads;
        m_last_shortfall = shortfall;
    }
    ++m_roads;
}

}  // namespace geo
