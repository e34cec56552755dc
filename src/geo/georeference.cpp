/*
 * Turns a coordinate system's text, a corner and a cell size into a frame that converts between
 * cells, projected metres and longitude and latitude. GeoFrame::make() reads the system first and
 * then builds one transformation for each direction, and the conversion methods reuse both. The
 * cell arithmetic is plain scaling from the north-west corner, while the steps to and from degrees
 * go through PROJ and may give nothing. georeference_over() goes the other way: it picks a system
 * for bounds in degrees, projects them with a temporary frame and lets georeference_square() fit
 * the grid.
 */
#include "geo/georeference.h"

#include "geo/gdal_session.h"
#include "geo/geo_text.h"

#include <QLocale>

#include <ogr_spatialref.h>

#include <cmath>

namespace geo {

namespace {

std::unique_ptr<OGRCoordinateTransformation> transformation(const OGRSpatialReference& from,
                                                            const OGRSpatialReference& to) {
    return std::unique_ptr<OGRCoordinateTransformation>(OGRCreateCoordinateTransformation(&from, &to));
}

// EPSG:4326 puts latitude first by its own definition. The traditional order makes x the longitude
// and y the latitude, which the conversions below count on; without it they would swap the two.
std::unique_ptr<OGRSpatialReference> wgs84() {
    auto srs = std::make_unique<OGRSpatialReference>();
    srs->importFromEPSG(4326);
    srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

}  // namespace

QString utm_crs_for(LonLat point) {
    // Brings the longitude into 0 to 360 counted from the antimeridian. The inner fmod can be
    // negative, so 360 is added and the remainder taken again: -190 gives -10, then 350, the same
    // as longitude 170.
    const double lon = std::fmod(std::fmod(point.lon + 180.0, 360.0) + 360.0, 360.0);
    // Zones are 6 degrees wide and numbered from 1: longitude 1.52 becomes 181.52, whose sixth is
    // 30.25, so zone 31 and, north of the equator, EPSG:32631. The equator itself counts as north.
    const int zone = std::clamp(static_cast<int>(std::floor(lon / 6.0)) + 1, 1, 60);
    return QStringLiteral("EPSG:%1").arg((point.lat >= 0 ? 32600 : 32700) + zone);
}

std::unique_ptr<OGRSpatialReference> read_crs(const QString& text, QString* error) {
    // GDAL is made ready here, and GeoFrame::make() relies on it: it comes through this function
    // before it builds anything of its own.
    ensure_gdal();
    GdalErrors errors;
    auto srs = std::make_unique<OGRSpatialReference>();
    const QByteArray utf8 = text.trimmed().toUtf8();
    if (utf8.isEmpty()) {
        *error = GeoText::tr("no coordinate system given");
        return nullptr;
    }
    // The limitations keep SetFromUserInput() from taking the text as a file name or a web address
    // to load. The message quotes at most 80 characters, since WKT can be very long.
    if (srs->SetFromUserInput(utf8.constData(), OGRSpatialReference::SET_FROM_USER_INPUT_LIMITATIONS) != OGRERR_NONE) {
        *error = GeoText::tr("the coordinate system \"%1\" is not one PROJ knows (%2)")
                     .arg(text.trimmed().left(80), errors.last(GeoText::tr("not understood")));
        return nullptr;
    }
    // Easting or longitude comes first from here on, whatever order the authority defines, so
    // QPointF x and y can be handed to the transformations as they are.
    srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

std::unique_ptr<OGRSpatialReference> read_scenery_crs(const QString& text, QString* error) {
    auto srs = read_crs(text, error);
    if (!srs) return nullptr;
    // Checked before the unit, because a geographic system measures in degrees and has no length
    // for a cell's side.
    if (!srs->IsProjected()) {
        *error = GeoText::tr("the coordinate system %1 is not projected: a scenery's cells are measured in metres")
                     .arg(crs_label(*srs));
        return nullptr;
    }
    const char* unit = nullptr;
    // The factor that turns the system's unit into metres: 1 for metres, about 0.3048 for feet,
    // which is refused. The unit's name belongs to srs and is not freed here.
    const double metres = srs->GetLinearUnits(&unit);
    if (std::fabs(metres - 1.0) > 1e-9) {
        *error = GeoText::tr("the coordinate system %1 measures in %2, not metres")
                     .arg(crs_label(*srs), QString::fromUtf8(unit ? unit : "?"));
        return nullptr;
    }
    return srs;
}

QString crs_label(const OGRSpatialReference& srs) {
    const char* authority = srs.GetAuthorityName(nullptr);
    const char* code = srs.GetAuthorityCode(nullptr);
    if (authority && code) return QStringLiteral("%1:%2").arg(QString::fromUtf8(authority), QString::fromUtf8(code));
    if (const char* name = srs.GetName(); name && *name) return QString::fromUtf8(name);
    // exportToWkt() allocates the text, so it is copied into the QString before CPLFree().
    char* wkt = nullptr;
    srs.exportToWkt(&wkt);
    QString text = QString::fromUtf8(wkt ? wkt : "");
    CPLFree(wkt);
    return text;
}

std::optional<GeoFrame> GeoFrame::make(const Georeference& georef, QString* error) {
    // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes; infinity
    // needs the isfinite() test.
    if (!(georef.cell_size > 0) || !std::isfinite(georef.cell_size) || !std::isfinite(georef.west) ||
        !std::isfinite(georef.north)) {
        *error = GeoText::tr("the cell size must be a positive number of metres and the corner finite");
        return std::nullopt;
    }
    GeoFrame frame;
    frame.m_georef = georef;
    frame.m_srs = read_scenery_crs(georef.crs, error);
    if (!frame.m_srs) return std::nullopt;
    frame.m_wgs84 = wgs84();
    GdalErrors errors;
    // Both directions are made up front and a frame lacking either is not returned, so the
    // conversions use the pointers without a null check.
    frame.m_to_lonlat = transformation(*frame.m_srs, *frame.m_wgs84);
    frame.m_from_lonlat = transformation(*frame.m_wgs84, *frame.m_srs);
    if (!frame.m_to_lonlat || !frame.m_from_lonlat) {
        *error = GeoText::tr("no way from %1 to longitude and latitude (%2)")
                     .arg(crs_label(*frame.m_srs), errors.last(GeoText::tr("PROJ found none")));
        return std::nullopt;
    }
    return frame;
}

// Defined here and not in the header, where the OGR classes are only declared: destroying the
// unique_ptr members needs their full types.
GeoFrame::GeoFrame(GeoFrame&&) noexcept = default;
GeoFrame& GeoFrame::operator=(GeoFrame&&) noexcept = default;
GeoFrame::~GeoFrame() = default;

// Half a cell in from the corner: with west 383000, north 4707000 and cells of 2 m, cell (0, 0)
// has its centre at 383001, 4706999. Rows grow southwards, so y falls.
QPointF GeoFrame::cell_centre(int col, int row) const {
    return {m_georef.west + (col + 0.5) * m_georef.cell_size, m_georef.north - (row + 0.5) * m_georef.cell_size};
}

// The inverse of cell_centre(), without rounding or clamping: a point west or north of the corner
// gives negative values, so callers must check the range before using them as indices.
QPointF GeoFrame::cell_at(QPointF p) const {
    return {(p.x() - m_georef.west) / m_georef.cell_size, (m_georef.north - p.y()) / m_georef.cell_size};
}

// The corner is that of the first cell, not its centre. The two zero terms mean no rotation, and
// the height is negative because rows run south.
void GeoFrame::geotransform(double out[6]) const {
    out[0] = m_georef.west;
    out[1] = m_georef.cell_size;
    out[2] = 0;
    out[3] = m_georef.north;
    out[4] = 0;
    out[5] = -m_georef.cell_size;
}

// y grows northwards here, so the rectangle's top() is its south edge and bottom() its north edge.
// The conversions of rectangles below keep to the same convention.
QRectF GeoFrame::extent(int side) const {
    const double size = side * m_georef.cell_size;
    return QRectF(m_georef.west, m_georef.north - size, size, size);
}

std::optional<LonLat> GeoFrame::lonlat(QPointF p) const {
    double x = p.x(), y = p.y();
    // Transform() overwrites x and y in place, so after it they hold longitude and latitude.
    if (!m_to_lonlat->Transform(1, &x, &y)) return std::nullopt;
    return LonLat{x, y};
}

std::optional<QPointF> GeoFrame::projected(LonLat point) const {
    double x = point.lon, y = point.lat;
    if (!m_from_lonlat->Transform(1, &x, &y)) return std::nullopt;
    return QPointF(x, y);
}

std::optional<QRectF> GeoFrame::projected(const LonLatBounds& b) const {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The edges of a rectangle bend under projection, so its corners alone could miss the
    // outermost points; 21 points more along each edge are transformed too.
    if (!m_from_lonlat->TransformBounds(b.west, b.south, b.east, b.north, &xmin, &ymin, &xmax, &ymax, 21))
        return std::nullopt;
    return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
}

std::optional<LonLatBounds> GeoFrame::lonlat(const QRectF& r) const {
    double w = 0, s = 0, e = 0, n = 0;
    // top() goes in as the smallest y, the south edge, as extent() and projected() build their
    // rectangles.
    if (!m_to_lonlat->TransformBounds(r.left(), r.top(), r.right(), r.bottom(), &w, &s, &e, &n, 21))
        return std::nullopt;
    return LonLatBounds{w, s, e, n};
}

// `side` must be above zero, since the extent is divided by it when no cell size is given.
std::optional<Georeference> georeference_over(const LonLatBounds& bounds, int side, std::optional<double> cell_size,
                                              const QString& crs, QString* error) {
    if (!bounds.valid()) {
        *error = GeoText::tr("the bounds are empty");
        return std::nullopt;
    }
    Georeference georef;
    georef.crs = crs.isEmpty() ? utm_crs_for(bounds.centre()) : crs;
    // A frame with any cell size gives the projection of the bounds.
    georef.cell_size = 1;
    std::optional<GeoFrame> frame = GeoFrame::make(georef, error);
    if (!frame) return std::nullopt;
    const std::optional<QRectF> area = frame->projected(bounds);
    if (!area || !area->isValid()) {
        *error = GeoText::tr("the bounds cannot be projected into %1").arg(georef.crs);
        return std::nullopt;
    }
    return georeference_square(*area, side, cell_size, georef.crs);
}

// The longer side of the area sets the cell: 1000 x 800 m over 512 cells gives 1.953125, rounded
// up to 1.96, a square of 1003.52 m. A given cell size is used as it stands, even when its square
// is smaller than the area.
Georeference georeference_square(const QRectF& area, int side, std::optional<double> cell_size, const QString& crs) {
    Georeference georef;
    georef.crs = crs;
    double cell = cell_size.value_or(std::max(area.width(), area.height()) / side);
    // A centimetre more, rather than a part of one: the square still holds
    // the whole area once the corner is on a whole metre.
    if (!cell_size) cell = std::ceil(cell * 100.0 - 1e-6) / 100.0;
    const QPointF centre = area.center();
    georef.cell_size = cell;
    // The corner lies half the square west and north of the centre: with a centre x of 1000, 1000
    // - 501.76 is 498.24, so west becomes 498.
    georef.west = std::round(centre.x() - cell * side / 2.0);
    georef.north = std::round(centre.y() + cell * side / 2.0);
    return georef;
}

QString cell_place_text(const GeoFrame& frame, int col, int row) {
    const QPointF p = frame.cell_centre(col, row);
    const std::optional<LonLat> ll = frame.lonlat(p);
    const QLocale locale;
    QString metres = GeoText::tr("%1 E %2 N m")
                         .arg(locale.toString(std::round(p.x()), 'f', 0), locale.toString(std::round(p.y()), 'f', 0));
    // Without longitude and latitude the text still gives the metres, which need no
    // transformation.
    if (!ll) return metres;
    // The sign is shown by the letter, so the number is made positive. Five decimals of a degree
    // are about a metre on the ground.
    const QString lat = QStringLiteral("%1° %2")
                            .arg(std::fabs(ll->lat), 0, 'f', 5)
                            .arg(ll->lat >= 0 ? GeoText::tr("N") : GeoText::tr("S"));
    const QString lon = QStringLiteral("%1° %2")
                            .arg(std::fabs(ll->lon), 0, 'f', 5)
                            .arg(ll->lon >= 0 ? GeoText::tr("E") : GeoText::tr("W"));
    return GeoText::tr("%1, %2 · %3").arg(lat, lon, metres);
}

}  // namespace geo
