/*
 * Fills a SceneModel with the tiles and swatches found around a map, and reads the maps
 * themselves. Both palettes go through files_by_value(), which pairs files with cell values; the
 * loaders first empty the model, then set value by value, collecting errors instead of stopping.
 * Maps come back as owned objects, which the caller can then pass to the model.
 */
#include "view3d/scene/scenery_files.h"

#include "map/palette/palette.h"
#include "texture/swatch_palette.h"
#include "tile/tile_palette.h"

namespace {

// The files of `source` around the map in `map_folder`, by value.
std::map<int, QString> files_by_value(const QString& map_folder, const PaletteSource& source) {
    std::map<int, QString> out;
    const std::vector<QString> files = find_palette_files(map_folder, source);
    // The position in the list gives the value, so an empty name leaves a gap rather than moving
    // later files down: with first = 1, the third entry is value 3.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].isEmpty()) out[source.first + int(i)] = files[i];
    return out;
}

}  // namespace

std::map<int, QString> scenery_tile_files(const QString& map_folder) {
    return files_by_value(map_folder, tile_palette_source());
}

SceneryTiles load_scenery_tiles(SceneModel& scene, const QString& map_folder, TileFiles* files) {
    TileFiles own;
    // Without a reader from the caller, one that lasts for this call is used.
    TileFiles& reader = files ? *files : own;
    SceneryTiles tiles;
    // Values without a file would otherwise keep the tiles of the scenery shown before.
    scene.clear_tiles();
    tiles.files = scenery_tile_files(map_folder);
    for (const auto& [value, path] : tiles.files) {
        QString error;
        if (!load_scenery_tile(scene, value, path, reader, &error)) tiles.problems << error;
    }
    return tiles;
}

bool load_scenery_tile(SceneModel& scene, int value, const QString& path, TileFiles& files, QString* error) {
    const TileFiles::Tile& tile = files.read(path);
    if (!tile.ok()) {
        // An unreadable file empties the value, so that a reload does not leave the old tile
        // standing.
        scene.set_tile(value, TileDefinition{});
        if (error) *error = tile.error;
        return false;
    }
    scene.set_tile(value, tile.definition);
    return true;
}

QStringList load_scenery_swatches(SceneModel& scene, const QString& map_folder, SwatchFiles* files) {
    SwatchFiles own;
    SwatchFiles& reader = files ? *files : own;
    QStringList problems;
    scene.clear_swatches();
    for (const auto& [value, path] : files_by_value(map_folder, swatch_palette_source())) {
        // The picture the palette shows: see-through parts on white.
        const PalettePicture& swatch = reader.draw(path);
        if (!swatch.error.isEmpty()) {
            problems << swatch.error;
            // The swatches were cleared above, so this value simply stays without one and the rest
            // go on.
            continue;
        }
        scene.set_swatch(value, swatch.picture);
    }
    return problems;
}

std::unique_ptr<SceneryMap> load_scenery_map(const QString& path, QString* error) {
    MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    // Grid and file live together on the heap, so their addresses hold when the pointer is moved.
    // The model keeps plain pointers to both, so this object must outlive its use there.
    auto map = std::make_unique<SceneryMap>();
    map->file = std::move(*loaded.map);
    map->path = path;
    // The grid is filled from the file already moved into its final place, as loaded.map is spent
    // by then.
    read_map(map->file, map->grid);
    return map;
}

std::unique_ptr<SceneryMap> load_texture_map(const QString& folder, QString* error) {
    const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp"));
    // A missing texture map is no failure: error is left untouched, so a caller who empties it
    // beforehand can tell this from a file that could not be read.
    if (!path) return nullptr;
    return load_scenery_map(*path, error);
}
