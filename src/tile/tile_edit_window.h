#pragma once
// The tile editor window "tile_edit": one tile definition shown as a list of
// object names (the object list), the eight fields of the selected object
// and a top or front drawing (the view), with the .def files of one folder
// beside it (the file list). The window is a view of a TileDocument (the
// TileEditModel and its file kept safe): handlers turn events into calls on
// the model and bring the widgets up to date from it. Edits can be undone
// (Edit > Undo, Redo) and the caption marks unsaved ones.
#include "document/tile_document.h"
#include "tile/tile_view3d.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class QAction;
class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPainter;
class SurfaceWidget;

class TileEditWindow : public QMainWindow {
    Q_OBJECT
public:
    // `view3d` makes View > 3D View's view; without it the command is
    // disabled.
    TileEditWindow(Dialogs& dialogs, QWidget* owner, TileView3DMaker view3d = {});
    ~TileEditWindow() override;

    // With unsaved edits, asks whether to save them first: Yes saves (false
    // when that save is cancelled or fails), No drops them, Cancel gives
    // false. True at once when nothing is unsaved.
    bool confirm_close();
    // Shows the .def files of `folder` in the file list.
    void show_folder(const QString& folder);
    // Reads the file at `path`, after the question about unsaved edits, and
    // shows its folder in the file list with the file selected. False when
    // the user cancelled or the file could not be read (the reason in the
    // status bar).
    bool open_file(const QString& path);

    const TileEditModel& model() const { return m_model; }
    TileDocument& document() { return m_doc; }
    // The open file as watched on disk.
    const WatchedFile& watched_file() const { return m_doc.watched_file(); }
    // The folder whose .def files the file list shows.
    const QString& folder() const { return m_folder; }

    // Object names of field `index` ("field_name", "field_x_pos" ... "field_sz")
    // and of its caption ("caption_name" ...).
    static QString field_object_name(int index);
    static QString caption_object_name(int index);

    // Widget handlers, named by widget and event.
    void view_pressed(int button, double x, double y);
    void view_moved(int buttons, double x, double y);
    void view_released(int button, double x, double y);
    void object_list_clicked();
    void field_edited(int index);
    void file_list_clicked();

    // Menu commands: File > Open, Save, Save As, Exit; Edit > Add (of a
    // kind), Delete; View > Top, Front. Undo and Redo are the history's.
    void open();
    // Writes the open file in place; asks for a name (as save_as) only for a
    // definition never read or saved. True when the definition was written.
    bool save();
    // Asks for the file to write; true when the definition was written.
    bool save_as();
    void exit();
    void add_object(TileObjectKind kind);
    void delete_object();
    void show_top();
    void show_front();
    // View > 3D View: the tile in three dimensions beside the drawing, live
    // as its objects change; the selected object stands out.
    void show_3d(bool on);
    // The 3D view, or nullptr before it was first shown.
    QWidget* view_3d() const { return m_view3d ? m_view3d->widget() : nullptr; }

    // Places the widgets in the window's inner area (on every resize).
    void layout_window();

    // The open file was changed by another program: read again when
    // nothing is unsaved, else a warning (and Save asks before replacing it).
    void file_changed_on_disk();

    // Unsaved work kept on disk, one editor per file
    // (tile_edit_recovery.cpp), as in the map windows: each step's
    // definition is appended to a recovery file; a file another window or
    // program holds opens read-only (nothing can be changed; Save As…
    // writes a copy, which this window then edits).
    bool read_only() const { return m_doc.read_only(); }
    QString recovery_file() const { return m_doc.file().recovery().file(); }
    RecoveryRecorder& recovery() { return m_doc.recovery(); }
    // Asks about the unsaved work a program that is gone left for a tile
    // file: Restore (where recovery_offer::plan_restore says: a file that
    // is gone or is something else now gives a tile with no file, which
    // only Save As… writes), Discard or Later. True when it was restored.
    bool offer_recovery(const recovery_store::Orphan& orphan);
    // Restores that work without asking (it was chosen in a list).
    bool restore_orphan(const recovery_store::Orphan& orphan);
    // The status bar's note while the work is not kept for recovery.
    QLabel* recovery_stopped_label() const { return m_recovery_stopped; }

    // File > Exit; when empty, Exit closes the window after its question.
    std::function<void()> on_exit;

signals:
    // The definition was written to `path`.
    void tile_saved(const QString& path);
    // The caption was made again: another file, or its unsaved state.
    void caption_changed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // View > 3D View cannot work here: the command is disabled and its tip
    // says `why`.
    void refuse_3d(const QString& why);
    void build_menus();
    void build_widgets(QWidget* area);
    void apply(TileEditModel::Changes changes);
    // The selected objects' handles and the rubber band over the picture.
    void paint_picks(QPainter& painter) const;
    void redraw_tile_view();
    // The drawing's accessible name and description, as it now shows.
    void describe_drawing();
    QString caption_folder() const;
    // Reads `path` without asking; false (the reason in the status bar) on
    // error.
    bool read_file(const QString& path);
    void tell_not_opened(const TileDocument::Opened& opened);
    // The widgets follow a file the document read.
    void show_opened(TileEditModel::Changes changes);
    // Selects the entry of the file list named `file_name`, if any.
    void select_listed_file(const QString& file_name);
    // Writes to `path`; on success the file list shows its folder with it
    // selected.
    bool save_to(const QString& path);
    void offer_recoveries();
    // The recovery file's content, when it reads as a tile's work (else the
    // status bar says why).
    std::optional<RecoveryContent> read_orphan(const recovery_store::Orphan& orphan);
    bool restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                          const recovery_offer::RestorePlan& plan);

    Dialogs& m_dialogs;
    TileView3DMaker m_view3d_maker;
    TileDocument m_doc;
    TileEditModel& m_model{m_doc.model()};
    QString m_folder;
    // The filter the file dialog keeps from the last save.
    QString m_dialog_filter;
    // Where the history stood when the user chose not to save at the last
    // question.
    std::optional<int> m_discarded_at;
    bool m_in_layout = false;
    bool m_offering = false;

    QWidget* m_area = nullptr;
    SurfaceWidget* m_view_widget = nullptr;
    QListWidget* m_file_list = nullptr;
    QListWidget* m_object_list = nullptr;
    std::array<QLineEdit*, TileEditModel::kFieldCount> m_fields{};
    std::array<QLabel*, TileEditModel::kFieldCount> m_captions{};
    QMenu* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_top = nullptr;
    QAction* m_front = nullptr;
    QAction* m_show3d = nullptr;
    QDockWidget* m_dock3d = nullptr;
    QLabel* m_recovery_stopped = nullptr;
    std::unique_ptr<TileView3D> m_view3d;
};
