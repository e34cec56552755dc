/*
 * Fills the function table by name and reads the context's description and version through it;
 * both readers need that context current.
 */
#include "view3d/render/gl_api.h"

bool GlApi::resolve(const std::function<void*(const char*)>& look_up, QString* missing) {
// Stops at the first name not found, leaving the pointers before it set and those after it
// untouched.
#define GROUNDLOOM_GL_RESOLVE(type, name)                   \
    name = reinterpret_cast<type>(look_up("gl" #name));     \
    if (!(name)) {                                          \
        if (missing) *missing = QStringLiteral("gl" #name); \
        return false;                                       \
    }
    GROUNDLOOM_GL_FUNCTIONS(GROUNDLOOM_GL_RESOLVE)
#undef GROUNDLOOM_GL_RESOLVE
    return true;
}

QString gl_description(const GlApi& gl) {
    if (!gl.GetString) return {};
    auto text = [&](GLenum name) {
        const GLubyte* s = gl.GetString(name);
        return s ? QString::fromLatin1(reinterpret_cast<const char*>(s)) : QString();
    };
    return text(GL_VERSION) + QStringLiteral(", ") + text(GL_RENDERER);
}

int gl_version(const GlApi& gl) {
    if (!gl.GetIntegerv) return 0;
    GLint major = 0, minor = 0;
    // Contexts before OpenGL 3.0 do not know this query, so the zeros stay.
    gl.GetIntegerv(GL_MAJOR_VERSION, &major);
    gl.GetIntegerv(GL_MINOR_VERSION, &minor);
    return major * 10 + minor;
}
