#pragma once
// Whether the 3D view can be shown here: an OpenGL 3.3 core context from
// the platform. Found once per run; where it cannot be had the 3D commands
// are disabled and say why, and the rest of the editor works as ever.
//
// GROUNDLOOM_NO_OPENGL=1 in the environment turns the 3D view off (for a
// driver that misbehaves); tests force either answer.
#include <QString>

#include <optional>

struct GlSupport {
    bool ok = false;
    QString reason;  // why not, for the user; empty when ok
};

const GlSupport& opengl_support();

// Makes opengl_support() give `answer` from now on; nullopt makes the
// next call find it again.
void force_opengl_support(std::optional<GlSupport> answer);

// "The 3D view needs OpenGL 3.3: <reason>", for menus and status bars.
QString opengl_missing_text(const GlSupport& support);
