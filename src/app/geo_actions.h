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
#include "geo/georeference.h"
#include "map/model/cell_grid.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class Dialogs;
class MapWindow;
class QAction;
class SceneryEditor;

namespace geo {
class GeoreferenceDialog;
class ImportDialog;
struct ImportResult;
struct SceneryImported;
}  // namespace geo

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
    geo::ImportDialog* import_dialog() const;
    geo::GeoreferenceDialog* georeference_dialog() const;
    // The shown scenery's place on the Earth, when it has one.
    const std::optional<geo::GeoFrame>& frame() const { return m_frame; }

private:
    // The scenery shown is another now, or its georeference changed.
    void scenery_changed();
    void read_georeference();
    void show_place(PlaceLabel& label);
    bool apply(const geo::ImportResult& result, QString* error);
    // The cells both changed, selected in their maps' windows.
    void select_conflicts(const geo::ImportResult& result);
    void tell_imported(const geo::ImportResult& result, const geo::SceneryImported& done);

    SceneryEditor& m_editor;
    Dialogs& m_dialogs;
    QString m_folder;  // the scenery m_frame and the dialogs are of
    std::optional<geo::GeoFrame> m_frame;
    std::vector<QPointer<PlaceLabel>> m_labels;
    std::vector<QPointer<QAction>> m_georeference_actions;
    QPointer<geo::ImportDialog> m_import;
    QPointer<geo::GeoreferenceDialog> m_georeference;
};
