#pragma once
// Loading the geodata's module (geo_module.h) when geodata is first used:
// File > Import Geodata… or Georeference…, a scenery with a georeference
// shown (its place in the status bar), groundloom-cli import. Until then
// nothing of GDAL or PROJ is mapped. The module built into the program
// (as the tests' is) is taken first, else the file groundloom-geo.so where
// the program is installed, else beside it in a build tree.
#include "geo/module/geo_module.h"

#include <QString>
#include <QStringList>

namespace geo {

// The module, loaded once per run; nullptr with why not in *why (the same
// reason on every later call).
GeoModule* geo_module(QString* why);

// "Geodata cannot be used: <reason>.", for menus, status bars and the
// command line.
QString geo_missing_text(const QString& why);

// Where the module's file is looked for from the program's folder: where it
// is installed, then beside the program (a build tree).
QStringList geo_module_places(const QString& program_dir);

}  // namespace geo
