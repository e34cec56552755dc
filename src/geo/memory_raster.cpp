/*
 * Makes in-memory GDAL datasets with a geotransform and a spatial reference, either with bands of
 * their own or over bytes the caller holds. Both ways go through create, and a null pointer tells
 * the caller that the dataset could not be made.
 */
#include "geo/memory_raster.h"

#include "geo/gdal_session.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

namespace geo {

namespace {

DatasetPtr create(int width, int height, int bands, GDALDataType type, const double geotransform[6],
                  const OGRSpatialReference& srs) {
    ensure_gdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
    DatasetPtr ds(driver->Create("", width, height, bands, type, nullptr));
    if (!ds) return ds;
    ds->SetGeoTransform(const_cast<double*>(geotransform));
    ds->SetSpatialRef(&srs);
    return ds;
}

}  // namespace

void DatasetCloser::operator()(GDALDataset* dataset) const { GDALClose(dataset); }

DatasetPtr wrap_bytes(std::uint8_t* data, int width, int height, int stride, const double geotransform[6],
                      const OGRSpatialReference& srs) {
    // Starts with no bands, as the only one is added below over the caller's bytes.
    DatasetPtr ds = create(width, height, 0, GDT_Byte, geotransform, srs);
    if (!ds) return ds;
    char pointer[64] = {};
    // CPLPrintPointer adds no terminator; the zeroed buffer's spare last byte ends the string.
    CPLPrintPointer(pointer, data, sizeof pointer - 1);
    CPLStringList options;
    options.SetNameValue("DATAPOINTER", pointer);
    options.SetNameValue("PIXELOFFSET", "1");
    // Rows may be padded: with stride 128, row 2 starts at byte 256 even if width is 100.
    options.SetNameValue("LINEOFFSET", CPLSPrintf("%d", stride));
    if (ds->AddBand(GDT_Byte, options.List()) != CE_None) ds.reset();
    return ds;
}

DatasetPtr memory_raster(int width, int height, int bands, GDALDataType type, const double geotransform[6],
                         const OGRSpatialReference& srs) {
    return create(width, height, bands, type, geotransform, srs);
}

}  // namespace geo
