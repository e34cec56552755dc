/*
 * Reads the value under the pointer and hands it to the context's pick callback. The static
 * pick_at does the work, so that the Pan tool's press and the router's Alt+click pick exactly as
 * this tool does, without making it active.
 */
#include "map/tools/pick_tool.h"

#include "map/model/shrunk_cells.h"
#include "map/tools/tool_picture.h"

void PickTool::pick_at(ToolContext& context, CellPos cell) {
    // Below zoom 1, the value the pixel shows of the cells it stands for.
    const int shrink = context.view.shrink;
    // At shrink 1 the grid is read only after inside() has accepted the cell; a cell beyond the
    // grid gives 0 instead of an out-of-range read.
    const int value = shrink > 1 ? shrunk_cells::shown_in_grid(context.grid, cell.col, cell.row, shrink)
                      : CellGrid::inside(cell.col, cell.row) ? context.grid.at(cell.col, cell.row)
                                                             : 0;
    // The callback may be unset; the value is then dropped.
    if (context.pick) context.pick(value);
}

void PickTool::press(const ToolPointer& p) {
    hover(p);
    pick_at(m_context, p.cell);
}

ToolPreview PickTool::preview() const {
    ToolPreview preview;
    // The outline is always one cell, also when shrunk, where the picked value comes from several.
    if (m_hovering) preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}

namespace {

// A dropper, its tip at the bottom left.
void draw_pick(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 19), QPointF(15, 9));
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    p.drawEllipse(QPointF(17.5, 6.5), 3.5, 3.5);
    p.drawLine(QPointF(12, 6), QPointF(18, 12));
    p.setPen(QPen(tool_picture::kPaint, 2));
    p.drawPoint(QPointF(3, 21));
}

}  // namespace

const ToolDescriptor PickTool::kDescriptor{
    "tool_pick",
    QT_TRANSLATE_NOOP("MapTool", "Pick"),
    Qt::Key_I,
    QT_TRANSLATE_NOOP("MapTool", "Click a cell to make its entry current (Alt+click in any painting tool)"),
    draw_pick,
    make_tool<PickTool>};
