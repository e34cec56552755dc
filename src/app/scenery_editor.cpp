/*
 * Joins the object map's window, the texture map's window and the docks into one editor over a
 * shared Scenery. Maps load through m_scenery, whether a view asks for it (load_document) or the
 * editor does (load_alone), and a view's map_loaded then brings in the layout kept for the new
 * folder. leaving_for has to run before a load, while the window and m_layout_folder still
 * describe the scenery being left. Closing runs in a fixed order: all parts are asked, the layout
 * is kept, and only then are the parts closed.
 */
#include "app/scenery_editor.h"

#include "app/about_box.h"
#include "app/conflicts_view.h"
#include "app/geo_actions.h"
#include "app/new_map_dialog.h"
#include "app/scenery_map_config.h"
#include "app/tile_editor_dock.h"
#include "app/user_guide.h"
#include "map/palette/palette.h"
#include "rules/window/rules_docks.h"
#include "texture/texture_window.h"
#include "tile/tile_edit_window.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"
#include "view3d/module/view3d_dock.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

namespace {

QSettings* user_settings() { return new QSettings(QStringLiteral("Groundloom"), QStringLiteral("Groundloom")); }

}  // namespace

// Settings passed in stay the caller's; without any, the editor makes its own, and m_settings
// refers to whichever is used. m_own_settings must therefore be initialised before m_settings, and
// m_scenery before the windows built on its documents.
SceneryEditor::SceneryEditor(Dialogs& dialogs, QSettings* settings)
    : m_dialogs(dialogs),
      m_own_settings(settings ? nullptr : user_settings()),
      m_settings(settings ? *settings : *m_own_settings),
      m_objects(new MapWindow(scenery_map_config(m_scenery.tile_files()), m_scenery.objects(), dialogs)),
      m_textures(make_texture_window(m_scenery.textures(), m_scenery.swatch_files(), dialogs)),
      m_window(std::make_unique<SceneryWindow>(m_scenery, *m_objects, *m_textures, dialogs)) {
    // The menus come before the handlers below, which read m_textures_beneath, an action made
    // here.
    build_menus();
    // The scenery's rules follow the strokes from the start.
    rules::RulesDocks::of(m_window->workspace());
    open_url = open_with_desktop;
    program_dir = QCoreApplication::applicationDirPath();
    // The questions come first, so that a refusal leaves everything as it was. The layout is read
    // while the maps and docks are still open, as close_parts() closes them.
    m_window->on_close = [this] {
        if (!confirm_all()) return false;
        keep_layout();
        close_parts();
        return true;
    };
    MapWindow& w = *m_objects;
    m_geo = new GeoActions(*this, dialogs);
    for (MapWindow* view : {m_objects, m_textures}) {
        view->on_exit = [this] { exit_program(); };
        join(*view);
        m_geo->join(*view);
        connect(view, &MapWindow::map_loaded, this, [this, view] {
            if (!view->reloading()) scenery_shown();
        });
        // One choice of cell colours for the scenery: both maps follow it.
        connect(view, &MapWindow::cell_colours_changed, this, [this](MapWindow::CellColours colours) {
            for (MapWindow* v : {m_objects, m_textures}) v->set_cell_colours(colours);
        });
    }
    w.on_edit_palette_file = [this](const QString& path) { edit_tile(path); };
    // A new map with textures beneath: the texture view gets the one
    // beside it when it holds nothing.
    connect(&w, &MapWindow::map_loaded, this, [this] {
        if (m_textures_beneath->isChecked()) load_textures_beside();
    });
    m_scenery.save_with_questions = [this](MapDocument& map) { return window_of(map).save(); };
    connect(&m_scenery, &Scenery::paired, this, &SceneryEditor::paired);
    // A tile saved shows at once in the palette and on the map.
    connect(&m_scenery, &Scenery::tile_changed, &w, &MapWindow::palette_file_written);
}

SceneryEditor::~SceneryEditor() {
    // The window and its views go first; what they tell on their way
    // reaches no part of this editor.
    m_window->disconnect(this);
    m_objects->disconnect(this);
    m_textures->disconnect(this);
    m_window.reset();
}

void SceneryEditor::show() {
    // A window that shows no scenery yet takes the arrangement last kept.
    if (m_layout_folder.isEmpty() && !m_window->isVisible())
        if (const std::optional<SceneryLayout> last = m_memory.last()) m_window->arrange(*last, true);
    m_window->show();
}

// The object map decides when both views show a file; the texture map's folder counts only while
// the object map has none. Empty while neither view has a file.
QString SceneryEditor::scenery_folder() const {
    for (const MapWindow* view : {m_objects, m_textures})
        if (!view->map_path().isEmpty()) return QFileInfo(view->map_path()).absolutePath();
    return {};
}

// The window supplies its own arrangement, and the two choices it does not know are added here.
// With m_layout_folder empty only the arrangement last kept is updated, not a scenery's.
void SceneryEditor::keep_layout() {
    SceneryLayout layout = m_window->arrangement();
    layout.textures_beneath = m_textures_beneath->isChecked();
    layout.cell_colours = MapWindow::cell_colours_name(m_objects->cell_colours());
    m_memory.keep(m_layout_folder, layout);
}

void SceneryEditor::leaving_for(const QString& path) {
    // The scenery shown is kept as the user leaves it, before a map of
    // another one comes in.
    if (!m_layout_folder.isEmpty() && QFileInfo(path).absolutePath() != m_layout_folder) keep_layout();
}

void SceneryEditor::scenery_shown() {
    const QString folder = scenery_folder();
    // Runs for each map that is loaded. The second map of a scenery finds the folder unchanged and
    // stops here, so what the user has moved since the first one stays put.
    if (folder == m_layout_folder) return;
    m_layout_folder = folder;
    const std::optional<SceneryLayout> layout = m_memory.of(folder);
    // A scenery never seen shows each tile's own colour.
    m_objects->set_cell_colours(MapWindow::cell_colours_named(layout ? layout->cell_colours : QString()));
    // Without a kept layout the window stays arranged as it was for the scenery before.
    if (!layout) return;
    // The window's place only before it shows: a scenery opened later does
    // not move it about.
    m_window->arrange(*layout, !m_window->isVisible());
    // Textures Beneath once the texture map, which comes after, is in.
    if (layout->textures_beneath)
        QMetaObject::invokeMethod(
            this, [this] { show_textures_beneath(true); }, Qt::QueuedConnection);
}

bool SceneryEditor::reopen_last_scenery() {
    const std::vector<RecentScenery> recent = m_objects->recent_sceneries();
    // Only the first entry of the list is tried: when its folder is gone, nothing opens and the
    // older ones are not looked at.
    if (recent.empty() || !QFileInfo(recent.front().folder).isDir()) return false;
    open_scenery(recent.front().folder, true);
    // open_scenery returns nothing, so success is read from the views: one map with a path is
    // enough.
    return !scenery_folder().isEmpty();
}

// The view whose menu gets the action is the one that leads; the other view is moved to match it.
QAction* SceneryEditor::add_follow_action(MapWindow& view, const QString& tip) {
    QAction* follow = view.view_menu()->addAction(tr("Follow Other Window"));
    follow->setObjectName(QStringLiteral("follow_other"));
    follow->setCheckable(true);
    follow->setStatusTip(tip);
    connect(follow, &QAction::toggled, this, [this, v = &view](bool on) { follow_other_window(on, *v); });
    return follow;
}

void SceneryEditor::build_menus() {
    QMenu* view = m_objects->view_menu();
    view->addSeparator();
    m_textures_beneath = view->addAction(tr("Textures Beneath"));
    m_textures_beneath->setObjectName(QStringLiteral("textures_beneath"));
    m_textures_beneath->setCheckable(true);
    m_textures_beneath->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_textures_beneath->setStatusTip(tr("Each cell's texture under its objects"));
    connect(m_textures_beneath, &QAction::toggled, this, &SceneryEditor::show_textures_beneath);
    m_follow_here = add_follow_action(*m_objects, tr("Keep the texture map's view on the same cells at the same zoom"));
    m_textures->view_menu()->addSeparator();
    m_follow_there =
        add_follow_action(*m_textures, tr("Keep the object map's view on the same cells at the same zoom"));

    // File: the new scenery and map first, and whether the last scenery
    // opens again at the next start.
    auto* new_scenery = new QAction(tr("New Scenery…"), m_window.get());
    new_scenery->setObjectName(QStringLiteral("new_scenery"));
    new_scenery->setShortcuts(QKeySequence::New);
    new_scenery->setStatusTip(tr("Makes a folder with a new object map and texture map, and opens it"));
    connect(new_scenery, &QAction::triggered, this, &SceneryEditor::new_scenery);
    auto* new_map = new QAction(tr("New Map…"), m_window.get());
    new_map->setObjectName(QStringLiteral("new_map"));
    new_map->setStatusTip(tr("Makes a new map of one value for the map shown"));
    connect(new_map, &QAction::triggered, this, &SceneryEditor::new_map);
    auto* reopen = new QAction(tr("Open Last Scenery at Start"), m_window.get());
    reopen->setObjectName(QStringLiteral("reopen_last"));
    reopen->setCheckable(true);
    // Set before toggled is connected, so that showing the stored choice does not write it back.
    reopen->setChecked(m_memory.reopen_last());
    reopen->setStatusTip(tr("A start without a file named opens the scenery opened last"));
    connect(reopen, &QAction::toggled, this, [this](bool on) { m_memory.set_reopen_last(on); });
    for (MapWindow* v : {m_objects, m_textures}) {
        QMenu* file = v->file_menu();
        // The first entry and Exit serve as anchors: the new commands go above the one, the reopen
        // choice above the other, each set off by a separator. Either may be null, in an empty
        // menu or one without Exit, and Qt then appends at the end.
        QAction* first = file->actions().value(0);
        file->insertActions(first, {new_scenery, new_map});
        file->insertSeparator(first);
        QAction* exit = file->findChild<QAction*>(QStringLiteral("exit"));
        file->insertAction(exit, reopen);
        file->insertSeparator(exit);
    }

    m_help_menu = new QMenu(tr("Help"), m_window.get());
    m_help_menu->setObjectName(QStringLiteral("help"));
    QAction* guide = m_help_menu->addAction(tr("User Guide"), this, &SceneryEditor::show_user_guide);
    guide->setObjectName(QStringLiteral("user_guide"));
    guide->setShortcuts(QKeySequence::HelpContents);
    m_help_menu->addAction(tr("About"), this, &SceneryEditor::show_about)->setObjectName(QStringLiteral("about"));
    m_window->add_menu(m_help_menu);
}

void SceneryEditor::join(MapWindow& window) {
    window.on_open_scenery = [this](const QString& folder, bool remembered) { open_scenery(folder, remembered); };
    window.divert_map = [this, w = &window](const QString& path) { return divert(*w, path); };
    window.load_document = [this, w = &window](const QString& path, Asker& asker) {
        leaving_for(path);
        return m_scenery.load(w->document(), path, asker, w->config().close_title);
    };
    // The conflicts a merge left in its map, for as long as it shows them.
    new ConflictsView(window);
}

// Expects one of the scenery's own two documents: any other would be taken for the texture map.
MapWindow& SceneryEditor::window_of(MapDocument& map) {
    return &map == &m_scenery.objects() ? *m_objects : *m_textures;
}

// Takes the outcome of a load the scenery reports by signal, and lets the map's window tell a
// failure or offer recovered work, just as load_alone does for the loads it starts.
void SceneryEditor::paired(MapDocument& map, const MapDocument::Loaded& loaded) {
    MapWindow& window = window_of(map);
    if (!loaded.ok)
        window.show_not_loaded(loaded);
    else
        window.offer_recoveries();
}

// Does not call confirm_close itself. open_scenery and new_scenery ask before they come here, and
// load_textures_beside comes only for a view that holds no map. A failure is shown in the view and
// returned as false.
bool SceneryEditor::load_alone(MapWindow& window, const QString& path) {
    leaving_for(path);
    DialogAsker asker(m_dialogs, m_window.get());
    const MapDocument::Loaded loaded =
        m_scenery.load(window.document(), path, asker, window.config().close_title, Scenery::Pairing::alone);
    if (!loaded.ok) {
        window.show_not_loaded(loaded);
        return false;
    }
    window.offer_recoveries();
    return true;
}

namespace {

// Case is ignored, so OBJ.BMP counts as obj.bmp.
bool named(const QString& path, const QString& name) {
    return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Catches a file that by its name belongs in the other view, such as one with the texture map's
// preset name chosen in the object map. True means the path has been dealt with and this view is
// not to load it; false lets the load go on here.
bool SceneryEditor::divert(MapWindow& window, const QString& path) {
    const bool here_objects = &window == m_objects;
    MapWindow& own = here_objects ? *m_textures : *m_objects;
    if (!named(path, own.config().preset)) return false;
    const QString name = QFileInfo(path).fileName();
    const QString kind = here_objects ? tr("a texture map") : tr("an object map");
    const QString target = here_objects ? tr("Texture Map") : tr("Object Map");
    const int chosen = m_dialogs.ask(
        m_window.get(), Question{m_objects->config().close_title,
                                 tr("%1 is %2.").arg(name, kind),
                                 tr("Open it in the %1, where it belongs, or here in this view?").arg(target),
                                 {tr("Open in %1").arg(target), tr("Open Here"), tr("Cancel")},
                                 0});
    // The answers are positions in the button list above: 0 opens the other view, 1 opens here.
    // Any other answer opens nothing but still returns true, so that the view does not load the
    // file after a Cancel.
    if (chosen == 1) return false;
    if (chosen == 0) {
        // A file this view holds moves: it lets go of it first, and keeps
        // showing it read-only until it loads another.
        if (QFileInfo(path).absoluteFilePath() == window.map_path() && !window.journal().unsaved())
            window.give_up_file();
        m_window->show_view(own);
        own.open_map(path);
    }
    return true;
}

void SceneryEditor::open_scenery(const QString& folder, bool remembered) {
    MapWindow& w = *m_objects;
    const std::optional<QString> objects = MapWindow::map_in_folder(folder, w.config(), remembered);
    const std::optional<QString> textures = MapWindow::map_in_folder(folder, m_textures->config(), remembered);
    // One of the two maps is enough to open a folder; only a folder with neither gets the warning.
    if (!objects && !textures) {
        w.warning_bar()->post(
            Warning{QStringLiteral("load"),
                    WarningKind::error,
                    tr("%1 holds neither %2 nor %3: it is no scenery folder.")
                        .arg(QDir::toNativeSeparators(folder), w.config().preset, m_textures->config().preset),
                    // Tiles and swatches without maps: geodata can make them.
                    {{tr("Import Geodata…"), [this, folder] { m_geo->import_geodata_into(folder); }}}});
        return;
    }
    // Each map after its own view's question, neither bringing the other.
    if (objects && QFileInfo(*objects).absoluteFilePath() != w.map_path() && w.confirm_close()) load_alone(w, *objects);
    // The path is compared before confirm_close is called, so a map already shown is neither asked
    // about nor loaded again.
    if (textures && QFileInfo(*textures).absoluteFilePath() != m_textures->map_path() && m_textures->confirm_close())
        load_alone(*m_textures, *textures);
}

NewMapDialog* SceneryEditor::new_scenery() {
    // Both views will be replaced, so both are asked before the dialog appears, and a refusal in
    // either opens none.
    if (!m_objects->confirm_close() || !m_textures->confirm_close()) return nullptr;
    // The dialogs for a scenery and for a map share this pointer, so opening one takes down the
    // other.
    delete m_new_dialog;
    // A new scenery starts out beside the one shown: with /maps/alps open the folder field begins
    // at /maps. The home folder serves when nothing is shown.
    const QString here = scenery_folder();
    m_new_dialog =
        new NewMapDialog(NewMapDialog::Kind::scenery, m_dialogs,
                         here.isEmpty() ? QDir::homePath() : QFileInfo(here).absolutePath(), {}, m_window.get());
    m_new_dialog->on_write = [this](const std::vector<NewMap>& maps) {
        QString error;
        if (!write_new_maps(maps, &error)) return error;
        const QString folder = QFileInfo(maps.front().path).absolutePath();
        // Both maps are new: neither view asks again.
        load_alone(*m_objects, maps.front().path);
        load_alone(*m_textures, maps.back().path);
        m_objects->statusBar()->showMessage(tr("New scenery in %1").arg(QDir::toNativeSeparators(folder)));
        // The files are written by now, so the dialog may close even when a load failed:
        // load_alone has already told of that in its view.
        return QString();
    };
    m_new_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, and on_write runs later, from the dialog's accept(). Its lambda must
    // therefore not capture this method's locals by reference.
    m_new_dialog->open();
    return m_new_dialog;
}

NewMapDialog* SceneryEditor::new_map() {
    // The view is settled here and not when the user presses Create, so the map goes to the view
    // that was asked about its unsaved work.
    MapWindow& view = m_window->active_view();
    if (!view.confirm_close()) return nullptr;
    delete m_new_dialog;
    const QString here = scenery_folder();
    m_new_dialog = new NewMapDialog(NewMapDialog::Kind::map, m_dialogs, here.isEmpty() ? QDir::homePath() : here,
                                    view.config().preset, m_window.get());
    m_new_dialog->on_write = [v = &view](const std::vector<NewMap>& maps) {
        QString error;
        if (!write_new_maps(maps, &error)) return error;
        v->load_map(maps.front().path);
        return QString();
    };
    m_new_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_new_dialog->open();
    return m_new_dialog;
}

// Null while the dock holds no tile editor, which is why the callers here test the result.
TileEditWindow* SceneryEditor::tile_window() const {
    return qobject_cast<TileEditWindow*>(m_window->dock_contents(QString::fromLatin1(kTileEditorDock.object_name)));
}

QWidget* SceneryEditor::view3d_contents() const {
    return m_window->dock_contents(QString::fromLatin1(kView3DDock.object_name));
}

void SceneryEditor::show_tile_editor() {
    m_window->show_dock(QString::fromLatin1(kTileEditorDock.object_name));
    bring_forward(*m_window);
}

void SceneryEditor::show_view3d() { m_window->show_dock(QString::fromLatin1(kView3DDock.object_name)); }

void SceneryEditor::edit_tile(const QString& path) {
    // The dock is shown before its contents are looked up; if there is still no tile editor, the
    // file is not opened.
    show_tile_editor();
    if (TileEditWindow* tile = tile_window()) tile->open_file(path);
}

void SceneryEditor::load_textures_beside() {
    // A texture map already held stays, even when an object map from another folder comes in.
    // Without an object map there is no folder to look in.
    if (!m_textures->map_file().empty() || m_objects->map_path().isEmpty()) return;
    const QString folder = QFileInfo(m_objects->map_path()).absolutePath();
    if (const std::optional<QString> path = find_name_ignoring_case(folder, QStringLiteral("texture.bmp")))
        load_alone(*m_textures, *path);  // the object map stays what it is
    else
        m_objects->statusBar()->showMessage(
            tr("Textures Beneath: no texture.bmp beside %1").arg(QFileInfo(m_objects->map_path()).fileName()));
}

void SceneryEditor::show_textures_beneath(bool on) {
    {
        // scenery_shown calls this as well as the menu, so the check mark is set here. The signal
        // is blocked because toggled is connected to this same method.
        const QSignalBlocker quiet(m_textures_beneath);
        m_textures_beneath->setChecked(on);
    }
    if (!on) {
        m_objects->show_beneath(nullptr);
        return;
    }
    // When no texture map is found the choice stays on, and the map_loaded handler in the
    // constructor looks again with the next object map.
    load_textures_beside();
    m_objects->show_beneath(m_textures);
}

void SceneryEditor::follow_other_window(bool on, MapWindow& leader) {
    // Both menus show the one state, whichever view leads. A click on either checked action
    // therefore ends the following; to change the leader the user turns it off and then on in the
    // other view. The blocked signals keep the second action from calling back with its own view
    // as leader.
    for (QAction* a : {m_follow_here, m_follow_there}) {
        const QSignalBlocker quiet(a);
        a->setChecked(on);
    }
    // The old link goes before a new one is made, so that two never steer the views against each
    // other.
    m_follow.reset();
    if (!on) return;
    MapWindow& follower = &leader == m_objects ? *m_textures : *m_objects;
    m_follow = std::make_unique<ViewFollow>(leader, follower);
}

void SceneryEditor::show_texture_window() {
    m_window->show_view(*m_textures);
    bring_forward(*m_window);
}

void SceneryEditor::hold_recovery_offers(bool hold) {
    m_objects->hold_recovery_offers = hold;
    m_textures->hold_recovery_offers = hold;
}

void SceneryEditor::show_about() {
    // Made on first use and then kept for the next time; close_parts() only hides it.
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
        m_dialogs.ask(m_window.get(), Question{tr("User Guide"),
                                               tr("The user guide is not installed."),
                                               tr("Looked for:\n%1").arg(places.join(QLatin1Char('\n'))),
                                               {tr("OK")}});
        return;
    }
    const QString& path = *guide;
    // The answer may arrive after the editor is gone, so the lambda holds a guarded pointer,
    // tested before use, and its own copy of the path.
    open_url(QUrl::fromLocalFile(path), [editor = QPointer<SceneryEditor>(this), path](bool shown) {
        if (shown || !editor) return;
        editor->m_dialogs.ask(editor->m_window.get(),
                              Question{tr("User Guide"),
                                       tr("No program to show the user guide was found."),
                                       tr("Open %1 in a web browser.").arg(QDir::toNativeSeparators(path)),
                                       {tr("OK")}});
    });
}

// Only asks, and stops at the first refusal. Nothing is closed here, so a no at the tile editor
// leaves both maps open.
bool SceneryEditor::confirm_all() {
    if (!m_objects->confirm_close()) return false;
    if (!m_textures->confirm_close()) return false;
    if (TileEditWindow* tile = tile_window(); tile && !tile->confirm_close()) return false;
    return true;
}

// Closes the maps without a question, so it must only follow a confirm_all() that returned true.
void SceneryEditor::close_parts() {
    // The tile editor does not ask again about edits just dropped or saved.
    if (TileEditWindow* tile = tile_window()) tile->close();
    m_textures->close_without_question();
    m_objects->close_without_question();
    if (m_about) m_about->hide();
}

// Only closes the window; the questions and the keeping of the layout are in the on_close handler
// set in the constructor.
void SceneryEditor::exit_program() { m_window->close(); }
