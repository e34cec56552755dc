#pragma once
// The conflict list a merge with conflicts leaves beside the merged file
// ("obj.bmp" gets "obj.bmp.conflicts"): JSON, one conflict a line. For a
// map, each run of conflicting cells with the base's, ours' and theirs'
// values, which the editor reviews; for a tile file, each object and
// number both sides changed differently. docs/formats.md gives the format.
#include "merge/map_conflicts.h"
#include "merge/tile_merge.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Files larger than this are refused before they are read.
inline constexpr qint64 kMaxSidecarBytes = 64 * 1024 * 1024;

// Where the conflict list of the file at `path` lies.
QString sidecar_path(const QString& path);

// The conflict list of a map merged as `file` (a file name, no folder).
QByteArray map_sidecar_bytes(const QString& file, const MapConflicts& conflicts);
// That of a tile file.
QByteArray tile_sidecar_bytes(const QString& file, const std::vector<TileConflict>& conflicts);

struct SidecarRead {
    std::optional<MapConflicts> conflicts;
    QString error;  // "obj.bmp.conflicts: <reason>" when there are none
};

// Reads a map's conflict list; `name` is used in messages. Refuses
// anything that is no map's conflict list or lists cells outside its
// size, twice or out of order.
SidecarRead parse_map_sidecar(const QByteArray& bytes, const QString& name);
// The same from the file at `path`, which file_verdict() is asked first.
SidecarRead read_map_sidecar(const QString& path);
