/*
 * Opens a data file through GDAL, sorts it into vector, photo or land cover, and works out where
 * it lies and how many features it has. open() turns away a file without a usable coordinate
 * system, and the extent code relies on that. own_extents() finds the extents once, in the file's
 * own coordinates; extent_in() turns them into the coordinates asked for and unites them, and
 * extent() does so in longitude and latitude. Walks through the features share the dataset's one
 * reading position, so each rewinds before and after and none may run inside another.
 */
#include "geo/geo_source.h"

#include "common/file_verdict.h"
#include "geo/gdal_session.h"
#include "geo/geo_text.h"

#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>

namespace geo {

// Defined before GeoSource is first made here: destroying m_own needs it whole.
struct GeoSource::OwnExtent {
    // Borrowed from the dataset, so it is good only while m_dataset is open.
    const OGRSpatialReference* srs = nullptr;
    // In the units of srs. A new envelope is empty, so the first Merge() sets it rather than
    // stretching it from zero.
    OGREnvelope envelope;
};

namespace {

std::unique_ptr<OGRSpatialReference> lonlat_srs() {
    auto srs = std::make_unique<OGRSpatialReference>();
    srs->importFromEPSG(4326);
    // EPSG:4326 itself puts latitude first. Without this, x would come out as latitude and bounds
    // would be swapped.
    srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

// One decimal place: 1610612736 bytes give "1.5 GiB".
QString size_text(qint64 bytes) {
    return QStringLiteral("%1 GiB").arg(static_cast<double>(bytes) / (1024.0 * 1024 * 1024), 0, 'f', 1);
}

// Why a coordinate system cannot be used, or nothing; `errors` what GDAL
// said while reading it.
QString unusable_crs(const OGRSpatialReference* srs, const GdalErrors& errors) {
    // A missing system with a GDAL message is one that was named but not understood; without a
    // message, the file simply has none. The message must be tested first to tell the two apart.
    if (!srs && !errors.last().isEmpty())
        return GeoText::tr("its coordinate system is not one PROJ knows (%1)").arg(errors.last());
    if (!srs) return GeoText::tr("it has no coordinate system");
    const auto lonlat = lonlat_srs();
    // Made only to see whether it can be made, then dropped; extent_in() makes its own later.
    std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(srs, lonlat.get()));
    if (!t)
        return GeoText::tr("its coordinate system is not one PROJ knows (%1)")
            .arg(errors.last(GeoText::tr("no way to longitude and latitude")));
    return {};
}

}  // namespace

// GDAL calls this with the address of a ProgressFn in `data`. A null address or an empty function
// means nobody is listening, and the work goes on.
int gdal_progress(double done, const char* /*message*/, void* data) {
    const auto* progress = static_cast<const ProgressFn*>(data);
    return !progress || !*progress || (*progress)(done) ? TRUE : FALSE;
}

GeoSource::~GeoSource() = default;

QString GeoSource::name() const { return QFileInfo(m_path).fileName(); }
QString GeoSource::driver() const { return QString::fromUtf8(m_dataset->GetDriverName()); }
QSize GeoSource::raster_size() const { return {m_dataset->GetRasterXSize(), m_dataset->GetRasterYSize()}; }
int GeoSource::bands() const { return m_dataset->GetRasterCount(); }

// Returns null with the reason in `error`, which must not be null; on success `error` is left
// alone.
std::unique_ptr<GeoSource> GeoSource::open(const QString& path, QString* error) {
    const QString name = QFileInfo(path).fileName();
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) {
        *error = name + QStringLiteral(": ") + verdict.reason;
        return nullptr;
    }
    if (const qint64 size = QFileInfo(path).size(); size > kMaxDataBytes) {
        *error = GeoText::tr("%1: too large to import (%2; at most %3)")
                     .arg(name, size_text(size), size_text(kMaxDataBytes));
        return nullptr;
    }
    // Has to stand before GDALOpenEx(), since the checks below read what GDAL said during the
    // opening.
    GdalErrors errors;
    const QByteArray native = QFile::encodeName(path);
    auto* ds = static_cast<GDALDataset*>(
        GDALOpenEx(native.constData(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!ds) {
        *error = GeoText::tr("%1: GDAL cannot read it (%2)")
                     .arg(name, errors.last(GeoText::tr("no driver knows the format")));
        return nullptr;
    }
    // A coordinate system the file names but PROJ does not know: the
    // driver says so and goes on without it (GeoJSON then takes WGS 84).
    if (errors.last().startsWith(QLatin1String("PROJ:"))) {
        *error = GeoText::tr("%1: its coordinate system is not one PROJ knows (%2)").arg(name, errors.last());
        // No GeoSource owns the dataset yet, so it is closed by hand; once m_dataset holds it, an
        // early return closes it.
        GDALClose(ds);
        return nullptr;
    }
    std::unique_ptr<GeoSource> source(new GeoSource);
    source->m_path = path;
    source->m_dataset = {ds, [](GDALDataset* d) { GDALClose(d); }};
    // Layers are looked at first, so a file with both layers and bands counts as vector.
    if (ds->GetLayerCount() > 0) {
        source->m_kind = SourceKind::vector;
        for (int i = 0; i < ds->GetLayerCount(); ++i) {
            OGRLayer* layer = ds->GetLayer(i);
            const QString layer_name = QString::fromUtf8(layer->GetName());
            const OGRSpatialReference* srs = layer->GetSpatialRef();
            if (const QString why = unusable_crs(srs, errors); !why.isEmpty()) {
                *error = GeoText::tr("%1: layer %2: %3").arg(name, layer_name, why);
                return nullptr;
            }
            // FALSE keeps GDAL from reading the whole file just to count; a driver without a ready
            // number gives -1. count_features() replaces it with a real count.
            const long long count = layer->GetFeatureCount(FALSE);
            source->m_layers.push_back(
                {layer_name, QString::fromUtf8(OGRGeometryTypeToName(layer->GetGeomType())), count});
        }
    } else if (ds->GetRasterCount() > 0) {
        const OGRSpatialReference* srs = ds->GetSpatialRef();
        if (const QString why = unusable_crs(srs, errors); !why.isEmpty()) {
            *error = name + QStringLiteral(": ") + why;
            return nullptr;
        }
        double t[6];
        if (ds->GetGeoTransform(t) != CE_None) {
            *error = GeoText::tr("%1: it is not placed on the Earth (no geotransform)").arg(name);
            return nullptr;
        }
        // Only the first band's type is looked at. Four byte bands make a photo; one byte band, or
        // three 16-bit bands, make land cover.
        const bool bytes = ds->GetRasterBand(1)->GetRasterDataType() == GDT_Byte;
        source->m_kind = ds->GetRasterCount() >= 3 && bytes ? SourceKind::photo : SourceKind::land_cover;
    } else {
        *error = GeoText::tr("%1: holds no layer and no raster").arg(name);
        return nullptr;
    }
    return source;
}

const std::vector<GeoSource::OwnExtent>& GeoSource::own_extents() {
    if (m_own_known) return m_own;
    // Set before the work, so a failed read is remembered too: m_read_error stays and the file is
    // not walked again.
    m_own_known = true;
    GdalErrors errors;
    if (m_kind != SourceKind::vector) {
        double t[6];
        m_dataset->GetGeoTransform(t);
        const double xs = m_dataset->GetRasterXSize(), ys = m_dataset->GetRasterYSize();
        OwnExtent own{m_dataset->GetSpatialRef(), {}};
        // All four corners count, because a turned raster can have its extremes at any of them.
        // With t = {100, 10, 0, 500, 0, -10} and 20 by 30 pixels, x runs from 100 to 300 and y
        // from 200 to 500.
        for (const auto& [px, py] : {std::pair{0.0, 0.0}, {xs, 0.0}, {0.0, ys}, {xs, ys}})
            own.envelope.Merge(t[0] + px * t[1] + py * t[2], t[3] + px * t[4] + py * t[5]);
        m_own.push_back(own);
        return m_own;
    }
    std::vector<OGRLayer*> unknown;
    for (int i = 0; i < m_dataset->GetLayerCount(); ++i) {
        OGRLayer* layer = m_dataset->GetLayer(i);
        OwnExtent own{layer->GetSpatialRef(), {}};
        // What the file says (an OpenStreetMap file's bounds), else what
        // the driver works out; else the features' own, below.
        if (layer->GetExtent(&own.envelope, FALSE) == OGRERR_NONE ||
            layer->GetExtent(&own.envelope, TRUE) == OGRERR_NONE)
            m_own.push_back(own);
        else
            unknown.push_back(layer);
    }
    if (!unknown.empty()) {
        // Runs parallel to `unknown`: the same index means the same layer.
        std::vector<OwnExtent> found(unknown.size());
        m_dataset->ResetReading();
        OGRLayer* layer = nullptr;
        // Read through the dataset rather than layer by layer, as drivers such as OpenStreetMap's
        // give the features of their layers mixed together.
        while (OGRFeature* f = m_dataset->GetNextFeature(&layer, nullptr, nullptr, nullptr)) {
            const auto it = std::find(unknown.begin(), unknown.end(), layer);
            if (const OGRGeometry* g = f->GetGeometryRef(); g && !g->IsEmpty() && it != unknown.end()) {
                OGREnvelope e;
                g->getEnvelope(&e);
                OwnExtent& own = found[static_cast<std::size_t>(it - unknown.begin())];
                // Also marks the layer as having a place. open() let no layer through without a
                // system, so one still null below had no usable geometry and is dropped.
                own.srs = layer->GetSpatialRef();
                own.envelope.Merge(e);
            }
            OGRFeature::DestroyFeature(f);
        }
        for (const OwnExtent& own : found)
            if (own.srs) m_own.push_back(own);
        // GetNextFeature() gives null both at the end and on a failure; only the collected
        // messages tell them apart.
        if (!errors.last().isEmpty())
            m_read_error = GeoText::tr("%1: GDAL cannot read it through (%2)").arg(name(), errors.last());
    }
    m_dataset->ResetReading();
    return m_own;
}

// Nothing comes back in two cases: a failure, with `error` set, or a file in which no layer has an
// extent, with `error` untouched.
std::optional<QRectF> GeoSource::extent_in(const OGRSpatialReference& srs, QString* error) {
    std::optional<QRectF> out;
    const std::vector<OwnExtent>& extents = own_extents();
    if (!m_read_error.isEmpty()) {
        *error = m_read_error;
        return std::nullopt;
    }
    for (const OwnExtent& own : extents) {
        GdalErrors errors;
        std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(own.srs, &srs));
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        // Straight edges can bow in other coordinates, so 21 points along each edge are
        // transformed too; the corners alone could give too small a box.
        if (!t || !t->TransformBounds(own.envelope.MinX, own.envelope.MinY, own.envelope.MaxX, own.envelope.MaxY, &xmin,
                                      &ymin, &xmax, &ymax, 21)) {
            *error = GeoText::tr("%1: its extent cannot be put into other coordinates (%2)").arg(name(), errors.last());
            return std::nullopt;
        }
        const QRectF r(QPointF(xmin, ymin), QPointF(xmax, ymax));
        out = out ? out->united(r) : r;
    }
    return out;
}

std::optional<LonLatBounds> GeoSource::extent(QString* error) {
    const auto lonlat = lonlat_srs();
    const std::optional<QRectF> r = extent_in(*lonlat, error);
    if (!r) return std::nullopt;
    // The rectangle was built with the smallest y as its top, so top() is the southern edge and
    // bottom() the northern.
    return LonLatBounds{r->left(), r->top(), r->right(), r->bottom()};
}

bool GeoSource::count_features(const ProgressFn& progress) {
    for (SourceLayer& l : m_layers) l.features = 0;
    m_dataset->ResetReading();
    OGRLayer* layer = nullptr;
    double done = 0;
    // The cast only fits GDAL's void pointer; gdal_progress() reads it back as const.
    while (OGRFeature* f =
               m_dataset->GetNextFeature(&layer, &done, gdal_progress, const_cast<ProgressFn*>(&progress))) {
        OGRFeature::DestroyFeature(f);
        // open() filled m_layers in the dataset's layer order, so index i means the same layer in
        // both.
        for (std::size_t i = 0; i < m_layers.size(); ++i)
            if (m_dataset->GetLayer(static_cast<int>(i)) == layer) ++m_layers[i].features;
        if (progress && !progress(done)) {
            // Rewound here as well, so that the next walk starts at the first feature; the counts
            // stay partial.
            m_dataset->ResetReading();
            return false;
        }
    }
    m_dataset->ResetReading();
    return true;
}

QString source_kind_name(SourceKind kind) {
    switch (kind) {
        case SourceKind::vector:
            return GeoText::tr("vector");
        case SourceKind::land_cover:
            return GeoText::tr("land cover");
        case SourceKind::photo:
            return GeoText::tr("photo");
    }
    return {};
}

}  // namespace geo
