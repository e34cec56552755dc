#pragma once
// The 3D View window of a scenery: the scene of its object map, its tiles
// and its ground, shown by a SceneView, kept up to date by its owner
// (SceneryView3D) as maps load, cells change and tiles are saved.
//
// View menu: Home (back to the view it opened on), Fly mode, Follow map window (the
// centre follows the map window's view, on at first) and Highlight current
// tile (the objects of the tile the palette has selected stand out),
// Shadows and Smooth Edges (view3d_settings.h). The
// status bar names the cell at the centre and what the last frame drew.
#include "view3d/scene/scene_model.h"
#include "view3d/scene/scenery_files.h"

#include <QMainWindow>
#include <QPointF>

#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class SceneView;

class View3DWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit View3DWindow(QWidget* owner = nullptr);
    ~View3DWindow() override;

    SceneModel& scene() { return m_scene; }
    SceneView* view() const { return m_view; }

    // The object map whose tiles stand on the ground: its cells are read
    // where they are. `map_path`'s folder gives the tiles, the swatches and
    // the texture map. Called again after every Load.
    void show_scenery(const CellGrid& grid, const MapFile& file, const QString& map_path);
    // A texture map window's own cells, while it holds the texture map of
    // the scenery's folder: they replace the copy read from disk, so its
    // edits show. nullptr goes back to the disk's copy.
    void use_texture_cells(const CellGrid* grid, const MapFile* file, const QString& path);
    // Cells of the object map or of the texture map changed.
    void object_cells_changed(const QRect& cells);
    void texture_cells_changed(const QRect& cells);
    // This program wrote a tile file: every cell that uses it shows it.
    void tile_saved(const QString& path);
    // The map window's view now has `cell` (column, row, fractions
    // allowed) at its centre: the 3D view's centre follows while Follow map
    // window is on.
    void map_view_moved(QPointF cell);
    // Centres the view on the cell (a double click on a map window).
    void centre_on_cell(int col, int row);
    // The tile whose objects stand out while Highlight current tile is on.
    void set_current_tile(int value);

    // View menu commands.
    void home();
    void set_flying(bool on);
    void set_following(bool on);
    void set_highlighting(bool on);
    bool following() const;
    QAction* follow_action() const { return m_follow; }
    QAction* fly_action() const { return m_fly; }
    QAction* highlight_action() const { return m_highlight; }
    QAction* shadows_action() const { return m_shadows; }
    QAction* smooth_edges_action() const { return m_smooth; }

    // The folder whose tiles and swatches are shown.
    const QString& folder() const { return m_folder; }
    // Tiles and swatches that did not read, each naming its file.
    const QStringList& problems() const { return m_problems; }

private:
    void build_menus();
    void add_setting_actions(QMenu& view);
    void show_status();
    void redraw();

    SceneModel m_scene;
    SceneView* m_view = nullptr;
    QString m_folder;
    QString m_texture_path;  // the texture map the texture window holds, when it is this scenery's
    std::unique_ptr<SceneryMap> m_disk_texture;
    std::map<int, QString> m_tile_files;
    QStringList m_problems;
    int m_current_tile = 0;
    QAction* m_follow = nullptr;
    QAction* m_fly = nullptr;
    QAction* m_highlight = nullptr;
    QAction* m_shadows = nullptr;
    QAction* m_smooth = nullptr;
    QLabel* m_status = nullptr;
};
