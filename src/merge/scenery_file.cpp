/*
 * Loads and compares the files that go into a diff or a merge. read_scenery_bytes() fetches the
 * bytes under a size limit, and parse_scenery_file() picks the parser by their first two letters.
 */
#include "merge/scenery_file.h"

#include "common/bounded_read.h"
#include "merge/merge_text.h"
#include "merge/tile_match.h"
#include "tile/tile_file.h"

#include <QCoreApplication>
#include <QFileInfo>

SceneryFile parse_scenery_file(const QByteArray& bytes, const QString& name) {
    SceneryFile file;
    file.bytes = bytes;
    // A BMP that fails to read as a map is not tried as a tile file; its problem is the map
    // parser's.
    if (file.is_bmp()) {
        MapLoadResult loaded = parse_map_file(bytes, name);
        file.map = std::move(loaded.map);
        file.problem = loaded.error;
        return file;
    }
    TileDefinition def;
    if (const auto error = parse_tile_bytes(bytes, name, def))
        file.problem = error->message();
    else
        file.tile = def;
    return file;
}

bool read_scenery_bytes(const QString& path, QByteArray& bytes, QString* error) {
    // A path that ends in a slash has no file name, so messages then show the whole path.
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    BoundedRead read = read_bounded(path, kMaxMapFileBytes);
    if (!read.ok()) {
        if (error)
            *error =
                name + QStringLiteral(": ") +
                (read.too_large ? MergeText::tr("file too large (a map file is at most %1 bytes)").arg(kMaxMapFileBytes)
                                : read.error);
        // `bytes` is left as it was on failure.
        return false;
    }
    bytes = std::move(read.bytes);
    return true;
}

bool same_objects(const TileDefinition& a, const TileDefinition& b) {
    // Equal counts keep the index below in range for both definitions.
    if (object_count(a) != object_count(b)) return false;
    for (int i = 0; i < object_count(a); ++i)
        if (!(object_at(a, i) == object_at(b, i))) return false;
    return true;
}
