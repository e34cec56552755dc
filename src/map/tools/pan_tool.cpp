/*
 * Picks once at the press, then shifts the view with the moves that follow until the release
 * commits it.
 */
#include "map/tools/pan_tool.h"

#include "map/tools/pick_tool.h"

void PanTool::press(const ToolPointer& p) {
    hover(p);
    m_dragging = true;
    PickTool::pick_at(m_context, p.cell);
}

void PanTool::move(const ToolPointer& p) {
    hover(p);
    // Hovering moves arrive here too and must leave the view alone.
    if (m_dragging) pan_drag(m_context.view, p.x, p.y);
}

void PanTool::release(const ToolPointer& p) {
    hover(p);
    m_dragging = false;
    commit(m_context.view);
}

QString PanTool::status_text() const { return QStringLiteral("Pan: drag moves the map, a click picks"); }
