#pragma once
// The scenery editor's geodata, in the File menu and the status bar of
// both map views of its window:
// - File > Import Geodata…: the import dialog over the scenery shown (over
//   a folder the user chooses while none is shown: the import makes its
//   maps, and the editor then shows them). The import reads the maps as
//   the documents hold them and is applied through their journals as one
//   undo step of both maps; the cells both the author and the import
//   changed are then selected for review, in the Conflicts dock of their
//   map.
// - File > Georeference…: the scenery tied to the Earth (GeoreferenceDialog).
// - The status bar's place of the cell under the pointer (latitude,
//   longitude and metres) while the scenery is tied to the Earth, kept
//   current as its georeference changes (a Load, Georeference…, an import).
// All three are the geodata's module's (geo/module/geo_loader.h), loaded
// when one is first used: a scenery with a world file shown, or one of the
// commands. Where it cannot be loaded the commands are disabled and say
// why.
#include "geo/module/geo_module.h"
#include "map/model/cell_grid.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Dialogs;
class MapWindow;
class QAction;
class SceneryEditor;

class QDialog;

class PlaceLabel;

class GeoActions : public QObject {
    Q_OBJECT
public:
    // A child of `editor`.
    GeoActions(SceneryEditor& editor, Dialogs& dialogs);
    ~GeoActions() override;

    // Adds the commands to `window`'s File menu and the place of the cell
    // under the pointer to its status bar.
    void join(MapWindow& window);

    // File > Import Geodata…: one dialog at a time, brought forward when it
    // is open already.
    void import_geodata();
    // The import dialog over `folder` (a folder the editor was asked to
    // open that holds no maps): the import makes them.
    void import_geodata_into(const QString& folder);
    // File > Georeference…: offered while the editor shows a scenery.
    void georeference();

    // The dialogs while they are open, else nullptr.
    QDialog* import_dialog() const;
    QDialog* georeference_dialog() const;
    // The shown scenery's place on the Earth, when it has one.
    const geo::CellPlaces* places() const { return m_places.get(); }

private:
    // The scenery shown is another now, or its georeference changed.
    void scenery_changed();
    void read_georeference();
    void show_place(PlaceLabel& label);
    // The module, or nullptr with the commands disabled and the reason
    // told.
    geo::GeoModule* module();
    geo::ImportHooks import_hooks();
    // The cells both changed, selected in their maps' windows.
    void select_conflicts(bool objects, bool textures);
    void tell_imported(const QString& message, const QStringList& warnings);

    SceneryEditor& m_editor;
    Dialogs& m_dialogs;
    QString m_folder;  // the scenery m_places is of
    std::unique_ptr<geo::CellPlaces> m_places;
    QString m_missing;  // why the module cannot be loaded, once known
    std::vector<QPointer<PlaceLabel>> m_labels;
    std::vector<QPointer<QAction>> m_import_actions;
    std::vector<QPointer<QAction>> m_georeference_actions;
    // The dialogs and the sceneries they are of.
    QPointer<QDialog> m_import;
    QString m_import_folder;
    QPointer<QDialog> m_georeference;
    QString m_georeference_folder;
};
