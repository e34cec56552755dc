#include "app/scenery_window.h"

#include "app/about_box.h"
#include "app/scenery_map_config.h"
#include "app/user_guide.h"
#include "map/palette/palette.h"
#include "texture/texture_window.h"
#include "tile/tile_edit_window.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"
#include "view3d/window/lone_tile_view.h"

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
    give_mnemonics(*menuBar());
    on_exit = [this] { exit_program(); };
    on_edit_palette_file = [this](const QString& path) { edit_tile(path); };
    join(*this);
}

void SceneryWindow::join(MapWindow& window) {
    window.on_open_scenery = [this](const QString& folder, bool remembered) { open_scenery(folder, remembered); };
    window.divert_map = [this, w = &window](const QString& path) { return divert(*w, path); };
    connect(&window, &MapWindow::map_loaded, this,
            [this, w = &window](const QString& path) { pair_after_load(*w, path); });
}

namespace {

bool named(const QString& path, const QString& name) {
    return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

void SceneryWindow::pair_after_load(MapWindow& window, const QString& path) {
    if (m_pairing || window.reloading() || !named(path, window.config().preset)) return;
    const bool from_objects = &window == this;
    const QString other_name = from_objects ? texture_window_config().preset : config().preset;
    const QString folder = QFileInfo(path).absolutePath();
    const std::optional<QString> found = find_name_ignoring_case(folder, other_name);
    if (!found || !QFileInfo(*found).isFile()) return;
    const QString other_path = QFileInfo(*found).absoluteFilePath();
    MapWindow* other = from_objects ? m_texture.data() : this;
    if (other && other->map_path() == other_path) return;  // open there already
    if (other && other->journal().unsaved()) {
        const QString which =
            from_objects ? QStringLiteral("The texture window") : QStringLiteral("The scenery window");
        const int chosen = m_dialogs.ask(
            &window,
            Question{
                config().close_title,
                QStringLiteral("%1 has unsaved changes to %2.").arg(which, QFileInfo(other->map_path()).fileName()),
                QStringLiteral("Load the %1 of this scenery there too?").arg(QFileInfo(other_path).fileName()),
                {QStringLiteral("Save, Then Load"), QStringLiteral("Load Without Saving"), QStringLiteral("Keep")},
                2});
        if (chosen == 2 || (chosen == 0 && !other->save())) return;
    }
    m_pairing = true;
    other = from_objects ? &texture_window_made() : this;
    other->load_map(other_path);
    m_pairing = false;
    if (from_objects && m_texture->isHidden()) show_texture_beside();
}

void SceneryWindow::show_texture_beside() {
    // Beside this window, which keeps the focus; placed once this window is
    // where it shows (at the start it is not shown yet).
    const auto place_and_show = [this] {
        if (!m_texture || !m_texture->isHidden()) return;
        place_beside(*m_texture, *this);
        m_texture->show();
    };
    if (isVisible())
        place_and_show();
    else
        QMetaObject::invokeMethod(this, place_and_show, Qt::QueuedConnection);
}

bool SceneryWindow::divert(MapWindow& window, const QString& path) {
    const bool here_objects = &window == this;
    const QString other_name = here_objects ? texture_window_config().preset : config().preset;
    if (!named(path, other_name)) return false;
    const QString name = QFileInfo(path).fileName();
    const QString kind = here_objects ? QStringLiteral("a texture map") : QStringLiteral("an object map");
    const QString target = here_objects ? QStringLiteral("Texture Window") : QStringLiteral("Scenery Window");
    const int chosen = m_dialogs.ask(
        &window,
        Question{
            config().close_title,
            QStringLiteral("%1 is %2.").arg(name, kind),
            QStringLiteral("Open it in the %1, where it belongs, or here as this window's map?").arg(target.toLower()),
            {QStringLiteral("Open in ") + target, QStringLiteral("Open Here"), QStringLiteral("Cancel")},
            0});
    if (chosen == 1) return false;
    if (chosen == 0) {
        MapWindow& own = here_objects ? texture_window_made() : *this;
        // A file this window holds moves: it lets go of it first, and
        // keeps showing it read-only until it loads another.
        if (QFileInfo(path).absoluteFilePath() == window.map_path() && !window.journal().unsaved())
            window.give_up_file();
        bring_forward(own);
        own.open_map(path);
    }
    return true;
}

void SceneryWindow::open_scenery(const QString& folder, bool remembered) {
    const std::optional<QString> objects = map_in_folder(folder, config(), remembered);
    const std::optional<QString> textures = map_in_folder(folder, texture_window_config(), remembered);
    if (!objects && !textures) {
        warning_bar()->post(
            Warning{QStringLiteral("load"),
                    WarningKind::error,
                    QStringLiteral("%1 holds neither %2 nor %3: it is no scenery folder.")
                        .arg(QDir::toNativeSeparators(folder), config().preset, texture_window_config().preset),
                    {}});
        return;
    }
    m_pairing = true;
    if (objects && QFileInfo(*objects).absoluteFilePath() != map_path() && confirm_close()) load_map(*objects);
    if (textures) {
        show_texture_window();
        if (QFileInfo(*textures).absoluteFilePath() != m_texture->map_path() && m_texture->confirm_close())
            m_texture->load_map(*textures);
    }
    m_pairing = false;
}

SceneryWindow::~SceneryWindow() {
    // The texture window goes with this window's children, after this
    // window's own parts: what it tells on its way reaches none of them.
    if (m_texture) disconnect(m_texture, nullptr, this, nullptr);
}

void SceneryWindow::show_tile_editor() {
    if (!m_tile) {
        m_tile = new TileEditWindow(m_dialogs, this, lone_tile_view_maker());
        m_tile->setAttribute(Qt::WA_DeleteOnClose);
        // A saved tile shows at once in the palette and on the map.
        connect(m_tile, &TileEditWindow::tile_saved, this, &SceneryWindow::palette_file_written);
        connect(m_tile, &TileEditWindow::tile_saved, m_view3d, &SceneryView3D::tile_saved);
        // Its file list starts where the map's tiles are.
        if (!map_path().isEmpty()) m_tile->show_folder(QFileInfo(map_path()).absolutePath());
        place_beside(*m_tile, *this);
    }
    bring_forward(*m_tile);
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
        m_texture->hold_recovery_offers = m_holding_offers;
        m_view3d->attach_texture_window(*m_texture);
        join(*m_texture);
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
    if (const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp"))) {
        m_pairing = true;  // the object map stays what it is
        textures.load_map(*path);
        m_pairing = false;
    } else
        statusBar()->showMessage(
            QStringLiteral("Textures Beneath: no texture.bmp beside %1").arg(QFileInfo(map_path()).fileName()));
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

void SceneryWindow::show_texture_window() { bring_forward(texture_window_made()); }

void SceneryWindow::offer_recovered_work() {
    for (const recovery_store::Orphan& orphan : recovery_store::orphans(recovery_store::folder())) {
        // Dealt with already, while another file of the scenery loaded.
        if (!QFileInfo::exists(orphan.file)) continue;
        const RecoveryHeader& header = orphan.header;
        if (header.kind == RecoveryHeader::Kind::tile) {
            show_tile_editor();
            m_tile->offer_recovery(orphan);
            continue;
        }
        const bool textures = header.window == texture_window_config().object_name;
        MapWindow& window = textures ? texture_window_made() : *this;
        if (window.offer_recovery(orphan) && textures && m_texture->isHidden()) show_texture_beside();
    }
}

void SceneryWindow::hold_recovery_offers(bool hold) {
    m_holding_offers = hold;
    MapWindow::hold_recovery_offers = hold;
    if (m_texture) m_texture->hold_recovery_offers = hold;
}

void SceneryWindow::show_about() {
    if (!m_about) {
        m_about = new AboutBox(this);
        m_about->setWindowModality(Qt::ApplicationModal);
    }
    bring_forward(*m_about);
}

void SceneryWindow::show_user_guide() {
    const std::optional<QString> guide = find_user_guide(program_dir);
    if (!guide) {
        QStringList places;
        for (const QString& place : user_guide_places(program_dir)) places << QDir::toNativeSeparators(place);
        m_dialogs.ask(this, Question{QStringLiteral("User Guide"),
                                     QStringLiteral("The user guide is not installed."),
                                     QStringLiteral("Looked for:\n%1").arg(places.join(QLatin1Char('\n'))),
                                     {QStringLiteral("OK")}});
        return;
    }
    const QString path = *guide;
    open_url(QUrl::fromLocalFile(path), [window = QPointer<SceneryWindow>(this), path](bool shown) {
        if (shown || !window) return;
        window->m_dialogs.ask(window,
                              Question{QStringLiteral("User Guide"),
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
