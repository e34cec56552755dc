#pragma once
// The files of a scenery folder that the 3D view reads beside the maps:
// the tiles the object map's values name and the swatches the texture
// map's values name, found as the map windows' palettes find them, and the
// texture map itself when no window holds it.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "texture/swatch_files.h"
#include "tile/tile_files.h"
#include "view3d/scene/scene_model.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// The tile files found around a map, by value.
struct SceneryTiles {
    std::map<int, QString> files;
    QStringList problems;  // tiles that did not read, each naming its file
};

// Reads every tile around the map in `map_folder` into `scene` (its other
// tiles are cleared), through `files` when given (a scenery's, shared with
// its palette). A tile that does not read stands without objects.
SceneryTiles load_scenery_tiles(SceneModel& scene, const QString& map_folder, TileFiles* files = nullptr);

// The tile file at `path` as the tile of `value`; false, with the reason in
// *error, when it does not read (the tile then has no objects).
bool load_scenery_tile(SceneModel& scene, int value, const QString& path, TileFiles& files, QString* error = nullptr);
// The tile files around the map in `map_folder`, by value, read nothing.
std::map<int, QString> scenery_tile_files(const QString& map_folder);

// Reads every swatch around the map in `map_folder` into `scene` (its
// other swatches are cleared), through `files` when given (a scenery's,
// shared with its texture map's palette); the problems of those that do not
// read.
QStringList load_scenery_swatches(SceneModel& scene, const QString& map_folder, SwatchFiles* files = nullptr);

// A map read from disk for the view alone.
struct SceneryMap {
    CellGrid grid;
    MapFile file;
    QString path;
};

// The texture map ("texture.bmp", any case) in `folder`; nullptr when there
// is none, or with the reason in *error when it does not read.
std::unique_ptr<SceneryMap> load_texture_map(const QString& folder, QString* error = nullptr);
// The map at `path`; nullptr with the reason in *error when it does not read.
std::unique_ptr<SceneryMap> load_scenery_map(const QString& path, QString* error = nullptr);
