/*
 * Builds the 3D view as the contents of a dock and links it to the object and texture map views of
 * the workspace. The descriptor at the end carries the builder and the availability check as
 * function pointers, so neither runs when the constant is initialised.
 */
#include "view3d/window/view3d_dock.h"

#include "document/scenery.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "ui/own_keys.h"
#include "view3d/window/gl_support.h"
#include "view3d/window/view3d_window.h"

#include <QPointer>

QWidget* make_view3d_dock(Workspace& workspace, QWidget* parent) {
    Scenery& scenery = workspace.scenery();
    auto* view = new View3DWindow(scenery, parent);
    // A QMainWindow is a top-level window even with a parent; Qt::Widget makes it an embedded
    // child instead.
    view->setWindowFlags(Qt::Widget);
    MapWindow& objects = workspace.view_of(scenery.objects());
    view->set_current_tile(objects.current_entry());
    for (MapWindow* map : {&objects, &workspace.view_of(scenery.textures())}) {
        // With the view as context object the connection ends when the view is destroyed. The
        // lambda holds the map through a QPointer, as it reads the map's centre itself.
        QObject::connect(map, &MapWindow::view_changed, view, [view, map = QPointer<MapWindow>(map)] {
            if (map) view->map_view_moved(map->centre_cell());
        });
        QObject::connect(map, &MapWindow::cell_double_clicked, view,
                         [view](int col, int row) { view->centre_on_cell(col, row); });
    }
    QObject::connect(objects.palette_column(), &PaletteColumn::clicked, view,
                     [view](int number) { view->set_current_tile(number); });
    // Home, Fly mode and Highlight are the 3D view's while it has the focus.
    keep_own_keys(*view);
    return view;
}

namespace {

// An empty string means the dock can be shown; any other is the reason it cannot.
QString view3d_unavailable() {
    const GlSupport& gl = opengl_support();
    return gl.ok ? QString() : opengl_missing_text(gl);
}

}  // namespace

const DockDescriptor kView3DDock{"view3d_dock",
                                 "view_3d",
                                 QT_TRANSLATE_NOOP("Workspace", "3D View"),
                                 Qt::RightDockWidgetArea,
                                 false,
                                 Qt::Key_F3,
                                 make_view3d_dock,
                                 view3d_unavailable,
                                 "tile_editor_dock"};
