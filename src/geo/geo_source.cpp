#include "geo/geo_source.h"

#include "common/file_verdict.h"
#include "geo/gdal_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cmath>

namespace geo {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("GeoSource", text); }

std::unique_ptr<OGRSpatialReference> lonlat_srs() {
    auto srs = std::make_unique<OGRSpatialReference>();
    srs->importFromEPSG(4326);
    srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

std::optional<LonLatBounds> to_lonlat(const OGRSpatialReference& srs, const OGREnvelope& e) {
    const auto lonlat = lonlat_srs();
    std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(&srs, lonlat.get()));
    if (!t) return std::nullopt;
    double w = 0, s = 0, east = 0, n = 0;
    if (!t->TransformBounds(e.MinX, e.MinY, e.MaxX, e.MaxY, &w, &s, &east, &n, 21)) return std::nullopt;
    return LonLatBounds{w, s, east, n};
}

void unite(std::optional<LonLatBounds>& into, const LonLatBounds& b) {
    if (!into) {
        into = b;
        return;
    }
    into->west = std::min(into->west, b.west);
    into->south = std::min(into->south, b.south);
    into->east = std::max(into->east, b.east);
    into->north = std::max(into->north, b.north);
}

QString size_text(qint64 bytes) {
    return QStringLiteral("%1 GiB").arg(static_cast<double>(bytes) / (1024.0 * 1024 * 1024), 0, 'f', 1);
}

// Why a coordinate system cannot be used, or nothing.
QString unusable_crs(const OGRSpatialReference* srs) {
    if (!srs) return tr("it has no coordinate system");
    const auto lonlat = lonlat_srs();
    GdalErrors errors;
    std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(srs, lonlat.get()));
    if (!t)
        return tr("its coordinate system is not one PROJ knows (%1)")
            .arg(errors.last(tr("no way to longitude and latitude")));
    return {};
}

}  // namespace

int gdal_progress(double done, const char* /*message*/, void* data) {
    const auto* progress = static_cast<const ProgressFn*>(data);
    return !progress || !*progress || (*progress)(done) ? TRUE : FALSE;
}

GeoSource::~GeoSource() = default;

QString GeoSource::name() const { return QFileInfo(m_path).fileName(); }
QString GeoSource::driver() const { return QString::fromUtf8(m_dataset->GetDriverName()); }
QSize GeoSource::raster_size() const { return {m_dataset->GetRasterXSize(), m_dataset->GetRasterYSize()}; }
int GeoSource::bands() const { return m_dataset->GetRasterCount(); }

std::unique_ptr<GeoSource> GeoSource::open(const QString& path, QString* error) {
    const QString name = QFileInfo(path).fileName();
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) {
        *error = name + QStringLiteral(": ") + verdict.reason;
        return nullptr;
    }
    if (const qint64 size = QFileInfo(path).size(); size > kMaxDataBytes) {
        *error = tr("%1: too large to import (%2; at most %3)").arg(name, size_text(size), size_text(kMaxDataBytes));
        return nullptr;
    }
    GdalErrors errors;
    const QByteArray native = QFile::encodeName(path);
    auto* ds = static_cast<GDALDataset*>(
        GDALOpenEx(native.constData(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!ds) {
        *error = tr("%1: GDAL cannot read it (%2)").arg(name, errors.last(tr("no driver knows the format")));
        return nullptr;
    }
    std::unique_ptr<GeoSource> source(new GeoSource);
    source->m_path = path;
    source->m_dataset = {ds, [](GDALDataset* d) { GDALClose(d); }};
    if (ds->GetLayerCount() > 0) {
        source->m_kind = SourceKind::vector;
        for (int i = 0; i < ds->GetLayerCount(); ++i) {
            OGRLayer* layer = ds->GetLayer(i);
            const QString layer_name = QString::fromUtf8(layer->GetName());
            if (const QString why = unusable_crs(layer->GetSpatialRef()); !why.isEmpty()) {
                *error = tr("%1: layer %2: %3").arg(name, layer_name, why);
                return nullptr;
            }
            const long long count = layer->GetFeatureCount(FALSE);
            source->m_layers.push_back(
                {layer_name, QString::fromUtf8(OGRGeometryTypeToName(layer->GetGeomType())), count});
        }
    } else if (ds->GetRasterCount() > 0) {
        if (const QString why = unusable_crs(ds->GetSpatialRef()); !why.isEmpty()) {
            *error = name + QStringLiteral(": ") + why;
            return nullptr;
        }
        double t[6];
        if (ds->GetGeoTransform(t) != CE_None) {
            *error = tr("%1: it is not placed on the Earth (no geotransform)").arg(name);
            return nullptr;
        }
        const bool bytes = ds->GetRasterBand(1)->GetRasterDataType() == GDT_Byte;
        source->m_kind = ds->GetRasterCount() >= 3 && bytes ? SourceKind::photo : SourceKind::land_cover;
    } else {
        *error = tr("%1: holds no layer and no raster").arg(name);
        return nullptr;
    }
    return source;
}

std::optional<LonLatBounds> GeoSource::extent(QString* error) {
    if (m_extent) return m_extent;
    GdalErrors errors;
    if (m_kind != SourceKind::vector) {
        double t[6];
        m_dataset->GetGeoTransform(t);
        const double xs = m_dataset->GetRasterXSize(), ys = m_dataset->GetRasterYSize();
        OGREnvelope e;
        for (const auto& [px, py] : {std::pair{0.0, 0.0}, {xs, 0.0}, {0.0, ys}, {xs, ys}}) {
            e.Merge(t[0] + px * t[1] + py * t[2], t[3] + px * t[4] + py * t[5]);
        }
        m_extent = to_lonlat(*m_dataset->GetSpatialRef(), e);
        if (!m_extent)
            *error = tr("%1: its extent cannot be had in longitude and latitude (%2)").arg(name(), errors.last());
        return m_extent;
    }
    for (int i = 0; i < m_dataset->GetLayerCount(); ++i) {
        OGRLayer* layer = m_dataset->GetLayer(i);
        OGREnvelope e;
        // What the file says first (an OpenStreetMap file's bounds), else
        // the layer's features.
        if (layer->GetExtent(&e, FALSE) != OGRERR_NONE && layer->GetExtent(&e, TRUE) != OGRERR_NONE) continue;
        const std::optional<LonLatBounds> b = to_lonlat(*layer->GetSpatialRef(), e);
        if (!b) {
            *error = tr("%1: layer %2: its extent cannot be had in longitude and latitude (%3)")
                         .arg(name(), QString::fromUtf8(layer->GetName()), errors.last());
            return std::nullopt;
        }
        unite(m_extent, *b);
    }
    m_dataset->ResetReading();
    return m_extent;
}

bool GeoSource::count_features(const ProgressFn& progress) {
    for (SourceLayer& l : m_layers) l.features = 0;
    m_dataset->ResetReading();
    OGRLayer* layer = nullptr;
    double done = 0;
    while (OGRFeature* f =
               m_dataset->GetNextFeature(&layer, &done, gdal_progress, const_cast<ProgressFn*>(&progress))) {
        OGRFeature::DestroyFeature(f);
        for (std::size_t i = 0; i < m_layers.size(); ++i)
            if (m_dataset->GetLayer(static_cast<int>(i)) == layer) ++m_layers[i].features;
        if (progress && !progress(done)) {
            m_dataset->ResetReading();
            return false;
        }
    }
    m_dataset->ResetReading();
    return true;
}

}  // namespace geo
