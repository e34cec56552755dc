/*
 * Joins the geodata code to the editor through the GeoModule interface. The import dialog knows
 * nothing of the open scenery: make_import_dialog() gives its session two functions, one that
 * holds the scenery's maps for a request and one that applies a result to them. The second ends in
 * apply(), which writes the result and then tells the editor through whichever hooks it set.
 */
#include "geo/window/geo_plugin.h"

#include "cli/cli_import.h"
#include "geo/georeference_files.h"
#include "geo/scenery_import.h"
#include "geo/window/georeference_dialog.h"
#include "geo/window/import_dialog.h"

#include <QCoreApplication>
#include <QLocale>

namespace geo {

namespace {

// The editor's texts of an import, in the context of its geodata commands.
class ImportText {
    Q_DECLARE_TR_FUNCTIONS(GeoActions)
};

// Owns its frame, so the places stay usable after the georeference they were read from is gone.
class FramePlaces : public CellPlaces {
public:
    explicit FramePlaces(GeoFrame frame) : m_frame(std::move(frame)) {}
    QString cell_text(int col, int row) const override { return cell_place_text(m_frame, col, row); }

private:
    GeoFrame m_frame;
};

QString count_text(long long n) { return QLocale().toString(n); }

QString imported_text(const ImportResult& r) {
    QStringList maps;
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        QString text = ImportText::tr("%1 cells of %2 changed").arg(count_text(map->changed), map->name);
        // Kept and conflicting cells are mentioned only when there are some; a plain import gives
        // just the changed count.
        if (map->kept) text += ImportText::tr(", %1 changed by hand kept").arg(count_text(map->kept));
        if (!map->conflicts.runs.empty())
            text += ImportText::tr(", %1 changed by both selected for review").arg(count_text(map->conflicts.cells()));
        maps << text;
    }
    // One held map is enough for the wording with Undo and Save; the other text is for when
    // neither is held.
    const bool journalled = r.texture.held || r.objects.held;
    const QString message = journalled ? ImportText::tr("Imported as one step (%1): Undo takes it back, Save keeps it")
                                       : ImportText::tr("Imported (%1): the maps are written");
    return message.arg(maps.join(QStringLiteral("; ")));
}

// Returns false before calling a hook when the import could not be applied, leaving the reason in
// *error. The hooks run from showing the scenery to the closing message, and an unset one is
// skipped.
bool apply(const ImportResult& result, Scenery& scenery, const ImportHooks& hooks, QString* error) {
    const std::optional<SceneryImported> done = apply_scenery_import(result, scenery, ImportText::tr("Import"), error);
    if (!done) return false;
    if (!done->written.isEmpty() && hooks.show_scenery) hooks.show_scenery(result.folder);
    if (hooks.georeference_changed) hooks.georeference_changed();
    // Objects come first here, texture second, the reverse of the order in imported_text(); two
    // plain bools swapped would still compile.
    if (hooks.review_conflicts)
        hooks.review_conflicts(!result.objects.conflicts.runs.empty(), !result.texture.conflicts.runs.empty());
    if (hooks.tell) hooks.tell(imported_text(result), done->warnings);
    return true;
}

}  // namespace

CellPlacesRead GeoPlugin::read_cell_places(const QString& folder) {
    CellPlacesRead out;
    const GeoreferenceRead read = read_scenery_georeference(folder);
    out.error = read.error;
    // No georeference is not necessarily an error: places stays null and error holds whatever the
    // reading gave.
    if (!read.georef) return out;
    if (std::optional<GeoFrame> frame = GeoFrame::make(*read.georef, &out.error))
        out.places = std::make_unique<FramePlaces>(std::move(*frame));
    return out;
}

QDialog* GeoPlugin::make_import_dialog(const QString& folder, Scenery& scenery, Dialogs& dialogs, ImportHooks hooks,
                                       QWidget* parent) {
    auto* dialog = new ImportDialog(folder, dialogs, parent);
    ImportSession& session = dialog->session();
    session.hold_maps = [&scenery](ImportRequest& request) { hold_scenery_maps(scenery, request); };
    // The hooks move into the session, but the scenery is held by reference in both functions, so
    // it must outlive the dialog.
    session.apply_with = [&scenery, hooks = std::move(hooks)](const ImportResult& result, QString* error) {
        return apply(result, scenery, hooks, error);
    };
    // Applied, the import is the editor's to show.
    QObject::connect(dialog, &ImportDialog::imported, dialog, &QWidget::close);
    return dialog;
}

QDialog* GeoPlugin::make_georeference_dialog(const QString& folder, Dialogs& dialogs,
                                             std::function<void()> georeferenced, QWidget* parent) {
    auto* dialog = new GeoreferenceDialog(folder, dialogs, parent);
    QObject::connect(dialog, &GeoreferenceDialog::georeferenced, dialog,
                     [georeferenced = std::move(georeferenced)] { georeferenced(); });
    return dialog;
}

int GeoPlugin::run_import_command(const QStringList& args, QTextStream& out, QTextStream& err) {
    return cli::run_import(args, out, err);
}

}  // namespace geo
