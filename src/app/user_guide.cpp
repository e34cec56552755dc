#include "app/user_guide.h"

#include <QDir>
#include <QFileInfo>

// Both relative to the folder of the program; the build sets them to where
// it installs and where it writes the guide.
#ifndef GROUNDLOOM_INSTALLED_GUIDE
#define GROUNDLOOM_INSTALLED_GUIDE "../share/doc/groundloom/guide.html"
#endif
#ifndef GROUNDLOOM_BUILD_TREE_GUIDE
#define GROUNDLOOM_BUILD_TREE_GUIDE "doc/guide.html"
#endif

QStringList user_guide_places(const QString& program_dir) {
    const QDir dir(program_dir);
    return {QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(GROUNDLOOM_INSTALLED_GUIDE))),
            QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(GROUNDLOOM_BUILD_TREE_GUIDE)))};
}

std::optional<QString> find_user_guide(const QString& program_dir) {
    for (const QString& place : user_guide_places(program_dir))
        if (QFileInfo(place).isFile()) return place;
    return std::nullopt;
}
