#pragma once
// The window of a scenery: its object map and texture map as two views in
// the middle (tabs or side by side, MapViews), and around them the docks of
// the list of docks (dock_list.h): the palette, the overview, tile usage,
// the tile editor, the 3D view and whatever else a feature adds. Any dock
// can float as a window of its own.
//
// The menu bar and the tool bar are the active view's (its File, Edit,
// Tools and View menus and its tools), followed by the menus the owner adds
// (Help); the View menu of both views begins with the choice of view and
// the docks' toggles. The caption names the active view's file and the
// scenery's folder: "obj.bmp — demo — Groundloom", marked while that map
// has unsaved work.
#include "app/layout_memory.h"
#include "app/map_views.h"
#include "ui/workspace_dock.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class Dialogs;
class QDockWidget;
class QToolBar;
class Scenery;

class SceneryWindow : public QMainWindow {
    Q_OBJECT
public:
    // The views become children of the window; `scenery` outlives it.
    SceneryWindow(Scenery& scenery, MapWindow& objects, MapWindow& textures, Dialogs& dialogs);
    ~SceneryWindow() override;

    MapViews& views() const { return *m_views; }
    MapWindow& active_view() const { return m_views->active(); }
    // Brings `view` forward (its tab shown) and gives it the focus.
    void show_view(MapWindow& view);
    Workspace& workspace() const { return *m_workspace; }

    // The dock of the list named `object_name`, or nullptr.
    QDockWidget* dock(const QString& object_name) const;
    // Shows that dock in front (floating: raised), its contents made when
    // this is their first show; the contents, or nullptr when the dock
    // cannot be shown here.
    QWidget* show_dock(const QString& object_name);
    // The dock's contents; nullptr before it was first shown.
    QWidget* dock_contents(const QString& object_name) const;
    // The active view's tools.
    QToolBar* tool_bar() const { return m_tool_bar; }

    // Adds `menu` to the menu bar after the active view's menus.
    void add_menu(QMenu* menu);
    // The View menu entries of the window (the view choice and the docks'
    // toggles) are added to `view`'s View menu, at its top.
    void add_view_entries(MapWindow& view);

    // Whether the window may close (its close box): the owner's questions.
    std::function<bool()> on_close;

    // How the window is arranged now: its place, docks and tool bar, the
    // views as tabs or side by side and which is shown, and where each view
    // with a map looks.
    SceneryLayout arrangement() const;
    // Arranges the window as `layout` says: its docks and views, and its
    // place on the screen with `place`. A view's place is put back as its
    // map is loaded (now, when it holds one).
    void arrange(const SceneryLayout& layout, bool place);

    // The size of a first start: the screen's available area, no larger
    // than a generous window, the docks in their first places.
    void arrange_first_start();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Dock {
        const DockDescriptor* descriptor;
        QDockWidget* widget;
        QWidget* contents = nullptr;
    };
    void build_docks();
    // Each dock in its place of a first start.
    void place_docks();
    void build_view_choice();
    // Makes the dock's contents, once.
    void make_contents(Dock& dock);
    // The menu bar, the tool bar and the caption follow the active view.
    void show_active_view();
    void update_caption();

    // Where a view is to look once its map is loaded.
    void place_view(MapWindow& view, const std::optional<ViewPlace>& place);

    Scenery& m_scenery;
    Dialogs& m_dialogs;
    MapViews* m_views = nullptr;
    std::unique_ptr<Workspace> m_workspace;
    std::vector<Dock> m_docks;
    QList<QMenu*> m_extra_menus;
    QToolBar* m_tool_bar = nullptr;
    QAction* m_show_objects = nullptr;
    QAction* m_show_textures = nullptr;
    QAction* m_other_map = nullptr;
    QAction* m_side_by_side = nullptr;
    std::map<MapWindow*, ViewPlace> m_pending_places;
};
