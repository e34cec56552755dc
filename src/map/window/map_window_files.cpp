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
// Shared by a Save that failed and by one that worked but lost the old file's owner or group.
// save_map dismisses the topic before it posts the second kind, so a stale failure never stays
// beside a good save.
const QString kSaveTopic = QStringLiteral("save");
// The row that map_changed_on_disk posts. It goes when a map is loaded or when the window's map
// has been written, since both settle which content counts.
const QString kDiskTopic = QStringLiteral("map_file");

}  // namespace

// Only asks for a path; nothing is read or written here. The dialog starts in the folder of the
// window's map, and with no file its directory is left unset. Callers take an empty result as the
// command being given up.
std::optional<QString> MapWindow::choose(bool save) {
    FileDialogSpec spec;
    spec.kind = save ? FileDialogSpec::Kind::Save : FileDialogSpec::Kind::Open;
    spec.title = save ? m_config.save_title : m_config.load_title;
    spec.filter = m_config.filter;
    spec.file_name = m_config.preset;
    if (!m_doc.path().isEmpty()) spec.directory = QFileInfo(m_doc.path()).absolutePath();
    return m_dialogs.choose_file(this, spec);
}

// ---- Load ------------------------------------------------------------------

void MapWindow::load() {
    // The save question comes before the file dialog, so a Cancel there, or a Save that fails,
    // ends the command before a file is chosen.
    if (!confirm_close()) return;
    const std::optional<QString> path = choose(false);
    // A divert_map that returns true has dealt with the path itself, so this window keeps its map.
    if (!path || (divert_map && divert_map(*path))) return;
    load_map(*path);
}

// For a path that is already known: a dropped file or the map of a scenery folder. Unlike load(),
// it asks divert_map before the save question, so a map that goes elsewhere raises no question
// about edits that stay here. False therefore means "not loaded into this window", not always a
// failure.
bool MapWindow::open_map(const QString& path) {
    if (divert_map && divert_map(path)) return false;
    if (!confirm_close()) return false;
    return load_map(path);
}

// ---- what the document tells ---------------------------------------------------

void MapWindow::follow_document() {
    // The window follows the document by signals: load_map and the reloads only start the reading,
    // and document_loaded brings the window up to date whichever of them began it.
    connect(&m_doc, &MapDocument::loaded, this, &MapWindow::document_loaded);
    connect(&m_doc, &MapDocument::changed_on_disk, this, &MapWindow::map_changed_on_disk);
    connect(&m_doc, &MapDocument::read_only_changed, this, [this] {
        if (!m_doc.empty()) show_read_only_state();
    });
    follow_recovery();
}

// The wish about the view travels in m_view_after_load, because document_loaded gets only the path
// from the signal. It must be set before the load starts.
bool MapWindow::load_map(const QString& path, ViewAfterLoad view) {
    m_view_after_load = view;
    DialogAsker asker(m_dialogs, this);
    // A load_document that is set takes the place of the document's own load. Either way the
    // questions go through this window's dialogs, by way of the asker.
    const MapDocument::Loaded loaded =
        load_document ? load_document(path, asker) : m_doc.load(path, asker, m_config.close_title);
    // Put back whether the load worked or not, so that a later load begun by another route does
    // not inherit this caller's choice.
    m_view_after_load = ViewAfterLoad::fit;
    if (!loaded.ok) {
        show_not_loaded(loaded);
        return false;
    }
    offer_recoveries();
    return true;
}

// An empty error means the load was refused, which is only told. A real error also gets a row in
// the warning bar, and the sentence about the map being kept is added only when there is one to
// keep.
void MapWindow::show_not_loaded(const MapDocument::Loaded& loaded) {
    if (loaded.error.isEmpty()) {
        tell(tr("Not loaded: %1").arg(loaded.refusal));
        return;
    }
    tell(loaded.error);
    m_warnings->post(Warning{kLoadTopic,
                             WarningKind::error,
                             loaded.error + (m_doc.empty() ? QString() : tr(". The window keeps the map it shows.")),
                             {}});
}

void MapWindow::document_loaded(const QString& path) {
    const MapFile& map = m_doc.map();
    m_warnings->dismiss_topic(kLoadTopic);
    m_warnings->dismiss_topic(kSaveTopic);
    m_warnings->dismiss_topic(kDiskTopic);
    m_frame.forget();
    if (m_overview) m_overview->show_map(m_doc.grid(), map);
    if (m_highlight) mark_highlight_in_overview();
    show_read_only_state();
    m_view_widget->set_hint({});
    // Restored work with no file is no scenery of the list, and has no
    // palette until Save As… gives it a folder.
    if (!path.isEmpty()) m_recent.add(m_config.object_name, path);
    fill_recent_menu();

    // The palette belongs to the map's folder, so it is found again for each load. This has to
    // follow the new grid and precede redraw_view, or the first picture would pair the new cells
    // with the old entries.
    const int entries = apply_palette(QFileInfo(path).absolutePath());

    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    // A new map is fitted to the view; the same file read again after
    // another program changed it keeps the view.
    if (m_view_after_load == ViewAfterLoad::fit && !m_doc.reloading()) {
        fit_map(m_view, QSizeF(view_size()), map.width, map.height);
        // Until it is moved, a view of the scenery window keeps the map
        // fitted as its size changes (the window shown, resized).
        if (m_is_view) m_anchor = ViewAnchor{m_view, true, 0, QPointF()};
    }
    redraw_view();

    tell(tr("Loaded %1: %2 x %3 pixels, %4 palette entries")
             .arg(m_doc.name())
             .arg(map.width)
             .arg(map.height)
             .arg(entries));
    // Emitted last, when grid, palette and view all belong to the new map. A window that draws
    // this one beneath its own answers at once by reading the grid and the pictures.
    emit map_loaded(path);
}

// Path, name, read-only state and unsaved mark must describe the same document, so this is to be
// called after the document has changed. Qt puts its mark where "[*]" stands, which is why both
// titles end with it.
void MapWindow::show_file_in_caption(const QString& path) {
    // "[*]": the caption marks unsaved edits while the journal differs
    // from the last Load or Save.
    if (path.isEmpty())
        setWindowTitle(tr("Restored %1 (no file: Save As… writes it)").arg(m_doc.name()) + QStringLiteral("[*]"));
    else
        setWindowTitle(tr("Contents of ") + path + (m_doc.read_only() ? tr(" (read-only)") : QString()) +
                       QStringLiteral("[*]"));
    setWindowModified(m_doc.unsaved());
    m_view_widget->setAccessibleName(tr("%1, %2").arg(m_config.map_name, m_doc.name()));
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
        // The number goes in first, then folder and names together in one arg call, so a "%1"
        // inside a folder name is not taken for a place to fill. The first scenery with a.bmp and
        // b.bmp reads "&1 folder (a.bmp, b.bmp)". The folder is captured by value because the list
        // is a local.
        QAction* a =
            m_recent_menu->addAction(QStringLiteral("&%1 %2 (%3)")
                                         .arg(i + 1)
                                         .arg(QDir::toNativeSeparators(r.folder), names.join(QStringLiteral(", "))),
                                     this, [this, folder = r.folder] { open_recent_scenery(folder); });
        a->setObjectName(QStringLiteral("recent_map_%1").arg(i + 1));
    }
    if (sceneries.empty()) m_recent_menu->addAction(tr("(&none yet)"))->setEnabled(false);
}

// A folder that has gone is taken off the list and the menu is filled again. One that exists is
// opened as remembered, so the map last used there wins over the preset name.
void MapWindow::open_recent_scenery(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        m_recent.remove(folder);
        fill_recent_menu();
        tell(tr("%1 is no longer there; taken off Recent Maps").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    open_scenery_folder(folder, true);
}

void MapWindow::open_scenery() {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::Kind::Folder;
    spec.title = tr("Open a scenery folder");
    if (!m_doc.path().isEmpty()) spec.directory = QFileInfo(m_doc.path()).absolutePath();
    if (const std::optional<QString> folder = m_dialogs.choose_file(this, spec)) open_scenery_folder(*folder);
}

// Finds two candidates, the map last used in the folder and the file with the preset name in any
// case, and drops either one that is no file now. If old.bmp was used last and MAP.BMP matches the
// preset, remembered gives old.bmp and otherwise MAP.BMP; each stands in when the other is
// missing.
std::optional<QString> MapWindow::map_in_folder(const QString& folder, const MapWindowConfig& config, bool remembered) {
    std::optional<QString> last = RecentMaps().map_of(folder, config.object_name);
    if (last && !QFileInfo(*last).isFile()) last.reset();
    std::optional<QString> named = find_name_ignoring_case(folder, config.preset);
    if (named && !QFileInfo(*named).isFile()) named.reset();
    if (remembered) return last ? last : named;
    return named ? named : last;
}

// With on_open_scenery set, the whole command is handed over and true says only that, not that a
// map was opened.
bool MapWindow::open_scenery_folder(const QString& folder, bool remembered) {
    if (on_open_scenery) {
        on_open_scenery(folder, remembered);
        return true;
    }
    const std::optional<QString> map = map_in_folder(folder, m_config, remembered);
    if (!map) {
        warn(Warning{kLoadTopic,
                     WarningKind::error,
                     tr("%1 holds no %2.").arg(QDir::toNativeSeparators(folder), m_config.preset),
                     {}});
        return false;
    }
    // Loading the open file again would ask about its edits for nothing; leaving it alone keeps
    // edits and view.
    if (QFileInfo(*map).absoluteFilePath() == m_doc.path()) return true;  // open already
    return open_map(*map);
}

// Takes exactly one local file whose name ends in .bmp, in any case; the content is not looked at.
// dragEnterEvent and dropEvent share this test, so what is accepted while dragging is what the
// drop opens.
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
    if (m_doc.empty()) {
        tell(tr("Nothing to save: no map is loaded"));
        return false;
    }
    // Restored work with no file goes only where the user chooses.
    if (m_doc.path().isEmpty()) return save_as();
    const QString name = file_name_of(m_doc.path());
    // Finds out what stands in the way before anything is written. Each obstacle has its own
    // question, and only an unhindered Save or a chosen Overwrite reaches save_map below.
    const DocumentFile::SaveCheck check = m_doc.check_save();
    if (check == DocumentFile::SaveCheck::read_only_here || check == DocumentFile::SaveCheck::read_only_file) {
        const QString text = check == DocumentFile::SaveCheck::read_only_here
                                 ? tr("%1 is open read-only here: it was not replaced.").arg(name)
                                 : tr("%1 is read-only: it was not replaced.").arg(name);
        tell(text);
        const int chosen = m_dialogs.ask(
            this,
            Question{
                m_config.close_title, text, tr("Save the map under another name?"), {tr("Save As…"), tr("Cancel")}});
        // Button 0 is Save As…. Any other answer returns false, which also makes confirm_close
        // stop the load that was waiting for this save.
        return chosen == 0 && save_as();
    }
    if (check == DocumentFile::SaveCheck::changed_on_disk) {
        const int chosen =
            m_dialogs.ask(this, Question{m_config.close_title,
                                         tr("%1 was changed by another program since it was loaded.").arg(name),
                                         tr("Overwrite replaces it with the map shown here."),
                                         {tr("Overwrite"), tr("Save As…"), tr("Cancel")},
                                         2});  // Enter must not replace another program's work
        if (chosen == 1) return save_as();
        // Button 1 was handled above, so here only 0, Overwrite, goes on to write; every other
        // answer leaves both the file and the edits alone.
        if (chosen != 0) {
            tell(tr("Not saved: %1 was changed by another program").arg(name));
            return false;
        }
    }
    return save_map(m_doc.path());
}

bool MapWindow::save_as() {
    if (m_doc.empty()) {
        tell(tr("Nothing to save: no map is loaded"));
        return false;
    }
    const std::optional<QString> path = choose(true);
    if (!path) return false;
    // The loaded file itself: as Save, with its questions.
    if (QFileInfo(*path).absoluteFilePath() == m_doc.path()) return save();
    // Restored work has an empty path, which no chosen file equals, so the way from save() to here
    // does not lead back to save() for it.
    return save_map(*path);
}

// Writes without asking: the questions about read-only files and changes on disk belong to save().
// A failure returns early, leaving the earlier warnings, palette and view as they are.
bool MapWindow::save_map(const QString& path) {
    if (m_doc.empty()) {
        tell(tr("Nothing to save: no map is loaded"));
        return false;
    }
    // Taken before save_to, which makes the written file the document's own. Saving /a/x.bmp as
    // /b/x.bmp then differs and the palette of /b is found; a save within /a keeps the pictures
    // already drawn.
    const QString folder_before = QFileInfo(m_doc.path()).absolutePath();
    const DocumentFile::Saved saved = m_doc.save_to(path, save_file_factory);
    if (!saved.ok) {
        warn_save_failed(path, saved);
        return false;
    }
    m_warnings->dismiss_topic(kSaveTopic);
    m_warnings->dismiss_topic(kDiskTopic);
    // Saved, but the old file's owner or group could not be kept: the
    // group's members may have lost the right to write it.
    if (!saved.ownership.isEmpty())
        m_warnings->post(Warning{kSaveTopic, WarningKind::warning, saved.ownership + QLatin1Char('.'), {}});
    // The window's file is the one written: later Saves go there, and its
    // palette comes from around it.
    show_read_only_state();
    m_recent.add(m_config.object_name, m_doc.path());
    fill_recent_menu();
    const QString folder = QFileInfo(m_doc.path()).absolutePath();
    if (folder != folder_before) apply_palette(folder);
    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    redraw_view();
    tell(saved.ownership.isEmpty() ? tr("Saved %1").arg(path) : saved.ownership);
    return true;
}

// A file held by another window gets only Save As…, since writing to the same path would be
// refused again while it is held. Other failures can also be tried again.
void MapWindow::warn_save_failed(const QString& path, const DocumentFile::Saved& saved) {
    if (!saved.holder.isEmpty()) {
        // Another file was to become the window's: it is another window's.
        const QString text = tr("%1 is open in %2: it was not written.").arg(file_name_of(path), saved.holder);
        warn(Warning{kSaveTopic, WarningKind::error, text, {{tr("Save As…"), [this] { save_as(); }}}});
        return;
    }
    Warning failed{kSaveTopic, WarningKind::error, saved.error, {}};
    // The path is compared when the button is pressed, not when the save failed. If it is the
    // window's own file by then, save() runs its checks again; any other path is written directly.
    failed.actions.push_back({tr("Try Again"), [this, path] {
                                  if (path == m_doc.path())
                                      save();
                                  else
                                      save_map(path);
                              }});
    failed.actions.push_back({tr("Save As…"), [this] { save_as(); }});
    warn(std::move(failed));
}

// ---- the save question -----------------------------------------------------

bool MapWindow::confirm_close() {
    // True tells the caller that it may go on and drop the edits. No returns true without touching
    // the document, so if the file dialog after it is given up, the edits are still there.
    if (!m_doc.unsaved()) return true;
    switch (m_dialogs.ask_save(this, m_config.close_title, m_config.close_text,
                               tr("%1 has unsaved changes.").arg(m_doc.name()))) {
        case Dialogs::Answer::No:
            return true;
        case Dialogs::Answer::Cancel:
            return false;
        case Dialogs::Answer::Yes:
            break;
    }
    // Yes counts only if the save worked; a failure or a Cancel in one of its questions keeps the
    // map.
    return save();
}

// ---- the map changed on disk -----------------------------------------------

void MapWindow::map_changed_on_disk() {
    // Three cases follow in order: the file is gone, it changed while there are unsaved edits, or
    // it changed and can be read again at once. Only the last replaces the map without a question.
    if (m_doc.empty() || m_doc.path().isEmpty()) return;
    const QString name = file_name_of(m_doc.path());
    const QString shown = QDir::toNativeSeparators(m_doc.path());
    Warning warning{kDiskTopic, WarningKind::warning, {}, {}};
    // Captures only the window and looks the path up when the button is pressed, so one lambda
    // serves both rows that offer Reload.
    const auto reload = [this] {
        if (reload_map()) tell(tr("%1 loaded again").arg(file_name_of(m_doc.path())));
    };
    if (!QFileInfo(m_doc.path()).isFile()) {
        warning.text = tr("%1 was removed or renamed by another program. The window keeps the map; Save "
                          "writes it there again.")
                           .arg(shown);
        warning.actions.push_back({tr("Save"), [this] { save(); }});
        warning.actions.push_back({tr("Save As…"), [this] { save_as(); }});
        warn(std::move(warning));
        return;
    }
    if (m_doc.unsaved()) {
        tell(tr("%1 was changed by another program; Save will ask before replacing it").arg(name));
        warning.text = tr("%1 was changed by another program while this window has unsaved changes. "
                          "Reload drops them for the file's new content; Keep Mine keeps them, and Save "
                          "will then replace the file.")
                           .arg(shown);
        warning.actions.push_back({tr("Reload"), reload});
        warning.actions.push_back({tr("Keep Mine"), [this] { keep_mine(); }});
        warning.actions.push_back({tr("Save As…"), [this] { save_as(); }});
        m_warnings->post(std::move(warning));
        return;
    }
    // The author keeps looking where they were.
    QString error;
    // The row is posted only after the reading: document_loaded dismisses this topic, and a row
    // posted earlier would vanish with it.
    if (!m_doc.reload(&error)) {
        warning.text = tr("%1 was changed by another program and cannot be read (%2); the window keeps "
                          "the map as it was.")
                           .arg(name, error);
        warning.actions.push_back({tr("Reload"), reload});
        warning.actions.push_back({tr("Keep Mine"), [this] { keep_mine(); }});
        warning.actions.push_back({tr("Save As…"), [this] { save_as(); }});
        warn(std::move(warning));
        return;
    }
    warning.kind = WarningKind::information;
    warning.text = tr("%1 was changed by another program and was loaded again.").arg(shown);
    m_warnings->post(std::move(warning));
    tell(tr("%1 was changed by another program: loaded again").arg(name));
}

// Reads the file again without asking about edits, which the Reload button has already announced.
// The result is put into a Loaded so that show_not_loaded can report a failure as it does for a
// first load.
bool MapWindow::reload_map() {
    MapDocument::Loaded loaded;
    loaded.ok = m_doc.reload(&loaded.error);
    if (!loaded.ok) show_not_loaded(loaded);
    return loaded.ok;
}

void MapWindow::keep_mine() {
    // The user has seen the file's new content and chose the window's map:
    // what is on disk now may be replaced by the next Save without asking.
    if (!m_doc.keep_mine()) return;
    tell(tr("Keeping the map shown; Save replaces %1").arg(file_name_of(m_doc.path())));
}
