#pragma once
// Where a scenery's georeference lies on disk, found without GDAL: the
// world file beside a map ("obj.bpw" beside "obj.bmp", or what GIS programs
// write: "*.bmpw", "*.wld", any case). The editor asks this of a scenery it
// shows before it loads the geodata's module: a scenery without one costs
// nothing.
#include <QString>
#include <QStringList>

#include <optional>

namespace geo {

// "obj.bpw" beside "obj.bmp" ("OBJ.BPW" beside "OBJ.BMP").
QString world_file_path(const QString& map_path);
// The world file beside the map at `map_path` that exists, if any.
std::optional<QString> find_world_file(const QString& map_path);

// The maps of a scenery folder ("obj.bmp", "texture.bmp", any case) that
// exist, the object map first.
QStringList scenery_maps(const QString& folder);
// Whether a map of the folder has a world file beside it.
bool has_world_file(const QString& folder);

}  // namespace geo
