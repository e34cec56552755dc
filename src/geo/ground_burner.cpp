/*
 * Gathers geometries per class and has GDAL rasterize them into a small byte raster, whose marked
 * cells are then merged into the shared grid of ranks. add() triggers a burn when the batches grow
 * too large, and finish() burns the rest, so a caller ends with finish(). Since the merge only
 * ever raises a cell's rank, neither the order of features nor the moment a batch is burned
 * changes the result. The frame and the grid are held by reference and must outlive the burner.
 */
#include "geo/ground_burner.h"

#include "geo/gdal_session.h"
#include "geo/geo_text.h"
#include "geo/memory_raster.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>

#include <algorithm>
#include <cmath>

namespace geo {

namespace {

// The batches are burned once their geometries take this much (as WKB),
// or one holds this many.
constexpr std::size_t kBatchBytes = 256 * 1024;
constexpr std::size_t kBatchGeometries = 4096;
// Rows burned at once.
constexpr int kBandRows = 128;

}  // namespace

struct GroundBurner::Batch {
    std::vector<std::unique_ptr<OGRGeometry>> geometries;
    std::size_t bytes = 0;
    // Union of the envelopes gathered, which limits the cells burn() has to visit.
    OGREnvelope envelope;
};

GroundBurner::GroundBurner(const GeoFrame& frame, QRect area, CellGrid& ranks, int classes)
    : m_frame(frame), m_area(area), m_ranks(ranks) {
    for (int i = 0; i < classes; ++i) m_batches.push_back(std::make_unique<Batch>());
}

// Defaulted here because unique_ptr needs the complete Batch to delete it. Geometries still
// gathered are dropped, not burned.
GroundBurner::~GroundBurner() = default;

bool GroundBurner::add(int index, std::unique_ptr<OGRGeometry> geometry, QString* error) {
    Batch& batch = *m_batches[static_cast<std::size_t>(index)];
    OGREnvelope e;
    geometry->getEnvelope(&e);
    batch.envelope.Merge(e);
    const std::size_t bytes = geometry->WkbSize();
    batch.bytes += bytes;
    m_bytes += bytes;
    batch.geometries.push_back(std::move(geometry));
    // A full class is burned alone; too many bytes over all the classes burn every batch that
    // holds something.
    if (batch.geometries.size() >= kBatchGeometries) return burn(index, batch, error);
    return m_bytes < kBatchBytes || finish(error);
}

bool GroundBurner::finish(QString* error) {
    for (std::size_t i = 0; i < m_batches.size(); ++i)
        if (!m_batches[i]->geometries.empty() && !burn(static_cast<int>(i), *m_batches[i], error)) return false;
    return true;
}

bool GroundBurner::burn(int index, Batch& batch, QString* error) {
    // The cells the batch can reach, inside the area.
    const double cell = m_frame.georef().cell_size;
    const double west = m_frame.georef().west, north = m_frame.georef().north;
    // Columns x0 up to but not including x1. With west 0 and cells of 30, an envelope from 65 to
    // 95 gives floor(2.17) = 2 and ceil(3.17) + 1 = 5, so columns 2 to 4, one to spare. Rows count
    // down from the north edge, so MaxY gives the first.
    const int x0 = std::max(m_area.left(), static_cast<int>(std::floor((batch.envelope.MinX - west) / cell)));
    const int x1 = std::min(m_area.right() + 1, static_cast<int>(std::ceil((batch.envelope.MaxX - west) / cell)) + 1);
    const int y0 = std::max(m_area.top(), static_cast<int>(std::floor((north - batch.envelope.MaxY) / cell)));
    const int y1 = std::min(m_area.bottom() + 1, static_cast<int>(std::ceil((north - batch.envelope.MinY) / cell)) + 1);
    std::vector<OGRGeometryH> handles;
    for (const auto& g : batch.geometries) handles.push_back(OGRGeometry::ToHandle(g.get()));
    const std::vector<double> burn(handles.size(), 1.0);
    bool ok = true;
    // A band of rows at a time, so that the raster GDAL burns stays small.
    for (int top = y0; ok && x0 < x1 && top < y1; top += kBandRows) {
        const int w = x1 - x0, h = std::min(kBandRows, y1 - top);
        m_scratch.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        // Each band has its own origin: its top edge lies `top` cells south of the grid's north.
        const double transform[6] = {west + x0 * cell, cell, 0, north - top * cell, 0, -cell};
        GdalErrors errors;
        DatasetPtr ds = wrap_bytes(m_scratch.data(), w, h, w, transform, m_frame.srs());
        const int band = 1;
        ok = ds && GDALRasterizeGeometries(GDALDataset::ToHandle(ds.get()), 1, &band, static_cast<int>(handles.size()),
                                           handles.data(), nullptr, nullptr, burn.data(), nullptr, nullptr,
                                           nullptr) == CE_None;
        if (!ok) {
            *error = GeoText::tr("GDAL could not burn the features (%1)")
                         .arg(errors.last(QStringLiteral("no memory raster")));
            break;
        }
        // Class index 2 has rank 3: it replaces 0, 1 and 2 and leaves 3 and above.
        const auto rank = static_cast<std::uint8_t>(index + 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (m_scratch[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(x)] &&
                    m_ranks.at(x0 + x, top + y) < rank)
                    m_ranks.set(x0 + x, top + y, rank);
    }
    // Emptied after a failure too. Resetting the envelope keeps the next batch from covering this
    // one's area again.
    batch.geometries.clear();
    m_bytes -= batch.bytes;
    batch.bytes = 0;
    batch.envelope = OGREnvelope();
    return ok;
}

}  // namespace geo
