#pragma once
// A scenery's georeference on disk, in the files GIS programs read beside a
// map: a world file ("obj.bpw": the cell size and the centre of cell (0, 0))
// and the coordinate system in the map's ".aux.xml" (GDAL's side file),
// both made by GDAL, saved through save_file(). The map file itself is
// never touched. A GIS program (or gdalinfo obj.bmp) then shows the map in
// its place.
#include "geo/georeference.h"
#include "geo/module/world_files.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace geo {

// "obj.bmp.aux.xml".
QString aux_xml_path(const QString& map_path);

// Writes the world file and the coordinate system beside the map at
// `map_path`. Other content of an existing .aux.xml is kept. False, with
// the reason naming the file, when one cannot be written (what was written
// before the failure stays).
bool write_georeference(const QString& map_path, const Georeference& georef, QString* error);

struct GeoreferenceRead {
    std::optional<Georeference> georef;  // none: no world file beside the map
    QString error;                       // names the file: there is one, but it does not read
};
// Reads what write_georeference() writes (and what GIS programs write:
// a world file "*.bpw", "*.bmpw" or "*.wld", any case).
GeoreferenceRead read_georeference(const QString& map_path);

// The scenery's georeference: that of its object map, else of its texture map.
GeoreferenceRead read_scenery_georeference(const QString& folder);
// Writes it beside every map of the folder.
bool write_scenery_georeference(const QString& folder, const Georeference& georef, QString* error);

}  // namespace geo
