// The map window's tools: the Tools menu and tool bar, the Edit menu's cell
// commands and the clipboard, the current entry, and what the active tool
// shows (cursor, status text, preview). The tools themselves live in
// map/tools/ and know no widgets; this file only connects them.
#include "map/tools/brush_tool.h"
#include "map/tools/pointer_router.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/select_tool.h"
#include "map/tools/tool_preview.h"
#include "map/tools/wand_tool.h"
#include "map/window/cell_clipboard.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "map/window/tool_actions.h"
#include "map/window/tool_icons.h"
#include "ui/status_texts.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <climits>

namespace {

// Builds the tool commands and carries window input to m_router, then shows what came of it.
// m_tool_context holds the state shared here: current entry, random set, material and selection.
// Commands change it directly or through a tool and finish in flush_and_show_tool, which flushes
// the journal and brings cursor, status text, preview and selection listeners up to date. Changes
// of entry pass through show_random_set so that palette and label agree. build_tools has to run
// before the commands, since it creates the router, the tool actions and the label they use.
QAction* add_command(QMenu* menu, const QString& text, const char* name, const QList<QKeySequence>& keys) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    return a;
}

// Space held over the view turns a left drag into a pan.
class SpaceWatcher : public QObject {
public:
    // The flag is held by reference and written directly, so it has to outlive the filter.
    SpaceWatcher(QObject* parent, bool& held) : QObject(parent), m_held(held) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space) {
                // A key held down sends repeated events, on some platforms as pairs of release and
                // press. Skipping them keeps the flag steady until the real release.
                if (!key->isAutoRepeat()) m_held = event->type() == QEvent::KeyPress;
                // Repeats are consumed as well, so neither presses nor releases of Space reach the
                // watched widget.
                return true;
            }
        }
        // If focus leaves while Space is down, the release goes elsewhere; without this the flag
        // would stay set and later drags would still pan.
        if (event->type() == QEvent::FocusOut) m_held = false;
        return QObject::eventFilter(watched, event);
    }

private:
    bool& m_held;
};

}  // namespace

// Needs the Edit menu, the palette column and the view widget to exist already, as it adds to the
// first and uses the other two before it returns.
void MapWindow::build_tools() {
    m_tool_context.pick = [this](int value) { pick_entry(value); };
    m_router = std::make_unique<PointerRouter>(m_tool_context);
    connect(&m_doc, &MapDocument::cells_changed, this, [this](const QRect& cells) {
        // The window's own picture is redrawn before the signal goes out, so listeners run after
        // the view has taken in the change.
        redraw_cells(cells);
        if (m_highlight) mark_highlight_in_overview();
        emit cells_changed(cells);
    });

    m_tool_actions = new ToolActions(this);
    m_tool_actions->on_choose = [this](ToolKind kind) { choose_tool(kind); };
    m_tool_actions->on_brush_step = [this](int step) {
        // The Eraser keeps a size of its own; every other tool steps the Brush's.
        BrushTool& brush = m_router->active() == ToolKind::Eraser ? m_router->eraser() : m_router->brush();
        // With Select active and a Brush of size 3, a step of 1 asks for size 4 and then switches
        // to the Brush. With the Eraser active its own size changes and it stays the active tool.
        brush.set_size(brush.size() + step);
        if (m_router->active() != ToolKind::Brush && m_router->active() != ToolKind::Eraser)
            choose_tool(ToolKind::Brush);
        flush_and_show_tool();
    };
    m_tool_actions->on_stamp = [this](bool on) { paint_with_block(on); };
    m_tools_menu = menuBar()->addMenu(tr("Tools"));
    m_tools_menu->setObjectName(QStringLiteral("tools"));
    m_tool_bar = addToolBar(tr("Tools"));
    m_tool_bar->setObjectName(QStringLiteral("tool_bar"));
    m_tool_bar->setMovable(false);
    m_tool_bar->setIconSize(QSize(24, 24));
    m_tool_actions->add_to(m_tools_menu, m_tool_bar);

    m_edit_menu->addSeparator();
    QAction* cut = add_command(m_edit_menu, tr("Cut"), "cut", QKeySequence::keyBindings(QKeySequence::Cut));
    QAction* copy = add_command(m_edit_menu, tr("Copy"), "copy", QKeySequence::keyBindings(QKeySequence::Copy));
    QAction* paste = add_command(m_edit_menu, tr("Paste"), "paste", QKeySequence::keyBindings(QKeySequence::Paste));
    QAction* clear = add_command(m_edit_menu, tr("Delete"), "delete", {QKeySequence(Qt::Key_Delete)});
    m_edit_menu->addSeparator();
    QAction* all =
        add_command(m_edit_menu, tr("Select All"), "select_all", QKeySequence::keyBindings(QKeySequence::SelectAll));
    QAction* none = add_command(m_edit_menu, tr("Deselect"), "deselect", {QKeySequence(Qt::Key_Escape)});
    connect(cut, &QAction::triggered, this, &MapWindow::cut_cells);
    connect(copy, &QAction::triggered, this, &MapWindow::copy_cells);
    connect(paste, &QAction::triggered, this, &MapWindow::paste_cells);
    connect(clear, &QAction::triggered, this, &MapWindow::delete_cells);
    connect(all, &QAction::triggered, this, &MapWindow::select_all_cells);
    connect(none, &QAction::triggered, this, &MapWindow::drop_selection);
    m_edit_menu->addSeparator();
    m_edit_menu->addAction(m_tool_actions->stamp());

    m_current_label = new ElidedLabel(this);
    m_current_label->setObjectName(QStringLiteral("current_entry"));
    statusBar()->insertPermanentWidget(0, m_current_label);
    // This already runs through show_random_set and flush_and_show_tool, so the label and the
    // router must have been created above.
    make_current(0);

    m_view_widget->setFocusPolicy(Qt::StrongFocus);
    m_view_widget->installEventFilter(new SpaceWatcher(m_view_widget, m_space_held));
    // Drawn from the bottom up: highlight, then the overlay if one is set, then the tool's preview
    // on top. An empty map gets none of them.
    m_view_widget->paint_over = [this](QPainter& p) {
        if (m_doc.map().empty()) return;
        paint_highlight(p);
        if (paint_overlay) paint_overlay(p, m_view);
        paint_preview(p, shown_preview(), m_view, preview_look());
    };
    connect(m_view_widget, &SurfaceWidget::pointer_left, this, &MapWindow::view_left);
    flush_and_show_tool();
}

// Space is not a Qt keyboard modifier, so it comes from the flag SpaceWatcher keeps, while Alt,
// Shift and Ctrl are read from the view.
PointerKeys MapWindow::pointer_keys() const {
    const Qt::KeyboardModifiers keys = m_view_widget->modifiers();
    return PointerKeys{(keys & Qt::AltModifier) != 0, m_space_held, (keys & Qt::ShiftModifier) != 0,
                       (keys & Qt::ControlModifier) != 0};
}

void MapWindow::choose_tool(ToolKind kind) {
    if (kind == ToolKind::Road) know_road_ends();
    m_router->choose(kind);
    m_tool_actions->show_chosen(kind);
    flush_and_show_tool();
}

void MapWindow::view_left() {
    m_pointer.reset();  // keyboard pans no longer name a cell under it
    m_router->leave();
    flush_and_show_tool();
}

// Run after whatever may have changed the tool, its preview or the selection. It compares with
// what was last shown, so an extra call sets no cursor, repeats no text and emits no signal when
// nothing has changed.
void MapWindow::flush_and_show_tool() {
    m_doc.journal().flush();  // the cells written since the last event are redrawn
    const MapTool& tool = m_router->tool();
    // m_cursor is empty until the first call, which therefore sets the cursor whatever the tool
    // asks for.
    if (const ToolCursor cursor = tool.cursor(); !m_cursor || cursor != *m_cursor) {
        m_cursor = cursor;
        m_view_widget->setCursor(tool_cursor(cursor));
    }
    // Telling an unchanged text again would overwrite a message another command has just put up.
    // Commands with a message of their own tell it after this method, so that it is the one left
    // standing.
    if (const QString text = tool.status_text(); text != m_tool_text) {
        m_tool_text = text;
        tell(text);
    }
    // Repaint where the preview was and where it is now; the view's picture
    // itself does not change.
    const QRegion now = m_doc.map().empty() ? QRegion() : preview_region(shown_preview(), m_view);
    // Both places are needed: a preview that moves from columns 10–20 to 30–40 leaves its old
    // pixels behind unless the first range is repainted too. The union is cut to the widget, as a
    // preview may reach beyond it.
    const QRegion dirty = (m_preview_pixels | now) & m_view_widget->rect();
    if (!dirty.isEmpty()) m_view_widget->update(dirty);
    m_preview_pixels = now;
    // Comparing revision numbers spares comparing the selected cells themselves, and catches a
    // change whichever command or tool made it.
    if (const std::uint64_t revision = m_tool_context.selection.revision(); revision != m_selection_shown) {
        m_selection_shown = revision;
        if (m_overview) m_overview->selection_changed();
        emit selection_changed();
    }
}

// Builds a colour for each of the 256 possible cell values, first from the map and then with
// m_value_colours laid over it. Those keys index the table directly, so they have to lie within 0
// to 255.
PreviewLook MapWindow::preview_look() const {
    PreviewLook look;
    look.colours.resize(256);
    for (int v = 0; v < 256; ++v) look.colours[v] = MapRenderer::cell_colour(m_doc.map(), v);
    for (const auto& [value, colour] : m_value_colours) look.colours[value] = colour;
    look.pictures = m_view.zoom > m_renderer.overlay_above();
    look.picture = [this](int value) { return m_renderer.picture(value); };
    return look;
}

// A tool that previews a selection of its own, such as one being dragged out, keeps it; otherwise
// the window's is shown. The preview holds a pointer to that selection, not a copy.
ToolPreview MapWindow::shown_preview() const {
    ToolPreview preview = m_router->tool().preview();
    if (!preview.selection) preview.selection = &m_tool_context.selection;
    return preview;
}

// Waits for the gesture to end, so a long stroke gives one total instead of a message per step.
// The count is reset after telling, and the next stroke starts from zero.
void MapWindow::tell_held_back() {
    if (m_doc.journal().in_gesture() || m_tool_context.held_back == 0) return;
    // The plural form takes an int while the count is wider, so a larger count is capped at
    // INT_MAX before the cast.
    tell(tr("The selection kept %n cell(s) from being painted: only selected cells change (Esc deselects)", nullptr,
            static_cast<int>(std::min<long long>(m_tool_context.held_back, INT_MAX))));
    m_tool_context.held_back = 0;
}

// Draws the changed cells into the view's surface and then asks for a repaint of just the pixels
// the frame reports. Their pictures are prepared first, ahead of the drawing that uses them.
void MapWindow::redraw_cells(const QRect& cells) {
    if (m_doc.map().empty()) return;
    prepare_pictures(cells);
    DrawingSurface& s = m_view_widget->surface();
    s.set_persistent(true);
    const QRect pixels = m_frame.draw_cells(m_renderer, s.target(), m_view, m_doc.grid(), m_doc.map(), cells);
    if (m_overview) m_overview->cells_changed(cells);
    m_previewing = false;
    if (!pixels.isEmpty()) m_view_widget->update(pixels);
}

// ---- the current entry -----------------------------------------------------

void MapWindow::pick_entry(int value) {
    // The flag keeps the selection from acting as a user's click.
    m_picking = true;
    // A value the palette has no entry for falls back to entry 0, so the column and the current
    // entry stay on the same number.
    const int number = m_column->has_entry(value) ? value : 0;
    m_column->select(number);
    m_picking = false;
    choose_single_entry(number);
}

// Sets the current entry and rebuilds the random set to match the palette as it is now. The number
// is clamped before the cast to a byte: 300 becomes 255, where a bare cast would give 44.
void MapWindow::make_current(int number) {
    m_tool_context.current = static_cast<std::uint8_t>(std::clamp(number, 0, 255));
    // One entry again: a random set keeps only entries the palette still has.
    PaintSet kept(m_tool_context.current);
    if (m_tool_context.random_set.random()) {
        kept = PaintSet();
        bool first = true;
        for (const PaintSet::Entry& e : m_tool_context.random_set.entries()) {
            if (!m_column->has_entry(e.value)) continue;
            // A weight is rebuilt by adding the entry that many times: weight 3 is one choose and
            // two adds, or three adds if another entry came first. The first one has to be a
            // choose, as it starts the set.
            for (int i = 0; i < e.weight; ++i) {
                if (first)
                    kept.choose(e.value);
                else
                    kept.add(e.value);
                first = false;
            }
        }
        // No entry of the old set is left in the palette, so painting falls back to the current
        // one.
        if (first) kept.choose(m_tool_context.current);
    }
    m_tool_context.random_set = kept;
    show_random_set();
}

void MapWindow::choose_single_entry(int number) {
    // The set is reduced to one entry before make_current runs; otherwise that would find the old
    // random set and keep it.
    m_tool_context.random_set.choose(static_cast<std::uint8_t>(std::clamp(number, 0, 255)));
    // The stamp gives way to the chosen entry, or the Brush would go on painting the block.
    if (m_router->brush().stamp()) paint_with_block(false);
    make_current(number);
}

void MapWindow::palette_entry_added(int number) {
    if (m_doc.map().empty() || !m_column->has_entry(number)) return;
    PaintSet& set = m_tool_context.random_set;
    // A set of one entry that is not the current one is restarted from it. With 5 current,
    // Ctrl+click on 9 then paints at random among 5 and 9.
    if (!set.random() && set.first() != m_tool_context.current) set.choose(m_tool_context.current);
    set.add(static_cast<std::uint8_t>(number));
    if (m_router->brush().stamp()) paint_with_block(false);
    show_random_set();
    // The set can still hold a single entry here, for instance when the current one was clicked
    // again; the hint then asks for another.
    tell(set.random() ? tr("Painting at random with %1 (a plain click returns to one entry)").arg(set.text())
                      : tr("Ctrl+click another entry to paint at random among them"));
}

// Outside random painting the weights passed on are empty, which clears those shown in the column
// earlier.
void MapWindow::show_random_set() {
    std::map<int, int> weights;
    if (m_tool_context.random_set.random())
        for (const PaintSet::Entry& e : m_tool_context.random_set.entries()) weights[e.value] = e.weight;
    m_column->show_weights(weights);
    m_current_label->setText(current_text());
    flush_and_show_tool();
}

// A null ink ends material painting and drops the name with it, so the label returns to the entry
// or random set.
void MapWindow::set_ink(MaterialInk* ink, const QString& name) {
    m_tool_context.material = ink;
    m_ink_name = ink ? name : QString();
    m_current_label->setText(current_text());
    flush_and_show_tool();
}

void MapWindow::update_overlay() { m_view_widget->update(); }

// The first match wins, in the order in which they govern the label: a named material, a random
// set, entry 0 with its configured caption, then a numbered entry.
QString MapWindow::current_text() const {
    if (m_tool_context.material && !m_ink_name.isEmpty()) return m_ink_name;
    if (m_tool_context.random_set.random()) return tr("Random: %1").arg(m_tool_context.random_set.text());
    const int number = m_tool_context.current;
    if (number == 0) return tr("Current: %1").arg(m_config.blank_caption_after);
    const auto file = m_entry_files.find(number);
    // Without a file name the pattern leaves a space at the end, which trimmed removes.
    return tr("Current: %1 %2")
        .arg(palette_caption(number), file == m_entry_files.end() ? QString() : file->second)
        .trimmed();
}

void MapWindow::update_undo_texts() {
    m_undo->setText(m_doc.journal().can_undo() ? tr("Undo %1").arg(m_doc.journal().undo_name()) : tr("Undo <<"));
    m_redo->setText(m_doc.journal().can_redo() ? tr("Redo %1").arg(m_doc.journal().redo_name()) : tr("Redo >>"));
}

// ---- selection and clipboard -------------------------------------------------

void MapWindow::copy_cells() {
    const CellBlock block = m_router->select().copy();
    if (block.empty()) {
        tell(tr("Nothing to copy: select cells first (Select S, Magic Wand W)"));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(cell_block_mime(block, m_doc.map().colour_table));
    // A block without a mask is a full rectangle and is told by its size, as in 4 by 3; one with a
    // mask has gaps, so the number of selected cells is told instead.
    tell(tr("Copied %1")
             .arg(block.mask.empty() ? tr("%1 cells").arg(size_text(QRect(0, 0, block.width, block.height)))
                                     : cells_text(m_tool_context.selection.count())));
}

void MapWindow::cut_cells() {
    // Tested before cutting, so an empty selection neither changes the map nor replaces what is on
    // the clipboard.
    if (m_tool_context.selection.empty()) {
        tell(tr("Nothing to cut: select cells first (Select S, Magic Wand W)"));
        return;
    }
    const CellBlock block = m_router->select().cut();
    QGuiApplication::clipboard()->setMimeData(cell_block_mime(block, m_doc.map().colour_table));
    flush_and_show_tool();
}

void MapWindow::delete_cells() {
    if (m_tool_context.selection.empty()) {
        tell(tr("Nothing to delete: select cells first (Select S, Magic Wand W)"));
        return;
    }
    m_router->select().clear_selection();
    flush_and_show_tool();
}

// Turns stamping on with the clipboard's block, or off. If the clipboard holds no usable block,
// turning it on ends the same way as turning it off: an earlier stamp is dropped and the reason is
// told.
void MapWindow::paint_with_block(bool on) {
    std::optional<CellBlock> block;
    if (on) {
        CellBlockDecoding decoded = cell_block_from_mime(QGuiApplication::clipboard()->mimeData());
        if (!decoded.block) {
            tell(tr("Nothing to paint with: %1; copy cells first").arg(decoded.refusal));
        } else {
            block = std::move(decoded.block);
        }
    }
    m_router->brush().set_stamp(block);
    // The check mark follows what the Brush really holds, so a refused request does not leave the
    // action looking switched on.
    m_tool_actions->stamp()->setChecked(m_router->brush().stamp() != nullptr);
    if (block && m_router->active() != ToolKind::Brush) choose_tool(ToolKind::Brush);
    flush_and_show_tool();
}

void MapWindow::paste_cells() {
    if (m_doc.map().empty()) {
        tell(tr("Load a map before pasting on it"));
        return;
    }
    CellBlockDecoding decoded = cell_block_from_mime(QGuiApplication::clipboard()->mimeData());
    // Decoding comes before the change of tool, so a refusal leaves the user with the tool and
    // selection they had.
    if (!decoded.block) {
        tell(tr("Nothing to paste: %1").arg(decoded.refusal));
        return;
    }
    choose_tool(ToolKind::Select);
    m_router->select().float_block(std::move(*decoded.block));
    flush_and_show_tool();
}

void MapWindow::select_cells_of(int value) {
    // The range is checked before the value is narrowed to a byte; 256 would otherwise turn into 0
    // and select the wrong cells.
    if (m_doc.map().empty() || value < 0 || value > 255) return;
    choose_tool(ToolKind::Select);
    m_tool_context.selection.select_value(m_doc.grid(), m_doc.grid().editable_columns(), m_doc.grid().editable_rows(),
                                          static_cast<std::uint8_t>(value), SelectMode::Replace);
    flush_and_show_tool();
    tell(tr("Selected %1 holding %2").arg(cells_text(m_tool_context.selection.count()), palette_caption(value)));
}

// Replaces the selection with cells found elsewhere; the text in what, if given, is added to the
// message.
void MapWindow::select_cells(const CellSelection& cells, const QString& what) {
    if (m_doc.map().empty()) return;
    choose_tool(ToolKind::Select);
    CellSelection& selection = m_tool_context.selection;
    selection = cells;
    // Cells outside the editable columns and rows are cut off before counting, so the number told
    // is of cells that are really selected.
    selection.clip(QRect(0, 0, m_doc.grid().editable_columns(), m_doc.grid().editable_rows()));
    flush_and_show_tool();
    tell(what.isEmpty() ? tr("Selected %1").arg(cells_text(selection.count()))
                        : tr("Selected %1: %2").arg(cells_text(selection.count()), what));
}

QString MapWindow::entry_file_name(int number) const {
    const auto file = m_entry_files.find(number);
    return file == m_entry_files.end() ? QString() : file->second;
}

void MapWindow::select_all_cells() {
    choose_tool(ToolKind::Select);
    m_router->select().select_all();
    flush_and_show_tool();
}

void MapWindow::drop_selection() {
    // The selecting tools drop a floating block or a move first; any other
    // tool ends its gesture and the selection goes.
    const ToolKind kind = m_router->active();
    m_router->tool().cancel();
    if (kind != ToolKind::Select && kind != ToolKind::Wand && kind != ToolKind::SelectSame)
        m_tool_context.selection.clear();
    flush_and_show_tool();
}
