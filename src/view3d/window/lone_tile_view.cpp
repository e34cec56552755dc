/*
 * Pairs a scene of its own with the widget that draws it, so a tile editor can show one tile
 * through the TileView3D interface.
 */
#include "view3d/window/lone_tile_view.h"

#include "view3d/scene/scene_model.h"
#include "view3d/window/scene_view.h"

namespace {

class LoneTileView : public TileView3D {
public:
    explicit LoneTileView(QWidget* parent) : m_view(new SceneView(m_scene, parent)) {}

    QWidget* widget() override { return m_view; }

    void show_tile(const TileDefinition& def, int selected) override {
        m_scene.set_lone_tile(def);
        // A negative `selected` means no object, and the tile highlight is then set to 0 too.
        m_view->options().highlight_tile = selected >= 0 ? 1 : 0;
        m_view->options().highlight_object = selected;
        m_view->update();
    }

private:
    // The scene outlives the widget, which its parent deletes first.
    SceneModel m_scene;
    SceneView* m_view;
};

}  // namespace

std::unique_ptr<TileView3D> make_lone_tile_view(QWidget* parent) { return std::make_unique<LoneTileView>(parent); }
