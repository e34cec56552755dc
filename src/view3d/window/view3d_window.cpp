/*
 * Puts a SceneView, a View menu and a status line around the scene of a scenery. Changes in the
 * scene schedule a repaint, and the status text is rewritten after a frame is drawn, so it shows
 * that frame's figures. The checkable actions hold the state of fly mode, following and
 * highlighting; the setters bring the action into line first and then tell the view.
 */
#include "view3d/window/view3d_window.h"

#include "view3d/window/scene_view.h"
#include "view3d/window/view3d_settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <cmath>

View3DWindow::View3DWindow(Scenery& scenery, QWidget* owner) : QMainWindow(owner), m_scene(scenery) {
    setObjectName(QStringLiteral("view3d_window"));
    m_view = new SceneView(m_scene.model(), this);
    setCentralWidget(m_view);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("view3d_status"));
    statusBar()->addWidget(m_status, 1);
    connect(m_view, &SceneView::frame_drawn, this, &View3DWindow::show_status);
    // Needs m_view, since the setting actions connect to it.
    build_menus();
    resize(800, 600);
    connect(&m_scene, &SceneryScene::shown, this, &View3DWindow::show_scenery);
    connect(&m_scene, &SceneryScene::changed, this, &View3DWindow::redraw);
    // Titles and frames the window for the scene as it stands now; later changes of scenery come
    // through the shown signal.
    show_scenery();
}

View3DWindow::~View3DWindow() {
    // The view goes before the scene it shows, which tells nothing more.
    m_scene.disconnect(this);
    // Child widgets are otherwise deleted in the base destructor, after the member m_scene is
    // gone, while the view still refers to its model. Deleting it here also takes it off the child
    // list, so it is not deleted twice.
    delete m_view;
}

void View3DWindow::build_menus() {
    QMenu* view = menuBar()->addMenu(tr("View"));
    view->setObjectName(QStringLiteral("view"));
    QAction* home_action = view->addAction(tr("Home"), this, &View3DWindow::home);
    home_action->setObjectName(QStringLiteral("view_home"));
    home_action->setShortcut(QKeySequence(Qt::Key_Home));
    m_fly = view->addAction(tr("Fly mode"));
    m_fly->setObjectName(QStringLiteral("view_fly"));
    m_fly->setCheckable(true);
    m_fly->setShortcut(QKeySequence(Qt::Key_F));
    m_fly->setStatusTip(tr("W, A, S, D, Q and E move the eye, a left drag looks around"));
    connect(m_fly, &QAction::toggled, this, &View3DWindow::set_flying);
    view->addSeparator();
    m_follow = view->addAction(tr("Follow map window"));
    m_follow->setObjectName(QStringLiteral("view_follow"));
    m_follow->setCheckable(true);
    // Nothing is connected to this action; map_view_moved() reads its state each time it is
    // called.
    m_follow->setChecked(true);
    m_highlight = view->addAction(tr("Highlight current tile"));
    m_highlight->setObjectName(QStringLiteral("view_highlight"));
    m_highlight->setCheckable(true);
    m_highlight->setShortcut(QKeySequence(Qt::Key_H));
    connect(m_highlight, &QAction::toggled, this, &View3DWindow::set_highlighting);
    view->addSeparator();
    add_setting_actions(*view);
}

void View3DWindow::add_setting_actions(QMenu& view) {
    const View3DSettings settings = view3d_settings();
    m_shadows = view.addAction(tr("Shadows"));
    m_shadows->setObjectName(QStringLiteral("view_shadows"));
    m_shadows->setCheckable(true);
    m_shadows->setChecked(settings.shadows);
    m_shadows->setStatusTip(tr("The objects cast shadows in the sunlight"));
    m_smooth = view.addAction(tr("Smooth Edges"));
    m_smooth->setObjectName(QStringLiteral("view_smooth_edges"));
    m_smooth->setCheckable(true);
    m_smooth->setChecked(settings.smooth_edges);
    m_smooth->setStatusTip(tr("Edges drawn without steps (multisampling)"));
    auto changed = [this] {
        m_view->options().shadows = m_shadows->isChecked();
        m_view->options().multisample = m_smooth->isChecked();
        save_view3d_settings({m_shadows->isChecked(), m_smooth->isChecked()});
        redraw();
    };
    // Connected after the setChecked() calls above, so building the menu neither saves settings
    // nor asks for a redraw.
    connect(m_shadows, &QAction::toggled, this, changed);
    connect(m_smooth, &QAction::toggled, this, changed);
    // Where OpenGL has no multisampling there is nothing to turn on.
    connect(
        m_view, &SceneView::frame_drawn, this,
        [this] {
            // samples() is 0 until there is a renderer, so the test waits for a frame, and a view
            // that cannot draw is not taken for one without multisampling. Disabling the action
            // leaves its check mark, and so the saved choice, as it was.
            if (m_view->problem().isEmpty() && m_view->samples() < 2) {
                m_smooth->setEnabled(false);
                m_smooth->setStatusTip(tr("OpenGL here has no multisampling"));
            }
        },
        Qt::SingleShotConnection);
}

void View3DWindow::show_scenery() {
    const QString& folder = m_scene.folder();
    setWindowTitle(folder.isEmpty() ? tr("3D View") : tr("3D View - %1").arg(QDir::toNativeSeparators(folder)));
    home();
}

void View3DWindow::map_view_moved(QPointF cell) {
    if (!following()) return;
    // The map gives a position in which the middle of cell 10 is 10.5, while the view takes a cell
    // number and goes to that cell's middle itself. So 10.5 is passed as 10 and ends at 10.5
    // again; fractions are kept.
    m_view->centre_on_cell(cell.x() - 0.5, cell.y() - 0.5);
}

// Not subject to Follow map window: a double click moves the view even when following is off.
void View3DWindow::centre_on_cell(int col, int row) { m_view->centre_on_cell(col, row); }

void View3DWindow::set_current_tile(int value) {
    m_current_tile = value;
    // Going through set_highlighting() puts the new tile into the options and redraws; with
    // highlighting off the value is only remembered.
    if (m_highlight->isChecked()) set_highlighting(true);
}

void View3DWindow::home() { m_view->home(); }

void View3DWindow::set_flying(bool on) {
    // setChecked() emits toggled, which calls this method again; that inner call finds the states
    // equal and goes no deeper. The view may thus be told the same value twice.
    if (m_fly->isChecked() != on) m_fly->setChecked(on);
    m_view->set_flying(on);
}

void View3DWindow::set_following(bool on) { m_follow->setChecked(on); }

bool View3DWindow::following() const { return m_follow->isChecked(); }

void View3DWindow::set_highlighting(bool on) {
    if (m_highlight->isChecked() != on) m_highlight->setChecked(on);
    // 0 stands for no highlight, so a current tile of 0 highlights nothing even when the action is
    // checked.
    m_view->options().highlight_tile = on ? m_current_tile : 0;
    redraw();
}

// update() only schedules a paint, so several changes before the next one cost a single frame.
void View3DWindow::redraw() { m_view->update(); }

void View3DWindow::show_status() {
    const QVector3D centre = m_view->camera().centre();
    const FrameStats& f = m_view->last_frame();
    QString text;
    if (!m_view->problem().isEmpty()) {
        text = tr("Cannot draw: %1").arg(m_view->problem());
    } else {
        // floor() is needed because int() alone cuts towards zero: -0.5 lies in cell -1, not 0. A
        // centre of 12.7 shows as 12.
        text = tr("Centre %1, %2   %3 triangles, %4 lights")
                   .arg(int(std::floor(centre.x())))
                   .arg(int(std::floor(centre.y())))
                   .arg(QLocale().toString(f.triangles))
                   .arg(QLocale().toString(f.points));
        if (m_view->controller().mode() == CameraController::Mode::fly) text += tr("   Fly mode");
    }
    m_status->setText(text);
}
