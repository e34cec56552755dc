#include "app/scenery_editor.h"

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

SceneryEditor::SceneryEditor(Dialogs& dialogs)
    : m_dialogs(dialogs),
      m_window(std::make_unique<MapWindow>(scenery_map_config(m_scenery.tile_files()), m_scenery.objects(), dialogs)) {
    build_menus();
    open_url = open_with_desktop;
    program_dir = QCoreApplication::applicationDirPath();
    MapWindow& w = *m_window;
    w.on_exit = [this] { exit_program(); };
    w.on_close = [this] {
        if (!confirm_all()) return false;
        close_others();
        return true;
    };
    w.on_edit_palette_file = [this](const QString& path) { edit_tile(path); };
    // A new map with textures beneath: the texture window gets the one
    // beside it when it holds nothing.
    connect(&w, &MapWindow::map_loaded, this, [this] {
        if (m_textures_beneath->isChecked()) load_textures_beside();
    });
    m_scenery.save_with_questions = [this](MapDocument& map) { return window_of(map).save(); };
    connect(&m_scenery, &Scenery::paired, this, &SceneryEditor::paired);
    // A tile saved shows at once in the palette and on the map.
    connect(&m_scenery, &Scenery::tile_changed, &w, &MapWindow::palette_file_written);
    join(w);
    m_rules = std::make_unique<rules::RulesDocks>(m_scenery, w, dialogs);
}

SceneryEditor::~SceneryEditor() {
    // The texture window goes with the object window's children: what it
    // tells on its way reaches no part of this editor.
    if (m_texture) disconnect(m_texture, nullptr, this, nullptr);
}

void SceneryEditor::show() { m_window->show(); }

void SceneryEditor::build_menus() {
    MapWindow& w = *m_window;
    // The map window's View menu, with the other windows first.
    QMenu* view = w.view_menu();
    QAction* zoom_items = view->actions().value(0);
    auto* tile = new QAction(QStringLiteral("Tile editor"), view);
    tile->setObjectName(QStringLiteral("show_tile_editor"));
    connect(tile, &QAction::triggered, this, &SceneryEditor::show_tile_editor);
    auto* texture = new QAction(QStringLiteral("Texture editor"), view);
    texture->setObjectName(QStringLiteral("show_texture_editor"));
    connect(texture, &QAction::triggered, this, &SceneryEditor::show_texture_window);
    view->insertActions(zoom_items, {tile, texture});
    view->insertSeparator(zoom_items);
    m_view3d = new SceneryView3D(m_scenery, w);
    view->addSeparator();
    m_textures_beneath = view->addAction(QStringLiteral("Textures Beneath"));
    m_textures_beneath->setObjectName(QStringLiteral("textures_beneath"));
    m_textures_beneath->setCheckable(true);
    m_textures_beneath->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_textures_beneath->setStatusTip(QStringLiteral("Each cell's texture under its objects"));
    connect(m_textures_beneath, &QAction::toggled, this, &SceneryEditor::show_textures_beneath);
    m_follow_here = view->addAction(QStringLiteral("Follow Other Window"));
    m_follow_here->setObjectName(QStringLiteral("follow_other"));
    m_follow_here->setCheckable(true);
    m_follow_here->setStatusTip(QStringLiteral("Keep the texture window on the same cells at the same zoom"));
    connect(m_follow_here, &QAction::toggled, this, [this](bool on) { follow_other_window(on, *m_window); });
    m_help_menu = w.menuBar()->addMenu(QStringLiteral("Help"));
    m_help_menu->setObjectName(QStringLiteral("help"));
    QAction* guide = m_help_menu->addAction(QStringLiteral("User Guide"), this, &SceneryEditor::show_user_guide);
    guide->setObjectName(QStringLiteral("user_guide"));
    guide->setShortcuts(QKeySequence::HelpContents);
    m_help_menu->addAction(QStringLiteral("About"), this, &SceneryEditor::show_about)
        ->setObjectName(QStringLiteral("about"));
    give_mnemonics(*w.menuBar());
}

void SceneryEditor::join(MapWindow& window) {
    window.on_open_scenery = [this](const QString& folder, bool remembered) { open_scenery(folder, remembered); };
    window.divert_map = [this, w = &window](const QString& path) { return divert(*w, path); };
    window.load_document = [this, w = &window](const QString& path, Asker& asker) {
        return m_scenery.load(w->document(), path, asker, w->config().close_title);
    };
}

MapWindow& SceneryEditor::window_of(MapDocument& map) {
    return &map == &m_scenery.objects() ? *m_window : texture_window_made();
}

void SceneryEditor::paired(MapDocument& map, const MapDocument::Loaded& loaded) {
    MapWindow& window = window_of(map);
    if (!loaded.ok) {
        window.show_not_loaded(loaded);
    } else {
        window.offer_recoveries();
    }
    if (&window == m_texture && m_texture->isHidden()) show_texture_beside();
}

bool SceneryEditor::load_alone(MapWindow& window, const QString& path) {
    DialogAsker asker(m_dialogs, &window);
    const MapDocument::Loaded loaded =
        m_scenery.load(window.document(), path, asker, window.config().close_title, Scenery::Pairing::alone);
    if (!loaded.ok) {
        window.show_not_loaded(loaded);
        return false;
    }
    window.offer_recoveries();
    return true;
}

void SceneryEditor::show_texture_beside() {
    // Beside the object window, which keeps the focus; placed once that one
    // is where it shows (at the start it is not shown yet).
    const auto place_and_show = [this] {
        if (!m_texture || !m_texture->isHidden()) return;
        place_beside(*m_texture, *m_window);
        m_texture->show();
    };
    if (m_window->isVisible())
        place_and_show();
    else
        QMetaObject::invokeMethod(this, place_and_show, Qt::QueuedConnection);
}

namespace {

bool named(const QString& path, const QString& name) {
    return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool SceneryEditor::divert(MapWindow& window, const QString& path) {
    const bool here_objects = &window == m_window.get();
    const QString other_name = here_objects ? texture_window_config().preset : m_window->config().preset;
    if (!named(path, other_name)) return false;
    const QString name = QFileInfo(path).fileName();
    const QString kind = here_objects ? QStringLiteral("a texture map") : QStringLiteral("an object map");
    const QString target = here_objects ? QStringLiteral("Texture Window") : QStringLiteral("Scenery Window");
    const int chosen = m_dialogs.ask(
        &window,
        Question{
            m_window->config().close_title,
            QStringLiteral("%1 is %2.").arg(name, kind),
            QStringLiteral("Open it in the %1, where it belongs, or here as this window's map?").arg(target.toLower()),
            {QStringLiteral("Open in ") + target, QStringLiteral("Open Here"), QStringLiteral("Cancel")},
            0});
    if (chosen == 1) return false;
    if (chosen == 0) {
        MapWindow& own = here_objects ? texture_window_made() : *m_window;
        // A file this window holds moves: it lets go of it first, and
        // keeps showing it read-only until it loads another.
        if (QFileInfo(path).absoluteFilePath() == window.map_path() && !window.journal().unsaved())
            window.give_up_file();
        bring_forward(own);
        own.open_map(path);
    }
    return true;
}

void SceneryEditor::open_scenery(const QString& folder, bool remembered) {
    MapWindow& w = *m_window;
    const std::optional<QString> objects = MapWindow::map_in_folder(folder, w.config(), remembered);
    const std::optional<QString> textures = MapWindow::map_in_folder(folder, texture_window_config(), remembered);
    if (!objects && !textures) {
        w.warning_bar()->post(
            Warning{QStringLiteral("load"),
                    WarningKind::error,
                    QStringLiteral("%1 holds neither %2 nor %3: it is no scenery folder.")
                        .arg(QDir::toNativeSeparators(folder), w.config().preset, texture_window_config().preset),
                    {}});
        return;
    }
    // Each map after its own window's question, neither bringing the other.
    if (objects && QFileInfo(*objects).absoluteFilePath() != w.map_path() && w.confirm_close()) load_alone(w, *objects);
    if (textures) {
        show_texture_window();
        if (QFileInfo(*textures).absoluteFilePath() != m_texture->map_path() && m_texture->confirm_close())
            load_alone(*m_texture, *textures);
    }
}

void SceneryEditor::show_tile_editor() {
    if (!m_tile) {
        m_tile = new TileEditWindow(m_dialogs, m_window.get(), lone_tile_view_maker());
        m_tile->setAttribute(Qt::WA_DeleteOnClose);
        // A saved tile shows at once wherever the scenery shows it.
        connect(m_tile, &TileEditWindow::tile_saved, &m_scenery, &Scenery::tile_written);
        // Its file list starts where the map's tiles are.
        if (!m_window->map_path().isEmpty()) m_tile->show_folder(QFileInfo(m_window->map_path()).absolutePath());
        place_beside(*m_tile, *m_window);
    }
    bring_forward(*m_tile);
}

void SceneryEditor::edit_tile(const QString& path) {
    show_tile_editor();
    m_tile->open_file(path);
}

MapWindow& SceneryEditor::texture_window_made() {
    if (!m_texture) {
        m_texture = make_texture_window(m_scenery.textures(), m_scenery.swatch_files(), m_dialogs, m_window.get());
        // A closed texture window is gone with its edits; View > Texture
        // editor then makes a new one, holding nothing.
        m_texture->setAttribute(Qt::WA_DeleteOnClose);
        m_texture->on_exit = [this] { exit_program(); };
        m_texture->hold_recovery_offers = m_holding_offers;
        m_view3d->attach_texture_window(*m_texture);
        m_rules->attach_texture_window(*m_texture);
        join(*m_texture);
        place_beside(*m_texture, *m_window);
        QAction* follow = m_texture->view_menu()->addAction(QStringLiteral("Follow Other Window"));
        follow->setObjectName(QStringLiteral("follow_other"));
        follow->setCheckable(true);
        follow->setChecked(m_follow != nullptr);
        follow->setStatusTip(QStringLiteral("Keep the object window on the same cells at the same zoom"));
        connect(follow, &QAction::toggled, this, [this](bool on) {
            if (m_texture) follow_other_window(on, *m_texture);
        });
        m_follow_there = follow;
        // Its going ends what it took part in, and its map.
        connect(m_texture, &QObject::destroyed, this, [this] {
            m_follow.reset();
            const QSignalBlocker quiet_follow(m_follow_here);
            m_follow_here->setChecked(false);
            const QSignalBlocker quiet_beneath(m_textures_beneath);
            m_textures_beneath->setChecked(false);
            m_window->show_beneath(nullptr);
            m_scenery.textures().unload();
        });
    }
    return *m_texture;
}

void SceneryEditor::load_textures_beside() {
    MapWindow& textures = texture_window_made();
    if (!textures.map_file().empty() || m_window->map_path().isEmpty()) return;
    const QString folder = QFileInfo(m_window->map_path()).absolutePath();
    if (const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp")))
        load_alone(textures, *path);  // the object map stays what it is
    else
        m_window->statusBar()->showMessage(QStringLiteral("Textures Beneath: no texture.bmp beside %1")
                                               .arg(QFileInfo(m_window->map_path()).fileName()));
}

void SceneryEditor::show_textures_beneath(bool on) {
    {
        const QSignalBlocker quiet(m_textures_beneath);
        m_textures_beneath->setChecked(on);
    }
    if (!on) {
        m_window->show_beneath(nullptr);
        return;
    }
    load_textures_beside();
    m_window->show_beneath(&texture_window_made());
}

void SceneryEditor::follow_other_window(bool on, MapWindow& leader) {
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
    MapWindow& follower = &leader == m_window.get() ? textures : *m_window;
    m_follow = std::make_unique<ViewFollow>(leader, follower);
}

void SceneryEditor::show_texture_window() { bring_forward(texture_window_made()); }

void SceneryEditor::offer_recovered_work() {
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
        MapWindow& window = textures ? texture_window_made() : *m_window;
        if (window.offer_recovery(orphan) && textures && m_texture->isHidden()) show_texture_beside();
    }
}

void SceneryEditor::hold_recovery_offers(bool hold) {
    m_holding_offers = hold;
    m_window->hold_recovery_offers = hold;
    if (m_texture) m_texture->hold_recovery_offers = hold;
}

void SceneryEditor::show_about() {
    if (!m_about) {
        m_about = new AboutBox(m_window.get());
        m_about->setWindowModality(Qt::ApplicationModal);
    }
    bring_forward(*m_about);
}

void SceneryEditor::show_user_guide() {
    const std::optional<QString> guide = find_user_guide(program_dir);
    if (!guide) {
        QStringList places;
        for (const QString& place : user_guide_places(program_dir)) places << QDir::toNativeSeparators(place);
        m_dialogs.ask(m_window.get(), Question{QStringLiteral("User Guide"),
                                               QStringLiteral("The user guide is not installed."),
                                               QStringLiteral("Looked for:\n%1").arg(places.join(QLatin1Char('\n'))),
                                               {QStringLiteral("OK")}});
        return;
    }
    const QString path = *guide;
    open_url(QUrl::fromLocalFile(path), [editor = QPointer<SceneryEditor>(this), path](bool shown) {
        if (shown || !editor) return;
        editor->m_dialogs.ask(editor->m_window.get(),
                              Question{QStringLiteral("User Guide"),
                                       QStringLiteral("No program to show the user guide was found."),
                                       QStringLiteral("Open %1 in a web browser.").arg(QDir::toNativeSeparators(path)),
                                       {QStringLiteral("OK")}});
    });
}

bool SceneryEditor::confirm_all() {
    if (!m_window->confirm_close()) return false;
    if (m_texture && !m_texture->confirm_close()) return false;
    if (m_tile && !m_tile->confirm_close()) return false;
    return true;
}

void SceneryEditor::close_others() {
    if (m_texture) m_texture->close_without_question();
    // The tile editor does not ask again about edits just dropped or saved.
    if (m_tile) m_tile->close();
    if (m_about) m_about->hide();
}

void SceneryEditor::exit_program() {
    if (!confirm_all()) return;
    close_others();
    m_window->close_without_question();
}
