#pragma once
// What File > Georeference… edits, without widgets: the coordinate system,
// the corner of cell (0, 0) and the cell size as typed, what they make (or
// why not, naming the field), where they put the map's corners, and the
// fields filled from a data file's extent.
#include "geo/georeference.h"

#include <QString>

#include <optional>

namespace geo {

class GeoreferenceForm {
public:
    // The scenery's georeference, or the UTM zone's defaults.
    explicit GeoreferenceForm(const QString& scenery);

    QString crs;
    QString west;  // metres, the corner of cell (0, 0)
    QString north;
    QString cell_size;  // metres

    const QString& scenery() const { return m_scenery; }
    // Cells a side of the scenery's maps (1024 for a scenery without any).
    int side() const { return m_side; }
    // What was read from the scenery's files, when that failed.
    const QString& read_error() const { return m_read_error; }

    // The georeference the fields make, or the reason naming the field.
    std::optional<Georeference> georef(QString* error) const;
    // "WGS 84 / UTM zone 31N"; empty when the system is not known.
    QString crs_name() const;
    // The four corners in degrees, north-west first, one a line.
    QString corners_text() const;
    // The fields from the square over a data file's extent in the UTM zone
    // of its centre; false with the reason naming the file.
    bool from_data_file(const QString& path, QString* error);
    // Writes the georeference beside every map of the scenery.
    bool write(QString* error) const;

private:
    void set(const Georeference& g);

    QString m_scenery;
    int m_side = 1024;
    QString m_read_error;
};

}  // namespace geo
