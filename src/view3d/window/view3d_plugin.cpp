/*
 * Forwards the module's requests to the functions and window class that do the work.
 */
#include "view3d/window/view3d_plugin.h"

#include "view3d/window/gl_support.h"
#include "view3d/window/lone_tile_view.h"
#include "view3d/window/view3d_window.h"

// Without the leading :: the name would find this member and recurse endlessly.
GlSupport View3DPlugin::probe_opengl() { return ::probe_opengl(); }

Scenery3DView* View3DPlugin::make_scenery_view(Scenery& scenery, QWidget* owner) {
    return new View3DWindow(scenery, owner);
}

std::unique_ptr<TileView3D> View3DPlugin::make_tile_view(QWidget* parent) { return make_lone_tile_view(parent); }
