#pragma once
// Whether OpenGL 3.3 can be had here, asked of the platform with a context
// of its own (which loads the driver): the 3D view's module answers the
// editor with it (view3d/module/view3d_loader.h).
#include "view3d/module/view3d_module.h"

GlSupport probe_opengl();
