/*
 * Holds the georeference as typed text and turns it into numbers only when asked. The constructor
 * and from_data_file() fill the fields through set(), while corners_text() and write() both go
 * through georef(), so the corners shown and the files written rest on the same checks. The cells
 * a side, found once in the constructor, size both the extent behind the corners and the square
 * laid over a data file. Reasons for failure go through `error`, which must not be null.
 */
#include "geo/georeference_form.h"

#include "geo/geo_source.h"
#include "geo/geo_text.h"
#include "geo/georeference_files.h"
#include "map/file/map_file.h"

#include <ogr_spatialref.h>

#include <cmath>

namespace geo {

namespace {

QString degrees(const LonLat& p) {
    return QStringLiteral("%1° %2, %3° %4")
        .arg(std::fabs(p.lat), 0, 'f', 5)
        .arg(p.lat >= 0 ? GeoText::tr("N") : GeoText::tr("S"))
        .arg(std::fabs(p.lon), 0, 'f', 5)
        .arg(p.lon >= 0 ? GeoText::tr("E") : GeoText::tr("W"));
}

}  // namespace

GeoreferenceForm::GeoreferenceForm(const QString& scenery) : m_scenery(scenery) {
    // The first map that loads gives the side; when none does, the default of 1024 stays.
    for (const QString& map : scenery_maps(scenery)) {
        const MapLoadResult loaded = load_map_file(map);
        if (loaded.map) {
            m_side = loaded.map->side();
            break;
        }
    }
    const GeoreferenceRead read = read_scenery_georeference(scenery);
    // A read that fails leaves no georeference, so the fields then show the defaults while the
    // reason is kept here.
    m_read_error = read.error;
    set(read.georef.value_or(Georeference{QStringLiteral("EPSG:32631"), 500000, 0, 30}));
}

void GeoreferenceForm::set(const Georeference& g) {
    crs = g.crs;
    // Two decimals round to the centimetre: 500000 shows as 500000.00.
    west = QString::number(g.west, 'f', 2);
    north = QString::number(g.north, 'f', 2);
    cell_size = QString::number(g.cell_size, 'f', 2);
}

std::optional<Georeference> GeoreferenceForm::georef(QString* error) const {
    Georeference g;
    g.crs = crs.trimmed();
    const struct {
        const QString& text;
        double* value;
        const char* name;
    } fields[] = {{west, &g.west, "the corner's easting"},
                  {north, &g.north, "the corner's northing"},
                  {cell_size, &g.cell_size, "the cell size"}};
    for (const auto& f : fields) {
        bool ok = false;
        *f.value = f.text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(*f.value)) {
            *error = GeoText::tr("%1 \"%2\" is no number of metres").arg(GeoText::tr(f.name), f.text);
            return std::nullopt;
        }
    }
    // The fields are numbers by now; whether they make a frame together with the coordinate system
    // is left to make().
    if (!GeoFrame::make(g, error)) return std::nullopt;
    return g;
}

QString GeoreferenceForm::crs_name() const {
    QString error;
    const auto srs = read_crs(crs, &error);
    return srs && srs->GetName() ? QString::fromUtf8(srs->GetName()) : QString();
}

QString GeoreferenceForm::corners_text() const {
    QString error;
    const std::optional<Georeference> g = georef(&error);
    if (!g) return {};
    const std::optional<GeoFrame> frame = GeoFrame::make(*g, &error);
    // Northings grow upwards but QRectF's top is its smaller y, so bottom() is the north edge
    // below.
    const QRectF e = frame->extent(m_side);
    QStringList lines;
    const struct {
        const char* name;
        QPointF point;
    } corners[] = {{"North-west", QPointF(e.left(), e.bottom())},
                   {"North-east", QPointF(e.right(), e.bottom())},
                   {"South-west", QPointF(e.left(), e.top())},
                   {"South-east", QPointF(e.right(), e.top())}};
    for (const auto& c : corners)
        if (const std::optional<LonLat> p = frame->lonlat(c.point))
            lines << GeoText::tr("%1: %2").arg(GeoText::tr(c.name), degrees(*p));
    return lines.join(QLatin1Char('\n'));
}

bool GeoreferenceForm::from_data_file(const QString& path, QString* error) {
    const std::unique_ptr<GeoSource> source = GeoSource::open(path, error);
    if (!source) return false;
    const std::optional<LonLatBounds> extent = source->extent(error);
    if (!extent) {
        if (error->isEmpty()) *error = GeoText::tr("%1: holds no data").arg(source->name());
        return false;
    }
    // The centre in degrees picks the zone, then the data is measured again in that zone's
    // coordinates. set() comes last, so a failure leaves the fields as they were.
    const QString zone = utm_crs_for(extent->centre());
    const auto srs = read_scenery_crs(zone, error);
    const std::optional<QRectF> area = srs ? source->extent_in(*srs, error) : std::nullopt;
    if (!area) return false;
    set(georeference_square(*area, m_side, std::nullopt, zone));
    return true;
}

bool GeoreferenceForm::write(QString* error) const {
    const std::optional<Georeference> g = georef(error);
    if (!g) return false;
    if (scenery_maps(m_scenery).isEmpty()) {
        *error = GeoText::tr("the scenery has no map to tie to the Earth yet");
        return false;
    }
    return write_scenery_georeference(m_scenery, *g, error);
}

}  // namespace geo
