#pragma once
// A file that a diff or a merge compares: a map or a tile file, told apart
// by its content (git hands a merge driver its files under names of its
// own): a BMP is taken for a map, anything else for a tile file.
#include "map/file/map_file.h"
#include "tile/tile_definition.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct SceneryFile {
    QByteArray bytes;
    std::optional<MapFile> map;          // a BMP that reads as a map
    std::optional<TileDefinition> tile;  // anything else that reads as a tile file
    QString problem;                     // why it reads as neither: "<name>: <reason>"
    bool is_bmp() const { return bytes.startsWith("BM"); }
};

// Reads `bytes` as what their content says; `name` is used in messages.
SceneryFile parse_scenery_file(const QByteArray& bytes, const QString& name);

// The bytes of the file at `path`, after file_verdict() and refusing files
// larger than the largest map file; false with `error` ("<file name>:
// <reason>").
bool read_scenery_bytes(const QString& path, QByteArray& bytes, QString* error);

// Whether two definitions hold the same objects in the same order.
bool same_objects(const TileDefinition& a, const TileDefinition& b);
