#pragma once
// The roads of the data laid on the object map as the Road tool lays them
// (RoadPath): each line becomes the cells gdal_rasterize burns for it, side
// step by side step (line_cells.h), and each run of those cells inside the
// import's area one drag of the tool, so that pieces join, old roads become
// junctions and a road that ends on another joins it.
#include "geo/georeference.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "terrain/road_choice.h"

#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

class OGRGeometry;

namespace geo {

class RoadLayer {
public:
    // Lays roads on `objects` within `area`, choosing among `table`'s pieces.
    RoadLayer(const GeoFrame& frame, QRect area, CellGrid& objects, const RoadTable& table);

    // A line or lines in the scenery's coordinates.
    void add(const OGRGeometry& line);

    long long roads() const { return m_roads; }
    // Roads with a cell that got no piece of exactly the edges it needed.
    long long short_roads() const { return m_short_roads; }
    const std::optional<RoadShortfall>& last_shortfall() const { return m_last_shortfall; }

private:
    void add_line(const OGRGeometry& line);
    void lay(const std::vector<CellPos>& cells);

    const GeoFrame& m_frame;
    QRect m_area;
    CellGrid& m_objects;
    const RoadTable& m_table;
    RoadPath m_path;
    std::vector<QPointF> m_points;
    std::vector<CellPos> m_cells;
    std::vector<CellPos> m_run;
    std::vector<RoadPlacement> m_changes;
    long long m_roads = 0;
    long long m_short_roads = 0;
    std::optional<RoadShortfall> m_last_shortfall;
};

}  // namespace geo
