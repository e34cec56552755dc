// The file commands of a map window: Load (with the save question first),
// Save in place, Save As, the save question itself, the palette built from
// the files around the map, and what happens when another program changes
// the map or the palette's files.
#include "map/window/map_window.h"

#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "ui/dialogs.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

// Topics of the warning bar's rows about the window's file: one row each.
const QString kLoadTopic = QStringLiteral("load");
const QString kSaveTopic = QStringLiteral("save");
const QString kDiskTopic = QStringLiteral("map_file");

}  // namespace

std::optional<QString> MapWindow::choose(bool save) {
    FileDialogSpec spec;
    spec.kind = save ? FileDialogSpec::Kind::Save : FileDialogSpec::Kind::Open;
    spec.title = save ? m_config.save_title : m_config.load_title;
    spec.filter = m_config.filter;
    spec.file_name = m_config.preset;
    if (!m_map_path.isEmpty()) spec.directory = QFileInfo(m_map_path).absolutePath();
    return m_dialogs.choose_file(this, spec);
}

// ---- Load ------------------------------------------------------------------

void MapWindow::load() {
    if (!confirm_close()) return;
    const std::optional<QString> path = choose(false);
    if (!path || (divert_map && divert_map(*path))) return;
    load_map(*path);
}

bool MapWindow::open_map(const QString& path) {
    if (divert_map && divert_map(path)) return false;
    if (!confirm_close()) return false;
    return load_map(path);
}

bool MapWindow::load_map(const QString& path, ViewAfterLoad view) {
    MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) {
        tell(loaded.error);
        m_warnings->post(
            Warning{kLoadTopic,
                    WarningKind::error,
                    loaded.error + (m_map.empty() ? QString() : QStringLiteral(". The window keeps the map it shows.")),
                    {}});
        return false;
    }
    EditLock lock;
    bool read_only = false;
    if (!m_reloading && !lock_for_load(path, lock, read_only)) return false;
    if (!m_reloading) {
        m_lock = std::move(lock);
        m_read_only = read_only;
    }
    show_loaded_map(path, std::move(*loaded.map), view);
    if (!m_reloading && !m_read_only && !hold_recovery_offers) offer_recoveries();
    return true;
}

void MapWindow::show_loaded_map(const QString& path, MapFile map, ViewAfterLoad view) {
    m_warnings->dismiss_topic(kLoadTopic);
    m_warnings->dismiss_topic(kSaveTopic);
    m_warnings->dismiss_topic(kDiskTopic);
    m_map = std::move(map);
    read_map(m_map, m_grid);
    m_frame.forget();
    m_overview->show_map(m_grid, m_map);
    if (m_highlight) mark_highlight_in_overview();
    m_journal.clear();
    m_journal.set_read_only(m_read_only);
    m_usage.forget();  // counted when first asked for
    m_map_path = QFileInfo(path).absoluteFilePath();
    m_disk.remember(m_map_path, m_map.bytes);
    start_recording();
    show_file_in_caption(path);
    m_view_widget->set_hint({});
    m_recent.add(m_config.object_name, m_map_path);
    fill_recent_menu();

    const int entries = apply_palette(QFileInfo(path).absolutePath());

    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    if (view == ViewAfterLoad::fit) fit_map(m_view, QSizeF(view_size()), m_map.width, m_map.height);
    redraw_view();

    tell(QStringLiteral("Loaded %1: %2 x %3 pixels, %4 palette entries")
             .arg(file_name_of(path))
             .arg(m_map.width)
             .arg(m_map.height)
             .arg(entries));
    emit map_loaded(m_map_path);
}

void MapWindow::show_file_in_caption(const QString& path) {
    // "[*]": the caption marks unsaved edits while the journal differs
    // from the last Load or Save.
    setWindowTitle(QStringLiteral("Contents of ") + path + (m_read_only ? QStringLiteral(" (read-only)") : QString()) +
                   QStringLiteral("[*]"));
    setWindowModified(m_journal.unsaved());
}

// ---- Recent Maps, maps dropped on the window ----------------------------------

void MapWindow::fill_recent_menu() {
    m_recent_menu->clear();
    const std::vector<RecentScenery> sceneries = m_recent.sceneries();
    for (std::size_t i = 0; i < sceneries.size(); ++i) {
        const RecentScenery& r = sceneries[i];
        QStringList names;
        for (const auto& [kind, path] : r.maps) {
            const QString name = file_name_of(path);
            // This window's map first.
            if (kind == m_config.object_name)
                names.prepend(name);
            else
                names.append(name);
        }
        QAction* a =
            m_recent_menu->addAction(QStringLiteral("&%1 %2 (%3)")
                                         .arg(i + 1)
                                         .arg(QDir::toNativeSeparators(r.folder), names.join(QStringLiteral(", "))),
                                     this, [this, folder = r.folder] { open_recent_scenery(folder); });
        a->setObjectName(QStringLiteral("recent_map_%1").arg(i + 1));
    }
    if (sceneries.empty()) m_recent_menu->addAction(QStringLiteral("(&none yet)"))->setEnabled(false);
}

void MapWindow::open_recent_scenery(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        m_recent.remove(folder);
        fill_recent_menu();
        tell(QStringLiteral("%1 is no longer there; taken off Recent Maps").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    open_scenery_folder(folder, true);
}

void MapWindow::open_scenery() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Folder;
    spec.title = QStringLiteral("Open a scenery folder");
    if (!m_map_path.isEmpty()) spec.directory = QFileInfo(m_map_path).absolutePath();
    if (const std::optional<QString> folder = m_dialogs.choose_file(this, spec)) open_scenery_folder(*folder);
}

std::optional<QString> MapWindow::map_in_folder(const QString& folder, const MapWindowConfig& config, bool remembered) {
    std::optional<QString> last = RecentMaps().map_of(folder, config.object_name);
    if (last && !QFileInfo(*last).isFile()) last.reset();
    std::optional<QString> named = find_name_ignoring_case(folder, config.preset);
    if (named && !QFileInfo(*named).isFile()) named.reset();
    if (remembered) return last ? last : named;
    return named ? named : last;
}

bool MapWindow::open_scenery_folder(const QString& folder, bool remembered) {
    if (on_open_scenery) {
        on_open_scenery(folder, remembered);
        return true;
    }
    const std::optional<QString> map = map_in_folder(folder, m_config, remembered);
    if (!map) {
        warn(Warning{kLoadTopic,
                     WarningKind::error,
                     QStringLiteral("%1 holds no %2.").arg(QDir::toNativeSeparators(folder), m_config.preset),
                     {}});
        return false;
    }
    if (QFileInfo(*map).absoluteFilePath() == m_map_path) return true;  // open already
    return open_map(*map);
}

std::optional<QString> MapWindow::dropped_map(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return std::nullopt;
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

void MapWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (dropped_map(event->mimeData())) event->acceptProposedAction();
}

void MapWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = dropped_map(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    // After the drop has ended: the save question must not hold up the
    // program the file came from.
    QMetaObject::invokeMethod(
        this, [this, p = *path] { open_map(p); }, Qt::QueuedConnection);
}

// ---- Save, Save As ---------------------------------------------------------

bool MapWindow::save() {
    if (m_map.empty()) {
        tell(QStringLiteral("Nothing to save: no map is loaded"));
        return false;
    }
    const QString name = file_name_of(m_map_path);
    if (m_read_only || read_only_file(m_map_path)) {
        const QString text = m_read_only ? QStringLiteral("%1 is open read-only here: it was not replaced.").arg(name)
                                         : QStringLiteral("%1 is read-only: it was not replaced.").arg(name);
        tell(text);
        const int chosen = m_dialogs.ask(this, Question{m_config.close_title,
                                                        text,
                                                        QStringLiteral("Save the map under another name?"),
                                                        {QStringLiteral("Save As…"), QStringLiteral("Cancel")}});
        return chosen == 0 && save_as();
    }
    // A file that is gone is written again without a question: there is
    // nothing of anyone's to replace.
    if (QFileInfo::exists(m_map_path) && m_disk.changed_on_disk()) {
        const int chosen = m_dialogs.ask(
            this, Question{m_config.close_title,
                           QStringLiteral("%1 was changed by another program since it was loaded.").arg(name),
                           QStringLiteral("Overwrite replaces it with the map shown here."),
                           {QStringLiteral("Overwrite"), QStringLiteral("Save As…"), QStringLiteral("Cancel")},
                           2});  // Enter must not replace another program's work
        if (chosen == 1) return save_as();
        if (chosen != 0) {
            tell(QStringLiteral("Not saved: %1 was changed by another program").arg(name));
            return false;
        }
    }
    return save_map(m_map_path);
}

bool MapWindow::save_as() {
    if (m_map.empty()) {
        tell(QStringLiteral("Nothing to save: no map is loaded"));
        return false;
    }
    const std::optional<QString> path = choose(true);
    if (!path) return false;
    // The loaded file itself: as Save, with its questions.
    if (QFileInfo(*path).absoluteFilePath() == m_map_path) return save();
    return save_map(*path);
}

bool MapWindow::save_map(const QString& path) {
    if (m_map.empty()) {
        tell(QStringLiteral("Nothing to save: no map is loaded"));
        return false;
    }
    // Another file becomes the window's: it must be no other window's.
    EditLock lock;
    const bool same_file = recovery_store::key_of(path) == recovery_store::key_of(m_map_path) && !m_read_only;
    QString holder;
    if (!same_file && !lock.take(path, &holder)) {
        const QString text = QStringLiteral("%1 is open in %2: it was not written.").arg(file_name_of(path), holder);
        warn(Warning{kSaveTopic, WarningKind::error, text, {{QStringLiteral("Save As…"), [this] { save_as(); }}}});
        return false;
    }
    const QByteArray bytes = map_bytes_with_grid(m_map, m_grid);
    QString error;
    QString ownership;
    if (!save_file(path, bytes, &error, save_file_factory, &ownership)) {
        Warning failed{kSaveTopic, WarningKind::error, error, {}};
        failed.actions.push_back({QStringLiteral("Try Again"), [this, path] {
                                      if (path == m_map_path)
                                          save();
                                      else
                                          save_map(path);
                                  }});
        failed.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
        warn(std::move(failed));
        return false;
    }
    m_warnings->dismiss_topic(kSaveTopic);
    m_warnings->dismiss_topic(kDiskTopic);
    // Saved, but the old file's owner or group could not be kept: the
    // group's members may have lost the right to write it.
    if (!ownership.isEmpty())
        m_warnings->post(Warning{kSaveTopic, WarningKind::warning, ownership + QLatin1Char('.'), {}});
    // The held file is now the written one: same headers, the grid's pixels.
    m_map.bytes = bytes;
    m_journal.mark_saved();
    // The window's file is the one written: later Saves go there, and its
    // palette comes from around it.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool other_folder = QFileInfo(absolute).absolutePath() != QFileInfo(m_map_path).absolutePath();
    if (!same_file) {
        m_lock = std::move(lock);
        m_read_only = false;
        m_journal.set_read_only(false);
    }
    if (absolute != m_map_path || !same_file) show_file_in_caption(path);
    m_map_path = absolute;
    m_disk.remember(m_map_path, bytes);
    start_recording();
    m_recent.add(m_config.object_name, m_map_path);
    fill_recent_menu();
    if (other_folder) apply_palette(QFileInfo(absolute).absolutePath());
    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    redraw_view();
    tell(ownership.isEmpty() ? QStringLiteral("Saved %1").arg(path) : ownership);
    return true;
}

// ---- the save question -----------------------------------------------------

bool MapWindow::confirm_close() {
    if (!m_journal.unsaved()) return true;
    switch (m_dialogs.ask_save(this, m_config.close_title, m_config.close_text,
                               QStringLiteral("%1 has unsaved changes.").arg(file_name_of(m_map_path)))) {
        case Dialogs::Answer::No:
            return true;
        case Dialogs::Answer::Cancel:
            return false;
        case Dialogs::Answer::Yes:
            break;
    }
    return save();
}

// ---- the map changed on disk -----------------------------------------------

void MapWindow::map_changed_on_disk() {
    if (m_map.empty()) return;
    const QString name = file_name_of(m_map_path);
    const QString shown = QDir::toNativeSeparators(m_map_path);
    Warning warning{kDiskTopic, WarningKind::warning, {}, {}};
    const auto reload = [this] {
        if (reload_map()) tell(QStringLiteral("%1 loaded again").arg(file_name_of(m_map_path)));
    };
    if (!QFileInfo(m_map_path).isFile()) {
        warning.text = QStringLiteral(
                           "%1 was removed or renamed by another program. The window keeps the map; Save "
                           "writes it there again.")
                           .arg(shown);
        warning.actions.push_back({QStringLiteral("Save"), [this] { save(); }});
        warning.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
        warn(std::move(warning));
        return;
    }
    if (m_journal.unsaved()) {
        tell(QStringLiteral("%1 was changed by another program; Save will ask before replacing it").arg(name));
        warning.text = QStringLiteral(
                           "%1 was changed by another program while this window has unsaved changes. "
                           "Reload drops them for the file's new content; Keep Mine keeps them, and Save "
                           "will then replace the file.")
                           .arg(shown);
        warning.actions.push_back({QStringLiteral("Reload"), reload});
        warning.actions.push_back({QStringLiteral("Keep Mine"), [this] { keep_mine(); }});
        warning.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
        m_warnings->post(std::move(warning));
        return;
    }
    const MapLoadResult check = load_map_file(m_map_path);
    if (!check.map) {
        warning.text = QStringLiteral(
                           "%1 was changed by another program and cannot be read (%2); the window keeps "
                           "the map as it was.")
                           .arg(name, check.error);
        warning.actions.push_back({QStringLiteral("Reload"), reload});
        warning.actions.push_back({QStringLiteral("Keep Mine"), [this] { keep_mine(); }});
        warning.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
        warn(std::move(warning));
        return;
    }
    // The author keeps looking where they were.
    if (!reload_map()) return;
    warning.kind = WarningKind::information;
    warning.text = QStringLiteral("%1 was changed by another program and was loaded again.").arg(shown);
    m_warnings->post(std::move(warning));
    tell(QStringLiteral("%1 was changed by another program: loaded again").arg(name));
}

bool MapWindow::reload_map() {
    m_reloading = true;
    const bool loaded = load_map(m_map_path, ViewAfterLoad::keep);
    m_reloading = false;
    return loaded;
}

void MapWindow::keep_mine() {
    // The user has seen the file's new content and chose the window's map:
    // what is on disk now may be replaced by the next Save without asking.
    QFile f(m_map_path);
    if (m_map.empty() || !f.open(QIODevice::ReadOnly)) return;
    m_disk.remember(m_map_path, f.readAll());
    tell(QStringLiteral("Keeping the map shown; Save replaces %1").arg(file_name_of(m_map_path)));
}
