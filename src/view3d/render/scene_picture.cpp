/*
 * Draws a scene into an image by joining an offscreen context, a SceneRenderer kept between
 * pictures and a PictureTarget made anew for each. create() returns an object only when both
 * context and renderer work.
 */
#include "view3d/render/scene_picture.h"

std::unique_ptr<PictureRenderer> PictureRenderer::create(QString* error) {
    std::unique_ptr<PictureRenderer> p(new PictureRenderer);
    p->m_gl = OffscreenGl::create(error);
    if (!p->m_gl) return nullptr;
    p->m_renderer = std::make_unique<SceneRenderer>(p->m_gl->gl());
    if (!p->m_renderer->ok()) {
        if (error) *error = p->m_renderer->error();
        return nullptr;
    }
    return p;
}

PictureRenderer::~PictureRenderer() {
    // The renderer's objects go while their context is current.
    if (m_gl) m_gl->make_current();
    m_renderer.reset();
}

QImage PictureRenderer::render(SceneModel& scene, const Camera& camera, QSize size,
                               const SceneRenderer::Options& options, FrameStats* stats, QString* error) {
    // Another context may have become current since the last picture, and the target's constructor
    // already calls OpenGL.
    m_gl->make_current();
    PictureTarget target(m_gl->gl(), size);
    if (!target.ok()) {
        if (error)
            *error = QStringLiteral("a picture of %1 x %2 pixels is beyond what OpenGL here can draw")
                         .arg(size.width())
                         .arg(size.height());
        return {};
    }
    target.bind();
    const FrameStats s = m_renderer->draw(scene, camera, size, options);
    if (stats) *stats = s;
    // Read before the target's destructor deletes the framebuffer.
    return target.read();
}
