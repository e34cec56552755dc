#pragma once
// The geodata's module as a Qt plugin: its one object answers the
// programs' GeoModule (geo/module/geo_module.h) with the import, the
// georeference and their dialogs. Built into groundloom-geo.so, and into
// the test programs as a static plugin.
#include "geo/module/geo_module.h"

#include <QObject>

namespace geo {

class GeoPlugin : public QObject, public GeoModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GROUNDLOOM_GEO_MODULE_IID FILE "geo_module.json")
    Q_INTERFACES(geo::GeoModule)
public:
    CellPlacesRead read_cell_places(const QString& folder) override;
    QDialog* make_import_dialog(const QString& folder, Scenery& scenery, Dialogs& dialogs, ImportHooks hooks,
                                QWidget* parent) override;
    QDialog* make_georeference_dialog(const QString& folder, Dialogs& dialogs, std::function<void()> georeferenced,
                                      QWidget* parent) override;
    int run_import_command(const QStringList& args, QTextStream& out, QTextStream& err) override;
};

}  // namespace geo
