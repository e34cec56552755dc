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

namespace {

QString same_file(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

View3DWindow::View3DWindow(QWidget* owner) : QMainWindow(owner) {
    setObjectName(QStringLiteral("view3d_window"));
    setWindowTitle(QStringLiteral("3D View"));
    m_view = new SceneView(m_scene, this);
    setCentralWidget(m_view);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("view3d_status"));
    statusBar()->addWidget(m_status, 1);
    connect(m_view, &SceneView::frame_drawn, this, &View3DWindow::show_status);
    build_menus();
    resize(800, 600);
}

View3DWindow::~View3DWindow() {
    // The view goes before the scene it shows.
    delete m_view;
}

void View3DWindow::build_menus() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("view"));
    QAction* home_action = view->addAction(QStringLiteral("Home"), this, &View3DWindow::home);
    home_action->setObjectName(QStringLiteral("view_home"));
    home_action->setShortcut(QKeySequence(Qt::Key_Home));
    m_fly = view->addAction(QStringLiteral("Fly mode"));
    m_fly->setObjectName(QStringLiteral("view_fly"));
    m_fly->setCheckable(true);
    m_fly->setShortcut(QKeySequence(Qt::Key_F));
    m_fly->setStatusTip(QStringLiteral("W, A, S, D, Q and E move the eye, a left drag looks around"));
    connect(m_fly, &QAction::toggled, this, &View3DWindow::set_flying);
    view->addSeparator();
    m_follow = view->addAction(QStringLiteral("Follow map window"));
    m_follow->setObjectName(QStringLiteral("view_follow"));
    m_follow->setCheckable(true);
    m_follow->setChecked(true);
    m_highlight = view->addAction(QStringLiteral("Highlight current tile"));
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
    connect(m_shadows, &QAction::toggled, this, changed);
    connect(m_smooth, &QAction::toggled, this, changed);
    // Where OpenGL has no multisampling there is nothing to turn on.
    connect(
        m_view, &SceneView::frame_drawn, this,
        [this] {
            if (m_view->problem().isEmpty() && m_view->samples() < 2) {
                m_smooth->setEnabled(false);
                m_smooth->setStatusTip(tr("OpenGL here has no multisampling"));
            }
        },
        Qt::SingleShotConnection);
}

void View3DWindow::show_scenery(const CellGrid& grid, const MapFile& file, const QString& map_path) {
    m_folder = map_path.isEmpty() ? QString() : QFileInfo(map_path).absolutePath();
    m_scene.set_object_map(&grid, &file);
    m_problems.clear();
    m_tile_files.clear();
    if (!m_folder.isEmpty()) {
        SceneryTiles tiles = load_scenery_tiles(m_scene, m_folder);
        m_tile_files = std::move(tiles.files);
        m_problems << tiles.problems << load_scenery_swatches(m_scene, m_folder);
    } else {
        m_scene.clear_tiles();
        m_scene.clear_swatches();
    }
    // The texture map of the same folder, from the texture window while it
    // holds it, else as it is on disk.
    if (m_texture_path.isEmpty() || QFileInfo(m_texture_path).absolutePath() != m_folder) {
        m_texture_path.clear();
        QString error;
        m_disk_texture = m_folder.isEmpty() ? nullptr : load_texture_map(m_folder, &error);
        if (!error.isEmpty()) m_problems << error;
        m_scene.set_texture_map(m_disk_texture ? &m_disk_texture->grid : nullptr,
                                m_disk_texture ? &m_disk_texture->file : nullptr);
    }
    setWindowTitle(m_folder.isEmpty() ? QStringLiteral("3D View")
                                      : QStringLiteral("3D View - %1").arg(QDir::toNativeSeparators(m_folder)));
    home();
}

void View3DWindow::use_texture_cells(const CellGrid* grid, const MapFile* file, const QString& path) {
    const bool ours = grid && file && !m_folder.isEmpty() && QFileInfo(path).absolutePath() == m_folder &&
                      QFileInfo(path).fileName().compare(QStringLiteral("texture.bmp"), Qt::CaseInsensitive) == 0;
    if (ours) {
        m_texture_path = path;
        m_disk_texture.reset();
        m_scene.set_texture_map(grid, file);
    } else if (!m_texture_path.isEmpty()) {
        // Back to the file as it is on disk.
        m_texture_path.clear();
        m_disk_texture = load_texture_map(m_folder);
        m_scene.set_texture_map(m_disk_texture ? &m_disk_texture->grid : nullptr,
                                m_disk_texture ? &m_disk_texture->file : nullptr);
    }
    redraw();
}

void View3DWindow::object_cells_changed(const QRect& cells) {
    m_scene.object_cells_changed(cells);
    redraw();
}

void View3DWindow::texture_cells_changed(const QRect& cells) {
    if (m_texture_path.isEmpty()) return;
    m_scene.texture_cells_changed(cells);
    redraw();
}

void View3DWindow::tile_saved(const QString& path) {
    const QString saved = same_file(path);
    if (saved.isEmpty() || m_folder.isEmpty()) return;
    // The saved file may be a tile of this scenery that was not there
    // before: the files are found again, and only the saved one is read.
    SceneModel probe;
    const SceneryTiles found = load_scenery_tiles(probe, m_folder);
    bool any = false;
    for (const auto& [value, file] : found.files) {
        if (same_file(file) != saved) continue;
        m_tile_files[value] = file;
        load_scenery_tile(m_scene, value, file);
        any = true;
    }
    if (any) redraw();
}

void View3DWindow::map_view_moved(QPointF cell) {
    if (!following()) return;
    m_view->centre_on_cell(cell.x() - 0.5, cell.y() - 0.5);
}

void View3DWindow::centre_on_cell(int col, int row) { m_view->centre_on_cell(col, row); }

void View3DWindow::set_current_tile(int value) {
    m_current_tile = value;
    if (m_highlight->isChecked()) set_highlighting(true);
}

void View3DWindow::home() { m_view->home(); }

void View3DWindow::set_flying(bool on) {
    if (m_fly->isChecked() != on) m_fly->setChecked(on);
    m_view->set_flying(on);
}

void View3DWindow::set_following(bool on) { m_follow->setChecked(on); }

bool View3DWindow::following() const { return m_follow->isChecked(); }

void View3DWindow::set_highlighting(bool on) {
    if (m_highlight->isChecked() != on) m_highlight->setChecked(on);
    m_view->options().highlight_tile = on ? m_current_tile : 0;
    redraw();
}

void View3DWindow::redraw() { m_view->update(); }

void View3DWindow::show_status() {
    const QVector3D centre = m_view->camera().centre();
    const FrameStats& f = m_view->last_frame();
    QString text;
    if (!m_view->problem().isEmpty()) {
        text = QStringLiteral("Cannot draw: %1").arg(m_view->problem());
    } else {
        text = QStringLiteral("Centre %1, %2   %3 triangles, %4 lights")
                   .arg(int(std::floor(centre.x())))
                   .arg(int(std::floor(centre.y())))
                   .arg(QLocale().toString(f.triangles))
                   .arg(QLocale().toString(f.points));
        if (m_view->controller().mode() == CameraController::Mode::fly) text += QStringLiteral("   Fly mode");
    }
    m_status->setText(text);
}
