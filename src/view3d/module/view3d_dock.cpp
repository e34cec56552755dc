#include "view3d/module/view3d_dock.h"

#include "document/scenery.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "ui/own_keys.h"
#include "ui/warning_bar.h"
#include "view3d/module/view3d_loader.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

const QString kView3DTopic = QStringLiteral("view3d");

// The module was found unusable only now: the dock's toggle says why from
// here on, the map views' warning bars tell it, and the dock goes once it
// is done showing.
QWidget* refuse(Workspace& workspace, QWidget* parent) {
    const QString why = opengl_missing_text(opengl_support());
    if (auto* dock = qobject_cast<QDockWidget*>(parent)) {
        QAction* toggle = dock->toggleViewAction();
        toggle->setEnabled(false);
        toggle->setStatusTip(why);
        toggle->setToolTip(why);
        for (QObject* shown_in : toggle->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(shown_in)) menu->setToolTipsVisible(true);
        QTimer::singleShot(0, dock, [dock] { dock->hide(); });
    }
    Scenery& scenery = workspace.scenery();
    for (const MapDocument* map : {&scenery.objects(), &scenery.textures()})
        workspace.view_of(*map).warning_bar()->post(Warning{kView3DTopic, WarningKind::error, why, {}});
    auto* note = new QLabel(why, parent);
    note->setWordWrap(true);
    return note;
}

}  // namespace

QWidget* make_view3d_dock(Workspace& workspace, QWidget* parent) {
    View3DModule* module = view3d_module();
    if (!module) return refuse(workspace, parent);
    Scenery& scenery = workspace.scenery();
    Scenery3DView* view = module->make_scenery_view(scenery, parent);
    QWidget* widget = view->widget();
    widget->setWindowFlags(Qt::Widget);
    MapWindow& objects = workspace.view_of(scenery.objects());
    view->set_current_tile(objects.current_entry());
    for (MapWindow* map : {&objects, &workspace.view_of(scenery.textures())}) {
        QObject::connect(map, &MapWindow::view_changed, widget, [view, map = QPointer<MapWindow>(map)] {
            if (map) view->map_view_moved(map->centre_cell());
        });
        QObject::connect(map, &MapWindow::cell_double_clicked, widget,
                         [view](int col, int row) { view->centre_on_cell(col, row); });
    }
    QObject::connect(objects.palette_column(), &PaletteColumn::clicked, widget,
                     [view](int number) { view->set_current_tile(number); });
    // Home, Fly mode and Highlight are the 3D view's while it has the focus.
    keep_own_keys(*widget);
    return widget;
}

namespace {

// Only what is known without loading the module: the start loads nothing
// of the 3D view to find out.
QString view3d_unavailable() {
    const std::optional<GlSupport> known = known_opengl_support();
    return known && !known->ok ? opengl_missing_text(*known) : QString();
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
