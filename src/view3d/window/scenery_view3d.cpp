/*
 * Adds a 3D View command to the View menus of the map windows, opens a single 3D window from it
 * and passes on what happens in the map windows. The window is made by show() through the loaded
 * module, not in the constructor, so the signal handlers may run with no window there. They test
 * m_window for that: it is a QPointer and goes null when the window is deleted, while m_view is a
 * plain pointer to the same object that nothing resets.
 */
#include "view3d/window/scenery_view3d.h"

#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"
#include "view3d/module/view3d_loader.h"

#include <QAction>
#include <QMenu>

namespace {
const char* const kActionName = "view_3d";
const QString kView3DTopic = QStringLiteral("view3d");
}  // namespace

SceneryView3D::SceneryView3D(Scenery& scenery, MapWindow& objects)
    : QObject(&objects), m_scenery(scenery), m_objects(objects) {
    add_action(objects);
    connect(&objects, &MapWindow::view_changed, this, [this] {
        if (m_window) m_view->map_view_moved(m_objects.centre_cell());
    });
    connect(&objects, &MapWindow::cell_double_clicked, this, [this](int col, int row) {
        if (m_window) m_view->centre_on_cell(col, row);
    });
    connect(objects.palette_column(), &PaletteColumn::clicked, this, [this](int number) {
        if (m_window) m_view->set_current_tile(number);
    });
}

// Shared by both map windows, so the position in the menu and the reaction to missing OpenGL are
// the same in each.
QAction* SceneryView3D::add_action(MapWindow& window) {
    QMenu* view = window.view_menu();
    auto* action = new QAction(QStringLiteral("3D View"), view);
    action->setObjectName(QString::fromLatin1(kActionName));
    action->setShortcut(QKeySequence(Qt::Key_F3));
    // Nothing is loaded to know whether it can work: the first use finds out.
    const std::optional<GlSupport> known = known_opengl_support();
    if (known && !known->ok) {
        refuse(action, opengl_missing_text(*known));
    } else {
        action->setStatusTip(tr("Shows the scenery in three dimensions"));
        connect(action, &QAction::triggered, this, [this, &window] {
            // show() itself only disables the commands when there is no module. The warning is
            // posted here because only this handler knows which window's command was used.
            show();
            if (!opengl_support().ok)
                window.warning_bar()->post(
                    Warning{kView3DTopic, WarningKind::error, opengl_missing_text(opengl_support()), {}});
        });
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
        // value(0) gives nullptr for an empty menu, and insertAction() then appends. A menu
        // holding only "Zoom" becomes "3D View", separator, "Zoom"; an empty one gets the command
        // alone.
        QAction* first = view->actions().value(0);
        view->insertAction(first, action);
        if (first) view->insertSeparator(first);
    }
    return action;
}

void SceneryView3D::refuse(QAction* action, const QString& why) {
    action->setEnabled(false);
    action->setStatusTip(why);
    action->setToolTip(why);
    // QMenu shows no action tooltips unless told to, so without this the reason would appear only
    // as a status tip. The parent is the menu add_action() created the action under.
    if (auto* menu = qobject_cast<QMenu*>(action->parent())) menu->setToolTipsVisible(true);
}

QAction* SceneryView3D::action_of(const MapWindow& window) {
    return window.view_menu() ? window.view_menu()->findChild<QAction*>(QString::fromLatin1(kActionName)) : nullptr;
}

void SceneryView3D::attach_texture_window(MapWindow& texture) {
    // A second call with the same window would add another command and connect its signals twice.
    if (m_texture == &texture) return;
    m_texture = &texture;
    add_action(texture);
    connect(&texture, &MapWindow::view_changed, this, [this] {
        if (m_window && m_texture) m_view->map_view_moved(m_texture->centre_cell());
    });
    connect(&texture, &MapWindow::cell_double_clicked, this, [this](int col, int row) {
        if (m_window) m_view->centre_on_cell(col, row);
    });
}

void SceneryView3D::show() {
    View3DModule* module = view3d_module();
    if (!module) {
        // Found only now: the commands say why from here on.
        const QString why = opengl_missing_text(opengl_support());
        // The texture window may never have been attached, or may be gone; both give a null
        // pointer, which is skipped.
        for (MapWindow* w : {&m_objects, m_texture.data()})
            if (QAction* action = w ? action_of(*w) : nullptr) refuse(action, why);
        return;
    }
    if (!m_window) {
        m_view = module->make_scenery_view(m_scenery, &m_objects);
        m_window = m_view->widget();
        // Closing deletes the widget, which clears m_window, so the next show() builds a new
        // window.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        // Palette clicks made before the window existed were not passed on, so the current entry
        // is handed over once here.
        m_view->set_current_tile(m_objects.current_entry());
        place_beside(*m_window, m_objects);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
