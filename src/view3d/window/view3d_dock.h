#pragma once
// The 3D View dock of the scenery window (View > 3D View, F3): a
// View3DWindow of the scenery, made the first time the dock is shown
// (make_view3d_dock, the one way in), and its links to the map views:
// where the object map's or texture map's view looks (for Follow map
// window), a double click on a cell, the object palette's current tile.
// What the scenery holds the 3D scene follows by itself.
//
// Where OpenGL 3.3 cannot be had the dock cannot be shown and its toggle
// says why.
#include "ui/workspace_dock.h"

// The dock's contents: a View3DWindow, linked to the workspace's views.
QWidget* make_view3d_dock(Workspace& workspace, QWidget* parent);

extern const DockDescriptor kView3DDock;
