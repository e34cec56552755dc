#pragma once
// Pictures of a scene without a window: the command line's render3d, the
// tests and the benchmarks. One PictureRenderer keeps its context and its
// compiled programs for any number of pictures.
#include "view3d/render/offscreen_gl.h"
#include "view3d/render/scene_renderer.h"

#include <memory>

class PictureRenderer {
public:
    // nullptr, with the reason in *error, when OpenGL 3.3 cannot be had.
    static std::unique_ptr<PictureRenderer> create(QString* error);
    ~PictureRenderer();

    // The picture of `scene` as `camera` sees it; a null picture, with the
    // reason in *error, when it cannot be drawn (a size beyond what the
    // context allows).
    QImage render(SceneModel& scene, const Camera& camera, QSize size, const SceneRenderer::Options& options = {},
                  FrameStats* stats = nullptr, QString* error = nullptr);

    OffscreenGl& context() { return *m_gl; }
    SceneRenderer& renderer() { return *m_renderer; }

private:
    PictureRenderer() = default;
    std::unique_ptr<OffscreenGl> m_gl;
    std::unique_ptr<SceneRenderer> m_renderer;
};
