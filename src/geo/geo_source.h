#pragma once
// A data file an import reads: any vector or raster format GDAL reads
// (OpenStreetMap .osm and .pbf, GeoJSON, Shapefile, GeoPackage, GeoTIFF...),
// opened read-only once it is known to be an ordinary file of a bounded
// size. A raster of three or more bands of bytes is an aerial photo; any
// other raster holds land-cover classes.
#include "geo/georeference.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GDALDataset;
class OGRLayer;
class OGRSpatialReference;

namespace geo {

// Data files above this are refused before GDAL opens them.
inline constexpr qint64 kMaxDataBytes = qint64(2) * 1024 * 1024 * 1024;

enum class SourceKind { vector, land_cover, photo };

// The kind as the import's dialog and report name it ("land cover").
QString source_kind_name(SourceKind kind);

struct SourceLayer {
    QString name;
    QString geometry;         // "Multi Polygon", "Line String"...
    long long features = -1;  // -1: not counted (count_features() counts them)
};

// Told how far a long step is (0 to 1); false to stop it.
using ProgressFn = std::function<bool(double done)>;

class GeoSource {
public:
    // The file at `path`, or nothing with the reason naming the file: not
    // an ordinary file, too large, a file GDAL does not read, holding
    // nothing, or without a coordinate system PROJ knows.
    static std::unique_ptr<GeoSource> open(const QString& path, QString* error);
    ~GeoSource();

    const QString& path() const { return m_path; }
    QString name() const;  // the file's name, for messages
    SourceKind kind() const { return m_kind; }
    QString driver() const;
    GDALDataset& dataset() const { return *m_dataset; }
    std::vector<SourceLayer>& layers() { return m_layers; }
    const std::vector<SourceLayer>& layers() const { return m_layers; }
    QSize raster_size() const;
    int bands() const;

    // The data's extent in longitude and latitude: from what the file
    // says, else from a pass over its features. Nothing when it holds
    // none, with the reason in *error when it cannot be had.
    std::optional<LonLatBounds> extent(QString* error);
    // The same in the coordinates of `srs` (each layer's own extent put
    // into them, so that data already in them keeps its exact extent).
    std::optional<QRectF> extent_in(const OGRSpatialReference& srs, QString* error);
    // Counts the features of each layer (one pass, streaming); false when
    // stopped.
    bool count_features(const ProgressFn& progress);

private:
    GeoSource() = default;
    QString m_path;
    SourceKind m_kind = SourceKind::vector;
    std::unique_ptr<GDALDataset, void (*)(GDALDataset*)> m_dataset{nullptr, nullptr};
    struct OwnExtent;
    // Each layer's (or the raster's) extent in its own coordinates.
    const std::vector<OwnExtent>& own_extents();

    std::vector<SourceLayer> m_layers;
    std::vector<OwnExtent> m_own;
    bool m_own_known = false;
    QString m_read_error;  // what GDAL said when a pass over the features failed
};

// GDAL's progress function for `progress` (its data: the ProgressFn).
int gdal_progress(double done, const char* message, void* data);

}  // namespace geo
