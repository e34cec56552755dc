/*
 * Puts an ImportSession on screen: the user's choices go into the session, and its signals come
 * back to the slots here. The usual path is to add files, adjust the bounds and the mapping, run
 * preview(), and then apply() the result that the session holds. The widgets are refreshed from
 * the session instead of being patched: files_changed() rebuilds the tree, show_bounds() refills
 * the fields and the overview, and update_buttons() decides what can be pressed. Whatever changes
 * the session's state has to end in the matching one of these.
 */
#include "geo/window/import_dialog.h"

#include "geo/window/bounds_overview.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace geo {

namespace {

QString count_text(long long n) { return QLocale().toString(n); }

}  // namespace

ImportDialog::ImportDialog(const QString& scenery, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_session(scenery), m_dialogs(dialogs) {
    setWindowTitle(tr("Import Geodata"));
    setObjectName(QStringLiteral("import_dialog"));

    m_files = new QTreeWidget;
    m_files->setObjectName(QStringLiteral("file_list"));
    m_files->setHeaderLabels({tr("File or layer"), tr("Features")});
    m_add = new QPushButton(tr("&Add Files…"));
    m_add->setObjectName(QStringLiteral("add_files_button"));
    m_remove = new QPushButton(tr("&Remove"));
    m_remove->setObjectName(QStringLiteral("remove_file_button"));
    auto* file_buttons = new QHBoxLayout;
    file_buttons->addWidget(m_add);
    file_buttons->addWidget(m_remove);
    file_buttons->addStretch();
    auto* files_box = new QGroupBox(tr("Data files"));
    auto* files_layout = new QVBoxLayout(files_box);
    files_layout->addWidget(m_files);
    files_layout->addLayout(file_buttons);

    m_whole = new QCheckBox(tr("&Whole data"));
    m_whole->setObjectName(QStringLiteral("bounds_whole"));
    // Checked before toggled is connected below, so this does not run bounds_edited() while the
    // fields and the overview are still missing.
    m_whole->setChecked(true);
    auto* bounds_form = new QFormLayout;
    // West, south, east, north: bounds_edited() and show_bounds() use the same order by index.
    const char* names[] = {"bound_west", "bound_south", "bound_east", "bound_north"};
    const QString labels[] = {tr("West"), tr("South"), tr("East"), tr("North")};
    for (int i = 0; i < 4; ++i) {
        m_bounds[i] = new QDoubleSpinBox;
        m_bounds[i]->setObjectName(QString::fromLatin1(names[i]));
        m_bounds[i]->setDecimals(5);
        // Odd indexes are latitudes: 1 (south) and 3 (north) run from -90 to 90, while 0 (west)
        // and 2 (east) run from -180 to 180.
        m_bounds[i]->setRange(i % 2 ? -90 : -180, i % 2 ? 90 : 180);
        m_bounds[i]->setSuffix(QStringLiteral("°"));
        bounds_form->addRow(labels[i], m_bounds[i]);
        // editingFinished waits for Enter or for the focus to leave, so a half-typed number does
        // not become a bound.
        connect(m_bounds[i], &QDoubleSpinBox::editingFinished, this, &ImportDialog::bounds_edited);
    }
    m_overview = new BoundsOverview;
    auto* bounds_box = new QGroupBox(tr("Bounds"));
    auto* bounds_layout = new QHBoxLayout(bounds_box);
    auto* bounds_fields = new QVBoxLayout;
    bounds_fields->addWidget(m_whole);
    bounds_fields->addLayout(bounds_form);
    bounds_fields->addStretch();
    bounds_layout->addLayout(bounds_fields);
    bounds_layout->addWidget(m_overview, 1);

    m_side = new QComboBox;
    m_side->setObjectName(QStringLiteral("side"));
    // Halving from 1024 down to 16 gives seven sizes. The number goes along as the item's data,
    // which preview() reads, so the translated text need not be parsed.
    for (int side = 1024; side >= 16; side /= 2) m_side->addItem(tr("%1 x %1 cells").arg(side), side);
    m_cell = new QDoubleSpinBox;
    m_cell->setObjectName(QStringLiteral("cell_size"));
    m_cell->setRange(0, 100000);
    m_cell->setDecimals(2);
    m_cell->setSuffix(tr(" m"));
    // Qt shows this text in place of the minimum, 0, which preview() turns into no cell size at
    // all.
    m_cell->setSpecialValueText(tr("From the bounds"));
    auto* new_maps = new QGroupBox(tr("New maps"));
    auto* new_form = new QFormLayout(new_maps);
    new_form->addRow(tr("&Size"), m_side);
    new_form->addRow(tr("&Cell size"), m_cell);
    // The size and cell size matter only when maps have to be made, so the box is hidden for a
    // scenery that has them. This is decided once, when the dialog is built.
    new_maps->setVisible(!m_session.has_maps());

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("mapping_table"));
    // The table edits the session's own mapping directly, so there is nothing to copy back before
    // a preview.
    m_table->setModel(&m_session.mapping());
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setMinimumSize(256, 256);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setText(tr("Preview the import to see it here"));
    auto* mapping_box = new QGroupBox(tr("Mapping"));
    auto* mapping_layout = new QVBoxLayout(mapping_box);
    mapping_layout->addWidget(m_table, 1);
    auto* preview_box = new QGroupBox(tr("Result"));
    auto* preview_layout = new QVBoxLayout(preview_box);
    preview_layout->addWidget(m_preview, 1);

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    // The bar counts in thousandths; progressed() scales its fraction to match.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_preview_button = new QPushButton(tr("&Preview"));
    m_preview_button->setObjectName(QStringLiteral("preview_button"));
    m_apply = new QPushButton(tr("A&pply"));
    m_apply->setObjectName(QStringLiteral("apply_button"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cancel_button"));
    m_close = new QPushButton(tr("Close"));
    m_close->setObjectName(QStringLiteral("close_button"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_preview_button);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);

    auto* left = new QVBoxLayout;
    left->addWidget(files_box, 1);
    left->addWidget(bounds_box);
    left->addWidget(new_maps);
    auto* right = new QVBoxLayout;
    right->addWidget(mapping_box, 1);
    right->addWidget(preview_box, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &ImportDialog::add_files);
    connect(m_remove, &QPushButton::clicked, this, &ImportDialog::remove_file);
    connect(m_whole, &QCheckBox::toggled, this, &ImportDialog::bounds_edited);
    connect(m_preview_button, &QPushButton::clicked, this, &ImportDialog::preview);
    connect(m_apply, &QPushButton::clicked, this, &ImportDialog::apply);
    connect(m_cancel, &QPushButton::clicked, this, &ImportDialog::cancel);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_files, &QTreeWidget::currentItemChanged, this, &ImportDialog::update_buttons);
    connect(&m_session, &ImportSession::files_changed, this, &ImportDialog::files_changed);
    connect(&m_session, &ImportSession::progress, this, &ImportDialog::progressed);
    connect(&m_session, &ImportSession::preview_ready, this, &ImportDialog::preview_ready);
    connect(&m_session, &ImportSession::failed, this, &ImportDialog::failed);
    connect(&m_session, &ImportSession::stopped, this, &ImportDialog::stopped);
    connect(&m_session, &ImportSession::running_changed, this, &ImportDialog::running_changed);
    connect(&m_session.mapping(), &MappingTable::refused, m_status, &QLabel::setText);
    // The picture was made with the mapping before the edit, so it is taken away and the user is
    // asked to preview again. The buttons are worked out anew, as Apply depends on whether the
    // session still has a result.
    connect(&m_session.mapping(), &MappingTable::edited, this, [this] {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("The mapping changed: preview again"));
        update_buttons();
    });
    if (!m_session.stock().problems.isEmpty())
        m_status->setText(tr("Left out: %1").arg(m_session.stock().problems.join(QStringLiteral("; "))));
    show_bounds();
    update_buttons();
}

// Asks for one file at a time and hands it to the session as a list of one. The tree is not
// touched here: it is rebuilt in files_changed() when the session signals. A cancelled choice
// changes nothing.
void ImportDialog::add_files() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Open;
    spec.title = tr("Import geodata");
    spec.filter =
        tr("Geodata (*.osm *.pbf *.geojson *.json *.shp *.gpkg *.tif *.tiff)|*.osm;*.pbf;*.geojson;*.json;*.shp;"
           "*.gpkg;*.tif;*.tiff|All files (*)|*");
    spec.directory = m_session.scenery();
    if (const std::optional<QString> path = m_dialogs.choose_file(this, spec)) {
        // Set before the session is called, so that files_changed() can replace it with the
        // outcome.
        m_status->setText(tr("Reading %1…").arg(QFileInfo(*path).fileName()));
        m_session.add_files({*path});
    }
}

void ImportDialog::remove_file() {
    // The current item may be a layer, but only whole files can be removed, so the loop climbs to
    // the file above it. With a layer of the second file selected, the index passed on is 1.
    QTreeWidgetItem* item = m_files->currentItem();
    while (item && item->parent()) item = item->parent();
    if (item) m_session.remove_file(m_files->indexOfTopLevelItem(item));
}

// Rebuilds the tree with one top-level item for each of the session's files, in the same order.
// remove_file() uses an item's position as the index into the session, so a file that could not be
// read needs its item too, and sorting the tree would break the match.
void ImportDialog::files_changed() {
    m_files->clear();
    QStringList problems;
    for (const FileSummary& f : m_session.files()) {
        auto* item = new QTreeWidgetItem(m_files);
        item->setText(0, QFileInfo(f.path).fileName());
        item->setToolTip(0, f.path);
        // An unreadable file shows its reason as a tooltip and in the status line, and gets no
        // layers below it.
        if (!f.error.isEmpty()) {
            item->setText(1, tr("cannot be imported"));
            item->setToolTip(1, f.error);
            problems << f.error;
            continue;
        }
        item->setText(
            1, f.kind == tr("vector")
                   ? tr("%1 (%2)").arg(f.kind, f.driver)
                   : tr("%1, %2 x %3 pixels").arg(f.kind).arg(f.raster_size.width()).arg(f.raster_size.height()));
        for (const SourceLayer& layer : f.layers) {
            auto* child = new QTreeWidgetItem(item);
            child->setText(0, layer.name);
            // A negative count means the layer's features were not counted. The plural form takes
            // an int, so larger counts are capped: 3000000000 would show as 2147483647 instead of
            // wrapping to a negative number.
            child->setText(1, layer.features < 0 ? tr("not counted")
                                                 : tr("%Ln features", nullptr,
                                                      static_cast<int>(std::min<long long>(layer.features, INT_MAX))));
        }
        item->setExpanded(true);
    }
    m_files->resizeColumnToContents(0);
    // With no problems this clears the line, including the "Reading" text left by add_files().
    m_status->setText(problems.join(QLatin1Char('\n')));
    show_bounds();
    update_buttons();
}

// Runs both when the box is toggled and when a field is finished, and settles the session's bounds
// from the state of all of them. Unticking the box takes the values the fields show at that
// moment, which are the data's extent if show_bounds() had filled them in.
void ImportDialog::bounds_edited() {
    if (m_whole->isChecked()) {
        m_session.bounds.reset();
    } else {
        const LonLatBounds b{m_bounds[0]->value(), m_bounds[1]->value(), m_bounds[2]->value(), m_bounds[3]->value()};
        // Bounds that are not valid are not stored. show_bounds() then has nothing to show and
        // leaves the fields as typed, so the user can correct one value without entering the rest
        // again.
        m_session.bounds = b.valid() ? std::optional<LonLatBounds>(b) : std::nullopt;
        if (!b.valid()) m_status->setText(tr("The bounds are empty: west must lie below east and south below north"));
    }
    show_bounds();
    update_buttons();
}

// The fields show the bounds, or the data's extent while the whole data is
// taken; the overview both.
void ImportDialog::show_bounds() {
    const std::optional<LonLatBounds> shown = m_whole->isChecked() ? m_session.data_extent() : m_session.bounds;
    // Without files there may be no extent, and the fields then keep their last values.
    if (shown) {
        const double values[] = {shown->west, shown->south, shown->east, shown->north};
        for (int i = 0; i < 4; ++i) {
            // These values come from the session, not from the user, so the field is kept from
            // signalling while they are set.
            const QSignalBlocker quiet(m_bounds[i]);
            m_bounds[i]->setValue(values[i]);
        }
    }
    // While the whole data is taken the fields only report its extent and cannot be edited.
    for (QDoubleSpinBox* field : m_bounds) field->setEnabled(!m_whole->isChecked());
    m_overview->set_overview(import_overview(m_session));
}

// Copies the choices for new maps into the session and starts a run. A size changed afterwards
// counts only from the next preview, since nothing else passes it on. The outcome comes back
// through preview_ready(), failed() or stopped().
void ImportDialog::preview() {
    m_session.side = m_side->currentData().toInt();
    m_session.cell_size = m_cell->value() > 0 ? std::optional<double>(m_cell->value()) : std::nullopt;
    // The bar and the text are reset before the start, so that they cannot cover what the run
    // reports.
    m_progress->setValue(0);
    m_status->setText(tr("Importing…"));
    m_session.preview();
}

// Applies the result the session already holds; nothing is computed again from the widgets. A
// refusal leaves the dialog open with the reason in the status line.
void ImportDialog::apply() {
    QString error;
    if (!m_session.apply(&error)) {
        m_status->setText(error);
        return;
    }
    m_status->setText(tr("Applied: the maps, their georeference and the record of the import are written"));
    m_preview->setText(tr("Applied"));
    update_buttons();
    // Comes last because a listener may close the dialog on it, as the plugin's connection does.
    emit imported();
}

// Only asks the session to stop. The buttons are left to running_changed(), and stopped() resets
// the bar.
void ImportDialog::cancel() {
    m_session.cancel();
    m_status->setText(tr("Stopping…"));
}

void ImportDialog::running_changed(bool) { update_buttons(); }

void ImportDialog::progressed(const QString& stage, double done) {
    // done is a fraction from 0 to 1, so 0.25 sets the bar to 250 of 1000.
    m_progress->setValue(static_cast<int>(done * 1000));
    m_status->setText(stage);
}

// Needs a result in the session, which is dereferenced unchecked, so it may be called only for the
// session's own signal. Shows the picture, then builds one status line for each map, followed by
// the rules and the warnings.
void ImportDialog::preview_ready() {
    const ImportResult& r = *m_session.result();
    const QImage picture = m_session.preview_picture();
    // Scaled to the label's present size with its proportions kept. The fast transformation does
    // not blend neighbouring pixels, so the colours stay distinct. The picture is not scaled again
    // when the dialog is resized.
    m_preview->setPixmap(
        QPixmap::fromImage(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
    // Fills the bar even if the last progress report fell short of 1.
    m_progress->setValue(1000);
    QStringList lines;
    for (const MapOutcome* map : {&r.texture, &r.objects}) {
        QString line = tr("%1: %2 cells to change").arg(map->name, count_text(map->changed));
        // Kept cells and conflicts are added only when there are some, so a simple import reads as
        // one short count.
        if (map->kept) line += tr(", %1 changed by hand kept").arg(count_text(map->kept));
        if (!map->conflicts.runs.empty())
            line +=
                tr(", %1 changed by both (kept as yours, shown in magenta)").arg(count_text(map->conflicts.cells()));
        lines << line;
    }
    // Appears only when the result has rules. The last part of the text stays empty unless the
    // rules were made from the mapping.
    if (r.rules.rules)
        lines << tr("%1 cells of objects by the rules of %2%3")
                     .arg(count_text(r.rules.placed), QFileInfo(r.rules.rules_path).fileName(),
                          r.rules.made ? tr(" (made from the mapping)") : QString());
    lines << r.warnings;
    m_status->setText(lines.join(QLatin1Char('\n')));
    update_buttons();
}

// Shows the errors one to a line and empties the bar. An earlier picture is left as it was, and
// the buttons follow from running_changed().
void ImportDialog::failed(const QStringList& errors) {
    m_progress->setValue(0);
    m_status->setText(tr("Nothing written:\n%1").arg(errors.join(QLatin1Char('\n'))));
}

void ImportDialog::stopped() {
    m_progress->setValue(0);
    m_status->setText(tr("Stopped: nothing written"));
}

// Works out the buttons from the session's state instead of switching them one by one, so it can
// be called at any time and in any order. During a run only Cancel of these is open, and the
// mapping is locked so that it does not change under the import. Close is left out on purpose of
// the list: closeEvent() stops the run.
void ImportDialog::update_buttons() {
    const bool running = m_session.running();
    m_add->setEnabled(!running);
    // After files_changed() clears the tree there is no current item, so Remove stays off until a
    // file or layer is selected.
    m_remove->setEnabled(!running && m_files->currentItem());
    m_preview_button->setEnabled(!running && !m_session.files().empty());
    // Apply needs a result, so a preview has to come first.
    m_apply->setEnabled(!running && m_session.result());
    m_cancel->setEnabled(running);
    m_table->setEnabled(!running);
}

// Draws the overview anew before the dialog appears, as the session may have changed since the
// constructor filled it.
void ImportDialog::showEvent(QShowEvent* event) {
    show_bounds();
    QDialog::showEvent(event);
}

void ImportDialog::closeEvent(QCloseEvent* event) {
    // A run still going stops; nothing of it is written.
    m_session.cancel();
    QDialog::closeEvent(event);
}

}  // namespace geo
