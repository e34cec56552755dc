#pragma once
// The start-up window "map_edit": the map window set up for obj.bmp with
// tile pictures, plus the View menu (the tile editor and the texture map
// window, one modeless instance each, owned by this window) and the Help
// menu (the user guide, About). Its File > Exit, and the texture window's,
// end the program after asking about every window with unsaved work;
// closing it by its close box closes the other windows too, after their
// questions.
//
// The two map windows open a scenery as one: loading obj.bmp here loads the
// texture.bmp beside it in the texture window (and the other way round),
// asking first when that window has unsaved work; File > Open Scenery… and
// Recent Maps load both; a map of the other kind (told by its name) chosen
// for a window is offered to the window of its kind.
#include "map/window/map_window.h"
#include "map/window/view_follow.h"
#include "tile/tile_edit_window.h"
#include "view3d/window/scenery_view3d.h"

#include <QPointer>

#include <functional>
#include <memory>

class AboutBox;

class SceneryWindow : public MapWindow {
    Q_OBJECT
public:
    explicit SceneryWindow(Dialogs& dialogs, QWidget* owner = nullptr);
    ~SceneryWindow() override;

    // View > Tile editor, View > Texture editor, Help > About.
    void show_tile_editor();
    // Shows the tile editor with the tile file at `path` read (after its
    // question about unsaved edits) and its folder in the file list: a
    // double click on a palette button or "Edit tile" on a cell.
    void edit_tile(const QString& path);
    void show_texture_window();
    // View > Textures Beneath (checked: `on`): the texture window's map
    // beneath this one's cells; a texture window holding nothing is given
    // the texture.bmp beside this map first.
    void show_textures_beneath(bool on);
    // View > Follow Other Window, in this window (`leader` this) or in the
    // texture window (`leader` that one): the two views kept on the same
    // cells at the same zoom, `leader`'s view shown by the other at once.
    void follow_other_window(bool on, MapWindow& leader);
    bool following() const { return m_follow != nullptr; }
    void show_about();
    // Help > User Guide: opens the guide's page in the desktop's browser,
    // or says where it was looked for when it is not installed.
    void show_user_guide();

    // At the start: the unsaved work that programs which are gone left is
    // offered, each in the window of its kind (this one, the texture
    // window, the tile editor), and loaded there when restored.
    void offer_recovered_work();
    // While held, the Loads of the map windows (this one, the texture
    // window) do not offer recovered work themselves.
    void hold_recovery_offers(bool hold);

    // File > Exit of this window or of the texture window: asks about every
    // window with unsaved work, then closes them all; a Cancel anywhere
    // keeps everything open.
    void exit_program();

    // Opens the scenery in `folder`: its object map here, its texture map
    // in the texture window (shown), each after its window's save question
    // and only when it is not open there already. With `remembered` (Recent
    // Maps) the maps the windows had there last come first, else the ones
    // named obj.bmp and texture.bmp.
    void open_scenery(const QString& folder, bool remembered = false);

    // The windows shown from the View and Help menus, or nullptr before
    // their first use (and after they were closed).
    TileEditWindow* tile_window() const { return m_tile; }
    MapWindow* texture_window() const { return m_texture; }
    AboutBox* about_box() const { return m_about; }
    // View > 3D View and its window.
    SceneryView3D& view3d() const { return *m_view3d; }
    QMenu* help_menu() const { return m_help_menu; }

    // How a page is opened (open_with_desktop by default): the second
    // argument hears, maybe later, whether a program showed it. Tests
    // replace it.
    std::function<void(const QUrl&, std::function<void(bool)>)> open_url;
    // The folder the guide is looked for from (the program's own folder).
    QString program_dir;

protected:
    bool may_close() override;

private:
    // Asks the close question of this window, then of the others; false
    // when the user cancelled one of them.
    bool confirm_all();
    void close_others();
    // The texture window, made (hidden) when there is none yet.
    MapWindow& texture_window_made();
    // The texture.bmp beside the loaded map, into a texture window that
    // holds nothing; tells in the status bar when there is none.
    void load_textures_beside();
    // Shows the texture window beside this one without taking the focus.
    void show_texture_beside();
    // The hooks by which a map window of this scenery reaches the other.
    void join(MapWindow& window);
    // `window` loaded `path`: the other window loads the other map of
    // its folder, when `path` bears its window's name.
    void pair_after_load(MapWindow& window, const QString& path);
    // Whether `path`, chosen for `window`, is a map of the other kind: if
    // so, the user is asked where it opens; true when `window` must not
    // load it.
    bool divert(MapWindow& window, const QString& path);

    Dialogs& m_dialogs;
    QPointer<TileEditWindow> m_tile;
    QPointer<MapWindow> m_texture;
    AboutBox* m_about = nullptr;
    QMenu* m_help_menu = nullptr;
    SceneryView3D* m_view3d = nullptr;
    QAction* m_textures_beneath = nullptr;
    QAction* m_follow_here = nullptr;
    QPointer<QAction> m_follow_there;  // in the texture window's View menu
    std::unique_ptr<ViewFollow> m_follow;
    bool m_pairing = false;  // one window loads the other's map: no pairing back
    bool m_holding_offers = false;
};
