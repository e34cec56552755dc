#pragma once
// Rasters in memory placed on the Earth (GDAL's MEM driver): the grids
// GDAL burns features into and warps rasters onto, cell for pixel.
#include <gdal.h>

#include <cstdint>
#include <memory>

class GDALDataset;
class OGRSpatialReference;

namespace geo {

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const;
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

// A raster of `width` x `height` pixels over `data` (one byte a pixel, rows
// `stride` bytes apart), which GDAL writes in place and must outlive it.
DatasetPtr wrap_bytes(std::uint8_t* data, int width, int height, int stride, const double geotransform[6],
                      const OGRSpatialReference& srs);
// A raster of its own, `bands` bands of `type`.
DatasetPtr memory_raster(int width, int height, int bands, GDALDataType type, const double geotransform[6],
                         const OGRSpatialReference& srs);

}  // namespace geo
