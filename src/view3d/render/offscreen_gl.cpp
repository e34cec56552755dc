/*
 * Finds an OpenGL 3.3 core context that needs no window and gives pictures drawn in it back as
 * images. OffscreenGl::create() tries Qt's context first and EGL's second, keeps the one that
 * works as its Backend, and resolves the GL functions through it into m_gl. A PictureTarget made
 * with those functions is then bound, drawn into and read. It holds the GlApi by reference, so it
 * must go before the OffscreenGl does, and while the context is current.
 */
#include "view3d/render/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#include <vector>

// What differs between the two ways to a context. A backend is made by its own create(), which
// returns with the context current, or with false and a reason; its destructor must cope with a
// create() that stopped halfway.
struct OffscreenGl::Backend {
    virtual ~Backend() = default;
    virtual bool make_current() = 0;
    virtual void* look_up(const char* name) = 0;
    virtual QString name() const = 0;
};

namespace {

QSurfaceFormat wanted_format() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    return f;
}

// Qt's context on an offscreen surface of the platform's own.
class QtBackend : public OffscreenGl::Backend {
public:
    bool create(QString* error) {
        const QString platform = QGuiApplication::platformName();
        // Tested before a context is tried: without an application object, or on these two
        // platforms, Qt is passed over at once and the caller goes on to EGL.
        if (!qGuiApp || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
            *error = QStringLiteral("the %1 platform has no OpenGL")
                         .arg(platform.isEmpty() ? QStringLiteral("window") : platform);
            return false;
        }
        m_context.setFormat(wanted_format());
        if (!m_context.create()) {
            *error = QStringLiteral("no OpenGL context on the %1 platform").arg(platform);
            return false;
        }
        // The surface takes the format the context really got, which may differ from the one asked
        // for, so that the two fit when made current together.
        m_surface.setFormat(m_context.format());
        m_surface.create();
        if (!m_surface.isValid() || !m_context.makeCurrent(&m_surface)) {
            *error =
                QStringLiteral("the OpenGL context of the %1 platform cannot be used without a window").arg(platform);
            return false;
        }
        return true;
    }
    // Runs before the members are destroyed, so the context lets go of the surface first. A
    // context that is not this one's is left alone: in OffscreenGl::create() a failed Qt backend
    // is destroyed only after EGL's has been made current.
    ~QtBackend() override {
        if (QOpenGLContext::currentContext() == &m_context) m_context.doneCurrent();
    }
    bool make_current() override { return m_context.makeCurrent(&m_surface); }
    void* look_up(const char* name) override { return reinterpret_cast<void*>(m_context.getProcAddress(name)); }
    QString name() const override { return QStringLiteral("Qt"); }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
};

// EGL on Mesa's surfaceless platform: no window, no display.
class EglBackend : public OffscreenGl::Backend {
public:
    bool create(QString* error) {
        // With no display given, EGL lists its client extensions, or returns null where it has
        // none to list; the null is tested below before the string is used.
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        // An extension's function is not exported by the library as a rule, so its address is
        // asked for at run time.
        auto get_display =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!extensions || !QByteArray(extensions).contains("EGL_MESA_platform_surfaceless") || !get_display) {
            *error = QStringLiteral("EGL has no surfaceless platform");
            return false;
        }
        m_display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, &major, &minor)) {
            *error = QStringLiteral("EGL's surfaceless platform did not start (error 0x%1)").arg(eglGetError(), 0, 16);
            // Marks the display as not started, so that the destructor does not terminate it. The
            // error code is read before this, while it is still that of the failed call.
            m_display = EGL_NO_DISPLAY;
            return false;
        }
        // EGL creates OpenGL ES contexts unless told otherwise, so this must come before
        // eglCreateContext().
        if (!eglBindAPI(EGL_OPENGL_API)) {
            *error = QStringLiteral("EGL offers no desktop OpenGL");
            return false;
        }
        const EGLint config_wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                        EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configs = 0;
        // A failed choice counts as no configs. The context is then asked for with a null config,
        // which EGL takes where it supports contexts without one.
        if (!eglChooseConfig(m_display, config_wanted, &config, 1, &configs)) configs = 0;
        const EGLint context_wanted[] = {
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        m_context = eglCreateContext(m_display, configs ? config : EGLConfig(nullptr), EGL_NO_CONTEXT, context_wanted);
        if (m_context == EGL_NO_CONTEXT) {
            *error = QStringLiteral("EGL gave no OpenGL 3.3 core context (error 0x%1)").arg(eglGetError(), 0, 16);
            return false;
        }
        // Tried here, not left to the first drawing, since a context may exist and still refuse to
        // be current without a surface.
        if (!make_current()) {
            *error =
                QStringLiteral("EGL's context cannot be used without a surface (error 0x%1)").arg(eglGetError(), 0, 16);
            return false;
        }
        return true;
    }
    // Undoes as much as create() achieved: nothing without a started display, and no context when
    // none was made. The context is released before it is destroyed, because EGL keeps a current
    // context alive until then, and the display ends last.
    ~EglBackend() override {
        if (m_display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        eglTerminate(m_display);
        eglReleaseThread();
    }
    bool make_current() override { return eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context); }
    void* look_up(const char* name) override { return reinterpret_cast<void*>(eglGetProcAddress(name)); }
    QString name() const override { return QStringLiteral("EGL"); }

private:
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
};

}  // namespace

// Either returns an object whose context is current and whose functions are resolved, or nullptr.
// When both backends fail the message carries both reasons; error itself may be null.
std::unique_ptr<OffscreenGl> OffscreenGl::create(QString* error) {
    QString qt_reason, egl_reason;
    std::unique_ptr<Backend> backend;
    if (auto qt = std::make_unique<QtBackend>(); qt->create(&qt_reason)) {
        backend = std::move(qt);
    } else if (auto egl = std::make_unique<EglBackend>(); egl->create(&egl_reason)) {
        backend = std::move(egl);
    } else {
        if (error) *error = QStringLiteral("no OpenGL: %1; %2").arg(qt_reason, egl_reason);
        return nullptr;
    }
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl(std::move(backend)));
    QString missing;
    // A plain pointer for the lookup, since the backend now belongs to gl, which outlives the call
    // to resolve().
    Backend* b = gl->m_backend.get();
    if (!gl->m_gl.resolve([b](const char* name) { return b->look_up(name); }, &missing)) {
        if (error) *error = QStringLiteral("OpenGL lacks %1").arg(missing);
        return nullptr;
    }
    if (gl_version(gl->m_gl) < kNeededVersion) {
        if (error) *error = QStringLiteral("OpenGL %1 is older than 3.3").arg(gl_description(gl->m_gl));
        return nullptr;
    }
    return gl;
}

OffscreenGl::OffscreenGl(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {}

// Defined here because destroying the unique_ptr needs Backend complete, and the header only
// declares it.
OffscreenGl::~OffscreenGl() = default;

void OffscreenGl::make_current() { m_backend->make_current(); }

QString OffscreenGl::description() const { return m_backend->name() + QStringLiteral(": ") + gl_description(m_gl); }

// A size that is empty or beyond the renderbuffer limit returns early with m_ok false and all
// names 0, so the destructor has nothing to delete. Otherwise the new framebuffer is left bound.
PictureTarget::PictureTarget(const GlApi& gl, QSize size) : m_gl(gl), m_size(size) {
    if (size.isEmpty()) return;
    GLint largest = 0;
    m_gl.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (size.width() > largest || size.height() > largest) return;
    m_gl.GenFramebuffers(1, &m_framebuffer);
    GLuint buffers[2];
    m_gl.GenRenderbuffers(2, buffers);
    m_colour = buffers[0];
    m_depth = buffers[1];
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_colour);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width(), size.height());
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depth);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width(), size.height());
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    // The error check catches storage that could not be had. GetError also reports an error
    // recorded earlier, so none may be pending when a target is made.
    m_ok = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && m_gl.GetError() == GL_NO_ERROR;
}

PictureTarget::~PictureTarget() {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    const GLuint buffers[2] = {m_colour, m_depth};
    if (m_colour) m_gl.DeleteRenderbuffers(2, buffers);
}

void PictureTarget::bind() { m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

// Gives a null image when the target is not ok, and otherwise leaves the target bound.
QImage PictureTarget::read() {
    if (!m_ok) return {};
    bind();
    // Read as the framebuffer holds its pixels (blue, green, red, alpha in
    // memory, RGB32's own order), each line then copied once into place:
    // OpenGL's first line is the bottom one.
    const int w = m_size.width(), h = m_size.height();
    std::vector<quint32> lines(std::size_t(w) * std::size_t(h));
    // Texels of four bytes fill each line to a multiple of 4, so the lines lie in the vector
    // without gaps.
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // In this layout each 32-bit word reads 0xAARRGGBB, as a pixel of the QImage does, so words
    // can be copied whole.
    m_gl.ReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, lines.data());
    QImage picture(m_size, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const quint32* from = lines.data() + std::size_t(h - 1 - y) * std::size_t(w);
        auto* to = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x) to[x] = from[x] | 0xff000000u;  // opaque, as RGB32 is
    }
    return picture;
}
