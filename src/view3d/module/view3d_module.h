#pragma once
// What the editor asks of the 3D view's module: the 3D view's widgets and
// renderer, built with the OpenGL libraries into a shared object of their
// own (groundloom-view3d.so) that the editor loads when a 3D view is first
// opened (view3d_loader.h), so that a start without it maps none of them.
// The editor itself knows only these interfaces, which link no OpenGL.
#include <QPointF>
#include <QString>
#include <QtPlugin>

#include <memory>

class QWidget;
class Scenery;
class TileView3D;

// Whether the 3D view can be shown here: an OpenGL 3.3 core context from
// the platform, and why not.
struct GlSupport {
    bool ok = false;
    QString reason;  // why not, for the user; empty when ok
    // The reason is the module's: it could not be found or loaded.
    bool module_failed = false;
};

// The 3D View of a scenery, as its dock (make_view3d_dock) drives it.
class Scenery3DView {
public:
    virtual ~Scenery3DView() = default;
    // The window; deleted when closed.
    virtual QWidget* widget() = 0;
    // The map window's view now has `cell` (column, row, fractions
    // allowed) at its centre: the 3D view's centre follows while Follow map
    // window is on.
    virtual void map_view_moved(QPointF cell) = 0;
    // Centres the view on the cell (a double click on a map window).
    virtual void centre_on_cell(int col, int row) = 0;
    // The tile whose objects stand out while Highlight current tile is on.
    virtual void set_current_tile(int value) = 0;
};

// The module's one object.
class View3DModule {
public:
    virtual ~View3DModule() = default;
    // Asks the platform for an OpenGL 3.3 core context (which loads its
    // driver) and tells whether one was had.
    virtual GlSupport probe_opengl() = 0;
    // The 3D View window of `scenery` (which must outlive it), a child of
    // `owner`.
    virtual Scenery3DView* make_scenery_view(Scenery& scenery, QWidget* owner) = 0;
    // The tile editor's 3D view of one tile, its widget a child of `parent`.
    virtual std::unique_ptr<TileView3D> make_tile_view(QWidget* parent) = 0;
};

#define GROUNDLOOM_VIEW3D_MODULE_IID "org.groundloom.Groundloom.View3DModule/1"
Q_DECLARE_INTERFACE(View3DModule, GROUNDLOOM_VIEW3D_MODULE_IID)
