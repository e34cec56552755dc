#pragma once
// The editor of one scenery: its Scenery (the object map and the texture
// map documents, and the rule that keeps them together) and the windows
// that show it. The start-up window "map_edit" is the map window of the
// object map, set up for obj.bmp with tile pictures; the editor adds to it
// the View menu's other windows (the tile editor, the texture map window,
// the 3D view, one modeless instance each, owned by that window) and the
// Help menu (the user guide, About). Its File > Exit, and the texture
// window's, end the program after asking about every window with unsaved
// work; closing it by its close box closes the other windows too, after
// their questions.
//
// The two map windows open a scenery as one: loading obj.bmp in one loads
// the texture.bmp beside it in the other (and the other way round), the
// Scenery asking first when that one has unsaved work; File > Open
// Scenery… and Recent Maps load both; a map of the other kind (told by its
// name) chosen for a window is offered to the window of its kind.
#include "document/scenery.h"
#include "map/window/map_window.h"
#include "map/window/view_follow.h"
#include "rules/window/rules_docks.h"
#include "tile/tile_edit_window.h"
#include "view3d/window/scenery_view3d.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AboutBox;

class SceneryEditor : public QObject {
    Q_OBJECT
public:
    explicit SceneryEditor(Dialogs& dialogs);
    ~SceneryEditor() override;

    Scenery& scenery() { return m_scenery; }
    // The object map's window, the first one shown.
    MapWindow& map_window() const { return *m_window; }
    void show();

    // View > Tile editor, View > Texture editor, Help > About.
    void show_tile_editor();
    // Shows the tile editor with the tile file at `path` read (after its
    // question about unsaved edits) and its folder in the file list: a
    // double click on a palette button or "Edit tile" on a cell.
    void edit_tile(const QString& path);
    void show_texture_window();
    // View > Textures Beneath (checked: `on`): the texture window's map
    // beneath the object map's cells; a texture window holding nothing is
    // given the texture.bmp beside the object map first.
    void show_textures_beneath(bool on);
    // View > Follow Other Window, in the object window (`leader` that one)
    // or in the texture window (`leader` this one): the two views kept on
    // the same cells at the same zoom, `leader`'s view shown by the other
    // at once.
    void follow_other_window(bool on, MapWindow& leader);
    bool following() const { return m_follow != nullptr; }
    void show_about();
    // Help > User Guide: opens the guide's page in the desktop's browser,
    // or says where it was looked for when it is not installed.
    void show_user_guide();

    // At the start: the unsaved work that programs which are gone left is
    // offered, each in the window of its kind (the object window, the
    // texture window, the tile editor), and loaded there when restored.
    void offer_recovered_work();
    // While held, the Loads of the map windows do not offer recovered work
    // themselves.
    void hold_recovery_offers(bool hold);

    // File > Exit of either map window: asks about every window with
    // unsaved work, then closes them all; a Cancel anywhere keeps
    // everything open.
    void exit_program();

    // Opens the scenery in `folder`: its object map in the object window,
    // its texture map in the texture window (shown), each after its
    // window's save question and only when it is not open there already.
    // With `remembered` (Recent Maps) the maps the windows had there last
    // come first, else the ones named obj.bmp and texture.bmp.
    void open_scenery(const QString& folder, bool remembered = false);

    // The windows shown from the View and Help menus, or nullptr before
    // their first use (and after they were closed).
    TileEditWindow* tile_window() const { return m_tile; }
    MapWindow* texture_window() const { return m_texture; }
    AboutBox* about_box() const { return m_about; }
    // View > 3D View and its window.
    SceneryView3D& view3d() const { return *m_view3d; }
    // The Materials and Rules docks and View > Problems, and the rules at
    // work on the scenery behind them.
    rules::RulesDocks& rules_docks() const { return *m_rules; }
    QMenu* help_menu() const { return m_help_menu; }

    // How a page is opened (open_with_desktop by default): the second
    // argument hears, maybe later, whether a program showed it. Tests
    // replace it.
    std::function<void(const QUrl&, std::function<void(bool)>)> open_url;
    // The folder the guide is looked for from (the program's own folder).
    QString program_dir;

private:
    void build_menus();
    // Asks the close question of every window; false when the user
    // cancelled one of them.
    bool confirm_all();
    void close_others();
    // The texture window, made (hidden) when there is none yet.
    MapWindow& texture_window_made();
    // The window of `map`, made for the texture map when there is none.
    MapWindow& window_of(MapDocument& map);
    // The texture.bmp beside the loaded object map, into a texture window
    // that holds nothing; tells in the status bar when there is none.
    void load_textures_beside();
    // Loads `path` into `window`'s map alone, as its File > Load would.
    bool load_alone(MapWindow& window, const QString& path);
    // Shows the texture window beside the object window without taking the
    // focus.
    void show_texture_beside();
    // The hooks by which a map window of the scenery reaches the other.
    void join(MapWindow& window);
    // The Scenery loaded the other map of a folder: its window shows it.
    void paired(MapDocument& map, const MapDocument::Loaded& loaded);
    // Whether `path`, chosen for `window`, is a map of the other kind: if
    // so, the user is asked where it opens; true when `window` must not
    // load it.
    bool divert(MapWindow& window, const QString& path);

    Dialogs& m_dialogs;
    Scenery m_scenery;
    // Its children (the other windows) go with it, before the scenery.
    std::unique_ptr<MapWindow> m_window;
    QPointer<TileEditWindow> m_tile;
    QPointer<MapWindow> m_texture;
    AboutBox* m_about = nullptr;
    QMenu* m_help_menu = nullptr;
    SceneryView3D* m_view3d = nullptr;
    QAction* m_textures_beneath = nullptr;
    QAction* m_follow_here = nullptr;
    QPointer<QAction> m_follow_there;  // in the texture window's View menu
    std::unique_ptr<ViewFollow> m_follow;
    bool m_holding_offers = false;
    // Views of the scenery and its windows: goes before them.
    std::unique_ptr<rules::RulesDocks> m_rules;
};
