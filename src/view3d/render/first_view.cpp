#include "view3d/render/first_view.h"

#include "view3d/render/scene_renderer.h"
#include "view3d/scene/scene_focus.h"

#include <algorithm>

namespace {
// The view opens as near as makes every cell in the picture at least this
// many pixels across: its objects show clearly, and in 3D.
constexpr float kFirstViewPixels = 8.0f;
}  // namespace

void place_first_view(Camera& camera, const SceneModel& scene, QSize size) {
    const QSize extent = scene.extent();
    const int height = std::max(size.height(), 1);
    camera.first_view(
        QVector3D(0, 0, 0), QVector3D(float(extent.width()), float(extent.height()), scene.top()), scene_focus(scene),
        float(std::max(size.width(), 1)) / float(height),
        SceneRenderer::object_reach(camera.fov, height) * SceneRenderer::kObjectPixels / kFirstViewPixels);
}
