// The 3D view's module built into the test program: the loader finds it
// among the static plugins instead of loading groundloom-view3d.so.
#include <QtPlugin>

Q_IMPORT_PLUGIN(View3DPlugin)
