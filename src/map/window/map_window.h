#pragma once
// A map window: the magnified view of one map file, the palette column (its
// entry buttons and scroll bar), the File, Edit and Tools menus and the tool
// bar. The scenery map and the texture map are both this window, set up by a
// MapWindowConfig.
//
// The window is a view of a MapDocument (the cells, their journal, the file
// and what keeps it safe), its own or one a scenery holds. It is thin: each
// handler turns an event into calls on the Viewport, the document, the
// palette and the tools (through a PointerRouter), and then redraws: the
// whole view when it moved or the document loaded a map, only the changed
// cells (as the document reports them) after edits.
// Passing news is told in the status bar; what must not be missed (a file
// changed or removed by another program, a failed load or save) also gets a
// row of the warning bar above the view, with its actions, until dismissed;
// a box asks only where the user must choose: whether to save unsaved work
// on closing, and on Save whether to overwrite a file another program
// changed or save a read-only one under another name.
#include "document/map_document.h"
#include "map/model/viewport.h"
#include "map/palette/palette.h"
#include "map/palette/palette_watch.h"
#include "map/tools/map_tool.h"
#include "map/view/map_renderer.h"
#include "map/view/view_frame.h"
#include "map/window/recent_maps.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

class Dialogs;
class OverviewWidget;
class PaletteColumn;
class QDockWidget;
class PointerRouter;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QPainter;
class QDialog;
class QTimer;
class QToolBar;
class SurfaceWidget;
class ToolActions;
class WarningBar;
struct Warning;
struct PointerKeys;

struct MapWindowConfig {
    QString object_name;      // "map_edit", "txt_des"
    QString initial_caption;  // caption before the first Load
    QString load_title;       // "Load your obj.bmp file"
    QString save_title;       // "Save your obj.bmp file"
    QString filter;           // "Object Files (*.bmp)|*.bmp"
    QString preset;           // "obj.bmp"
    // What the empty view says before the first Load.
    QString welcome_hint =
        QCoreApplication::translate("MapWindow", "Load a map: File > Load (Ctrl+O), or drop an obj.bmp here.");
    QString blank_caption_before;                          // entry 0 before the first palette build
    QString blank_caption_after;                           // entry 0 after a build
    int overlay_above = MapRenderer::kObjectOverlayAbove;  // cell pictures above this zoom
    PaletteSource palette_source;
    QString close_title = QStringLiteral("Groundloom");
    QString close_text = QCoreApplication::translate("MapWindow", "Do you want to save your work ?");
    // View > Unused Tiles…: the title of the list of palette entries no
    // cell uses.
    QString unused_title = QCoreApplication::translate("MapWindow", "Unused Tiles");
    // What a screen reader calls the map view ("Object map") and a palette
    // entry ("Tile %1": "Tile 001, p001.def: 3 spheres, 1 road").
    QString map_name = QCoreApplication::translate("MapWindow", "Object map");
    QString entry_name = QCoreApplication::translate("MapWindow", "Tile %1");
};

class MapWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kStartZoom = 2;
    // The first window shows a 256 x 256 map (the demo scenery's) whole at
    // the start zoom, beside the palette column, where the screen has room.
    static constexpr int kShownSide = 256;
    static constexpr int kInnerWidth = 692;
    static constexpr int kInnerHeight = kShownSide * kStartZoom;

    // A window with a document of its own.
    MapWindow(MapWindowConfig config, Dialogs& dialogs, QWidget* owner = nullptr);
    // A view of `document`, which must outlive it (a scenery's map).
    MapWindow(MapWindowConfig config, MapDocument& document, Dialogs& dialogs, QWidget* owner = nullptr);
    ~MapWindow() override;

    const MapWindowConfig& config() const { return m_config; }
    MapDocument& document() { return m_doc; }
    const MapDocument& document() const { return m_doc; }

    // Menu commands.
    void load();     // File > Load: the save question first
    bool save();     // File > Save: the loaded file, in place
    bool save_as();  // File > Save As…: a new name, which becomes the window's file
    void exit();     // File > Exit
    void undo();     // Edit > Undo <<
    void redo();     // Edit > Redo >>
    // Edit menu commands on the Select tool's cells and the clipboard.
    void copy_cells();        // Copy
    void cut_cells();         // Cut: copies, then clears the cells to 0
    void paste_cells();       // Paste: the clipboard's block floats under the pointer
    void delete_cells();      // Delete: clears the cells to 0
    void select_all_cells();  // Select All
    void drop_selection();    // Esc: drops a floating block, else the selection
    // Edit > Paint With Copied Block: the Brush paints the clipboard's block
    // (on), or the current entry again (off).
    void paint_with_block(bool on);
    // Selects every cell holding `value` (Select Same from outside the
    // view, such as a palette button's menu); with the Select tool active
    // so that the selection can be moved, copied or painted at once.
    void select_cells_of(int value);
    // Makes `cells` (clipped to the editable cells) the selection (a
    // conflict region's cells, a dock's), with the Select tool active, as
    // select_cells_of() does; `what` names them in the status bar.
    void select_cells(const CellSelection& cells, const QString& what = {});

    // Makes `kind` the active tool (Tools menu, tool bar, shortcut keys).
    void choose_tool(ToolKind kind);
    PointerRouter& tools() const { return *m_router; }
    // Value of the current palette entry, which painting tools write.
    int current_entry() const { return m_tool_context.current; }

    // What a Load does with the view: a new map is fitted to it; a file
    // loaded again after another program changed it keeps the view.
    enum class ViewAfterLoad { fit, keep };
    // Loads the map at `path` as File > Load does once a file is chosen
    // (no question). False (the window unchanged, the reason in the status
    // bar) when the file is refused.
    bool load_map(const QString& path, ViewAfterLoad view = ViewAfterLoad::fit);
    // How a Load reads the file into the document: by default the
    // document's own Load. The windows of a scenery load through the
    // scenery, which brings the other map of the folder along.
    std::function<MapDocument::Loaded(const QString& path, Asker& asker)> load_document;
    // Tells why a Load did not happen: in the status bar, and on the
    // warning bar when the file was refused.
    void show_not_loaded(const MapDocument::Loaded& loaded);
    // Loads the map at `path` after the save question, as a map dropped on
    // the window or chosen from Recent Maps is. False when the user
    // cancelled or the file is refused.
    bool open_map(const QString& path);
    // Writes the map to `path`, which becomes the window's file (caption,
    // later Saves, the palette's folder). No question; false (the reason in
    // the status bar) when it could not be written.
    bool save_map(const QString& path);

    // ---- unsaved work kept on disk, one editor per file
    // (map_window_recovery.cpp) ----
    // Each step of unsaved work is appended to a recovery file as it is
    // made (pushed to the disk within a second); Save, dropping the work or
    // undoing back to the saved state removes it. A window destroyed
    // without closing (the program killed) leaves it for the next start.
    // While a window holds a file no other window or program may edit it:
    // they are offered to open it read-only.
    bool read_only() const { return m_doc.read_only(); }
    // The recovery file of the unsaved work; empty when there is none.
    QString recovery_file() const { return m_doc.file().recovery().file(); }
    // The recorder itself, whose clock tests set.
    RecoveryRecorder& recovery() { return m_doc.recovery(); }
    // Asks about the unsaved work of the file `orphan` names, which a
    // program that is gone left: Restore (into this window, as one step of
    // unsaved work, where recovery_offer::plan_restore says: a file that is
    // gone or is something else now gives a map with no file, which only
    // Save As… writes), Discard (the recovery file is removed) or Later.
    // True when it was restored.
    bool offer_recovery(const recovery_store::Orphan& orphan);
    // Restores that work without asking (it was chosen in a list); true
    // when it was restored.
    bool restore_orphan(const recovery_store::Orphan& orphan);
    // Gives the window's file to another window: its lock is let go of and
    // this window shows the map read-only.
    void give_up_file();
    // While set, a Load does not offer what programs that are gone left for
    // its file (the start offers it all once the windows show).
    bool hold_recovery_offers = false;
    // Asks about the unsaved work programs that are gone left for the
    // loaded file (not while hold_recovery_offers is set): what a Load
    // does once the file is read.
    void offer_recoveries();

    // Builds the palette again from its files, keeping the map, the edits
    // and the undo history. Runs by itself within a moment of a palette
    // file being added, changed or removed around the loaded map.
    void refresh_palette();

    // ---- the palette's entries and their use (map_window_palette.cpp) ----
    // Entry pictures are drawn when first needed (a button shown, cells of
    // that value drawn above the overlay zoom, a drag), and the rest one by
    // one while the program is idle; the palette's unreadable files are
    // told once all are drawn.
    // The picture of palette entry `number`, drawn now if it was not yet;
    // a null image when there is no such entry.
    const QImage& entry_picture(int number);
    // Whether every entry's picture has been drawn; how many are.
    bool palette_complete() const;
    int palette_drawn() const;
    // The tooltip of palette button `number`: its file, the cells using it
    // and what the file holds ("3 spheres, 1 road").
    QString palette_tooltip(int number);
    // The name a screen reader reads for palette entry `number`.
    QString palette_accessible_name(int number);
    // Editable cells holding `value`, as of the last edit.
    long long cells_using(int value);
    // The cells counted by value, up to date (counted on first use after
    // a Load, then kept by each edit, Undo and Redo).
    const CellUsage& usage();
    // Palette entries (1 and up) no cell uses, in number order.
    std::vector<int> unused_entries();
    // A right click on palette button `number`: its menu (palette_menu()).
    void palette_entry_menu(int number);
    QMenu* palette_menu() const { return m_palette_menu; }
    // Highlight Cells: outlines every cell holding `value` in the view until
    // it is turned off (nothing: off).
    void highlight_cells(std::optional<int> value);
    std::optional<int> highlighted_value() const { return m_highlight; }
    // Replace With Current: every editable cell holding `value` gets the
    // current entry, as one undo step. Returns how many changed.
    long long replace_with_current(int value);
    // View > Unused Tiles…: the list of entries no cell uses.
    void show_unused_entries();
    QDialog* unused_dialog() const { return m_unused_dialog; }
    // This program wrote the file at `path` (the tile editor saved a tile):
    // when it is one of the palette's files, its entry and the cells of its
    // value are drawn again at once (a file new to the palette: the palette
    // is found again).
    void palette_file_written(const QString& path);

    // Widget handlers, named by widget and event; x and y in view pixels.
    void view_pressed(int button, double x, double y);
    void view_moved(int buttons, double x, double y);
    void view_released(int button, double x, double y);
    void view_drag_moved(const QMimeData* mime, double x, double y);
    void view_dropped(const QMimeData* mime, double x, double y);
    void view_drag_left();
    // The pointer left the view: the tool's preview goes.
    void view_left();
    // The wheel over the view: `steps` notches (positive: closer) zoom
    // around the pointer at x, y.
    void view_wheeled(int steps, double x, double y);
    // Palette button `index` clicked or selected by a pick: one entry
    // current, the random set and a stamp given up.
    void palette_entry_clicked(int index);
    // Palette button `number` Ctrl+clicked: it joins the random brush's
    // set, or weighs one more in it.
    void palette_entry_added(int number);
    // Palette button `number` double-clicked: its file is opened for editing.
    void palette_entry_double_clicked(int number);
    // A right click on the view: the cell's menu, "Edit tile", when the
    // cell's value has a palette file that can be edited.
    void view_right_clicked(double x, double y);

    // Redraw of the view after it moved or changed: a pan moves the kept
    // picture and draws only the strips it uncovers.
    void redraw_view();
    // The cell (column and row, with fractions) at the middle of the view.
    QPointF centre_cell() const;
    // How the last redraw_view() went, for tests.
    ViewFrame::Drawn last_redraw() const { return m_frame.last(); }
    // Redraws only the squares of `cells` (columns and rows of the map).
    void redraw_cells(const QRect& cells);
    // The layout rule: view left, palette column, scroll bar at the right edge.
    void layout_window();

    // ---- a view inside the scenery window ----
    // The window becomes a view inside another window (the scenery
    // window), which shows its menus in its own menu bar, its tools in its
    // own tool bar, and its palette column and overview in docks: its own
    // menu bar and tool bar hide, the keys of its window (the tools', the
    // moves of the view) work while the focus is in it, and
    // palette_column() and overview() are for the other window to place
    // (the view then takes the whole width).
    void become_view();
    bool is_view() const { return m_is_view; }
    // The window's menus in the order of its menu bar: File, Edit, Tools, View.
    QList<QMenu*> menus() const;
    // The actions of the tool bar: one for each tool.
    QList<QAction*> tool_bar_actions() const;
    // The selected cells; empty when none are.
    const CellSelection& selection() const { return m_tool_context.selection; }
    // The file name of palette entry `number` ("p005.def"); empty when the
    // palette has none.
    QString entry_file_name(int number) const;

    // Asks the save question when there is unsaved work, before the window
    // closes or another map is loaded; Yes saves as File > Save does. False
    // when the user cancels, or the save is cancelled or fails.
    bool confirm_close();
    // Closes the window without asking (the question was asked before).
    void close_without_question();

    // The drag data of palette button `number` of this window; only this
    // window's view accepts it.
    QMimeData* palette_mime(int number) const;
    // Entry number carried by `mime` when it comes from this window's palette.
    std::optional<int> palette_number(const QMimeData* mime) const;

    // Runs the drag of a palette button: by default a QDrag. Tests replace it.
    std::function<void(QMimeData* mime, const QImage& picture)> run_drag;
    // File > Exit; when empty, Exit closes this window after its question.
    std::function<void()> on_exit;
    // Whether the window may close now (its close box): when empty, the
    // save question; the scenery's first window also asks its others.
    std::function<bool()> on_close;
    // Opens a palette file for editing (the scenery window opens the tile
    // editor on it). When empty the window offers no editing of its files.
    std::function<void(const QString& path)> on_edit_palette_file;
    // The file of palette entry `number` around the loaded map; empty when
    // there is none.
    QString palette_file(int number) const;
    // Makes the output file of a save; tests pass one that fails.
    SaveFileFactory save_file_factory;

    // State, for tests and the owner.
    const CellGrid& grid() const { return m_doc.grid(); }
    const Viewport& viewport() const { return m_view; }
    Viewport& viewport() { return m_view; }
    const EditJournal& journal() const { return m_doc.journal(); }
    const MapFile& map_file() const { return m_doc.map(); }
    const QString& map_path() const { return m_doc.path(); }
    // Whether the window's own file is being loaded again because another
    // program changed it (while map_loaded() is emitted for it).
    bool reloading() const { return m_doc.reloading(); }
    // The loaded map's file as watched on disk.
    const WatchedFile& watched_file() const { return m_doc.watched_file(); }
    PaletteColumn* palette_column() const;
    SurfaceWidget* view_widget() const { return m_view_widget; }
    // The messages above the view that stay until dismissed.
    WarningBar* warning_bar() const { return m_warnings; }
    QMenu* file_menu() const { return m_file_menu; }
    QMenu* edit_menu() const { return m_edit_menu; }
    // View: Zoom In, Zoom Out (around the view's centre; also + and -),
    // Fit Map, Zoom 1:1 (one pixel per cell), Grid. The arrow keys move the
    // view by a cell (with Shift by a screen), Page Up and Page Down, Home
    // and End by a screen.
    QMenu* view_menu() const { return m_view_menu; }
    void zoom_in();
    void zoom_out();
    void fit_whole_map();
    void zoom_one_to_one();
    void show_grid(bool on);
    // Moves the view by `cols` and `rows` cells, or by `screens` views'
    // widths and heights.
    void pan_view(int cols, int rows);
    void pan_screens(int across, int down);
    // Puts map point (col, row), in cells, at the middle of the view.
    void centre_view_on(double col, double row);
    // Sets the zoom and the view's centre at once (another window's view
    // followed); `level` as zoom_level() gives it.
    void show_cells_at(int level, QPointF centre);
    // The same, and the view keeps that cell in its middle as its size
    // changes (the window shown or resized), until the user presses on it
    // or moves it: a view put back as it was at the last run.
    void keep_view_at(int level, QPointF centre);
    // View > Textures Beneath (map_window_beneath.cpp): the cells of
    // `other` (the texture window) drawn beneath this map's, its pictures
    // above its own picture zoom; its edits, Loads and palette are followed
    // as they happen. This map's cells lie over it at beneath_opacity(),
    // which the Objects slider of beneath_bar() sets. nullptr: this map alone.
    void show_beneath(MapWindow* other);
    MapWindow* beneath() const { return m_beneath; }
    void set_beneath_opacity(double opacity);
    double beneath_opacity() const { return m_beneath_opacity; }
    QToolBar* beneath_bar() const { return m_beneath_bar; }
    // The picture cells of `value` show above the picture zoom; null when none.
    QImage cell_picture(int value);
    // View > Overview: the whole map small beside the view, in a dock
    // (hidden until asked for).
    QDockWidget* overview_dock() const { return m_overview_dock; }
    OverviewWidget* overview() const;
    // The menu of a right click on a cell; nullptr before the first one.
    QMenu* cell_menu() const { return m_cell_menu; }
    QMenu* tools_menu() const { return m_tools_menu; }
    QToolBar* tool_bar() const { return m_tool_bar; }
    // "Current: 005 p005.def": the current entry as the status bar names it.
    QString current_text() const;
    // What Brush, Rectangle, Fill, Line and Road paint instead of the
    // current entry (a scenery's material or zone, from its docks), named
    // `name` in the status bar ("Material: Woods"); nullptr: the current
    // entry again. It must outlive its use here.
    void set_ink(MaterialInk* ink, const QString& name = {});
    MaterialInk* ink() const { return m_tool_context.material; }
    // Painted over the view's cells, beneath the tool's preview (a dock's
    // cells shown over the map); update_overlay() repaints the view.
    std::function<void(QPainter& painter, const Viewport& view)> paint_overlay;
    void update_overlay();
    bool picking() const { return m_picking; }
    // The text of the cell under the pointer shown in the status bar.
    QString cell_info() const;
    // The sceneries of File > Recent Maps, newest first (one list for both
    // map windows).
    std::vector<RecentScenery> recent_sceneries() const { return m_recent.sceneries(); }
    // Opens recent scenery `folder` as File > Recent Maps does; a folder
    // that is gone is taken off the list, with a message.
    void open_recent_scenery(const QString& folder);
    // File > Open Scenery… (Ctrl+Shift+O): asks for a scenery folder, then
    // open_scenery_folder().
    void open_scenery();
    // Opens the scenery in `folder`: through on_open_scenery when the owner
    // set it (both maps, each in its window), else this window's map of
    // the folder (see map_in_folder()), after the save question. False
    // when nothing was loaded.
    bool open_scenery_folder(const QString& folder, bool remembered = false);
    // Set by the owner of both map windows: opens the scenery in `folder`,
    // `remembered` as map_in_folder() takes it.
    std::function<void(const QString& folder, bool remembered)> on_open_scenery;
    // Asked before a map the user chose (Load, a drop, Recent Maps) is
    // loaded here: true when the owner dealt with it (opened it in the
    // window of its kind, or the user cancelled) and this window loads
    // nothing.
    std::function<bool(const QString& path)> divert_map;
    // The map in `folder` for a window set up by `config`: the file named
    // as its preset ("obj.bmp", any case) or the one such a window had
    // there last (Recent Maps), whichever exists; with `remembered` the
    // one it had last comes first. Nothing when there is neither.
    static std::optional<QString> map_in_folder(const QString& folder, const MapWindowConfig& config,
                                                bool remembered = false);
    // The map file a drag from a file manager carries: one local .bmp file.
    static std::optional<QString> dropped_map(const QMimeData* mime);

    // View > Cell Colours: what cells show where their pictures are not
    // drawn (below the overlay zoom): the colours of the map's colour
    // table, or each palette entry's own colour, the mean of its picture
    // (map_window_colours.cpp). The overview shows the same.
    enum class CellColours { table, own };
    CellColours cell_colours() const { return m_cell_colours; }
    void set_cell_colours(CellColours colours);
    // "table", "own": the choice as the settings keep it, and back (an
    // unknown name gives the default, own).
    static QString cell_colours_name(CellColours colours);
    static CellColours cell_colours_named(const QString& name);

signals:
    // View > Cell Colours was changed (by the user or set_cell_colours()).
    void cell_colours_changed(CellColours colours);
    // The journal changed these cells (an edit, an Undo or Redo, a paste).
    void cells_changed(const QRect& cells);
    // A map was loaded from `path` (a Load, a drop, Recent Maps, Open
    // Scenery, the start, or the same file again after another program
    // changed it: reloading() is true then).
    void map_loaded(const QString& path);
    // The view moved or zoomed, or the window's size changed: after the
    // redraw, with viewport() as it now is.
    void view_changed();
    // A double click with the left button on the view's cell (col, row).
    void cell_double_clicked(int col, int row);
    // The status bar named the cell under the pointer anew: `cell` is on
    // the map, or nothing when the pointer is over no cell of it.
    void pointer_cell_shown(const std::optional<CellPos>& cell);
    // The palette's pictures were made again (a Load, palette files changed).
    void pictures_changed();
    // Highlight Cells was turned on, off or to another value: views of
    // the map other than this window's (an overview) follow.
    void highlight_changed();
    // A palette button was clicked: its entry is what painting writes now.
    void entry_chosen(int number);
    // The selected cells changed (made, grown, moved or dropped).
    void selection_changed();

protected:
    void closeEvent(QCloseEvent*) override;
    void showEvent(QShowEvent*) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The work of idle time (the palette's other pictures, watching its
    // files) waits for the window's first frame on the screen: done before
    // it, it only delays it. A window never shown does it at once.
    void wait_for_first_frame();
    // Finds the palette's files around `map_folder`, shows their buttons
    // (pictures follow as they are needed) and watches them; the number of
    // entries.
    int apply_palette(const QString& map_folder);
    // Reads every entry's road ends for the Road tool, once per palette.
    void know_road_ends();
    // Draws entry `e` and hands its picture to the renderer.
    void draw_entry(PaletteEntry& e);
    // Entry `e`'s file changed: its picture, tooltip and road ends, and the
    // cells shown of its value, are made again.
    void redraw_entry(PaletteEntry& e);
    void redraw_cells_of(int value);
    // Draws entries not drawn yet for a few milliseconds, then lets the
    // program run; says what could not be drawn once all are.
    void draw_palette_in_idle();
    // The pictures of the values of the cells in `cells` that the view
    // shows above the overlay zoom are drawn before the cells are.
    void prepare_pictures(const QRect& cells);
    // The View menu's commands about the palette's use.
    void build_usage_commands();
    void fill_unused_list();
    // The highlighted cells over the view (painted over its picture).
    void paint_highlight(QPainter& painter);
    // What is drawn over the view: the active tool's preview, and the
    // selection whichever tool is active.
    ToolPreview shown_preview() const;
    // How the preview's values look: as the view's cells (their colours,
    // or their pictures at the view's zoom).
    PreviewLook preview_look() const;
    // Says so in the status bar when the gesture just ended left cells
    // unpainted because they lie outside the selection.
    void tell_held_back();
    // The highlighted cells marked on the overview, once the program is
    // idle (a stroke's steps mark them once).
    void mark_highlight_in_overview();
    void show_file_in_caption(const QString& path);
    // The window follows what its document tells (map_window_files.cpp),
    // a recovery that failed among it (map_window_recovery.cpp).
    void follow_document();
    void follow_recovery();
    // The document loaded a map (a Load here, the other map of a scenery, a
    // change on disk read again, a Restore): the view shows it.
    void document_loaded(const QString& path);
    // The warning bar's row about the file being open read-only here, and
    // the caption, follow the document's state.
    void show_read_only_state();
    std::optional<RecoveryContent> read_orphan(const recovery_store::Orphan& orphan);
    bool restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                          const recovery_offer::RestorePlan& plan);
    // Another program changed or removed the loaded map: loaded again when
    // there is no unsaved work and it reads, else a warning with Reload,
    // Keep Mine and Save As….
    void map_changed_on_disk();
    // Keep Mine: the file's content now on disk may be replaced by Save.
    void keep_mine();
    // Loads the window's own file again (another program changed it).
    bool reload_map();
    // The Save of `path` failed: why, with Try Again and Save As….
    void warn_save_failed(const QString& path, const DocumentFile::Saved& saved);
    void build_menus();
    void build_view_menu();
    void zoom_around_centre(int steps);
    // The keys that move the view, as actions of the window.
    void add_pan_keys();
    void build_overview();
    void build_cell_colours_menu();
    // The view's picture drawn again where it stands, as redraw_view()
    // draws it, without telling that the view moved.
    void draw_view_picture();
    // The entries' own colours as the palette's pictures drawn so far give
    // them, handed to the view and the overview when they changed; the
    // view is drawn again with them unless `draw` is false (its next
    // redraw draws it whole).
    void apply_cell_colours(bool draw = true);
    // The Tools menu, the tool bar, the Edit menu's cell commands and the
    // tools' hold on the view (map_window_tools.cpp).
    void build_tools();
    // Picks: makes the palette entry of `value` current, entry 0 when
    // there is none.
    void pick_entry(int value);
    void make_current(int number);
    // Makes `number` current as the only entry painted.
    void choose_single_entry(int number);
    // The random set's weights on the palette buttons and in the status bar.
    void show_random_set();
    // After each pointer event or command: the journal flushed (so that the
    // cells written since are redrawn), then the tool's cursor, status text
    // and preview shown.
    void flush_and_show_tool();
    PointerKeys pointer_keys() const;
    void update_undo_texts();
    void start_palette_drag(int number);
    QSize view_size() const;
    void show_cell_info(double x, double y);
    void fill_recent_menu();
    void tell(const QString& message);
    // Tells the warning's text in the status bar and shows it on the
    // warning bar.
    void warn(Warning warning);
    std::optional<QString> choose(bool save);

    MapWindow(MapWindowConfig config, MapDocument* document, Dialogs& dialogs, QWidget* owner);

    MapWindowConfig m_config;
    std::unique_ptr<MapDocument> m_own_document;  // when the window has one of its own
    MapDocument& m_doc;
    Dialogs& m_dialogs;

    Viewport m_view;
    ViewAfterLoad m_view_after_load = ViewAfterLoad::fit;  // what the next Load does with the view
    MapRenderer m_renderer;
    ViewFrame m_frame;  // what the view's kept picture shows
    ToolContext m_tool_context{m_doc.grid(), m_doc.journal(), m_view};
    std::unique_ptr<PointerRouter> m_router;
    std::map<int, QString> m_entry_files;  // file name of each palette entry
    QImage m_blank_picture;
    PaletteBuild m_palette;                    // the entries, their pictures drawn as needed
    bool m_roads_known = false;                // their road ends are in the tools' context
    std::map<int, std::size_t> m_entry_index;  // palette entry number → index in m_palette.entries
    std::map<int, QString> m_descriptions;     // what each entry's file holds, once asked
    // What palette entry `number`'s file holds ("3 spheres, 1 road"), read
    // once; empty for an entry that cannot be drawn or says nothing.
    QString entry_description(int number);
    QTimer* m_idle_drawing = nullptr;
    // The window is shown and its first frame not drawn yet: the work of
    // idle time waits for it (wait_for_first_frame()).
    bool m_waiting_for_frame = false;
    bool m_frame_drawn = false;
    std::optional<int> m_highlight;
    bool m_overview_marks_pending = false;
    QImage m_highlight_picture;  // the highlight as last painted, and what it showed
    std::tuple<int, std::uint64_t, int, int, int, QSize> m_highlight_key{};
    QMenu* m_palette_menu = nullptr;
    QDialog* m_unused_dialog = nullptr;
    PaletteWatch m_palette_watch;
    bool m_offering = false;  // a recovery is being offered or restored
    bool m_picking = false;
    bool m_previewing = false;
    int m_wheel_remainder = 0;  // eighths of a degree not yet a whole notch
    bool m_closing_confirmed = false;

    QWidget* m_inner = nullptr;
    SurfaceWidget* m_view_widget = nullptr;
    WarningBar* m_warnings = nullptr;
    // Kept by pointers that know when they are gone: in the scenery window
    // they live in docks, which may go first.
    QPointer<PaletteColumn> m_column;
    QLabel* m_cell_label = nullptr;
    std::optional<QPointF> m_pointer;  // in view pixels, while over the view
    RecentMaps m_recent;
    QMenu* m_recent_menu = nullptr;
    QMenu* m_file_menu = nullptr;
    QMenu* m_edit_menu = nullptr;
    QMenu* m_view_menu = nullptr;
    QLabel* m_zoom_label = nullptr;
    QDockWidget* m_overview_dock = nullptr;
    QPointer<OverviewWidget> m_overview;
    QMenu* m_cell_menu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QMenu* m_tools_menu = nullptr;
    QToolBar* m_tool_bar = nullptr;
    ToolActions* m_tool_actions = nullptr;
    QLabel* m_current_label = nullptr;
    QString m_ink_name;  // what the status bar calls the ink painting writes
    // Textures Beneath: the other window, the links to it (going with
    // their context), the opacity of this map's cells and its tool bar.
    QPointer<MapWindow> m_beneath;
    std::unique_ptr<QObject> m_beneath_links;
    double m_beneath_opacity = 0.8;
    QToolBar* m_beneath_bar = nullptr;
    void attach_beneath();
    QRegion m_preview_pixels;            // where the tool's preview was last drawn
    QString m_tool_text;                 // the tool's status text last shown
    std::optional<ToolCursor> m_cursor;  // the cursor last shown
    bool m_space_held = false;
    bool m_is_view = false;
    // How the view follows a change of its size until the user presses on
    // it or moves it: the map fitted again (after a Load), or the same
    // cell kept in its middle at the same zoom (keep_view_at()).
    struct ViewAnchor {
        Viewport placed;  // the view as last placed by the anchor
        bool fit = true;
        int level = 0;
        QPointF centre;
    };
    std::optional<ViewAnchor> m_anchor;
    void place_by_anchor();
    std::uint64_t m_selection_shown = 0;  // the selection's revision last told
    CellColours m_cell_colours = CellColours::own;
    QAction* m_colours_table = nullptr;
    QAction* m_colours_own = nullptr;
    std::vector<std::pair<int, QRgb>> m_value_colours;  // as last handed to the renderer
    bool m_colours_pending = false;                     // apply_cell_colours() is queued
};
