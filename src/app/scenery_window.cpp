#include "app/scenery_window.h"

#include "app/about_box.h"
#include "app/scenery_map_config.h"
#include "app/user_guide.h"
#include "texture/texture_window.h"
#include "tile/tile_edit_window.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"
#include "map/palette/palette.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>

SceneryWindow::SceneryWindow(Dialogs& dialogs, QWidget* owner)
    : MapWindow(scenery_map_config(), dialogs, owner), m_dialogs(dialogs) {
    // The map window's View menu, with the other windows first.
    QMenu* view = view_menu();
    QAction* zoom_items = view->actions().value(0);
    auto* tile = new QAction(QStringLiteral("Tile editor"), view);
    tile->setObjectName(QStringLiteral("show_tile_editor"));
    connect(tile, &QAction::triggered, this, &SceneryWindow::show_tile_editor);
    auto* texture = new QAction(QStringLiteral("Texture editor"), view);
    texture->setObjectName(QStringLiteral("show_texture_editor"));
    connect(texture, &QAction::triggered, this, &SceneryWindow::show_texture_window);
    view->insertActions(zoom_items, {tile, texture});
    view->insertSeparator(zoom_items);
    m_view3d = new SceneryView3D(*this);
    view->addSeparator();
    m_textures_beneath = view->addAction(QStringLiteral("Textures Beneath"));
    m_textures_beneath->setObjectName(QStringLiteral("textures_beneath"));
    m_textures_beneath->setCheckable(true);
    m_textures_beneath->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_textures_beneath->setStatusTip(QStringLiteral("Each cell's texture under its objects"));
    connect(m_textures_beneath, &QAction::toggled, this, &SceneryWindow::show_textures_beneath);
    m_follow_here = view->addAction(QStringLiteral("Follow Other Window"));
    m_follow_here->setObjectName(QStringLiteral("follow_other"));
    m_follow_here->setCheckable(true);
    m_follow_here->setStatusTip(QStringLiteral("Keep the texture window on the same cells at the same zoom"));
    connect(m_follow_here, &QAction::toggled, this, [this](bool on) { follow_other_window(on, *this); });
    // A new map with textures beneath: the texture window gets the one
    // beside it when it holds nothing.
    connect(this, &MapWindow::map_loaded, this, [this] {
        if (m_textures_beneath->isChecked()) load_textures_beside();
    });
    m_help_menu = menuBar()->addMenu(QStringLiteral("Help"));
    m_help_menu->setObjectName(QStringLiteral("help"));
    QAction* guide = m_help_menu->addAction(QStringLiteral("User Guide"), this, &SceneryWindow::show_user_guide);
    guide->setObjectName(QStringLiteral("user_guide"));
    guide->setShortcuts(QKeySequence::HelpContents);
    m_help_menu->addAction(QStringLiteral("About"), this, &SceneryWindow::show_about)
        ->setObjectName(QStringLiteral("about"));
    open_url = open_with_desktop;
    program_dir = QCoreApplication::applicationDirPath();
    on_exit = [this] { exit_program(); };
    on_edit_palette_file = [this](const QString& path) { edit_tile(path); };
}

SceneryWindow::~SceneryWindow() {
    // The texture window goes with this window's children, after this
    // window's own parts: what it tells on its way reaches none of them.
    if (m_texture) disconnect(m_texture, nullptr, this, nullptr);
}

void SceneryWindow::show_tile_editor() {
    if (!m_tile) {
        m_tile = new TileEditWindow(m_dialogs, this);
        m_tile->setAttribute(Qt::WA_DeleteOnClose);
        // A saved tile shows at once in the palette and on the map.
        connect(m_tile, &TileEditWindow::tile_saved, this, &SceneryWindow::palette_file_written);
        connect(m_tile, &TileEditWindow::tile_saved, m_view3d, &SceneryView3D::tile_saved);
        // Its file list starts where the map's tiles are.
        if (!map_path().isEmpty()) m_tile->show_folder(QFileInfo(map_path()).absolutePath());
        place_beside(*m_tile, *this);
    }
    m_tile->show();
    m_tile->raise();
    m_tile->activateWindow();
}

void SceneryWindow::edit_tile(const QString& path) {
    show_tile_editor();
    m_tile->open_file(path);
}

MapWindow& SceneryWindow::texture_window_made() {
    if (!m_texture) {
        m_texture = make_texture_window(m_dialogs, this);
        // A closed texture window is gone with its edits; View > Texture
        // editor then makes a new one.
        m_texture->setAttribute(Qt::WA_DeleteOnClose);
        m_texture->on_exit = [this] { exit_program(); };
        m_view3d->attach_texture_window(*m_texture);
        place_beside(*m_texture, *this);
        QAction* follow = m_texture->view_menu()->addAction(QStringLiteral("Follow Other Window"));
        follow->setObjectName(QStringLiteral("follow_other"));
        follow->setCheckable(true);
        follow->setChecked(m_follow != nullptr);
        follow->setStatusTip(QStringLiteral("Keep the object window on the same cells at the same zoom"));
        connect(follow, &QAction::toggled, this, [this](bool on) {
            if (m_texture) follow_other_window(on, *m_texture);
        });
        m_follow_there = follow;
        // Its going ends what it took part in.
        connect(m_texture, &QObject::destroyed, this, [this] {
            m_follow.reset();
            const QSignalBlocker quiet_follow(m_follow_here);
            m_follow_here->setChecked(false);
            const QSignalBlocker quiet_beneath(m_textures_beneath);
            m_textures_beneath->setChecked(false);
            show_beneath(nullptr);
        });
    }
    return *m_texture;
}

void SceneryWindow::load_textures_beside() {
    MapWindow& textures = texture_window_made();
    if (!textures.map_file().empty() || map_path().isEmpty()) return;
    const QString folder = QFileInfo(map_path()).absolutePath();
    if (const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp")))
        textures.load_map(*path);
    else
        statusBar()->showMessage(QStringLiteral("Textures Beneath: no texture.bmp beside %1").arg(QFileInfo(map_path()).fileName()));
}

void SceneryWindow::show_textures_beneath(bool on) {
    {
        const QSignalBlocker quiet(m_textures_beneath);
        m_textures_beneath->setChecked(on);
    }
    if (!on) {
        show_beneath(nullptr);
        return;
    }
    load_textures_beside();
    show_beneath(&texture_window_made());
}

void SceneryWindow::follow_other_window(bool on, MapWindow& leader) {
    for (QAction* a : {m_follow_here, m_follow_there.data()})
        if (a) {
            const QSignalBlocker quiet(a);
            a->setChecked(on);
        }
    m_follow.reset();
    if (!on) return;
    // Following a window one cannot see would be no help: it is shown.
    MapWindow& textures = texture_window_made();
    if (!textures.isVisible()) textures.show();
    MapWindow& follower = &leader == this ? textures : static_cast<MapWindow&>(*this);
    m_follow = std::make_unique<ViewFollow>(leader, follower);
}

void SceneryWindow::show_texture_window() {
    texture_window_made();
    m_texture->show();
    m_texture->raise();
    m_texture->activateWindow();
}

void SceneryWindow::show_about() {
    if (!m_about) {
        m_about = new AboutBox(this);
        m_about->setWindowModality(Qt::ApplicationModal);
    }
    m_about->show();
    m_about->raise();
}

void SceneryWindow::show_user_guide() {
    const std::optional<QString> guide = find_user_guide(program_dir);
    if (!guide) {
        QStringList places;
        for (const QString& place : user_guide_places(program_dir)) places << QDir::toNativeSeparators(place);
        m_dialogs.ask(this, Question{QStringLiteral("User Guide"), QStringLiteral("The user guide is not installed."),
                                     QStringLiteral("Looked for:\n%1").arg(places.join(QLatin1Char('\n'))),
                                     {QStringLiteral("OK")}});
        return;
    }
    const QString path = *guide;
    open_url(QUrl::fromLocalFile(path), [window = QPointer<SceneryWindow>(this), path](bool shown) {
        if (shown || !window) return;
        window->m_dialogs.ask(window, Question{QStringLiteral("User Guide"),
                                               QStringLiteral("No program to show the user guide was found."),
                                               QStringLiteral("Open %1 in a web browser.").arg(QDir::toNativeSeparators(path)),
                                               {QStringLiteral("OK")}});
    });
}

bool SceneryWindow::confirm_all() {
    if (!confirm_close()) return false;
    if (m_texture && !m_texture->confirm_close()) return false;
    if (m_tile && !m_tile->confirm_close()) return false;
    return true;
}

void SceneryWindow::close_others() {
    if (m_texture) m_texture->close_without_question();
    // The tile editor does not ask again about edits just dropped or saved.
    if (m_tile) m_tile->close();
    if (m_about) m_about->hide();
}

void SceneryWindow::exit_program() {
    if (!confirm_all()) return;
    close_others();
    close_without_question();
}

bool SceneryWindow::may_close() {
    if (!confirm_all()) return false;
    close_others();
    return true;
}
