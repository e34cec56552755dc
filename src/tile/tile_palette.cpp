/*
 * Supplies the scenery palette with pictures, descriptions and road pieces of tile files, and
 * builds the table of road pieces for a map folder. The callbacks and the table builders get
 * definitions through a TileFiles cache, so a file already read there is not opened again until it
 * is forgotten. A file that did not read gives a placeholder picture with the error, an empty
 * description and a default road piece, and it is left out of the road table.
 */
#include "tile/tile_palette.h"

#include "common/unreadable_picture.h"
#include "tile/road_connections.h"
#include "tile/thumbnail.h"
#include "tile/tile_file.h"
#include "tile/tile_text.h"
#include "tile/tile_view.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>

PaletteSource tile_palette_source(std::shared_ptr<TileFiles> files) {
    // The lambdas below each hold this shared pointer by value, so the cache lives as long as any
    // copy of them does.
    if (!files) files = std::make_shared<TileFiles>();
    PaletteSource s;
    s.prefix = QStringLiteral("p");
    s.suffix = QStringLiteral(".def");
    s.folders = {QStringLiteral("."), QStringLiteral("models"), QStringLiteral("../../models")};
    s.draw = [files](const QString& path) {
        const TileFiles::Tile& tile = files->read(path);
        if (!tile.ok()) return PalettePicture{unreadable_picture(), tile.error};
        return PalettePicture{thumbnail_of(tile.definition).picture, {}};
    };
    s.describe = [files](const QString& path) {
        const TileFiles::Tile& tile = files->read(path);
        return tile.ok() ? describe_objects(tile.definition) : QString();  // else the entry's problem says why
    };
    s.roads = [files](const QString& path) {
        const TileFiles::Tile& tile = files->read(path);
        return tile.ok() ? tile_road_piece(tile.definition) : RoadPiece{};  // else the entry's problem says why
    };
    s.forget = [files](const QString& path) {
        if (path.isEmpty())
            files->forget_all();
        else
            files->forget(path);
    };
    return s;
}

QString describe_objects(const TileDefinition& def) {
    struct Name {
        TileObjectKind kind;
        const char* count;  // a plural text of %n
    };
    static constexpr Name kNames[] = {
        {TileObjectKind::sphere, QT_TRANSLATE_N_NOOP("TileText", "%n spheres")},
        {TileObjectKind::light, QT_TRANSLATE_N_NOOP("TileText", "%n lights")},
        {TileObjectKind::thermal, QT_TRANSLATE_N_NOOP("TileText", "%n thermals")},
        {TileObjectKind::smoke, QT_TRANSLATE_N_NOOP("TileText", "%n smokes")},
        {TileObjectKind::array, QT_TRANSLATE_N_NOOP("TileText", "%n arrays")},
        {TileObjectKind::road, QT_TRANSLATE_N_NOOP("TileText", "%n roads")},
        {TileObjectKind::patch, QT_TRANSLATE_N_NOOP("TileText", "%n patches")},
        {TileObjectKind::other, QT_TRANSLATE_N_NOOP("TileText", "%n other objects")},
    };
    // One slot per kNames entry, in the same order, so the order of that table is also the order
    // of the text.
    std::array<int, std::size(kNames)> counts{};
    const int count = std::clamp<int>(def.object_count, 0, TileDefinition::kMaxObjects);
    for (int i = 1; i <= count; ++i) {
        const TileObjectKind kind = object_kind(def.row(i).name);
        for (std::size_t k = 0; k < std::size(kNames); ++k)
            if (kNames[k].kind == kind) ++counts[k];
    }
    QStringList parts;
    for (std::size_t k = 0; k < std::size(kNames); ++k)
        if (counts[k] > 0) parts << TileText::tr(kNames[k].count, nullptr, counts[k]);
    return parts.isEmpty() ? TileText::tr("no objects") : parts.join(QStringLiteral(", "));
}

RoadTable tile_road_table(const QString& map_folder) {
    TileFiles files;
    return tile_road_table(map_folder, files);
}

RoadTable tile_road_table(const QString& map_folder, TileFiles& tiles) {
    RoadTable table;
    // This source serves only for its search settings and first number; the reads go through
    // `tiles`, not through the cache it makes for itself.
    const PaletteSource source = tile_palette_source();
    const std::vector<QString> files = find_palette_files(map_folder, source);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // An empty entry is skipped but still counts in the index, which keeps index and tile
        // number in step: with a first number of 1, index 11 is tile 12.
        if (files[i].isEmpty()) continue;
        const TileFiles::Tile& tile = tiles.read(files[i]);
        if (!tile.ok()) continue;
        table.set(source.first + static_cast<int>(i), tile_road_piece(tile.definition),
                  QFileInfo(files[i]).completeBaseName());
    }
    return table;
}
