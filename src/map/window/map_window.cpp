/*
 * Runs an editor window for one map, with its menus, view, palette column, overview and status
 * bar. Mouse and key input changes m_view or goes through the pointer router to the tools; when
 * the view has moved, redraw_view() draws the picture and brings the zoom text, cell readout and
 * overview up to date. Edits go through the document's journal, whose undo stack signals drive the
 * menu actions and the readout. The document can belong to the window or be shared, and
 * become_view() turns the window into a part of another one, which then shows its column and
 * overview.
 */
#include "map/window/map_window.h"

#include "map/tools/pointer_router.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "ui/dialogs.h"
#include "ui/mnemonics.h"
#include "ui/status_texts.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QWheelEvent>

namespace {
const QString kPaletteMime = QStringLiteral("application/x-groundloom-palette-entry");
const QColor kViewBackground(128, 128, 128);
constexpr int kDragPictureSize = 24;
}  // namespace

MapWindow::MapWindow(MapWindowConfig config, Dialogs& dialogs, QWidget* owner)
    : MapWindow(std::move(config), nullptr, dialogs, owner) {}

MapWindow::MapWindow(MapWindowConfig config, MapDocument& document, Dialogs& dialogs, QWidget* owner)
    : MapWindow(std::move(config), &document, dialogs, owner) {}

// The two constructors above end here; a null `document` means that the window makes and owns one.
// m_doc then refers to that one, so m_own_document has to be initialised before m_doc; it stays
// null when a document is shared.
MapWindow::MapWindow(MapWindowConfig config, MapDocument* document, Dialogs& dialogs, QWidget* owner)
    : QMainWindow(owner),
      m_config(std::move(config)),
      m_own_document(document ? nullptr : std::make_unique<MapDocument>(m_config.object_name)),
      m_doc(document ? *document : *m_own_document),
      m_dialogs(dialogs),
      m_renderer(m_config.overlay_above),
      m_recent() {
    setObjectName(m_config.object_name);
    setWindowTitle(m_config.initial_caption);
    setStatusBar(new ElidingStatusBar(this));

    m_inner = new QWidget(this);
    m_inner->setObjectName(QStringLiteral("inner"));
    setCentralWidget(m_inner);
    m_inner->installEventFilter(this);
    // Room for at least one palette button's width of view beside the column.
    m_inner->setMinimumSize(PaletteColumn::kWidth + kPaletteButtonWidth, kPaletteButtonHeight);

    m_view_widget = new SurfaceWidget(kViewBackground, m_inner);
    m_view_widget->setObjectName(QStringLiteral("view"));
    m_view_widget->setAccessibleName(m_config.map_name);  // and the map's name once one is loaded
    m_view_widget->installEventFilter(this);              // the wheel
    m_view_widget->setAcceptDrops(true);
    // A drag is taken if palette_number() can read it, so an entry dragged from another window's
    // column is turned down.
    m_view_widget->accepts_drop = [this](const QMimeData* mime) { return palette_number(mime).has_value(); };
    connect(m_view_widget, &SurfaceWidget::mouse_down, this, &MapWindow::view_pressed);
    connect(m_view_widget, &SurfaceWidget::mouse_move, this, &MapWindow::view_moved);
    connect(m_view_widget, &SurfaceWidget::mouse_up, this, &MapWindow::view_released);
    connect(m_view_widget, &SurfaceWidget::drag_over, this, &MapWindow::view_drag_moved);
    connect(m_view_widget, &SurfaceWidget::drag_drop, this, &MapWindow::view_dropped);
    connect(m_view_widget, &SurfaceWidget::drag_leave, this, &MapWindow::view_drag_left);
    connect(m_view_widget, &SurfaceWidget::right_clicked, this, &MapWindow::view_right_clicked);
    connect(m_view_widget, &SurfaceWidget::double_clicked, this, [this](int button, double x, double y) {
        if (button != kLeftButton || m_doc.map().empty()) return;
        if (const std::optional<CellPos> c = pick_cell(m_view, x, y)) emit cell_double_clicked(c->col, c->row);
    });

    m_warnings = new WarningBar(m_inner);
    // The bar takes its height from the view, so a change in its messages lays the window out
    // anew.
    connect(m_warnings, &WarningBar::changed, this, &MapWindow::layout_window);

    m_column = new PaletteColumn(m_config.blank_caption_before, m_inner);
    m_column->setObjectName(QStringLiteral("palette_column"));
    m_column->on_drag = [this](int number) { start_palette_drag(number); };
    connect(m_column, &PaletteColumn::clicked, this, &MapWindow::palette_entry_clicked);
    connect(m_column, &PaletteColumn::double_clicked, this, &MapWindow::palette_entry_double_clicked);
    connect(m_column, &PaletteColumn::ctrl_clicked, this, &MapWindow::palette_entry_added);

    m_cell_label = new ElidedLabel(this);
    m_cell_label->setObjectName(QStringLiteral("cell_info"));
    statusBar()->addPermanentWidget(m_cell_label);

    // The drag sits in a member that can be replaced; start_palette_drag() does nothing while it
    // is empty. QDrag takes over `mime`, and exec() returns after the drop or the cancel, so the
    // view gets its drag events during this call.
    run_drag = [this](QMimeData* mime, const QImage& picture) {
        auto* drag = new QDrag(m_column);
        drag->setMimeData(mime);
        if (!picture.isNull()) {
            // A small, faint copy up and left of the pointer, so that it does
            // not hide the preview on the cell under the pointer.
            QImage faint(kDragPictureSize, kDragPictureSize, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the picture drawn at 0.6 opacity would let
            // them show through.
            faint.fill(Qt::transparent);
            QPainter p(&faint);
            p.setOpacity(0.6);
            p.drawImage(faint.rect(), picture);
            p.end();
            drag->setPixmap(QPixmap::fromImage(faint));
            // The hot spot is 28 pixels across and down in a picture of 24, so the picture's lower
            // right corner ends 4 pixels up and left of the pointer.
            drag->setHotSpot(QPoint(kDragPictureSize + 4, kDragPictureSize + 4));
        }
        drag->exec(Qt::CopyAction);
    };

    build_menus();
    setAcceptDrops(true);  // map files from a file manager
    m_view_widget->set_hint(m_config.welcome_hint);
    build_tools();
    build_view_menu();
    build_usage_commands();
    // Comes after the functions that build the menus, so that their entries are there to be given
    // mnemonics.
    give_mnemonics(*menuBar());
    connect(&m_palette_watch, &PaletteWatch::changed, this, &MapWindow::refresh_palette);
    follow_document();

    // The window's start: zoom 2, entry 0 at the top of the column.
    m_view.zoom = kStartZoom;

    // resize() sets the window with its bars included, so their heights are added to the height
    // wanted for the inner area.
    resize(kInnerWidth, kInnerHeight + menuBar()->sizeHint().height() + m_tool_bar->sizeHint().height() +
                            statusBar()->sizeHint().height());
    fit_on_screen(*this);
    // Place the inner area now, so that a window not yet shown has its size.
    if (layout()) layout()->activate();
    // Has to come before document_loaded(), so that a map already there meets a view that has its
    // size.
    layout_window();
    // A view of a document that holds a map already shows it.
    if (!m_doc.empty()) document_loaded(m_doc.path());
}

MapWindow::~MapWindow() {
    // The document may outlive its view: what it tells from now on reaches
    // no part of the window. The view's and the overview's callbacks reach
    // the tools, which go before the window's children: they go first.
    m_doc.disconnect(this);
    // The undo stack is a sender of its own, so disconnecting from the document does not cover it.
    m_doc.journal().stack().disconnect(this);
    delete m_view_widget;
    // Null after become_view(), and then this does nothing; otherwise the dock takes the overview
    // inside it along.
    delete m_overview_dock;
    // Placed in another window's docks, they go with the window too.
    delete m_overview.data();
    delete m_column.data();
}

// Gives up the column and the overview: both are left without a parent until another window places
// them, and the view takes the full width. A second call does nothing.
void MapWindow::become_view() {
    if (m_is_view) return;
    m_is_view = true;
    menuBar()->hide();
    m_tool_bar->hide();
    m_tool_bar->toggleViewAction()->setVisible(false);
    // The other window's docks show the overview: this window's own goes.
    m_view_menu->removeAction(m_overview_dock->toggleViewAction());
    // Out of the dock first, since deleting a widget deletes its children.
    m_overview->setParent(nullptr);
    delete m_overview_dock;
    m_overview_dock = nullptr;
    m_column->setParent(nullptr);
    // Beside the other view, the keys of this one work only while the
    // focus is in it (the menus' keys follow the menu bar that shows them).
    for (QAction* a : actions()) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The column is no longer in m_inner, so this gives its width to the view.
    layout_window();
}

PaletteColumn* MapWindow::palette_column() const { return m_column; }

OverviewWidget* MapWindow::overview() const { return m_overview; }

QList<QMenu*> MapWindow::menus() const { return {m_file_menu, m_edit_menu, m_tools_menu, m_view_menu}; }

QList<QAction*> MapWindow::tool_bar_actions() const { return m_tool_bar->actions(); }

void MapWindow::build_menus() {
    m_file_menu = menuBar()->addMenu(tr("File"));
    m_file_menu->setObjectName(QStringLiteral("file"));
    QAction* load = m_file_menu->addAction(tr("Load"), this, &MapWindow::load);
    load->setObjectName(QStringLiteral("load"));
    // The platform's own keys for Open, which can be more than one.
    load->setShortcuts(QKeySequence::Open);
    QAction* scenery = m_file_menu->addAction(tr("Open Scenery…"), this, &MapWindow::open_scenery);
    scenery->setObjectName(QStringLiteral("open_scenery"));
    scenery->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    scenery->setStatusTip(tr("Loads both maps of a scenery folder, each in its window"));
    QAction* save = m_file_menu->addAction(tr("Save"), this, &MapWindow::save);
    save->setObjectName(QStringLiteral("save"));
    save->setShortcuts(QKeySequence::Save);
    QAction* save_as = m_file_menu->addAction(tr("Save As…"), this, &MapWindow::save_as);
    save_as->setObjectName(QStringLiteral("save_as"));
    save_as->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_recent_menu = m_file_menu->addMenu(tr("Recent Maps"));
    m_recent_menu->setObjectName(QStringLiteral("recent_maps"));
    fill_recent_menu();
    // The list is shared with the other map window: filled as it opens.
    connect(m_recent_menu, &QMenu::aboutToShow, this, &MapWindow::fill_recent_menu);
    QAction* exit = m_file_menu->addAction(tr("Exit"), this, &MapWindow::exit);
    exit->setObjectName(QStringLiteral("exit"));
    // Platforms without a standard Quit key get the usual Ctrl+Q.
    exit->setShortcuts(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()
                           ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                           : QKeySequence::keyBindings(QKeySequence::Quit));

    m_edit_menu = menuBar()->addMenu(tr("Edit"));
    m_edit_menu->setObjectName(QStringLiteral("edit"));
    m_undo = m_edit_menu->addAction(tr("Undo <<"), this, &MapWindow::undo);
    m_undo->setObjectName(QStringLiteral("undo"));
    m_undo->setShortcuts(QKeySequence::Undo);
    m_redo = m_edit_menu->addAction(tr("Redo >>"), this, &MapWindow::redo);
    m_redo->setObjectName(QStringLiteral("redo"));
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Adds both usual keys to those of the platform; the test keeps a key the platform already has
    // from being listed twice.
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo_keys.contains(k)) redo_keys << k;
    m_redo->setShortcuts(redo_keys);
    // canUndoChanged and canRedoChanged, connected below, come only with a change, so both actions
    // start disabled until the first one.
    m_undo->setEnabled(false);
    m_redo->setEnabled(false);
    // The cell readout follows every edit, Undo and Redo, whatever made it.
    connect(&m_doc.journal().stack(), &QUndoStack::indexChanged, this, [this] {
        // m_pointer is empty until show_cell_info() has first run for a mouse move.
        if (m_pointer) show_cell_info(m_pointer->x(), m_pointer->y());
    });
    connect(&m_doc.journal().stack(), &QUndoStack::canUndoChanged, m_undo, &QAction::setEnabled);
    connect(&m_doc.journal().stack(), &QUndoStack::canRedoChanged, m_redo, &QAction::setEnabled);
    connect(&m_doc.journal().stack(), &QUndoStack::indexChanged, this, &MapWindow::update_undo_texts);
    connect(&m_doc, &MapDocument::modified_changed, this, &MapWindow::setWindowModified);
}

// ---- layout and drawing ----------------------------------------------------

bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
    // Watching the inner area instead of the window also catches a dock or a bar that takes space
    // while the window keeps its size.
    if (watched == m_inner && event->type() == QEvent::Resize) layout_window();
    if (watched == m_view_widget && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A notch is 120 eighths of a degree; the finer steps of some
        // wheels and touchpads add up to whole notches.
        m_wheel_remainder += wheel->angleDelta().y();
        // Three events of 50 add up to 150: one step, and 30 stays for later. Division truncates
        // towards zero, so the other direction works alike: -50 gives no step and is kept.
        const int steps = m_wheel_remainder / QWheelEvent::DefaultDeltasPerStep;
        m_wheel_remainder -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0) view_wheeled(steps, wheel->position().x(), wheel->position().y());
        wheel->accept();
        // Handled here, so the view widget does not get the event itself.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Places the children by hand from the inner area's size, then draws. It has to run again when
// that size, the warnings or the place of the column changes.
void MapWindow::layout_window() {
    // A minimised window keeps the surface and the picture it had.
    if (isMinimized()) return;
    const int inner_width = m_inner->width();
    const int inner_height = m_inner->height();
    // The column beside the view, unless another window shows it.
    const bool column_here = m_column && m_column->parentWidget() == m_inner;
    // The inner area's minimum size keeps this above 0; never negative.
    const int view_width = std::max(0, inner_width - (column_here ? PaletteColumn::kWidth : 0));
    // The warning bar, while it has messages, takes the top of the view's
    // column (never all of it).
    const int bar_height = std::min(m_warnings->height_for(view_width), inner_height / 2);
    m_warnings->setGeometry(0, 0, view_width, bar_height);
    if (bar_height > 0) m_warnings->layout()->activate();  // its buttons where a click finds them
    const int view_height = inner_height - bar_height;
    m_view_widget->setGeometry(0, bar_height, view_width, view_height);
    // view_size() reads the surface, so this has to come before place_by_anchor() and
    // redraw_view(), which work with the new size.
    m_view_widget->surface().resize(QSize(view_width, view_height));
    if (column_here) {
        m_column->setGeometry(view_width, 0, PaletteColumn::kWidth, inner_height);
        m_column->set_inner_height(inner_height);
        m_column->restack();
    }
    // Before the drawing, so that the view is drawn once, at its final place.
    place_by_anchor();
    redraw_view();
}

QSize MapWindow::view_size() const { return m_view_widget->surface().size(); }

void MapWindow::build_view_menu() {
    m_view_menu = menuBar()->addMenu(tr("View"));
    m_view_menu->setObjectName(QStringLiteral("view"));
    QAction* in = m_view_menu->addAction(tr("Zoom In"), this, &MapWindow::zoom_in);
    in->setObjectName(QStringLiteral("zoom_in"));
    // On many keyboards plus is the shifted equals key, so the equals key zooms in without Shift.
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                      QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* out = m_view_menu->addAction(tr("Zoom Out"), this, &MapWindow::zoom_out);
    out->setObjectName(QStringLiteral("zoom_out"));
    out->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::Key_Minus)});
    QAction* fit = m_view_menu->addAction(tr("Fit Map"), this, &MapWindow::fit_whole_map);
    fit->setObjectName(QStringLiteral("fit_map"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QAction* one = m_view_menu->addAction(tr("Zoom 1:1"), this, &MapWindow::zoom_one_to_one);
    one->setObjectName(QStringLiteral("zoom_one"));
    one->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    one->setStatusTip(tr("One screen pixel per cell"));
    QAction* grid = m_view_menu->addAction(tr("Grid"));
    grid->setObjectName(QStringLiteral("grid"));
    grid->setCheckable(true);
    grid->setShortcut(QKeySequence(Qt::Key_G));
    grid->setStatusTip(tr("Thin cell borders from zoom %1 up").arg(MapRenderer::kGridFromZoom));
    connect(grid, &QAction::toggled, this, &MapWindow::show_grid);
    // Until this label is made, redraw_view() skips the zoom text.
    m_zoom_label = new ElidedLabel(this);
    m_zoom_label->setObjectName(QStringLiteral("zoom_info"));
    statusBar()->addPermanentWidget(m_zoom_label);
    add_pan_keys();
    build_overview();
    build_cell_colours_menu();
}

// The overview acts on the view through the two callbacks set here; in the other direction
// redraw_view() tells it the new rectangle with show_view().
void MapWindow::build_overview() {
    m_overview_dock = new QDockWidget(tr("Overview"), this);
    m_overview_dock->setObjectName(QStringLiteral("overview_dock"));
    m_overview = new OverviewWidget(m_overview_dock);
    m_overview->setObjectName(QStringLiteral("overview"));
    m_overview->setMinimumSize(120, 120);
    m_overview_dock->setWidget(m_overview);
    addDockWidget(Qt::RightDockWidgetArea, m_overview_dock);
    m_overview_dock->hide();
    m_overview->on_move_to = [this](QPointF point) { centre_view_on(point.x(), point.y()); };
    // The pointer is over the overview and not over the view, so the zoom keeps the view's centre
    // in place instead of a point under the pointer.
    m_overview->on_wheel = [this](int steps) { zoom_around_centre(steps); };
    m_overview->show_selection(&m_tool_context.selection);
    QAction* show = m_overview_dock->toggleViewAction();
    show->setObjectName(QStringLiteral("show_overview"));
    show->setText(tr("Overview"));
    show->setStatusTip(tr("The whole map small, with the view's rectangle: click or drag in it to move the view"));
    m_view_menu->addAction(show);
}

// These actions are in no menu: addAction() on the window makes their keys work, and become_view()
// finds them through actions() when it narrows the keys to the focused view.
void MapWindow::add_pan_keys() {
    struct PanKey {
        QKeyCombination key;
        const char* name;
        int cols, rows;    // cells
        int across, down;  // screens
    };
    // A row moves by cells or by screens, not by both: pan_left has -1 in `cols`, pan_screen_left
    // has -1 in `across`.
    const PanKey keys[] = {
        {Qt::Key_Left, "pan_left", -1, 0, 0, 0},
        {Qt::Key_Right, "pan_right", 1, 0, 0, 0},
        {Qt::Key_Up, "pan_up", 0, -1, 0, 0},
        {Qt::Key_Down, "pan_down", 0, 1, 0, 0},
        {Qt::SHIFT | Qt::Key_Left, "pan_screen_left", 0, 0, -1, 0},
        {Qt::SHIFT | Qt::Key_Right, "pan_screen_right", 0, 0, 1, 0},
        {Qt::SHIFT | Qt::Key_Up, "pan_screen_up", 0, 0, 0, -1},
        {Qt::SHIFT | Qt::Key_Down, "pan_screen_down", 0, 0, 0, 1},
        {Qt::Key_PageUp, "pan_page_up", 0, 0, 0, -1},
        {Qt::Key_PageDown, "pan_page_down", 0, 0, 0, 1},
        {Qt::Key_Home, "pan_home", 0, 0, -1, 0},
        {Qt::Key_End, "pan_end", 0, 0, 1, 0},
    };
    for (const PanKey& k : keys) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(k.name));
        a->setShortcut(QKeySequence(k.key));
        // `k` is captured by value, since `keys` is gone by the time the action fires.
        connect(a, &QAction::triggered, this, [this, k] {
            if (k.across || k.down)
                pan_screens(k.across, k.down);
            else
                pan_view(k.cols, k.rows);
        });
        addAction(a);
    }
}

// Positive steps zoom in. wheel_zoom() tells whether the view changed, and without a change
// nothing is redrawn.
void MapWindow::zoom_around_centre(int steps) {
    const QSize view = view_size();
    if (wheel_zoom(m_view, view.width() / 2.0, view.height() / 2.0, steps)) redraw_view();
}

void MapWindow::zoom_in() { zoom_around_centre(1); }
void MapWindow::zoom_out() { zoom_around_centre(-1); }

// Unlike the zoom steps, this asks for a fixed level, 1, whatever the zoom is now.
void MapWindow::zoom_one_to_one() {
    const QSize view = view_size();
    if (zoom_at(m_view, view.width() / 2.0, view.height() / 2.0, 1)) redraw_view();
}

void MapWindow::fit_whole_map() {
    // Without a map there is no width or height to fit.
    if (m_doc.map().empty()) return;
    if (fit_map(m_view, QSizeF(view_size()), m_doc.map().width, m_doc.map().height)) redraw_view();
}

void MapWindow::pan_view(int cols, int rows) {
    if (m_view.zoom < 1) return;
    if (pan_by(m_view, cols, rows)) redraw_view();
}

void MapWindow::pan_screens(int across, int down) {
    const double ppc = pixels_per_cell(m_view);
    // Keeps the lambda below from dividing by 0.
    if (ppc == 0) return;
    // A screen less a cell, so that a cell of the last screen stays in view.
    const auto cells = [ppc](int pixels) { return std::max(1, static_cast<int>(pixels / ppc) - 1); };
    // 800 pixels at 16 a cell are 50 cells, so the view moves by 49; a view of less than two cells
    // still moves by 1. A direction of 0 stays 0.
    pan_view(across * cells(view_size().width()), down * cells(view_size().height()));
}

void MapWindow::centre_view_on(double col, double row) {
    if (centre_on(m_view, col, row, QSizeF(view_size()))) redraw_view();
}

// Sets the zoom and the centre in two calls and compares with a copy from before, since the result
// of centre_on() alone would not tell of a new zoom. A view that had drag_cols or drag_rows set
// counts as changed as well.
void MapWindow::show_cells_at(int level, QPointF centre) {
    if (m_view.zoom < 1) return;
    const Viewport before = m_view;
    set_zoom_level(m_view, level);
    centre_on(m_view, centre.x(), centre.y(), QSizeF(view_size()));
    if (m_view.zoom != before.zoom || m_view.shrink != before.shrink || m_view.origin_col != before.origin_col ||
        m_view.origin_row != before.origin_row || before.drag_cols != 0 || before.drag_rows != 0)
        redraw_view();
}

// Does what show_cells_at() does and also keeps the place as an anchor: place_by_anchor() restores
// it after later layouts, until the view has moved or view_pressed() drops it. At a zoom below 1
// nothing was placed, so no anchor is set.
void MapWindow::keep_view_at(int level, QPointF centre) {
    show_cells_at(level, centre);
    if (m_view.zoom >= 1) m_anchor = ViewAnchor{m_view, false, level, centre};
}

// Puts the view back where the anchor wants it once the view has a new size. The anchor holds the
// view as last placed; if zoom, shrink or origin differ from that now, something else moved the
// view and the anchor is given up.
void MapWindow::place_by_anchor() {
    if (!m_anchor || m_doc.map().empty()) return;
    const Viewport& was = m_anchor->placed;
    if (m_view.zoom != was.zoom || m_view.shrink != was.shrink || m_view.origin_col != was.origin_col ||
        m_view.origin_row != was.origin_row) {
        m_anchor.reset();  // moved since
        return;
    }
    // A fit is worked out anew for the present size and map; otherwise the kept level and centre
    // are set again.
    if (m_anchor->fit) {
        fit_map(m_view, QSizeF(view_size()), m_doc.map().width, m_doc.map().height);
    } else {
        set_zoom_level(m_view, m_anchor->level);
        centre_on(m_view, m_anchor->centre.x(), m_anchor->centre.y(), QSizeF(view_size()));
    }
    // Recorded again, or the next layout would take this move for somebody else's and drop the
    // anchor.
    m_anchor->placed = m_view;
}

void MapWindow::show_grid(bool on) {
    m_renderer.set_grid(on);
    // Zoom and cells are the same as before, so without this ViewFrame::draw() would find that
    // nothing moved and leave the old picture.
    m_frame.forget();
    redraw_view();
}

// The step that follows a change of the view: it draws the picture, then updates what depends on
// it. Without a map it sets just the zoom text.
void MapWindow::redraw_view() {
    if (m_zoom_label) m_zoom_label->setText(tr("Zoom %1").arg(zoom_text(m_view)));
    if (m_doc.map().empty()) return;  // nothing loaded: the view stays grey
    draw_view_picture();
    // The cell under the pointer is another one now.
    if (m_pointer) show_cell_info(m_pointer->x(), m_pointer->y());
    if (m_overview) m_overview->show_view(m_view, view_size());
    emit view_changed();
}

void MapWindow::draw_view_picture() {
    DrawingSurface& s = m_view_widget->surface();
    // Has to run first: prepare_pictures() and the frame read the visible range from m_view.
    compute_visible_range(m_view, QSizeF(view_size()));
    prepare_pictures(QRect(m_view.first_col, m_view.first_row, m_view.visible_cols + 1, m_view.visible_rows + 1));
    // view_drag_moved() turns this off for its preview, so it is turned on again before the map is
    // drawn.
    s.set_persistent(true);
    m_frame.draw(m_renderer, s.target(), s.size(), m_view, m_doc.grid(), m_doc.map());
    s.changed();
    // The map's picture is on show again, so view_drag_left() has no preview to take off.
    m_previewing = false;
}

// Gives (0, 0) while the zoom is below 1.
QPointF MapWindow::centre_cell() const {
    if (m_view.zoom < 1) return {};
    return view_centre(m_view, QSizeF(view_size()));
}

// No time limit is given, so the message stays until something replaces or clears it.
void MapWindow::tell(const QString& message) { statusBar()->showMessage(message); }

void MapWindow::warn(Warning warning) {
    // Has to come before the post, which moves the warning and its text away.
    tell(warning.text);
    m_warnings->post(std::move(warning));
}

// Gives the file behind palette value `number`, or an empty string. The files are taken to be in
// the order of the numbers from source.first on: with first 1, number 3 takes files[2].
QString MapWindow::palette_file(int number) const {
    const PaletteSource& source = m_config.palette_source;
    // Also keeps number - source.first from being negative, which would wrap to a huge index in
    // the cast below.
    if (m_doc.path().isEmpty() || number < source.first || number > source.last) return {};
    // The files are sought in the map's own folder, which is why a map without a path has none.
    const std::vector<QString> files = find_palette_files(QFileInfo(m_doc.path()).absolutePath(), source);
    const auto index = static_cast<std::size_t>(number - source.first);
    return index < files.size() ? files[index] : QString();
}

// Does nothing without a callback to edit with, or for an entry that has no file.
void MapWindow::palette_entry_double_clicked(int number) {
    if (!on_edit_palette_file) return;
    const QString path = palette_file(number);
    if (!path.isEmpty()) on_edit_palette_file(path);
}

// Offers to edit the file behind the cell under the pointer. No menu appears without a callback, a
// cell of the grid or a file for the cell's value.
void MapWindow::view_right_clicked(double x, double y) {
    if (!on_edit_palette_file) return;
    const std::optional<CellPos> cell = pick_cell(m_view, x, y);
    // pick_cell() can give a cell outside the grid, and at() below must not be asked for one.
    if (!cell || !CellGrid::inside(cell->col, cell->row)) return;
    const QString path = palette_file(m_doc.grid().at(cell->col, cell->row));
    if (path.isEmpty()) return;
    if (!m_cell_menu) {
        m_cell_menu = new QMenu(this);
        m_cell_menu->setObjectName(QStringLiteral("cell_menu"));
    }
    // The menu is kept and refilled; clear() deletes the old action together with its connection,
    // which held the previous path.
    m_cell_menu->clear();
    QAction* edit_tile = m_cell_menu->addAction(tr("Edit tile"));
    edit_tile->setObjectName(QStringLiteral("edit_tile"));
    // popup() returns at once, so the path is captured by value, and the callback is tested again
    // when the entry is chosen.
    connect(edit_tile, &QAction::triggered, this, [this, path] {
        if (on_edit_palette_file) on_edit_palette_file(path);
    });
    give_mnemonics(*m_cell_menu);
    m_cell_menu->popup(QCursor::pos());
}

QString MapWindow::cell_info() const { return m_cell_label->text(); }

void MapWindow::show_cell_info(double x, double y) {
    // Kept even without a map: once there is one, redraw_view() can show the cell at this place
    // although the mouse has not moved.
    m_pointer = QPointF(x, y);
    if (m_doc.map().empty()) return;
    const std::optional<CellPos> c = pick_cell(m_view, x, y);
    // Stays empty off the map; pointer_cell_shown() is emitted even then, so listeners learn that
    // the pointer left the map's cells.
    std::optional<CellPos> shown;  // a cell of the map
    QString text;
    if (!c) {
        // nothing under the pointer
    } else if (c->col < 0 || c->row < 0 || c->col >= m_doc.map().width || c->row >= m_doc.map().height ||
               !CellGrid::inside(c->col, c->row)) {
        text = tr("Column %1, row %2: outside the map").arg(c->col).arg(c->row);
    } else {
        // A cell of the map need not be editable; its value is still shown, with a note.
        shown = c;
        text = tr("Column %1, row %2, value %3%4")
                   .arg(c->col)
                   .arg(c->row)
                   .arg(m_doc.grid().at(c->col, c->row))
                   .arg(m_doc.grid().editable(c->col, c->row) ? QString() : tr(" (cannot be edited)"));
    }
    emit pointer_cell_shown(shown);
    m_cell_label->setText(text);
    // A screen reader hears the cell under the pointer as the view's
    // description (the change is told to it only when it differs).
    if (m_view_widget->accessibleDescription() != text) m_view_widget->setAccessibleDescription(text);
}

// ---- view mouse ------------------------------------------------------------

void MapWindow::view_pressed(int button, double x, double y) {
    m_view_widget->setFocus();  // Space and the tools' keys
    m_anchor.reset();           // the map stays where the user found it
    // press(), move() and release() return true when the whole view has to be drawn again.
    if (m_router->press(button, x, y, pointer_keys())) redraw_view();
    flush_and_show_tool();
    tell_held_back();
}

void MapWindow::view_moved(int buttons, double x, double y) {
    if (m_router->move(buttons, x, y, pointer_keys(), QSizeF(view_size()))) redraw_view();
    flush_and_show_tool();
    // Comes last, since move() can pan the view and put another cell under the same pixel.
    show_cell_info(x, y);
}

void MapWindow::view_wheeled(int steps, double x, double y) {
    // The map point under the pointer stays under it.
    if (wheel_zoom(m_view, x, y, steps)) redraw_view();
    // The tool's preview follows to the cell now under the pointer.
    // (Qt's button bits are the view's: left 1, right 2, middle 4.)
    const Qt::MouseButtons held =
        QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    // A wheel turn moves no mouse, so a move is made up here with the buttons still held: left and
    // middle together are 1 + 4 = 5. The mask leaves out other buttons.
    view_moved(static_cast<int>(held.toInt()), x, y);
}

void MapWindow::view_released(int button, double x, double y) {
    if (m_router->release(button, x, y, pointer_keys())) redraw_view();
    flush_and_show_tool();
    tell_held_back();
}

void MapWindow::palette_entry_clicked(int index) {
    // While m_picking is set, a click neither chooses an entry nor emits entry_chosen().
    if (m_picking) return;
    choose_single_entry(index);
    // button() can give null, and then there is no text to tell.
    if (const PaletteButton* b = m_column->button(index)) tell(b->toolTip());
    emit entry_chosen(index);
}

// ---- placement -------------------------------------------------------------

QMimeData* MapWindow::palette_mime(int number) const {
    auto* mime = new QMimeData;
    // The token is this window's address in hex and the entry's number: a window at 0x7f20 and
    // entry 5 give 7f20:5.
    const QString token = QStringLiteral("%1:%2").arg(reinterpret_cast<quintptr>(this), 0, 16).arg(number);
    mime->setData(kPaletteMime, token.toLatin1());
    return mime;
}

// Reads back what palette_mime() wrote. It gives nothing for another format, a token that does not
// parse, another window's address or an entry the column lacks.
std::optional<int> MapWindow::palette_number(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(kPaletteMime)) return std::nullopt;
    const QList<QByteArray> parts = mime->data(kPaletteMime).split(':');
    if (parts.size() != 2) return std::nullopt;
    bool ok_window = false;
    bool ok_number = false;
    const quintptr window = parts[0].toULongLong(&ok_window, 16);
    const int number = parts[1].toInt(&ok_number);
    if (!ok_window || !ok_number || window != reinterpret_cast<quintptr>(this)) return std::nullopt;
    // The address alone does not show that the column still has the entry, and view_drag_moved()
    // uses the button without a null test.
    if (!m_column->has_entry(number)) return std::nullopt;
    return number;
}

void MapWindow::start_palette_drag(int number) {
    const PaletteButton* b = m_column->button(number);
    if (!b || !run_drag) return;
    run_drag(palette_mime(number), b->picture());
}

void MapWindow::view_drag_moved(const QMimeData* mime, double x, double y) {
    const std::optional<int> number = palette_number(mime);
    if (!number || m_doc.map().empty()) return;
    DrawingSurface& s = m_view_widget->surface();
    // The preview lives on screen only, until the next refresh or redraw.
    s.set_persistent(false);
    // Takes off the preview of the previous move first, so that the returns below leave the plain
    // picture.
    s.refresh();
    m_previewing = false;
    const std::optional<CellPos> c = drop_cell(m_view, x, y);
    if (!c || !m_doc.grid().editable(c->col, c->row)) return;
    const QImage& picture = m_column->button(*number)->picture();
    if (picture.isNull()) return;
    // A rectangle of one cell turned into view pixels, so the preview is as large as the cell at
    // the present zoom.
    s.stretch_draw(picture, QRectF(cells_on_view(QRect(c->col, c->row, 1, 1), m_view)));
    m_previewing = true;
}

// Serves a drag that leaves and, from view_dropped(), one that ends here.
void MapWindow::view_drag_left() {
    if (!m_previewing) return;
    m_view_widget->surface().refresh();
    m_previewing = false;
}

void MapWindow::view_dropped(const QMimeData* mime, double x, double y) {
    const std::optional<int> number = palette_number(mime);
    if (!number) return;
    // Comes before the tests below, so that the preview goes even when the drop is ignored.
    view_drag_left();
    if (m_doc.map().empty()) {
        tell(tr("Load a map before placing on it"));
        return;
    }
    const std::optional<CellPos> c = drop_cell(m_view, x, y);
    // Without a cell place() is not called, and the message below then names just the size of the
    // editable part.
    if (!c || !m_doc.journal().place(c->col, c->row, static_cast<std::uint8_t>(*number))) {
        const QString size =
            QStringLiteral("%1 x %2").arg(m_doc.grid().editable_columns()).arg(m_doc.grid().editable_rows());
        tell(c ? tr("Drop ignored: column %1, row %2 is outside the map (%3)").arg(c->col).arg(c->row).arg(size)
               : tr("Drop ignored: outside the map (%1)").arg(size));
        return;
    }
    flush_and_show_tool();  // the journal redrew the cell
}

void MapWindow::undo() {
    // A failed undo is told in one of two ways: with the journal's refusal if it has a text, else
    // as an empty history. redo() does the same.
    if (!m_doc.journal().undo()) {
        const QString& refusal = m_doc.journal().refusal();
        tell(refusal.isEmpty() ? tr("Nothing to undo") : refusal);
        return;
    }
    flush_and_show_tool();  // the journal redrew the step's cells
}

void MapWindow::redo() {
    if (!m_doc.journal().redo()) {
        const QString& refusal = m_doc.journal().refusal();
        tell(refusal.isEmpty() ? tr("Nothing to redo") : refusal);
        return;
    }
    flush_and_show_tool();
}

// ---- closing ---------------------------------------------------------------

void MapWindow::close_without_question() {
    // close() runs closeEvent() before it returns, so the flag holds for this one close and a
    // later one asks again.
    m_closing_confirmed = true;
    close();
    m_closing_confirmed = false;
}

void MapWindow::exit() {
    // When on_exit is set, it takes the whole command over. Otherwise the question is asked here,
    // and close_without_question() keeps closeEvent() from asking it a second time.
    if (on_exit) {
        on_exit();
        return;
    }
    if (confirm_close()) close_without_question();
}

bool MapWindow::event(QEvent* event) {
    // Menus passing under the pointer would wipe the last message (often the
    // reason a file was refused); only real status tips may replace it.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) return true;
    return QMainWindow::event(event);
}

void MapWindow::showEvent(QShowEvent* e) {
    // Menus and entries added since the window was built get theirs too.
    give_mnemonics(*menuBar());
    QMainWindow::showEvent(e);
    wait_for_first_frame();
}

void MapWindow::closeEvent(QCloseEvent* e) {
    // The flag is tested first so that a confirmed close asks nothing more; on_close, where set,
    // answers in place of confirm_close().
    if (m_closing_confirmed || (on_close ? on_close() : confirm_close())) {
        // The user saved or dropped the work: nothing is left to recover,
        // and the file is free for other windows.
        m_doc.close();
        e->accept();
        return;
    }
    // Qt then keeps the window open, and the document has not been closed.
    e->ignore();
}
