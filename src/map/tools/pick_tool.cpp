/*
 * Turns a cell into a value and hands it to the context's pick callback, a path PanTool shares
 * through the static pick_at().
 */
#include "map/tools/pick_tool.h"

#include "map/model/shrunk_cells.h"

void PickTool::pick_at(ToolContext& context, CellPos cell) {
    // Below zoom 1, the value the pixel shows of the cells it stands for.
    const int shrink = context.view.shrink;
    // Without shrinking, a cell off the grid gives 0 and the grid is not read.
    const int value = shrink > 1 ? shrunk_cells::shown_in_grid(context.grid, cell.col, cell.row, shrink)
                      : CellGrid::inside(cell.col, cell.row) ? context.grid.at(cell.col, cell.row)
                                                             : 0;
    // Calling an empty std::function throws, so a context without a callback picks nothing.
    if (context.pick) context.pick(value);
}

void PickTool::press(const ToolPointer& p) {
    hover(p);
    pick_at(m_context, p.cell);
}

ToolPreview PickTool::preview() const {
    ToolPreview preview;
    if (m_hovering) preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}
