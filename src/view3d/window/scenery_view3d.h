#pragma once
// The 3D View of a scenery: the View > 3D View command (F3) in the scenery
// map window and in its texture window, the one View3DWindow it opens
// beside them, and the links between the views: the map windows' moves
// (for Follow map window), a double click on a map window's view, the
// palette's current tile. What the scenery holds (its maps, their edits,
// the tiles this program writes) the window's scene follows by itself.
//
// The window is made by the 3D view's module, loaded when the command is
// first used (view3d/module/view3d_loader.h). Where OpenGL 3.3 cannot be
// had the command is disabled, and its status tip and tooltip say why: at
// once when that is known without loading anything, else once the first
// use found it, which the window's warning bar then tells.
#include <QObject>
#include <QPointer>
#include <QWidget>

class MapWindow;
class QAction;
class Scenery;
class Scenery3DView;

class SceneryView3D : public QObject {
    Q_OBJECT
public:
    // Adds the command to the View menu of `objects`, the window of
    // `scenery`'s object map, which owns the 3D window.
    SceneryView3D(Scenery& scenery, MapWindow& objects);
    // Adds the command to the texture window's View menu, and links its view.
    void attach_texture_window(MapWindow& texture);

    // View > 3D View: opens the window, or brings it to the front.
    void show();

    // The window, or nullptr before the first show() and after it closed.
    QWidget* window() const { return m_window; }
    // The command of `window`'s View menu.
    static QAction* action_of(const MapWindow& window);

private:
    QAction* add_action(MapWindow& window);
    // The 3D view cannot be had here: the commands of both windows say why.
    void refuse(QAction* action, const QString& why);

    Scenery& m_scenery;
    MapWindow& m_objects;
    QPointer<MapWindow> m_texture;
    QPointer<QWidget> m_window;
    Scenery3DView* m_view = nullptr;  // the window's, while it is there
};
