/*
 * Puts the geodata commands into a map window's File menu and the place of the cell under the
 * pointer into its status bar. Each window gets them through join(); signals of the two map
 * documents lead to scenery_changed(), which follows the folder, closes dialogs of another one and
 * has the georeference read again for the labels. Work that needs the geodata module asks module()
 * first, which on a failure disables the commands in the joined windows. The import dialog reports
 * back through the hooks made here.
 */
#include "app/geo_actions.h"

#include "app/scenery_editor.h"
#include "geo/module/geo_loader.h"
#include "geo/module/world_files.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

// The place of the cell under the pointer in a map window's status bar,
// and the cell it is of.
class PlaceLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Kept beside the text, so that show_place() can write the text anew after a georeference
    // change while the pointer rests.
    std::optional<CellPos> cell;
};

namespace {

// Warnings are posted and dismissed by topic, so a georeference read without error clears its own
// warning and leaves those of the import and the module alone.
const QString kGeoreferenceTopic = QStringLiteral("georeference");
const QString kImportTopic = QStringLiteral("import");
const QString kModuleTopic = QStringLiteral("geodata_module");

// File > Recent Maps, before which the geodata's commands go.
QAction* recent_maps_entry(QMenu& file) {
    for (QAction* a : file.actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("recent_maps")) return a;
    // Without that entry the null result makes insertActions() append the commands at the end of
    // the menu.
    return nullptr;
}

}  // namespace

GeoActions::GeoActions(SceneryEditor& editor, Dialogs& dialogs)
    : QObject(&editor.map_window()), m_editor(editor), m_dialogs(dialogs) {
    // Through connections the object window cuts as it goes, before its
    // children (the texture window among them) are destroyed.
    Scenery& scenery = editor.scenery();
    // A save counts too: the georeference is read again after it, even though the folder is the
    // same.
    for (MapDocument* doc : {&scenery.objects(), &scenery.textures()}) {
        connect(doc, &MapDocument::loaded, &editor.map_window(), [this] { scenery_changed(); });
        connect(doc, &MapDocument::unloaded, &editor.map_window(), [this] { scenery_changed(); });
        connect(doc, &MapDocument::saved, &editor.map_window(), [this] { scenery_changed(); });
    }
}

GeoActions::~GeoActions() = default;

QDialog* GeoActions::import_dialog() const { return m_import; }

QDialog* GeoActions::georeference_dialog() const { return m_georeference; }

// Returns nullptr when the module cannot be had, so callers must check. The first failure is told
// and remembered in m_missing; later ones return quietly, as the commands are already disabled and
// the warning posted.
geo::GeoModule* GeoActions::module() {
    QString why;
    if (geo::GeoModule* module = geo::geo_module(&why)) return module;
    if (m_missing.isEmpty()) {
        m_missing = geo::geo_missing_text(why);
        for (const auto* actions : {&m_import_actions, &m_georeference_actions})
            for (QAction* a : *actions)
                if (a) {
                    a->setEnabled(false);
                    a->setStatusTip(m_missing);
                }
        // The texture window may not exist yet. A window joined later finds m_missing set, and
        // join() disables its commands.
        for (MapWindow* view : {&m_editor.map_window(), m_editor.texture_window()})
            if (view) view->warning_bar()->post(Warning{kModuleTopic, WarningKind::warning, m_missing, {}});
    }
    return nullptr;
}

// Call once for each window: a second call would add the commands and the label again.
void GeoActions::join(MapWindow& window) {
    QMenu* file = window.file_menu();
    QAction* before = recent_maps_entry(*file);
    auto* import = new QAction(tr("Import Geodata…"), file);
    import->setObjectName(QStringLiteral("import_geodata"));
    import->setStatusTip(
        tr("Brings ground, roads, woods and buildings from OpenStreetMap or GIS data into the "
           "scenery"));
    connect(import, &QAction::triggered, this, &GeoActions::import_geodata);
    m_import_actions.push_back(import);
    auto* georeference = new QAction(tr("Georeference…"), file);
    georeference->setObjectName(QStringLiteral("georeference"));
    georeference->setStatusTip(tr("Ties the scenery to the Earth: its coordinate system, corner and cell size"));
    georeference->setEnabled(!m_folder.isEmpty() && m_missing.isEmpty());
    connect(georeference, &QAction::triggered, this, &GeoActions::georeference);
    if (!m_missing.isEmpty())
        for (QAction* a : {import, georeference}) {
            a->setEnabled(false);
            a->setStatusTip(m_missing);
        }
    // The separator goes in after the commands, before the first of them, which gives the order
    // separator, Import, Georeference, Recent Maps.
    file->insertActions(before, {import, georeference});
    file->insertSeparator(import);
    give_mnemonics(*file);
    m_georeference_actions.push_back(georeference);

    auto* label = new PlaceLabel(&window);
    label->setObjectName(QStringLiteral("cell_place"));
    window.statusBar()->addPermanentWidget(label);
    // The label is the connection's context, so the lambda, which holds a bare pointer to it, is
    // not called once the label is destroyed.
    connect(&window, &MapWindow::pointer_cell_shown, label, [this, label](const std::optional<CellPos>& cell) {
        label->cell = cell;
        show_place(*label);
    });
    m_labels.push_back(label);
    show_place(*label);
}

void GeoActions::scenery_changed() {
    const QString folder = m_editor.scenery().folder();
    if (folder != m_folder) {
        m_folder = folder;
        // The dialogs were of the scenery shown before.
        const auto of_folder = [&](const QString& scenery) {
            // Compared as absolute paths, so two spellings such as a relative and a full path
            // count as one folder. An import into a folder chosen while no scenery was shown thus
            // stays open when that folder is then loaded.
            return QFileInfo(scenery).absoluteFilePath() == QFileInfo(folder).absoluteFilePath();
        };
        if (m_import && !of_folder(m_import_folder)) m_import->close();
        if (m_georeference && !of_folder(m_georeference_folder)) m_georeference->close();
    }
    for (QAction* a : m_georeference_actions)
        if (a) a->setEnabled(!m_folder.isEmpty() && m_missing.isEmpty());
    read_georeference();
}

void GeoActions::read_georeference() {
    // Dropped first, so that a failed read or a scenery without a world file leaves no places of
    // the scenery before.
    m_places.reset();
    QString error;
    // A scenery without a world file has no place on the Earth: the module
    // is not loaded for it.
    if (!m_folder.isEmpty() && geo::has_world_file(m_folder)) {
        // When the module is missing, error stays empty and the georeference topic is dismissed
        // below: module() has told the reason under its own topic.
        if (geo::GeoModule* geo = module()) {
            geo::CellPlacesRead read = geo->read_cell_places(m_folder);
            error = read.error;
            m_places = std::move(read.places);
        }
    }
    for (MapWindow* view : {&m_editor.map_window(), m_editor.texture_window()}) {
        if (!view) continue;
        WarningBar& bar = *view->warning_bar();
        if (error.isEmpty())
            bar.dismiss_topic(kGeoreferenceTopic);
        else
            bar.post(
                Warning{kGeoreferenceTopic,
                        WarningKind::warning,
                        tr("The scenery's place on the Earth cannot be shown: %1. File > Georeference… sets it anew.")
                            .arg(error),
                        {}});
    }
    // Labels are destroyed with their windows; the null pointers they leave must go before the
    // loop below dereferences each one.
    std::erase_if(m_labels, [](const QPointer<PlaceLabel>& label) { return label.isNull(); });
    for (PlaceLabel* label : m_labels) show_place(*label);
}

// Hidden altogether while the scenery has no places; shown but blank while there is no cell under
// the pointer.
void GeoActions::show_place(PlaceLabel& label) {
    label.setVisible(m_places != nullptr);
    label.setText(m_places && label.cell ? m_places->cell_text(label.cell->col, label.cell->row) : QString());
}

void GeoActions::import_geodata() {
    if (m_import) {
        bring_forward(*m_import);
        return;
    }
    // Asked before the folder dialog, so that nobody chooses a folder for an import that cannot
    // start.
    if (!module()) return;
    QString folder = m_folder;
    if (folder.isEmpty()) {
        // No scenery shown: the import makes the maps of the folder chosen.
        FileDialogSpec spec;
        spec.kind = FileDialogSpec::Kind::Folder;
        spec.title = tr("Import geodata into a scenery folder");
        const std::optional<QString> chosen = m_dialogs.choose_file(&m_editor.window(), spec);
        if (!chosen) return;
        folder = *chosen;
    }
    import_geodata_into(folder);
}

// Checks for an open dialog and for the module itself, as it can be called without
// import_geodata(). One import dialog is open at a time: a call with another folder brings the
// open one forward and leaves its folder as it is.
void GeoActions::import_geodata_into(const QString& folder) {
    if (m_import) {
        bring_forward(*m_import);
        return;
    }
    geo::GeoModule* geo = module();
    if (!geo) return;
    m_import = geo->make_import_dialog(folder, m_editor.scenery(), m_dialogs, import_hooks(), &m_editor.window());
    m_import_folder = folder;
    m_import->setAttribute(Qt::WA_DeleteOnClose);
    m_import->show();
    bring_forward(*m_import);
}

void GeoActions::georeference() {
    if (m_folder.isEmpty()) return;
    if (m_georeference) {
        bring_forward(*m_georeference);
        return;
    }
    geo::GeoModule* geo = module();
    if (!geo) return;
    m_georeference = geo->make_georeference_dialog(
        m_folder, m_dialogs,
        [this] {
            // The documents need not have changed, so no signal of theirs would bring the new
            // places to the labels.
            read_georeference();
            m_editor.window().active_view().statusBar()->showMessage(
                tr("The scenery is tied to the Earth: its georeference is written beside the maps"));
        },
        &m_editor.window());
    m_georeference_folder = m_folder;
    m_georeference->setAttribute(Qt::WA_DeleteOnClose);
    // open() makes the dialog modal to its parent window and returns at once; the result arrives
    // through the callback above.
    m_georeference->open();
}

geo::ImportHooks GeoActions::import_hooks() {
    geo::ImportHooks hooks;
    hooks.show_scenery = [this](const QString& folder) { m_editor.open_scenery(folder); };
    hooks.georeference_changed = [this] { read_georeference(); };
    hooks.review_conflicts = [this](bool objects, bool textures) { select_conflicts(objects, textures); };
    hooks.tell = [this](const QString& message, const QStringList& warnings) { tell_imported(message, warnings); };
    return hooks;
}

// Selects the conflicts still open in the maps asked for. A map with no window, no review or no
// open conflict is passed over, its selection untouched.
void GeoActions::select_conflicts(bool objects, bool textures) {
    const auto select = [](MapWindow* window) {
        const ConflictReview* review = window ? window->document().review() : nullptr;
        if (!review || review->open_count() == 0) return;
        window->select_cells(review->open_selection());
        for (const ConflictRegion& region : review->regions())
            if (!region.taken) {
                const QRect b = region.bounds;
                // Centres on the first region not taken, though all open ones are selected.
                // Dividing by 2.0 keeps the half: left 10 and width 5 give 12.5.
                window->centre_view_on(b.left() + b.width() / 2.0, b.top() + b.height() / 2.0);
                break;
            }
    };
    if (objects) select(&m_editor.map_window());
    if (textures) {
        // The window is shown before the selection, and texture_window() is asked again
        // afterwards, since it may have been null until then.
        if (!m_editor.texture_window() || !m_editor.texture_window()->isVisible()) m_editor.show_texture_window();
        select(m_editor.texture_window());
    }
}

// The message and the warnings go to the view active now, not to the one the import was started
// from; the warnings share one post, a line each.
void GeoActions::tell_imported(const QString& message, const QStringList& warnings) {
    MapWindow& window = m_editor.window().active_view();
    window.statusBar()->showMessage(message);
    if (!warnings.isEmpty())
        window.warning_bar()->post(Warning{kImportTopic, WarningKind::warning, warnings.join(QLatin1Char('\n')), {}});
}
