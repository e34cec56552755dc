#pragma once
// OpenGL without a window, for the command line's pictures, the tests and
// the benchmarks: a context current on the calling thread, and a
// framebuffer of a given size whose picture can be read back.
//
// Qt's own context is taken where the platform has OpenGL (xcb under a
// display); without one (the offscreen platform, no display at all) an EGL
// context on Mesa's surfaceless platform, which needs neither a display nor
// a GPU.
#include "view3d/render/gl_api.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class OffscreenGl {
public:
    // The lowest version the 3D view draws with: 3.3 (33).
    static constexpr int kNeededVersion = 33;

    // A context made current, or nullptr with the reason in *error.
    static std::unique_ptr<OffscreenGl> create(QString* error);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    const GlApi& gl() const { return m_gl; }
    // Makes the context current again on this thread.
    void make_current();
    // "Qt: 4.5 (Core Profile) Mesa ..., llvmpipe ..." or "EGL: ...".
    QString description() const;

    struct Backend;

private:
    explicit OffscreenGl(std::unique_ptr<Backend> backend);
    std::unique_ptr<Backend> m_backend;
    GlApi m_gl;
};

// A framebuffer of colour and depth to draw a picture into.
class PictureTarget {
public:
    PictureTarget(const GlApi& gl, QSize size);
    ~PictureTarget();
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    bool ok() const { return m_ok; }
    QSize size() const { return m_size; }
    void bind();
    // What was drawn, top line first (RGB32). Waits for the drawing.
    QImage read();

private:
    const GlApi& m_gl;
    QSize m_size;
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0;
    GLuint m_depth = 0;
    bool m_ok = false;
};
