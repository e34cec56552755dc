#pragma once
// Rasters onto cells: a land-cover raster's values (the commonest of each
// cell) turned into ground classes by the mapping's table, and an aerial
// photo's colours (the mean of each cell) turned into the swatch whose mean
// colour is nearest in CIELAB. GDAL warps them onto the scenery's grid, a
// band of rows at a time, so memory stays bounded whatever their size.
#include "geo/geo_source.h"
#include "geo/import_mapping.h"
#include "map/model/cell_grid.h"

#include <QRect>
#include <QString>

#include <functional>

namespace geo {

// The rows of a pass, a band at a time.
inline constexpr int kRasterBandRows = 64;

// Into `ranks` (class index + 1 a cell, the later class winning where one
// is already there): the classes of the land-cover raster over `area`.
// False with the reason naming the file, or with *error empty when stopped.
bool read_land_cover(GeoSource& source, const ImportMapping& mapping, const GeoFrame& frame, QRect area,
                     CellGrid& ranks, const ProgressFn& progress, long long* cells, QString* error);

// Photo cells of one band of rows: for each cell of `window` (row by row)
// the index into `swatches` of the nearest one, or -1 where the photo has
// nothing.
class PhotoBand {
public:
    PhotoBand(GeoSource& source, const GeoFrame& frame, std::vector<Lab> swatches);
    // Warps the photo over `window`; false with the reason when GDAL fails.
    bool read(QRect window, QString* error);
    int at(int x, int y) const {
        return m_nearest[static_cast<std::size_t>(y) * m_width + static_cast<std::size_t>(x)];
    }

private:
    GeoSource& m_source;
    const GeoFrame& m_frame;
    std::vector<Lab> m_swatches;
    std::vector<int> m_nearest;
    std::size_t m_width = 0;
};

}  // namespace geo
