#pragma once
// Loading the 3D view's module (view3d_module.h) when a 3D view is first
// opened, and whether the 3D view can be had here. Nothing of it is loaded
// while the answer is not asked for: the editor starts without the OpenGL
// libraries, and its 3D commands stay enabled until the first one finds
// that they cannot work (then they are disabled and say why).
//
// The answer is found once per run, in this order: GROUNDLOOM_NO_OPENGL=1
// in the environment turns the 3D view off (for a driver that misbehaves);
// the offscreen and minimal platforms have no OpenGL; then the module is
// loaded (a module built into the program, as the tests' are, or the file
// groundloom-view3d.so where the program is installed, else beside it in a
// build tree) and asks the platform for an OpenGL 3.3 core context. Tests
// force either answer.
#include "tile/tile_view3d.h"
#include "view3d/module/view3d_module.h"

#include <QStringList>

#include <optional>

// The answer when it is known without loading anything: given before, or
// told by the environment or the platform; nothing otherwise.
std::optional<GlSupport> known_opengl_support();
// The answer, loading the module and asking the platform when it is not
// known yet.
const GlSupport& opengl_support();
// Makes the answer `answer` from now on; nullopt makes the next call find
// it again.
void force_opengl_support(std::optional<GlSupport> answer);

// "The 3D view needs OpenGL 3.3: <reason>." (or "cannot be loaded" when the
// module failed), for menus and status bars.
QString opengl_missing_text(const GlSupport& support);

// The module, loaded, when the 3D view can be had here; nullptr otherwise
// (opengl_support() says why).
View3DModule* view3d_module();

// Where the module's file is looked for from the program's folder: where it
// is installed, then beside the program (a build tree).
QStringList view3d_module_places(const QString& program_dir);

// The tile editor's View > 3D View, made through the module when first
// shown.
TileView3DMaker lone_tile_view_maker();
