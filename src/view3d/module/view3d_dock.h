#pragma once
// The 3D View dock of the scenery window (View > 3D View, F3): the 3D view
// of the scenery, which the 3D view's module makes the first time the dock
// is shown (make_view3d_dock, the one way in; the module is loaded then),
// and its links to the map views: where the object map's or texture map's
// view looks (for Follow map window), a double click on a cell, the object
// palette's current tile. What the scenery holds the 3D scene follows by
// itself.
//
// Where OpenGL 3.3 cannot be had the dock cannot be shown and its toggle
// says why: at once where that is known without loading anything
// (view3d_loader.h), else from the first time the dock is shown, when the
// map views' warning bars tell it too.
#include "ui/workspace_dock.h"

// The dock's contents: the module's 3D view, linked to the workspace's
// views; where the module or OpenGL cannot be had, a note saying why.
QWidget* make_view3d_dock(Workspace& workspace, QWidget* parent);

extern const DockDescriptor kView3DDock;
