/*
 * Works out what a map's world file would be called and looks for one on disk. find_world_file()
 * tries several extensions through find_name_ignoring_case(), and has_world_file() asks it of each
 * map that scenery_maps() found.
 */
#include "geo/module/world_files.h"

#include "map/palette/palette.h"

#include <QDir>
#include <QFileInfo>

namespace geo {

QString world_file_path(const QString& map_path) {
    const QFileInfo info(map_path);
    const QString suffix = info.suffix();
    // The first and last letters of the suffix and a "w": "bmp" gives "bpw", "jpeg" gives "jgw". A
    // suffix of one letter or none gives "wld".
    QString ext =
        suffix.size() >= 2 ? QString(suffix.front()) + suffix.back() + QLatin1Char('w') : QStringLiteral("wld");
    if (suffix == suffix.toUpper() && suffix != suffix.toLower()) ext = ext.toUpper();
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + ext);
}

std::optional<QString> find_world_file(const QString& map_path) {
    const QFileInfo info(map_path);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    // The first hit wins, so "obj.bpw" is preferred to "obj.bmpw", and that to "obj.wld".
    for (const QString& ext :
         {QFileInfo(world_file_path(map_path)).suffix(), info.suffix() + QLatin1Char('w'), QStringLiteral("wld")})
        if (std::optional<QString> world = find_name_ignoring_case(folder, base + QLatin1Char('.') + ext)) return world;
    return std::nullopt;
}

QStringList scenery_maps(const QString& folder) {
    QStringList maps;
    for (const char* name : {"obj.bmp", "texture.bmp"})
        if (const auto path = find_name_ignoring_case(folder, QString::fromLatin1(name))) maps << *path;
    return maps;
}

bool has_world_file(const QString& folder) {
    for (const QString& map : scenery_maps(folder))
        if (find_world_file(map)) return true;
    return false;
}

}  // namespace geo
