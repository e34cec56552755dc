// The file commands of a map window: Load (with the save question first),
// Save in place, Save As, the save question itself, the palette built from
// the files around the map, and what happens when another program changes
// the map or the palette's files.
#include "map/window/map_window.h"

#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "ui/dialogs.h"
#include "ui/surface_widget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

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
    if (const std::optional<QString> path = choose(false)) load_map(*path);
}

bool MapWindow::open_map(const QString& path) {
    if (!confirm_close()) return false;
    return load_map(path);
}

bool MapWindow::load_map(const QString& path, ViewAfterLoad view) {
    MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) {
        tell(loaded.error);
        return false;
    }
    m_map = std::move(*loaded.map);
    read_map(m_map, m_grid);
    m_frame.forget();
    m_overview->show_map(m_grid, m_map);
    m_journal.clear();
    m_map_path = QFileInfo(path).absoluteFilePath();
    m_disk.remember(m_map_path, m_map.bytes);
    show_file_in_caption(path);
    m_view_widget->set_hint({});
    m_recent.add(m_map_path);
    fill_recent_menu();

    const PaletteCount palette = apply_palette(QFileInfo(path).absolutePath());

    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    if (view == ViewAfterLoad::fit) fit_map(m_view, QSizeF(view_size()), m_map.width, m_map.height);
    redraw_view();

    QString message = QStringLiteral("Loaded %1: %2 x %3 pixels, %4 palette entries")
                          .arg(file_name_of(path))
                          .arg(m_map.width)
                          .arg(m_map.height)
                          .arg(palette.entries);
    if (palette.unreadable > 0)
        message += QStringLiteral(", %1 unreadable (see their tooltips)").arg(palette.unreadable);
    tell(message);
    emit map_loaded(m_map_path);
    return true;
}

void MapWindow::show_file_in_caption(const QString& path) {
    // "[*]": the caption marks unsaved edits while the journal differs
    // from the last Load or Save.
    setWindowTitle(QStringLiteral("Contents of ") + path + QStringLiteral("[*]"));
    setWindowModified(m_journal.unsaved());
}

// ---- Recent Maps, maps dropped on the window ----------------------------------

void MapWindow::fill_recent_menu() {
    m_recent_menu->clear();
    const QStringList paths = m_recent.paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QAction* a = m_recent_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)),
                                              this, [this, path] { open_recent_map(path); });
        a->setObjectName(QStringLiteral("recent_map_%1").arg(i + 1));
    }
    if (paths.isEmpty()) m_recent_menu->addAction(QStringLiteral("(none yet)"))->setEnabled(false);
}

void MapWindow::open_recent_map(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        m_recent.remove(path);
        fill_recent_menu();
        tell(QStringLiteral("%1 is no longer there; taken off Recent Maps").arg(QDir::toNativeSeparators(path)));
        return;
    }
    open_map(path);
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
    QMetaObject::invokeMethod(this, [this, p = *path] { open_map(p); }, Qt::QueuedConnection);
}

// ---- palette ---------------------------------------------------------------

MapWindow::PaletteCount MapWindow::apply_palette(const QString& map_folder) {
    // Palette files are looked for around the map, whatever the process's
    // current directory is.
    const PaletteBuild palette = build_palette(map_folder, m_config.palette_source);
    const int selected = m_column->selected();
    m_blank_picture = palette.blank;
    m_column->set_entries(palette.blank, m_config.blank_caption_after, palette.entries, m_inner->height());
    if (PaletteButton* b = m_column->button(selected)) b->setChecked(true);
    m_renderer.clear_pictures();
    m_frame.forget();  // the cells' pictures change
    m_entry_files.clear();
    m_tool_context.roads.clear();
    PaletteCount count;
    for (const PaletteEntry& e : palette.entries) {
        m_renderer.set_picture(e.number, e.picture);
        m_entry_files[e.number] = QFileInfo(e.file_path).fileName();
        m_tool_context.roads.set(e.number, e.roads, QFileInfo(e.file_path).completeBaseName());
        ++count.entries;
        if (!e.readable) ++count.unreadable;
    }
    make_current(std::max(0, m_column->selected()));
    m_palette_watch.watch(map_folder, m_config.palette_source);
    emit pictures_changed();
    return count;
}

void MapWindow::refresh_palette() {
    if (m_map.empty()) return;
    const PaletteCount palette = apply_palette(QFileInfo(m_map_path).absolutePath());
    redraw_view();
    QString message = QStringLiteral("Palette files changed: %1 palette entries").arg(palette.entries);
    if (palette.unreadable > 0)
        message += QStringLiteral(", %1 unreadable (see their tooltips)").arg(palette.unreadable);
    tell(message);
}

void MapWindow::palette_file_written(const QString& path) {
    if (m_palette_watch.concerns(path)) refresh_palette();
}

// ---- Save, Save As ---------------------------------------------------------

bool MapWindow::save() {
    if (m_map.empty()) {
        tell(QStringLiteral("Nothing to save: no map is loaded"));
        return false;
    }
    const QString name = file_name_of(m_map_path);
    if (read_only_file(m_map_path)) {
        const QString text = QStringLiteral("%1 is read-only: it was not replaced.").arg(name);
        tell(text);
        const int chosen = m_dialogs.ask(
            this, Question{m_config.close_title, text, QStringLiteral("Save the map under another name?"),
                           {QStringLiteral("Save As…"), QStringLiteral("Cancel")}});
        return chosen == 0 && save_as();
    }
    if (m_disk.changed_on_disk()) {
        const int chosen = m_dialogs.ask(
            this, Question{m_config.close_title,
                           QStringLiteral("%1 was changed by another program since it was loaded.").arg(name),
                           QStringLiteral("Overwrite replaces it with the map shown here."),
                           {QStringLiteral("Overwrite"), QStringLiteral("Save As…"), QStringLiteral("Cancel")}});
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
    const QByteArray bytes = map_bytes_with_grid(m_map, m_grid);
    QString error;
    if (!save_file(path, bytes, &error, save_file_factory)) {
        tell(error);
        return false;
    }
    // The held file is now the written one: same headers, the grid's pixels.
    m_map.bytes = bytes;
    m_journal.mark_saved();
    // The window's file is the one written: later Saves go there, and its
    // palette comes from around it.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool other_folder = QFileInfo(absolute).absolutePath() != QFileInfo(m_map_path).absolutePath();
    if (absolute != m_map_path) show_file_in_caption(path);
    m_map_path = absolute;
    m_disk.remember(m_map_path, bytes);
    m_recent.add(m_map_path);
    fill_recent_menu();
    if (other_folder) apply_palette(QFileInfo(absolute).absolutePath());
    m_view.drag_cols = 0;
    m_view.drag_rows = 0;
    redraw_view();
    tell(QStringLiteral("Saved %1").arg(path));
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
    if (m_journal.unsaved()) {
        tell(QStringLiteral("%1 was changed by another program; Save will ask before replacing it").arg(name));
        return;
    }
    const MapLoadResult check = load_map_file(m_map_path);
    if (!check.map) {
        tell(QStringLiteral("%1 was changed by another program and cannot be read (%2); the window keeps the map as "
                            "it was")
                 .arg(name, check.error));
        return;
    }
    // The author keeps looking where they were.
    if (load_map(m_map_path, ViewAfterLoad::keep)) tell(QStringLiteral("%1 was changed by another program: loaded again").arg(name));
}
