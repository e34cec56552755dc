#include "view3d/scene/scenery_files.h"

#include "map/palette/palette.h"
#include "texture/swatch.h"
#include "texture/swatch_palette.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"

SceneryTiles load_scenery_tiles(SceneModel& scene, const QString& map_folder) {
    SceneryTiles tiles;
    scene.clear_tiles();
    const PaletteSource source = tile_palette_source();
    const std::vector<QString> files = find_palette_files(map_folder, source);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty()) continue;
        const int value = source.first + int(i);
        tiles.files[value] = files[i];
        QString error;
        if (!load_scenery_tile(scene, value, files[i], &error)) tiles.problems << error;
    }
    return tiles;
}

bool load_scenery_tile(SceneModel& scene, int value, const QString& path, QString* error) {
    TileDefinition def;
    if (const auto problem = read_tile_file(path, def)) {
        scene.set_tile(value, TileDefinition{});
        if (error) *error = problem->message();
        return false;
    }
    scene.set_tile(value, def);
    return true;
}

QStringList load_scenery_swatches(SceneModel& scene, const QString& map_folder) {
    QStringList problems;
    scene.clear_swatches();
    const PaletteSource source = swatch_palette_source();
    const std::vector<QString> files = find_palette_files(map_folder, source);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty()) continue;
        // The picture the palette shows: see-through parts on white.
        const PalettePicture swatch = draw_swatch(files[i]);
        if (!swatch.error.isEmpty()) {
            problems << swatch.error;
            continue;
        }
        scene.set_swatch(source.first + int(i), swatch.picture);
    }
    return problems;
}

std::unique_ptr<SceneryMap> load_scenery_map(const QString& path, QString* error) {
    MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    auto map = std::make_unique<SceneryMap>();
    map->file = std::move(*loaded.map);
    map->path = path;
    read_map(map->file, map->grid);
    return map;
}

std::unique_ptr<SceneryMap> load_texture_map(const QString& folder, QString* error) {
    const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp"));
    if (!path) return nullptr;
    return load_scenery_map(*path, error);
}
