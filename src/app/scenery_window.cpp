/*
 * Builds the main window around two map views, with the docks, menus, tool bar and caption that
 * follow the active one. The docks reach the maps through a Workspace object that forwards to this
 * window, and the views' signals come back to them through it. Dock contents are made late, when a
 * dock is first shown, unless it belongs to the first start. The whole arrangement can be taken as
 * a SceneryLayout and put back, and a view whose map is not loaded yet gets its place once the map
 * is in.
 */
#include "app/scenery_window.h"

#include "app/dock_list.h"
#include "document/scenery.h"
#include "map/window/map_window.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/surface_widget.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// A first start's window on a large screen; a smaller screen's available
// area is taken whole.
constexpr QSize kFirstSize(1600, 1000);
constexpr int kFirstDockWidth = 230;

// What the window lends its docks.
class SceneryServices : public Workspace {
public:
    SceneryServices(SceneryWindow& window, Scenery& scenery, Dialogs& dialogs)
        : m_window(window), m_scenery(scenery), m_dialogs(dialogs) {}

    Scenery& scenery() override { return m_scenery; }
    MapDocument& active_map() override { return m_window.active_view().document(); }
    // The document is compared by address, so it must be the scenery's own and not a copy.
    // Anything that is not the object map's document is taken for the texture map's.
    MapWindow& view_of(const MapDocument& map) override {
        MapViews& views = m_window.views();
        return &map == &views.objects().document() ? views.objects() : views.textures();
    }
    const CellSelection& selection(const MapDocument& map) override { return view_of(map).selection(); }
    void select(MapDocument& map, const CellSelection& cells, const QString& what) override {
        MapWindow& view = view_of(map);
        m_window.show_view(view);
        view.select_cells(cells, what);
    }
    void show_cells(MapDocument& map, const QRect& cells) override {
        MapWindow& view = view_of(map);
        m_window.show_view(view);
        // Dividing by 2.0 keeps half cells: a rectangle from x 10 with width 5 is centred on 12.5,
        // where whole numbers would give 12. An empty rectangle only brings the view forward.
        if (!cells.isEmpty()) view.centre_view_on(cells.x() + cells.width() / 2.0, cells.y() + cells.height() / 2.0);
    }
    // The message goes to the active view's own status bar, not to one of this window.
    void tell(const QString& text) override { m_window.active_view().statusBar()->showMessage(text); }
    Dialogs& dialogs() override { return m_dialogs; }
    QWidget& window() override { return m_window; }

private:
    SceneryWindow& m_window;
    Scenery& m_scenery;
    Dialogs& m_dialogs;
};

}  // namespace

SceneryWindow::SceneryWindow(Scenery& scenery, MapWindow& objects, MapWindow& textures, Dialogs& dialogs)
    : m_scenery(scenery), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("scenery_window"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    objects.become_view();
    textures.become_view();
    m_views = new MapViews(objects, textures, this);
    setCentralWidget(m_views);
    // Made after m_views, through which it finds the views, and before build_docks(), which hands
    // it to the contents of the docks shown at first.
    m_workspace = std::make_unique<SceneryServices>(*this, scenery, dialogs);

    m_tool_bar = addToolBar(tr("Tools"));
    m_tool_bar->setObjectName(QStringLiteral("tool_bar"));
    m_tool_bar->setIconSize(QSize(24, 24));

    // The choice actions and the docks must both exist before add_view_entries() puts them in each
    // view's menu.
    build_view_choice();
    build_docks();
    for (MapWindow* view : {&objects, &textures}) {
        add_view_entries(*view);
        connect(view, &MapWindow::map_loaded, this, &SceneryWindow::update_caption);
        // A view put back where it looked at the last run, once its map is in.
        connect(view, &MapWindow::map_loaded, this, [this, view] {
            const auto pending = m_pending_places.find(view);
            // A reload leaves the place waiting, so it is used up only by a real load.
            if (pending == m_pending_places.end() || view->reloading()) return;
            // Copied out first, since the erase ends the life of the entry the iterator points to.
            // A place is used once; later maps in this view open without it.
            const ViewPlace place = pending->second;
            m_pending_places.erase(pending);
            view->keep_view_at(place.level, place.centre);
        });
        connect(&view->document(), &MapDocument::modified_changed, this, &SceneryWindow::update_caption);
        connect(&view->document(), &MapDocument::read_only_changed, this, &SceneryWindow::update_caption);
        // The workspace is the context object, so the connection ends when the workspace does.
        connect(view, &MapWindow::selection_changed, m_workspace.get(),
                [this, view] { emit m_workspace->selection_changed(view->document()); });
    }
    connect(m_views, &MapViews::active_changed, this, [this](MapWindow& view) {
        show_active_view();
        emit m_workspace->active_map_changed(view.document());
    });
    // Keeps the check mark right when the views are rearranged by other means. It cannot go round
    // in circles: setChecked() emits toggled only when the state changes.
    connect(m_views, &MapViews::arrangement_changed, this, [this](MapViews::Arrangement arrangement) {
        m_side_by_side->setChecked(arrangement == MapViews::Arrangement::side_by_side);
    });
    show_active_view();
    arrange_first_start();
    objects.view_widget()->setFocus();
}

SceneryWindow::~SceneryWindow() {
    // The views go first: what they tell as they go reaches docks that
    // are still there; then the docks, whose contents reach the scenery.
    delete m_views;
    // Left to the base class, the docks would be deleted only after the members, m_workspace among
    // them, while their contents still hold a reference to it.
    for (Dock& dock : m_docks) delete dock.widget;
}

void SceneryWindow::build_view_choice() {
    // A QActionGroup is exclusive by default, so checking one map's action unchecks the other's.
    auto* group = new QActionGroup(this);
    m_show_objects = new QAction(tr("Object Map"), group);
    m_show_objects->setObjectName(QStringLiteral("show_object_map"));
    m_show_objects->setStatusTip(tr("Shows the object map: the tiles of the scenery"));
    m_show_textures = new QAction(tr("Texture Map"), group);
    m_show_textures->setObjectName(QStringLiteral("show_texture_map"));
    m_show_textures->setStatusTip(tr("Shows the texture map: the ground beneath the tiles"));
    for (QAction* a : {m_show_objects, m_show_textures}) a->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit: show_active_view() can set the
    // check mark without calling show_view() again.
    connect(m_show_objects, &QAction::triggered, this, [this] { show_view(m_views->objects()); });
    connect(m_show_textures, &QAction::triggered, this, [this] { show_view(m_views->textures()); });
    m_other_map = new QAction(tr("Other Map"), this);
    m_other_map->setObjectName(QStringLiteral("other_map"));
    m_other_map->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    m_other_map->setStatusTip(tr("Goes from the object map to the texture map and back"));
    connect(m_other_map, &QAction::triggered, this, [this] { show_view(m_views->other(m_views->active())); });
    m_side_by_side = new QAction(tr("Side by Side"), this);
    m_side_by_side->setObjectName(QStringLiteral("side_by_side"));
    m_side_by_side->setCheckable(true);
    m_side_by_side->setStatusTip(tr("Both maps side by side instead of one tab each"));
    // Here toggled is wanted, not triggered, so that arrange() can rearrange the views just by
    // setting the check mark.
    connect(m_side_by_side, &QAction::toggled, this, [this](bool on) {
        m_views->arrange(on ? MapViews::Arrangement::side_by_side : MapViews::Arrangement::tabs);
    });
}

void SceneryWindow::build_docks() {
    const std::vector<const DockDescriptor*>& list = dock_list();
    m_docks.reserve(list.size());
    for (const DockDescriptor* d : list) {
        auto* widget = new QDockWidget(dock_title(*d), this);
        // saveState() and restoreState() know a dock by this name, and so do dock(), show_dock()
        // and the `joins` of other docks. With another name a dock loses its place in layouts
        // already saved.
        widget->setObjectName(QString::fromLatin1(d->object_name));
        widget->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                            QDockWidget::DockWidgetFloatable);
        QAction* toggle = widget->toggleViewAction();
        toggle->setObjectName(QString::fromLatin1(d->action_name));
        // Shown from the View menu, a dock in tabs comes above the others.
        connect(toggle, &QAction::triggered, widget, [widget](bool shown) {
            if (shown) widget->raise();
        });
        toggle->setText(dock_title(*d));
        if (d->key != QKeyCombination(Qt::Key_unknown)) toggle->setShortcut(QKeySequence(d->key));
        // The descriptor may have no such function, or one that returns an empty text; both mean
        // the dock can be used. The disabled toggle is the mark that make_contents(), show_dock()
        // and add_view_entries() go by.
        const QString unavailable = d->unavailable ? d->unavailable() : QString();
        if (!unavailable.isEmpty()) {
            toggle->setEnabled(false);
            toggle->setStatusTip(unavailable);
            toggle->setToolTip(unavailable);
        }
        m_docks.push_back(Dock{d, widget});
    }
    // All docks must be in m_docks by now, since a dock may join one that is listed after it.
    place_docks();
    for (std::size_t i = 0; i < m_docks.size(); ++i) {
        Dock& dock = m_docks[i];
        if (dock.descriptor->shown_at_first) {
            // Made at once, after the placing, so that arrange_first_start() finds the contents
            // when it sets the widths.
            make_contents(dock);
        } else {
            // Hidden before the signal is connected, so that hiding does not reach the handler.
            dock.widget->hide();
            // Made as the dock is first shown, by its toggle or a saved layout.
            connect(dock.widget, &QDockWidget::visibilityChanged, this, [this, i](bool visible) {
                if (visible) make_contents(m_docks[i]);
            });
        }
    }
}

void SceneryWindow::place_docks() {
    // The docks with a place of their own, each area's from its edge
    // inwards: a right or bottom area fills from the middle outwards, so
    // that its docks are added last first.
    for (const Qt::DockWidgetArea area :
         {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea}) {
        std::vector<QDockWidget*> own;
        for (const Dock& dock : m_docks)
            if (dock.descriptor->area == area && !dock.descriptor->joins) own.push_back(dock.widget);
        if (area == Qt::RightDockWidgetArea || area == Qt::BottomDockWidgetArea) std::reverse(own.begin(), own.end());
        const Qt::Orientation across =
            area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Horizontal : Qt::Vertical;
        for (QDockWidget* widget : own) addDockWidget(area, widget, across);
    }
    for (const Dock& dock : m_docks) {
        const DockDescriptor& d = *dock.descriptor;
        if (!d.joins) continue;
        // This second pass runs when the docks with their own place are in. A dock that joins
        // another joining dock must be listed after it, as only then does its partner have an
        // area. An unknown name falls back to the dock's own area.
        QDockWidget* beside = this->dock(QString::fromLatin1(d.joins));
        if (!beside) {
            addDockWidget(d.area, dock.widget);
        } else if (d.join == DockDescriptor::Join::below) {
            addDockWidget(dockWidgetArea(beside), dock.widget);
            splitDockWidget(beside, dock.widget, Qt::Vertical);
        } else {
            addDockWidget(dockWidgetArea(beside), dock.widget);
            tabifyDockWidget(beside, dock.widget);
        }
    }
}

void SceneryWindow::make_contents(Dock& dock) {
    // This makes repeated calls harmless: visibilityChanged comes each time the dock appears, and
    // show_dock() calls here too. A dock that is unavailable stays empty.
    if (dock.contents || !dock.widget->toggleViewAction()->isEnabled()) return;
    dock.contents = dock.descriptor->make(*m_workspace, dock.widget);
    dock.widget->setWidget(dock.contents);
    // A dock first shown after the start gets room beside the map views
    // for what it shows; one of the start has the room of the start.
    if (!dock.descriptor->shown_at_first && !dock.widget->isFloating() && isVisible()) {
        // Once the dock has its place among the others: a dock still hidden
        // takes no size.
        QMetaObject::invokeMethod(
            this,
            [this, widget = QPointer<QDockWidget>(dock.widget), contents = QPointer<QWidget>(dock.contents)] {
                // By the time the queued call runs, the dock may have been closed, floated or
                // deleted; the QPointers are null in the last case.
                if (!widget || !contents || widget->isFloating() || !widget->isVisible()) return;
                const Qt::DockWidgetArea area = dockWidgetArea(widget);
                const Qt::Orientation across =
                    area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Horizontal : Qt::Vertical;
                const int room = across == Qt::Horizontal ? width() : height();
                const int wanted =
                    across == Qt::Horizontal ? contents->sizeHint().width() : contents->sizeHint().height();
                // The dock gets the size its contents hint at, held between 30 and 45 percent of
                // the window. In a window 1600 wide that is 480 to 720: a hint of 300 gives 480,
                // one of 1000 gives 720. Multiplying before dividing matters, as 3 / 10 alone is 0
                // in whole numbers.
                resizeDocks({widget.data()}, {std::clamp(wanted, room * 3 / 10, room * 45 / 100)}, across);
            },
            Qt::QueuedConnection);
    }
}

void SceneryWindow::add_view_entries(MapWindow& view) {
    QMenu* menu = view.view_menu();
    // Everything is inserted before this action, so the entries end up in the order written here,
    // above the view's own. For an empty menu it is nullptr, and inserting before nullptr appends.
    QAction* first = menu->actions().value(0);
    menu->insertActions(first, {m_show_objects, m_show_textures, m_other_map, m_side_by_side});
    menu->insertSeparator(first);
    bool unavailable = false;
    for (const Dock& dock : m_docks) {
        // Both views' menus hold the same toggle action, so its check mark, text and shortcut
        // agree in both.
        menu->insertAction(first, dock.widget->toggleViewAction());
        unavailable |= !dock.widget->toggleViewAction()->isEnabled();
    }
    menu->insertSeparator(first);
    // A toggle that cannot be used says why when the pointer rests on it.
    if (unavailable) menu->setToolTipsVisible(true);
}

// The menu bar is rebuilt at once, as it otherwise changes only with the active view.
void SceneryWindow::add_menu(QMenu* menu) {
    m_extra_menus << menu;
    show_active_view();
}

QDockWidget* SceneryWindow::dock(const QString& object_name) const {
    for (const Dock& d : m_docks)
        if (d.widget->objectName() == object_name) return d.widget;
    return nullptr;
}

QWidget* SceneryWindow::dock_contents(const QString& object_name) const {
    for (const Dock& d : m_docks)
        if (d.widget->objectName() == object_name) return d.contents;
    return nullptr;
}

// Returns nullptr for an unknown name and for an unavailable dock, so callers must test the
// result.
QWidget* SceneryWindow::show_dock(const QString& object_name) {
    for (Dock& d : m_docks) {
        if (d.widget->objectName() != object_name) continue;
        if (!d.widget->toggleViewAction()->isEnabled()) return nullptr;
        // Made before show(), so that the contents can be returned even when this window is itself
        // still hidden.
        make_contents(d);
        d.widget->show();
        d.widget->raise();
        // A floating dock is a window of its own and has to be activated as one.
        if (d.widget->isFloating()) d.widget->activateWindow();
        return d.contents;
    }
    return nullptr;
}

void SceneryWindow::show_view(MapWindow& view) {
    m_views->show_view(view);
    // While the window is still hidden, as when a layout is applied before the first show, only
    // the view is chosen.
    if (isVisible()) bring_forward(*this);
}

void SceneryWindow::show_active_view() {
    MapWindow& view = active_view();
    QMenuBar* bar = menuBar();
    // This takes the menus off the bar without deleting them: a menu's action belongs to the menu,
    // so it can be added again at the next switch.
    bar->clear();
    for (QMenu* menu : view.menus()) bar->addMenu(menu);
    for (QMenu* menu : m_extra_menus) bar->addMenu(menu);
    // Done at each rebuild, after the last menu is in, because the menus sharing the bar change
    // with the view.
    give_mnemonics(*bar);
    m_tool_bar->clear();
    m_tool_bar->addActions(view.tool_bar_actions());
    (&view == &m_views->objects() ? m_show_objects : m_show_textures)->setChecked(true);
    update_caption();
}

void SceneryWindow::update_caption() {
    const MapWindow& view = active_view();
    if (view.map_path().isEmpty()) {
        // The flag is cleared first, since the title set next has no [*] in which Qt could show
        // it.
        setWindowModified(false);
        setWindowTitle(tr("Groundloom"));
        return;
    }
    const QFileInfo file(view.map_path());
    const QString read_only = view.read_only() ? tr(" (read-only)") : QString();
    // Qt shows the unsaved mark where [*] stands, so the title is set before the flag. For obj.bmp
    // in a folder alps, read-only, it reads "obj.bmp[*] (read-only) — alps — Groundloom". Passing
    // the three texts in one arg() call keeps a %2 in a file name from being replaced.
    setWindowTitle(tr("%1[*]%2 — %3 — Groundloom").arg(file.fileName(), read_only, file.dir().dirName()));
    setWindowModified(view.journal().unsaved());
}

void SceneryWindow::arrange_first_start() {
    const QScreen* shown_on = screen();
    const QRect available = shown_on ? shown_on->availableGeometry() : QRect(QPoint(0, 0), kFirstSize);
    // Room for the title bar and borders the window system adds.
    const QSize frame(8, 36);
    // Each side is limited by itself: 1920 x 1080 available gives 1600 x 1000, while 1366 x 768
    // gives 1358 x 732.
    const QSize size = kFirstSize.boundedTo(available.size() - frame);
    resize(size);
    // move() places the corner of the frame, so half of the frame's 36 is taken off as well to
    // centre the window with its title bar.
    move(available.center() - QPoint(size.width() / 2, size.height() / 2 + frame.height() / 2));
    // The docks beside the views as narrow as what they show allows.
    QList<QDockWidget*> shown;
    QList<int> widths;
    // A dock whose contents set a maximum width is left out and keeps to its own limit;
    // QWIDGETSIZE_MAX means none was set.
    for (const Dock& dock : m_docks)
        if (dock.descriptor->shown_at_first && dock.widget->widget() &&
            dock.widget->widget()->maximumWidth() == QWIDGETSIZE_MAX) {
            shown << dock.widget;
            widths << kFirstDockWidth;
        }
    if (!shown.isEmpty()) resizeDocks(shown, widths, Qt::Horizontal);
}

namespace {
// The version of the window's saved state: a state of another version is
// not applied.
constexpr int kStateVersion = 1;
}  // namespace

SceneryLayout SceneryWindow::arrangement() const {
    SceneryLayout layout;
    layout.geometry = saveGeometry();
    layout.state = saveState(kStateVersion);
    layout.side_by_side = m_views->arrangement() == MapViews::Arrangement::side_by_side;
    layout.textures_shown = &active_view() == &m_views->textures();
    const auto place_of = [](const MapWindow& view) -> std::optional<ViewPlace> {
        // A view without a map file, or with a zoom below 1, has no place worth keeping; nullopt
        // then makes place_view() leave the view alone.
        if (view.map_file().empty() || view.viewport().zoom < 1) return std::nullopt;
        return ViewPlace{zoom_level(view.viewport()), view.centre_cell()};
    };
    layout.objects = place_of(m_views->objects());
    layout.textures = place_of(m_views->textures());
    return layout;
}

void SceneryWindow::arrange(const SceneryLayout& layout, bool place) {
    // Without `place` the window keeps its position and size, and only what is inside it is
    // rearranged.
    if (place && !layout.geometry.isEmpty()) restoreGeometry(layout.geometry);
    // Docks that the state shows for the first time get their contents through visibilityChanged.
    if (!layout.state.isEmpty()) restoreState(layout.state, kStateVersion);
    // The toggled signal passes this on to the views; when the state is already right, nothing
    // happens.
    m_side_by_side->setChecked(layout.side_by_side);
    show_view(layout.textures_shown ? m_views->textures() : m_views->objects());
    place_view(m_views->objects(), layout.objects);
    place_view(m_views->textures(), layout.textures);
}

void SceneryWindow::place_view(MapWindow& view, const std::optional<ViewPlace>& place) {
    // A place still waiting from an earlier layout is dropped first, even when there is no new
    // one, or it would be applied to a map of another scenery.
    m_pending_places.erase(&view);
    if (!place) return;
    if (!view.map_file().empty()) {
        view.keep_view_at(place->level, place->centre);
        return;
    }
    // Kept until map_loaded; the handler set up in the constructor takes it from here.
    m_pending_places[&view] = *place;
}

void SceneryWindow::closeEvent(QCloseEvent* event) {
    // Without a hook the window just closes. With one, false keeps it open, and the hook is asked
    // again at the next attempt.
    if (!on_close || on_close())
        event->accept();
    else
        event->ignore();
}
