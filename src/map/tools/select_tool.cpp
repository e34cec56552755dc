/*
 * Keeps three activities apart: dragging out a rectangle (m_anchor), moving the selected cells
 * (m_move) and placing a floating block (m_floating). press chooses, with a floating block first,
 * then a move of the selection, then a new rectangle; move and release follow whichever is
 * running. The selection itself lives in the context, where other tools read it, and the
 * rectangles selected here are clipped to the editable area. Copying reads the grid, while pasting
 * and clearing each write one journal gesture.
 */
#include "map/tools/select_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/tool_picture.h"

#include <algorithm>
#include <climits>

QString cells_text(long long cells) {
    // The plural form takes an int, so larger counts are capped at INT_MAX instead of wrapping.
    return MapTool::tr("%Ln cells", nullptr, static_cast<int>(std::clamp<long long>(cells, 0, INT_MAX)));
}

SelectMode select_mode(const ToolPointer& p) {
    // Ctrl wins when Shift is held as well.
    if (p.ctrl) return SelectMode::Remove;
    return p.shift ? SelectMode::Add : SelectMode::Replace;
}

void SelectTool::select(const QRect& cells, SelectMode mode) {
    m_context.selection.select_rect(cells & editable_area(m_context.grid), mode);
}

void SelectTool::select_all() { select(editable_area(m_context.grid)); }

void SelectTool::press(const ToolPointer& p) {
    hover(p);
    if (m_floating) {
        // Moving out of the optional leaves it engaged, hence the reset; a block is placed once,
        // and the next press selects again.
        const CellBlock block = std::move(*m_floating);
        m_floating.reset();
        m_context.journal.begin(MapTool::tr("Paste"));
        paste_block(m_context.journal, block, p.cell);
        m_context.journal.end();
        // The pasted cells are the selection, holes left out.
        const QRect area(p.cell.col, p.cell.row, block.width, block.height);
        if (block.mask.empty()) {
            select(area);
        } else {
            std::vector<QRect> runs;
            // Turns each row of the mask into runs of selected cells. With area.left() at 5 and a
            // row of selected, selected, hole, selected, the runs start at 5 with width 2 and at 8
            // with width 1. A row that begins with a hole gives no empty run, because c still
            // equals start.
            for (int r = 0; r < block.height; ++r) {
                for (int c = 0; c < block.width;) {
                    const int start = c;
                    while (c < block.width && block.selected(c, r)) ++c;
                    if (c > start) runs.emplace_back(area.left() + start, area.top() + r, c - start, 1);
                    while (c < block.width && !block.selected(c, r)) ++c;
                }
            }
            m_context.selection.select_runs(runs, SelectMode::Replace);
            // These runs bypass select(), so the clipping it does is made up for here.
            m_context.selection.clip(editable_area(m_context.grid));
        }
        return;
    }
    m_mode = select_mode(p);
    // Only a plain press may take hold of the selection; with Shift or Ctrl a press inside it adds
    // or removes cells. When the move starts, m_anchor stays unset and no rectangle is drawn.
    if (m_mode == SelectMode::Replace && m_move.start(p)) return;
    m_anchor = p.cell;
    if (m_mode != SelectMode::Replace) m_before = m_context.selection;
    select(QRect(p.cell.col, p.cell.row, 1, 1), m_mode);
}

void SelectTool::move(const ToolPointer& p) {
    hover(p);
    if (m_move.running()) {
        m_move.move(p);
        return;
    }
    if (!m_anchor) return;
    // Each step starts again from the selection as it was at the press. Otherwise a Shift drag
    // pulled out to 5 cells and back to 3 would keep all 5. Replace needs no such copy.
    if (m_mode != SelectMode::Replace) m_context.selection = m_before;
    select(cells_between(*m_anchor, p.cell), m_mode);
}

void SelectTool::release(const ToolPointer& p) {
    hover(p);
    if (m_move.running()) {
        // A click on the selection without moving selects that cell alone.
        if (!m_move.finish(p)) select(QRect(p.cell.col, p.cell.row, 1, 1));
        return;
    }
    // Applies the release cell; after a cancel there is no anchor and this changes nothing.
    move(p);
    m_anchor.reset();
    m_before.clear();
}

void SelectTool::cancel() {
    m_anchor.reset();
    m_move.cancel();
    // One step at a time: with a block floating, only the block is dropped and the selection
    // survives; the next cancel clears the selection.
    if (m_floating)
        m_floating.reset();
    else
        m_context.selection.clear();
}

// Unlike cancel, this keeps the selection, so it still limits the tool chosen next.
void SelectTool::deactivate() {
    m_anchor.reset();
    m_move.cancel();
    m_floating.reset();
}

CellBlock SelectTool::copy() const {
    // The bounds give the block's size; the selection passed along marks which cells inside them
    // belong to it.
    return copy_block(m_context.grid, m_context.selection.bounds(), &m_context.selection);
}

long long SelectTool::clear_as(const QString& gesture) {
    // Returns before begin(), so clearing nothing opens no gesture.
    if (m_context.selection.empty()) return 0;
    const PaintSet blank(0);
    Ink ink = this->ink(blank);
    m_context.journal.begin(gesture);
    // The rectangle covers the bounds, holes included; the ink passes over cells that are not
    // selected.
    const long long cells = ink.rect(m_context.selection.bounds());
    m_context.journal.end();
    return cells;
}

CellBlock SelectTool::cut() {
    // Must come before the clearing, which blanks the very cells being copied.
    CellBlock block = copy();
    clear_as(MapTool::tr("Cut"));
    return block;
}

long long SelectTool::clear_selection() { return clear_as(MapTool::tr("Delete")); }

void SelectTool::float_block(CellBlock block) {
    m_anchor.reset();
    m_move.cancel();
    // An empty block still ends a running drag or move, but leaves an earlier floating block in
    // place.
    if (block.empty()) return;
    m_floating = std::move(block);
}

ToolCursor SelectTool::cursor() const {
    if (m_floating) return ToolCursor::Paste;
    if (m_move.running() || (m_hovering && !m_anchor && m_context.selection.contains(m_at.col, m_at.row)))
        return ToolCursor::Move;
    return ToolCursor::own(kDescriptor);
}

ToolPreview SelectTool::preview() const {
    ToolPreview preview;
    preview.selection = &m_context.selection;
    m_move.add_to(preview);
    if (m_floating && m_hovering) {
        preview.block = &*m_floating;
        preview.block_at = m_at;
    } else if (m_anchor && !m_context.selection.empty()) {
        // Clipped as select() clips, so the label gives the size that is really selected, not the
        // part of the drag beyond the editable area.
        const QRect dragged = cells_between(*m_anchor, m_at) & editable_area(m_context.grid);
        preview.label = size_text(dragged);
        preview.label_at =
            CellPos{static_cast<std::int16_t>(dragged.right()), static_cast<std::int16_t>(dragged.bottom())};
    }
    return preview;
}

QString SelectTool::status_text() const {
    if (m_floating)
        return MapTool::tr("Paste %1: a click places it, Esc drops it")
            .arg(size_text(QRect(0, 0, m_floating->width, m_floating->height)));
    if (m_move.running()) return m_move.status_text();
    const CellSelection& s = m_context.selection;
    if (!s.empty()) {
        // Width and height describe only a full rectangle; other shapes are given by their number
        // of cells.
        const QString what = s.is_rectangle() ? size_text(s.bounds()) : cells_text(s.count());
        return MapTool::tr("Selected %1 at %2, %3 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)")
            .arg(what)
            .arg(s.bounds().left())
            .arg(s.bounds().top());
    }
    return MapTool::tr("Select: drag over cells (Shift adds, Ctrl removes)");
}

namespace {

void draw_select(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    p.setPen(QPen(ink, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 5, 18, 14));
}

}  // namespace

const ToolDescriptor SelectTool::kDescriptor{
    "tool_select",
    QT_TRANSLATE_NOOP("MapTool", "Select"),
    Qt::Key_S,
    QT_TRANSLATE_NOOP("MapTool",
                      "Drag to select cells to copy, cut or clear (Shift adds, Ctrl removes); drag the selection to "
                      "move it"),
    draw_select,
    make_tool<SelectTool>};
