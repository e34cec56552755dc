#include "app/geo_actions.h"

#include "app/scenery_editor.h"
#include "geo/georeference_files.h"
#include "geo/scenery_import.h"
#include "geo/window/georeference_dialog.h"
#include "geo/window/import_dialog.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

// The place of the cell under the pointer in a map window's status bar,
// and the cell it is of.
class PlaceLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::optional<CellPos> cell;
};

namespace {

const QString kGeoreferenceTopic = QStringLiteral("georeference");
const QString kImportTopic = QStringLiteral("import");

QString count_text(long long n) { return QLocale().toString(n); }

// File > Recent Maps, before which the geodata's commands go.
QAction* recent_maps_entry(QMenu& file) {
    for (QAction* a : file.actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("recent_maps")) return a;
    return nullptr;
}

}  // namespace

GeoActions::GeoActions(SceneryEditor& editor, Dialogs& dialogs)
    : QObject(&editor.map_window()), m_editor(editor), m_dialogs(dialogs) {
    // Through connections the object window cuts as it goes, before its
    // children (the texture window among them) are destroyed.
    Scenery& scenery = editor.scenery();
    for (MapDocument* doc : {&scenery.objects(), &scenery.textures()}) {
        connect(doc, &MapDocument::loaded, &editor.map_window(), [this] { scenery_changed(); });
        connect(doc, &MapDocument::unloaded, &editor.map_window(), [this] { scenery_changed(); });
        connect(doc, &MapDocument::saved, &editor.map_window(), [this] { scenery_changed(); });
    }
}

GeoActions::~GeoActions() = default;

geo::ImportDialog* GeoActions::import_dialog() const { return m_import; }

geo::GeoreferenceDialog* GeoActions::georeference_dialog() const { return m_georeference; }

void GeoActions::join(MapWindow& window) {
    QMenu* file = window.file_menu();
    QAction* before = recent_maps_entry(*file);
    auto* import = new QAction(tr("Import Geodata…"), file);
    import->setObjectName(QStringLiteral("import_geodata"));
    import->setStatusTip(
        tr("Brings ground, roads, woods and buildings from OpenStreetMap or GIS data into the "
           "scenery"));
    connect(import, &QAction::triggered, this, &GeoActions::import_geodata);
    auto* georeference = new QAction(tr("Georeference…"), file);
    georeference->setObjectName(QStringLiteral("georeference"));
    georeference->setStatusTip(tr("Ties the scenery to the Earth: its coordinate system, corner and cell size"));
    georeference->setEnabled(!m_folder.isEmpty());
    connect(georeference, &QAction::triggered, this, &GeoActions::georeference);
    file->insertActions(before, {import, georeference});
    file->insertSeparator(import);
    give_mnemonics(*file);
    m_georeference_actions.push_back(georeference);

    auto* label = new PlaceLabel(&window);
    label->setObjectName(QStringLiteral("cell_place"));
    window.statusBar()->addPermanentWidget(label);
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
            return QFileInfo(scenery).absoluteFilePath() == QFileInfo(folder).absoluteFilePath();
        };
        if (m_import && !of_folder(m_import->session().scenery())) m_import->close();
        if (m_georeference && !of_folder(m_georeference->form().scenery())) m_georeference->close();
    }
    for (QAction* a : m_georeference_actions)
        if (a) a->setEnabled(!m_folder.isEmpty());
    read_georeference();
}

void GeoActions::read_georeference() {
    m_frame.reset();
    QString error;
    if (!m_folder.isEmpty()) {
        const geo::GeoreferenceRead read = geo::read_scenery_georeference(m_folder);
        error = read.error;
        if (read.georef) m_frame = geo::GeoFrame::make(*read.georef, &error);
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
    std::erase_if(m_labels, [](const QPointer<PlaceLabel>& label) { return label.isNull(); });
    for (PlaceLabel* label : m_labels) show_place(*label);
}

void GeoActions::show_place(PlaceLabel& label) {
    label.setVisible(m_frame.has_value());
    label.setText(m_frame && label.cell ? geo::cell_place_text(*m_frame, label.cell->col, label.cell->row) : QString());
}

void GeoActions::import_geodata() {
    if (m_import) {
        bring_forward(*m_import);
        return;
    }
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

void GeoActions::import_geodata_into(const QString& folder) {
    if (m_import) {
        bring_forward(*m_import);
        return;
    }
    m_import = new geo::ImportDialog(folder, m_dialogs, &m_editor.window());
    m_import->setAttribute(Qt::WA_DeleteOnClose);
    geo::ImportSession& session = m_import->session();
    session.hold_maps = [this](geo::ImportRequest& request) { geo::hold_scenery_maps(m_editor.scenery(), request); };
    session.apply_with = [this](const geo::ImportResult& result, QString* error) { return apply(result, error); };
    // Applied, the import is the editor's to show.
    connect(m_import, &geo::ImportDialog::imported, m_import, &QWidget::close);
    m_import->show();
    bring_forward(*m_import);
}

void GeoActions::georeference() {
    if (m_folder.isEmpty()) return;
    if (m_georeference) {
        bring_forward(*m_georeference);
        return;
    }
    m_georeference = new geo::GeoreferenceDialog(m_folder, m_dialogs, &m_editor.window());
    m_georeference->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_georeference, &geo::GeoreferenceDialog::georeferenced, this, [this] {
        read_georeference();
        m_editor.window().active_view().statusBar()->showMessage(
            tr("The scenery is tied to the Earth: its georeference is written beside the maps"));
    });
    m_georeference->open();
}

bool GeoActions::apply(const geo::ImportResult& result, QString* error) {
    const std::optional<geo::SceneryImported> done =
        geo::apply_scenery_import(result, m_editor.scenery(), tr("Import"), error);
    if (!done) return false;
    // The maps no window held were written: the editor shows them.
    if (!done->written.isEmpty()) m_editor.open_scenery(result.folder);
    read_georeference();
    select_conflicts(result);
    tell_imported(result, *done);
    return true;
}

void GeoActions::select_conflicts(const geo::ImportResult& result) {
    const auto select = [](MapWindow* window) {
        const ConflictReview* review = window ? window->document().review() : nullptr;
        if (!review || review->open_count() == 0) return;
        window->select_cells(review->open_selection());
        for (const ConflictRegion& region : review->regions())
            if (!region.taken) {
                const QRect b = region.bounds;
                window->centre_view_on(b.left() + b.width() / 2.0, b.top() + b.height() / 2.0);
                break;
            }
    };
    if (!result.objects.conflicts.runs.empty()) select(&m_editor.map_window());
    if (!result.texture.conflicts.runs.empty()) {
        if (!m_editor.texture_window() || !m_editor.texture_window()->isVisible()) m_editor.show_texture_window();
        select(m_editor.texture_window());
    }
}

void GeoActions::tell_imported(const geo::ImportResult& r, const geo::SceneryImported& done) {
    QStringList maps;
    for (const geo::MapOutcome* map : {&r.texture, &r.objects}) {
        QString text = tr("%1 cells of %2 changed").arg(count_text(map->changed), map->name);
        if (map->kept) text += tr(", %1 changed by hand kept").arg(count_text(map->kept));
        if (!map->conflicts.runs.empty())
            text += tr(", %1 changed by both selected for review").arg(count_text(map->conflicts.cells()));
        maps << text;
    }
    const bool journalled = r.texture.held || r.objects.held;
    const QString message = journalled ? tr("Imported as one step (%1): Undo takes it back, Save keeps it")
                                       : tr("Imported (%1): the maps are written");
    MapWindow& window = m_editor.window().active_view();
    window.statusBar()->showMessage(message.arg(maps.join(QStringLiteral("; "))));
    if (!done.warnings.isEmpty())
        window.warning_bar()->post(
            Warning{kImportTopic, WarningKind::warning, done.warnings.join(QLatin1Char('\n')), {}});
}
