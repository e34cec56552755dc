#pragma once
// The 3D View window of a scenery: the scene of its object map, its tiles
// and its ground (a SceneryScene, which follows the scenery's documents),
// shown by a SceneView. Its dock (make_view3d_dock) links it to the map
// windows' views: where they look, a double click, the current tile.
//
// View menu: Home (back to the view it opened on), Fly mode, Follow map window (the
// centre follows the map window's view, on at first) and Highlight current
// tile (the objects of the tile the palette has selected stand out),
// Shadows and Smooth Edges (view3d_settings.h). The
// status bar names the cell at the centre and what the last frame drew.
#include "view3d/module/view3d_module.h"
#include "view3d/scene/scenery_scene.h"

#include <QMainWindow>
#include <QPointF>

class QAction;
class QLabel;
class QMenu;
class SceneView;

class View3DWindow : public QMainWindow, public Scenery3DView {
    Q_OBJECT
public:
    // `scenery` must outlive the window.
    explicit View3DWindow(Scenery& scenery, QWidget* owner = nullptr);
    ~View3DWindow() override;

    SceneModel& scene() { return m_scene.model(); }
    SceneView* view() const { return m_view; }

    // What its owner drives (Scenery3DView).
    QWidget* widget() override { return this; }
    void map_view_moved(QPointF cell) override;
    void centre_on_cell(int col, int row) override;
    void set_current_tile(int value) override;

    // View menu commands.
    void home();
    void set_flying(bool on);
    void set_following(bool on);
    void set_highlighting(bool on);
    bool following() const;
    // View > Shadows and View > Smooth Edges.
    QAction* shadows_action() const { return m_shadows; }
    QAction* smooth_edges_action() const { return m_smooth; }

    // The folder whose tiles and swatches are shown.
    const QString& folder() const { return m_scene.folder(); }
    // Tiles and swatches that did not read, each naming its file.
    const QStringList& problems() const { return m_scene.problems(); }

private:
    void build_menus();
    void add_setting_actions(QMenu& view);
    void show_status();
    // The scene shows a scenery: the caption names its folder, the view
    // frames it.
    void show_scenery();
    void redraw();

    SceneryScene m_scene;
    SceneView* m_view = nullptr;
    int m_current_tile = 0;
    QAction* m_follow = nullptr;
    QAction* m_fly = nullptr;
    QAction* m_highlight = nullptr;
    QAction* m_shadows = nullptr;
    QAction* m_smooth = nullptr;
    QLabel* m_status = nullptr;
};
