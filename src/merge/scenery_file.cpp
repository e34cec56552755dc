#include "merge/scenery_file.h"

#include "common/file_verdict.h"
#include "merge/tile_match.h"
#include "tile/tile_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("SceneryFile", text); }

}  // namespace

SceneryFile parse_scenery_file(const QByteArray& bytes, const QString& name) {
    SceneryFile file;
    file.bytes = bytes;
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
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    const auto refuse = [&](const QString& reason) {
        if (error) *error = name + QStringLiteral(": ") + reason;
        return false;
    };
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) return refuse(verdict.reason);
    const auto too_large = [&] {
        return refuse(tr("file too large (a map file is at most %1 bytes)").arg(kMaxMapFileBytes));
    };
    if (QFileInfo(path).size() > kMaxMapFileBytes) return too_large();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(tr("cannot be read (%1)").arg(file.errorString()));
    bytes = file.read(kMaxMapFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return refuse(tr("cannot be read (%1)").arg(file.errorString()));
    if (bytes.size() > kMaxMapFileBytes) return too_large();
    return true;
}

bool same_objects(const TileDefinition& a, const TileDefinition& b) {
    if (object_count(a) != object_count(b)) return false;
    for (int i = 0; i < object_count(a); ++i)
        if (!(object_at(a, i) == object_at(b, i))) return false;
    return true;
}
