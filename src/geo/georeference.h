#pragma once
// A scenery tied to the Earth: its coordinate system, the north-west corner
// of cell (0, 0) in it and the side of a cell in metres. Cells are square
// and rows run south: cell (c, r) covers x from west + c * cell to
// west + (c + 1) * cell and y from north - (r + 1) * cell to north - r * cell.
//
// GeoFrame does the arithmetic: cell <-> projected coordinates <->
// longitude and latitude (WGS 84), through PROJ by way of GDAL's OGR.
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>

class OGRSpatialReference;
class OGRCoordinateTransformation;

namespace geo {

struct Georeference {
    QString crs;  // as PROJ takes it: "EPSG:32631", a PROJ string or WKT
    double west = 0;
    double north = 0;
    double cell_size = 0;  // metres
    bool operator==(const Georeference&) const = default;
};

// Longitude and latitude in degrees (WGS 84), longitude first.
struct LonLat {
    double lon = 0;
    double lat = 0;
};

// West, south, east and north in degrees of WGS 84.
struct LonLatBounds {
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;
    bool valid() const { return west < east && south < north; }
    LonLat centre() const { return {(west + east) / 2, (south + north) / 2}; }
    bool intersects(const LonLatBounds& o) const {
        return west < o.east && o.west < east && south < o.north && o.south < north;
    }
    LonLatBounds united(const LonLatBounds& o) const {
        return {std::min(west, o.west), std::min(south, o.south), std::max(east, o.east), std::max(north, o.north)};
    }
};

// `into` grown to hold `bounds` (or `bounds` itself when it held none).
inline void extend(std::optional<LonLatBounds>& into, const LonLatBounds& bounds) {
    into = into ? into->united(bounds) : bounds;
}

// "EPSG:32631": the UTM zone (WGS 84) that holds the point, north or south.
QString utm_crs_for(LonLat point);

// A coordinate system as PROJ reads `text` (no file or network is looked
// at), or nothing with the reason in *error.
std::unique_ptr<OGRSpatialReference> read_crs(const QString& text, QString* error);
// A projected one in metres, as a scenery needs; the reason otherwise.
std::unique_ptr<OGRSpatialReference> read_scenery_crs(const QString& text, QString* error);
// "EPSG:32631" when the system has such a code, else its name; WKT as the
// last resort.
QString crs_label(const OGRSpatialReference& srs);

class GeoFrame {
public:
    // Nothing, with the reason in *error, for a coordinate system PROJ does
    // not know, one not projected in metres, or a cell size that is no
    // positive number.
    static std::optional<GeoFrame> make(const Georeference& georef, QString* error);
    GeoFrame(GeoFrame&&) noexcept;
    GeoFrame& operator=(GeoFrame&&) noexcept;
    ~GeoFrame();

    const Georeference& georef() const { return m_georef; }
    const OGRSpatialReference& srs() const { return *m_srs; }

    // Projected coordinates of the centre of cell (col, row).
    QPointF cell_centre(int col, int row) const;
    // The cell coordinates of a projected point (col 2.5: the middle of
    // column 2).
    QPointF cell_at(QPointF projected) const;
    // The GDAL geotransform of a grid whose pixels are the cells.
    void geotransform(double out[6]) const;
    // Projected rectangle of `side` x `side` cells from (0, 0).
    QRectF extent(int side) const;

    std::optional<LonLat> lonlat(QPointF projected) const;
    std::optional<QPointF> projected(LonLat point) const;
    // The projected rectangle holding `bounds` (its edges densified).
    std::optional<QRectF> projected(const LonLatBounds& bounds) const;
    // The longitude and latitude bounds holding the projected rectangle.
    std::optional<LonLatBounds> lonlat(const QRectF& projected) const;

private:
    GeoFrame() = default;
    Georeference m_georef;
    std::unique_ptr<OGRSpatialReference> m_srs;
    std::unique_ptr<OGRSpatialReference> m_wgs84;
    std::unique_ptr<OGRCoordinateTransformation> m_to_lonlat;
    std::unique_ptr<OGRCoordinateTransformation> m_from_lonlat;
};

// The georeference of a square of `side` cells over `bounds`: in the UTM
// zone of their centre unless `crs` names another, the square holding them
// centred on them, cells of `cell_size` metres when given (else the square
// just holding the bounds, the cell rounded up to a centimetre), the corner
// on a whole metre. Nothing, with the reason, when that cannot be done.
std::optional<Georeference> georeference_over(const LonLatBounds& bounds, int side, std::optional<double> cell_size,
                                              const QString& crs, QString* error);
// The same over a rectangle already in `crs`'s coordinates.
Georeference georeference_square(const QRectF& area, int side, std::optional<double> cell_size, const QString& crs);

// "42.50712° N, 1.52134° E · 383,512 E 4,706,512 N m", what a status bar
// shows of the cell under the pointer.
QString cell_place_text(const GeoFrame& frame, int col, int row);

}  // namespace geo
