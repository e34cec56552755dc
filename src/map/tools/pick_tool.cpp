#include "map/tools/pick_tool.h"

void PickTool::pick_at(ToolContext& context, CellPos cell) {
    const int value = CellGrid::inside(cell.col, cell.row) ? context.grid.at(cell.col, cell.row) : 0;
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
