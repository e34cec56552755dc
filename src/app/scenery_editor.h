#pragma once
// The editor of one scenery: its Scenery (the object map and the texture
// map documents, and the rule that keeps them together) and the one window
// that shows it, a SceneryWindow: the object map's view "map_edit" and the
// texture map's view "txt_des" in the middle, the docks around them (the
// palette, the overview, tile usage, the tile editor, the 3D view). The
// editor adds the Help menu (the user guide, About), View > Textures
// Beneath and Follow Other Window. File > Exit of either view, and the
// window's close box, end the program after asking about every map and
// tile with unsaved work.
//
// The two views open a scenery as one: loading obj.bmp in one loads the
// texture.bmp beside it in the other (and the other way round), the
// Scenery asking first when that one has unsaved work; File > Open
// Scenery… and Recent Maps load both; a map of the other kind (told by its
// name) chosen for a view is offered to the view of its kind.
#include "app/scenery_window.h"
#include "document/scenery.h"
#include "map/window/map_window.h"
#include "map/window/view_follow.h"
#include "tile/tile_edit_window.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AboutBox;
class GeoActions;
class NewMapDialog;
class QSettings;

class SceneryEditor : public QObject {
    Q_OBJECT
public:
    // The editor keeps its layouts in `settings` (the user's by default),
    // which outlives it.
    explicit SceneryEditor(Dialogs& dialogs, QSettings* settings = nullptr);
    ~SceneryEditor() override;

    Scenery& scenery() { return m_scenery; }
    // The window, and its two views: the object map's and the texture map's.
    SceneryWindow& window() const { return *m_window; }
    MapWindow& map_window() const { return *m_objects; }
    MapWindow* texture_window() const { return m_textures; }
    // Shows the window, arranged as it was last (for the scenery it shows,
    // or whatever scenery it showed).
    void show();
    // The arrangement of each scenery, kept between runs.
    LayoutMemory& layouts() { return m_memory; }
    // Opens the scenery of Recent Maps that was opened last, as its entry
    // would; false when there is none.
    bool reopen_last_scenery();

    // View > Tile Editor: its dock shown in front.
    void show_tile_editor();
    // Shows the tile editor with the tile file at `path` read (after its
    // question about unsaved edits) and its folder in the file list: a
    // double click on a palette button or "Edit tile" on a cell.
    void edit_tile(const QString& path);
    // View > Texture Map: the texture map's view brought forward.
    void show_texture_window();
    // View > 3D View (F3): its dock shown in front.
    void show_view3d();
    // View > Textures Beneath (checked: `on`): the texture map beneath the
    // object map's cells; a texture view holding nothing is given the
    // texture.bmp beside the object map first.
    void show_textures_beneath(bool on);
    // View > Follow Other Window, in the object view (`leader` that one)
    // or in the texture view (`leader` this one): the two views kept on
    // the same cells at the same zoom, `leader`'s view shown by the other
    // at once.
    void follow_other_window(bool on, MapWindow& leader);
    bool following() const { return m_follow != nullptr; }
    void show_about();
    // Help > User Guide: opens the guide's page in the desktop's browser,
    // or says where it was looked for when it is not installed.
    void show_user_guide();

    // At the start: the unsaved work that programs which are gone left is
    // offered, each in the view of its kind (the object map, the texture
    // map, the tile editor), and loaded there when restored; work whose
    // file is gone or is something else now comes back with no file, for
    // Save As… alone to write. One file's work is asked about alone;
    // several are one question ("12 files have unsaved work") whose
    // Review… lists them, each to restore or discard. The recovery files
    // that are not offered are told once on the warning bar, each with its
    // reason.
    void offer_recovered_work();
    // While held, the Loads of the map views do not offer recovered work
    // themselves.
    void hold_recovery_offers(bool hold);

    // File > Exit of either view: asks about every map and tile with
    // unsaved work, then closes the window; a Cancel anywhere keeps
    // everything open.
    void exit_program();

    // File > New Scenery… (Ctrl+N): a folder with a new obj.bmp and
    // texture.bmp, opened once written; File > New Map…: one new map,
    // loaded into the view the user works on. Each asks its questions
    // first; the dialog, shown over the window, is returned.
    NewMapDialog* new_scenery();
    NewMapDialog* new_map();

    // Opens the scenery in `folder`: its object map in the object view,
    // its texture map in the texture view, each after its view's save
    // question and only when it is not open there already. With
    // `remembered` (Recent Maps) the maps the views had there last come
    // first, else the ones named obj.bmp and texture.bmp.
    void open_scenery(const QString& folder, bool remembered = false);

    // The tile editor, and what the 3D view's dock holds (the module's
    // View3DWindow, or what says why it cannot be had), or nullptr before
    // their docks were first shown.
    TileEditWindow* tile_window() const;
    QWidget* view3d_contents() const;
    AboutBox* about_box() const { return m_about; }
    // File > Import Geodata…, File > Georeference… and the status bar's
    // place on the Earth.
    GeoActions& geo_actions() const { return *m_geo; }
    QMenu* help_menu() const { return m_help_menu; }

    // How a page is opened (open_with_desktop by default): the second
    // argument hears, maybe later, whether a program showed it. Tests
    // replace it.
    std::function<void(const QUrl&, std::function<void(bool)>)> open_url;
    // The folder the guide is looked for from (the program's own folder).
    QString program_dir;

private:
    void build_menus();
    // Asks the close question of every map and tile; false when the user
    // cancelled one of them.
    bool confirm_all();
    // Closes the views and the tile editor, whose questions were asked.
    void close_parts();
    // The view of `map`.
    MapWindow& window_of(MapDocument& map);
    // The texture.bmp beside the loaded object map, into a texture view
    // that holds nothing; tells in the status bar when there is none.
    void load_textures_beside();
    // Loads `path` into `window`'s map alone, as its File > Load would.
    bool load_alone(MapWindow& window, const QString& path);
    // The hooks by which a view of the scenery reaches the other.
    void join(MapWindow& window);
    // The Scenery loaded the other map of a folder: its view shows it.
    void paired(MapDocument& map, const MapDocument::Loaded& loaded);
    // The map view of the kind `orphan`'s work was done in.
    MapWindow& window_for(const recovery_store::Orphan& orphan);
    // Asks about one file's work in its view; restores it there without
    // asking (chosen in the list), true when it was restored or is gone.
    void offer_orphan(const recovery_store::Orphan& orphan);
    bool restore_orphan(const recovery_store::Orphan& orphan);
    // The one question about several files' work, and its list.
    void review_orphans(const std::vector<recovery_store::Orphan>& orphans);
    // Whether `path`, chosen for `window`, is a map of the other kind: if
    // so, the user is asked where it opens; true when `window` must not
    // load it.
    bool divert(MapWindow& window, const QString& path);
    QAction* add_follow_action(MapWindow& view, const QString& tip);
    // The folder of the scenery shown: the object map's, else the texture
    // map's; empty when neither holds a map.
    QString scenery_folder() const;
    // A map was loaded: when it is of another scenery, the last one's
    // arrangement is kept and the new one's put back.
    void scenery_shown();
    // A map of `path` is about to be loaded.
    void leaving_for(const QString& path);
    void keep_layout();

    Dialogs& m_dialogs;
    std::unique_ptr<QSettings> m_own_settings;
    QSettings& m_settings;
    LayoutMemory m_memory{m_settings};
    QString m_layout_folder;  // the scenery whose arrangement the window shows
    Scenery m_scenery;
    // The views are the window's children; they go with it, before the
    // scenery.
    MapWindow* m_objects = nullptr;
    MapWindow* m_textures = nullptr;
    std::unique_ptr<SceneryWindow> m_window;
    AboutBox* m_about = nullptr;
    GeoActions* m_geo = nullptr;
    QMenu* m_help_menu = nullptr;
    QAction* m_textures_beneath = nullptr;
    QAction* m_follow_here = nullptr;
    QAction* m_follow_there = nullptr;  // in the texture view's View menu
    QPointer<NewMapDialog> m_new_dialog;
    std::unique_ptr<ViewFollow> m_follow;
};
