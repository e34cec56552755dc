#pragma once
// The 3D View of a scenery: the View > 3D View command (F3) in the scenery
// map window and in its texture window, the one View3DWindow it opens
// beside them, and the links that keep that window live: a Load, every
// edit of either map (as their journals report the cells), the views'
// moves (for Follow map window), a double click on a map window's view,
// the palette's current tile and every tile the tile editor saves.
//
// Where OpenGL 3.3 cannot be had the command is disabled, and its status
// tip and tooltip say why.
#include <QObject>
#include <QPointer>

class MapWindow;
class QAction;
class View3DWindow;

class SceneryView3D : public QObject {
    Q_OBJECT
public:
    // Adds the command to `scenery`'s View menu.
    explicit SceneryView3D(MapWindow& scenery);
    // Adds the command to the texture window's View menu and shows its
    // texture map's edits.
    void attach_texture_window(MapWindow& texture);

    // View > 3D View: opens the window, or brings it to the front.
    void show();
    // A tile file was written by this program.
    void tile_saved(const QString& path);

    // The window, or nullptr before the first show() and after it closed.
    View3DWindow* window() const;
    // The command of `window`'s View menu.
    static QAction* action_of(const MapWindow& window);

private:
    QAction* add_action(MapWindow& window);
    void texture_loaded();

    MapWindow& m_scenery;
    QPointer<MapWindow> m_texture;
    QPointer<View3DWindow> m_window;
};
