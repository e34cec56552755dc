#pragma once
// Ground classes burned into cells as gdal_rasterize burns them: a polygon
// takes the cells whose centre lies inside it, a line the cells it runs
// through by GDAL's own rule (GDALRasterizeGeometries does both). Features
// are gathered per class and burned a batch at a time, so memory stays
// bounded however many come; where classes overlap, the later class of the
// mapping wins whatever the order of the features.
#include "geo/georeference.h"
#include "map/model/cell_grid.h"

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class OGRGeometry;

namespace geo {

class GroundBurner {
public:
    // Burns into `ranks` (per cell the index of its class + 1, 0 for none)
    // the cells of `area`, cells of the grid of `frame`.
    GroundBurner(const GeoFrame& frame, QRect area, CellGrid& ranks, int classes);
    ~GroundBurner();
    GroundBurner(const GroundBurner&) = delete;
    GroundBurner& operator=(const GroundBurner&) = delete;

    // A polygon or line in the scenery's coordinates, of the class
    // `index`. False with the reason when GDAL failed to burn.
    bool add(int index, std::unique_ptr<OGRGeometry> geometry, QString* error);
    // Burns what is still gathered.
    bool finish(QString* error);

private:
    struct Batch;
    bool burn(int index, Batch& batch, QString* error);

    const GeoFrame& m_frame;
    QRect m_area;
    CellGrid& m_ranks;
    std::vector<std::unique_ptr<Batch>> m_batches;
    std::vector<std::uint8_t> m_scratch;
    std::size_t m_bytes = 0;  // gathered in all the batches
};

}  // namespace geo
