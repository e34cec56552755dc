// The floor of a 3D picture made by a program of its own: start, an OpenGL
// 3.3 context on EGL's surfaceless platform, a framebuffer of the picture's
// size cleared, and its pixels read back. No scene, no file, no Qt: what any
// command that draws a picture without a window pays at the least.
//   gl_floor WIDTH HEIGHT   exits 0 when the pixels were read
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glcorearb.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

template <typename F>
F look_up(const char* name) {
    return reinterpret_cast<F>(eglGetProcAddress(name));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
    auto get_display = look_up<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    if (!get_display) return 1;
    EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor) || !eglBindAPI(EGL_OPENGL_API)) return 1;
    const EGLint context_wanted[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGLConfig(nullptr), EGL_NO_CONTEXT, context_wanted);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return 1;

    auto gen_framebuffers = look_up<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    auto bind_framebuffer = look_up<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    auto gen_renderbuffers = look_up<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers");
    auto bind_renderbuffer = look_up<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
    auto renderbuffer_storage = look_up<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage");
    auto attach = look_up<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
    auto viewport = look_up<PFNGLVIEWPORTPROC>("glViewport");
    auto clear_colour = look_up<PFNGLCLEARCOLORPROC>("glClearColor");
    auto clear = look_up<PFNGLCLEARPROC>("glClear");
    auto read_pixels = look_up<PFNGLREADPIXELSPROC>("glReadPixels");
    if (!gen_framebuffers || !bind_framebuffer || !gen_renderbuffers || !bind_renderbuffer || !renderbuffer_storage ||
        !attach || !viewport || !clear_colour || !clear || !read_pixels)
        return 1;
    GLuint framebuffer = 0, colour = 0;
    gen_framebuffers(1, &framebuffer);
    gen_renderbuffers(1, &colour);
    bind_renderbuffer(GL_RENDERBUFFER, colour);
    renderbuffer_storage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    viewport(0, 0, w, h);
    clear_colour(0.7f, 0.8f, 0.9f, 1.0f);
    clear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    read_pixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    return pixels[0] != 0 ? 0 : 1;
}
