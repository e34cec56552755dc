#pragma once
// The 3D view's module as a Qt plugin: its one object answers the editor's
// View3DModule (view3d/module/view3d_module.h) with the windows and views
// of this folder. Built into groundloom-view3d.so, and into the test
// programs as a static plugin.
#include "view3d/module/view3d_module.h"

#include <QObject>

class View3DPlugin : public QObject, public View3DModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GROUNDLOOM_VIEW3D_MODULE_IID FILE "view3d_module.json")
    Q_INTERFACES(View3DModule)
public:
    GlSupport probe_opengl() override;
    Scenery3DView* make_scenery_view(Scenery& scenery, QWidget* owner) override;
    std::unique_ptr<TileView3D> make_tile_view(QWidget* parent) override;
};
