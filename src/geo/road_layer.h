#pragma once
// The roads of the data laid on the object map as the Road tool lays them
// (RoadPath): each line becomes the cells gdal_rasterize burns for it, side
// step by side step (line_cells.h), and each run of those cells inside the
// import's area one drag of the tool, so that pieces join, old roads become
// junctions and a road that ends on another joins it. The runs are kept
// as the lines come and laid in their order once the data is read, so that
// the Road tool's room is not taken while GDAL reads.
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

    // A line or lines in the scenery's coordinates: its runs of cells kept.
    void add(const OGRGeometry& line);
    // Lays every run kept, in the order the lines came.
    void lay_all();

    long long roads() const { return m_roads; }
    // Roads with a cell that got no piece of exactly the edges it needed.
    long long short_roads() const { return m_short_roads; }
    const std::optional<RoadShortfall>& last_shortfall() const { return m_last_shortfall; }

private:
    void add_line(const OGRGeometry& line);
    void keep(std::size_t from);
    void lay(RoadPath& path, const CellPos* cells, std::size_t count);

    const GeoFrame& m_frame;
    QRect m_area;
    CellGrid& m_objects;
    const RoadTable& m_table;
    std::vector<QPointF> m_points;
    std::vector<CellPos> m_cells;
    std::vector<CellPos> m_runs;      // every run's cells, one after another
    std::vector<std::size_t> m_ends;  // where each run ends in m_runs
    std::vector<RoadPlacement> m_changes;
    long long m_roads = 0;
    long long m_short_roads = 0;
    std::optional<RoadShortfall> m_last_shortfall;
};

}  // namespace geo
