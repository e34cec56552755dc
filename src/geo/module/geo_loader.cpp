#include "geo/module/geo_loader.h"

#include "common/module_file.h"
#include "common/program_places.h"

#include <QCoreApplication>

#include <optional>

// Where the build installs the module, relative to the program's folder,
// and the version both are built at.
#ifndef GROUNDLOOM_INSTALLED_GEO_MODULE
#define GROUNDLOOM_INSTALLED_GEO_MODULE "../lib/groundloom/groundloom-geo.so"
#endif
#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "unknown"
#endif

namespace geo {

namespace {

class GeoLoaderText {
    Q_DECLARE_TR_FUNCTIONS(GeoModule)
};

struct Loaded {
    GeoModule* module = nullptr;
    QString why;
};

Loaded load() {
    Loaded out;
    QObject* instance = load_module_file(
        geo_module_places(QCoreApplication::applicationDirPath()), QStringLiteral(GROUNDLOOM_VERSION),
        [](QObject* object) { return qobject_cast<GeoModule*>(object) != nullptr; }, &out.why);
    out.module = qobject_cast<GeoModule*>(instance);
    return out;
}

}  // namespace

GeoModule* geo_module(QString* why) {
    static const Loaded loaded = load();
    if (!loaded.module && why) *why = loaded.why;
    return loaded.module;
}

QString geo_missing_text(const QString& why) { return GeoLoaderText::tr("Geodata cannot be used: %1.").arg(why); }

QStringList geo_module_places(const QString& program_dir) {
    // Latin-1 text, so that the install check finds in the program the
    // place it was built to look in.
    return places_beside_program(
        program_dir, {QString::fromLatin1(GROUNDLOOM_INSTALLED_GEO_MODULE), QStringLiteral("groundloom-geo.so")});
}

}  // namespace geo
