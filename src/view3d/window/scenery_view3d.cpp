#include "view3d/window/scenery_view3d.h"

#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "ui/window_placement.h"
#include "view3d/window/gl_support.h"
#include "view3d/window/view3d_window.h"

#include <QAction>
#include <QMenu>

namespace {
const char* const kActionName = "view_3d";
}  // namespace

SceneryView3D::SceneryView3D(Scenery& scenery, MapWindow& objects)
    : QObject(&objects), m_scenery(scenery), m_objects(objects) {
    add_action(objects);
    connect(&objects, &MapWindow::view_changed, this, [this] {
        if (m_window) m_window->map_view_moved(m_objects.centre_cell());
    });
    connect(&objects, &MapWindow::cell_double_clicked, this, [this](int col, int row) {
        if (m_window) m_window->centre_on_cell(col, row);
    });
    connect(objects.palette_column(), &PaletteColumn::clicked, this, [this](int number) {
        if (m_window) m_window->set_current_tile(number);
    });
}

QAction* SceneryView3D::add_action(MapWindow& window) {
    QMenu* view = window.view_menu();
    auto* action = new QAction(QStringLiteral("3D View"), view);
    action->setObjectName(QString::fromLatin1(kActionName));
    action->setShortcut(QKeySequence(Qt::Key_F3));
    const GlSupport& gl = opengl_support();
    if (gl.ok) {
        action->setStatusTip(QStringLiteral("Shows the scenery in three dimensions"));
        connect(action, &QAction::triggered, this, &SceneryView3D::show);
    } else {
        action->setEnabled(false);
        action->setStatusTip(opengl_missing_text(gl));
        action->setToolTip(opengl_missing_text(gl));
        view->setToolTipsVisible(true);
    }
    // With the other windows, before the menu's first separator; where
    // there is none, first and set apart.
    QAction* separator = nullptr;
    for (QAction* a : view->actions())
        if (a->isSeparator()) {
            separator = a;
            break;
        }
    if (separator) {
        view->insertAction(separator, action);
    } else {
        QAction* first = view->actions().value(0);
        view->insertAction(first, action);
        if (first) view->insertSeparator(first);
    }
    return action;
}

QAction* SceneryView3D::action_of(const MapWindow& window) {
    return window.view_menu() ? window.view_menu()->findChild<QAction*>(QString::fromLatin1(kActionName)) : nullptr;
}

void SceneryView3D::attach_texture_window(MapWindow& texture) {
    if (m_texture == &texture) return;
    m_texture = &texture;
    add_action(texture);
    connect(&texture, &MapWindow::view_changed, this, [this] {
        if (m_window && m_texture) m_window->map_view_moved(m_texture->centre_cell());
    });
    connect(&texture, &MapWindow::cell_double_clicked, this, [this](int col, int row) {
        if (m_window) m_window->centre_on_cell(col, row);
    });
}

void SceneryView3D::show() {
    if (!opengl_support().ok) return;
    if (!m_window) {
        m_window = new View3DWindow(m_scenery, &m_objects);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->set_current_tile(m_objects.current_entry());
        place_beside(*m_window, m_objects);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

View3DWindow* SceneryView3D::window() const { return m_window; }
