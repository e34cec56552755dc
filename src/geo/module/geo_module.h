#pragma once
// What the programs ask of the geodata's module: everything that links
// GDAL and PROJ (the import, the georeference, the place of a cell on the
// Earth, their dialogs and the command line's import), built into a shared
// object of its own (groundloom-geo.so) that a program loads when geodata
// is first used (geo_loader.h), so that a start maps none of those
// libraries. The programs know only these interfaces, which link neither.
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

class Dialogs;
class QDialog;
class QTextStream;
class QWidget;
class Scenery;

namespace geo {

// A scenery's place on the Earth, read from its georeference.
class CellPlaces {
public:
    virtual ~CellPlaces() = default;
    // "42.50712° N, 1.52134° E · 383,512 E 4,706,512 N m": the centre of
    // cell (col, row), as a status bar shows it.
    virtual QString cell_text(int col, int row) const = 0;
};

struct CellPlacesRead {
    std::unique_ptr<CellPlaces> places;  // none: no georeference, or it does not read
    QString error;                       // names the file when one does not read
};

// What the editor does when the import dialog has applied an import to
// its scenery's documents.
struct ImportHooks {
    // Maps no window held were written into `folder`: the editor shows them.
    std::function<void(const QString& folder)> show_scenery;
    // The georeference may have changed.
    std::function<void()> georeference_changed;
    // Cells both the author and the import changed are open for review in
    // the object map, the texture map.
    std::function<void(bool objects, bool textures)> review_conflicts;
    // What the import did, and its warnings.
    std::function<void(const QString& message, const QStringList& warnings)> tell;
};

// The module's one object.
class GeoModule {
public:
    virtual ~GeoModule() = default;
    // The place on the Earth of the scenery in `folder`.
    virtual CellPlacesRead read_cell_places(const QString& folder) = 0;
    // File > Import Geodata… over `folder`, reading and applied to the
    // documents of `scenery` (which must outlive it); closed once applied.
    // A child window of `parent`, not shown yet.
    virtual QDialog* make_import_dialog(const QString& folder, Scenery& scenery, Dialogs& dialogs, ImportHooks hooks,
                                        QWidget* parent) = 0;
    // File > Georeference… of the scenery in `folder`; `georeferenced` runs
    // once its georeference is written. Not shown yet.
    virtual QDialog* make_georeference_dialog(const QString& folder, Dialogs& dialogs,
                                              std::function<void()> georeferenced, QWidget* parent) = 0;
    // groundloom-cli import with the words after the command; its exit code.
    virtual int run_import_command(const QStringList& args, QTextStream& out, QTextStream& err) = 0;
};

}  // namespace geo

#define GROUNDLOOM_GEO_MODULE_IID "org.groundloom.Groundloom.GeoModule/1"
Q_DECLARE_INTERFACE(geo::GeoModule, GROUNDLOOM_GEO_MODULE_IID)
