/*
 * Selects cells by their value on a click, either the region round the clicked cell or all
 * matching editable cells, and lets a drag on the selection move it. A press either starts a
 * SelectionMove or selects at once through select_like(). While a move runs, the pointer events,
 * the preview and the status text go to it, and the release finishes it. The selection lives in
 * the ToolContext, so what is selected here is shared with the other tools.
 */
#include "map/tools/wand_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/select_tool.h"
#include "map/tools/tool_picture.h"

void select_like(ToolContext& context, CellPos cell, bool whole_map, SelectMode mode) {
    const CellGrid& grid = context.grid;
    // A click off the editable cells leaves the selection as it was, even with Replace.
    if (!grid.editable(cell.col, cell.row)) return;
    if (whole_map)
        context.selection.select_value(grid, grid.editable_columns(), grid.editable_rows(), grid.at(cell.col, cell.row),
                                       mode);
    else
        context.selection.select_region(grid, grid.editable_columns(), grid.editable_rows(), cell.col, cell.row, mode);
}

void WandTool::select_at(CellPos cell, SelectMode mode) { select_like(m_context, cell, m_whole_map, mode); }

void WandTool::press(const ToolPointer& p) {
    hover(p);
    const SelectMode mode = select_mode(p);
    // Only a press without Shift or Ctrl can start a move, so with either held a click on a
    // selected cell still adds or removes. start() returns false off the selection, and the press
    // then selects afresh.
    if (mode == SelectMode::Replace && m_move.start(p)) return;
    select_at(p.cell, mode);
}

void WandTool::move(const ToolPointer& p) {
    hover(p);
    if (m_move.running()) m_move.move(p);
}

void WandTool::release(const ToolPointer& p) {
    // finish() returns false when the pointer ends on the cell it started from, so p.cell is then
    // the pressed cell. The selecting waits for the release because the press could not yet tell a
    // click from a drag.
    hover(p);
    // A click on the selection without moving selects afresh.
    if (m_move.running() && !m_move.finish(p)) select_at(p.cell, SelectMode::Replace);
}

void WandTool::cancel() {
    // Dropping a running move needs no undo, as cells are written only at the release; the
    // selection stays, and a second cancel clears it.
    if (m_move.running())
        m_move.cancel();
    else
        m_context.selection.clear();
}

ToolCursor WandTool::cursor() const {
    if (m_move.running() || (m_hovering && m_context.selection.contains(m_at.col, m_at.row))) return ToolCursor::Move;
    return ToolCursor::own(kWand);  // Select Same's too
}

ToolPreview WandTool::preview() const {
    ToolPreview preview;
    preview.selection = &m_context.selection;
    m_move.add_to(preview);
    if (m_hovering && !m_move.running()) preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}

QString WandTool::status_text() const {
    if (m_move.running()) return m_move.status_text();
    const CellSelection& s = m_context.selection;
    if (s.empty())
        return m_whole_map
                   ? MapTool::tr("Select Same: a click selects every cell of its value (Shift adds, Ctrl removes)")
                   : MapTool::tr("Magic wand: a click selects the region of its value (Shift adds, Ctrl removes)");
    return MapTool::tr("Selected %1 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)")
        .arg(cells_text(s.count()));
}

namespace {

// A wand with a star; Select Same's star is doubled.
void draw_wand_stars(QPainter& p, bool doubled) {
    const QColor ink = tool_picture::ink(p);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 21), QPointF(14, 11));
    p.setPen(QPen(tool_picture::kPaint, 1.5, Qt::SolidLine, Qt::RoundCap));
    // The diagonals reach 0.7 of r along each axis, which makes all rays about equally long: for r
    // = 5 they go 3.5 across and 3.5 down, about 4.95 in length.
    const auto star = [&](QPointF c, double r) {
        p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
        p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
        p.drawLine(c - QPointF(r * 0.7, r * 0.7), c + QPointF(r * 0.7, r * 0.7));
        p.drawLine(c - QPointF(r * 0.7, -r * 0.7), c + QPointF(r * 0.7, -r * 0.7));
    };
    star(QPointF(17, 7), 5);
    if (doubled) star(QPointF(8, 5), 3);
}

void draw_wand(QPainter& p) { draw_wand_stars(p, false); }
void draw_select_same(QPainter& p) { draw_wand_stars(p, true); }

}  // namespace

const ToolDescriptor WandTool::kWand{
    "tool_wand",
    QT_TRANSLATE_NOOP("MapTool", "Magic Wand"),
    Qt::Key_W,
    QT_TRANSLATE_NOOP("MapTool", "Click to select the region of one value (Shift adds, Ctrl removes)"),
    draw_wand,
    [](ToolContext& context, PointerRouter&) -> std::unique_ptr<MapTool> {
        // Made here rather than with make_tool(), which passes only the context, while WandTool
        // also needs whole_map.
        return std::make_unique<WandTool>(context, false);
    }};

const ToolDescriptor WandTool::kSelectSame{
    "tool_select_same",
    QT_TRANSLATE_NOOP("MapTool", "Select Same"),
    Qt::SHIFT | Qt::Key_W,
    QT_TRANSLATE_NOOP("MapTool", "Click to select every cell of the map holding that value (Shift adds, Ctrl removes)"),
    draw_select_same,
    [](ToolContext& context, PointerRouter&) -> std::unique_ptr<MapTool> {
        return std::make_unique<WandTool>(context, true);
    }};
