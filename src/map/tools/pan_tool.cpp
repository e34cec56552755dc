/*
 * Picks the entry under a left press and pans the shared view while the button stays down. The
 * pick happens at once, before it is known whether a drag follows, so a press that turns into a
 * pan also changes the current entry. Panning works on view pixels rather than cells, and release
 * commits the view even when the pointer never moved.
 */
#include "map/tools/pan_tool.h"

#include "map/tools/pick_tool.h"
#include "map/tools/tool_picture.h"

void PanTool::press(const ToolPointer& p) {
    hover(p);
    m_dragging = true;
    PickTool::pick_at(m_context, p.cell);
}

void PanTool::move(const ToolPointer& p) {
    hover(p);
    // Moves also arrive with no button held; m_dragging keeps those from panning.
    if (m_dragging) pan_drag(m_context.view, p.x, p.y);
}

void PanTool::release(const ToolPointer& p) {
    hover(p);
    m_dragging = false;
    commit(m_context.view);
}

QString PanTool::status_text() const { return MapTool::tr("Pan: drag moves the map, a click picks"); }

namespace {

// Four arrows from the middle.
void draw_pan(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    p.drawLine(12, 3, 12, 21);
    p.drawLine(3, 12, 21, 12);
    const QPolygonF heads[] = {{QPointF(12, 1), QPointF(8, 6), QPointF(16, 6)},
                               {QPointF(12, 23), QPointF(8, 18), QPointF(16, 18)},
                               {QPointF(1, 12), QPointF(6, 8), QPointF(6, 16)},
                               {QPointF(23, 12), QPointF(18, 8), QPointF(18, 16)}};
    p.setBrush(ink);
    for (const QPolygonF& h : heads) p.drawPolygon(h);
}

}  // namespace

const ToolDescriptor PanTool::kDescriptor{
    "tool_pan", QT_TRANSLATE_NOOP("MapTool", "Pan"),
    Qt::Key_H,  QT_TRANSLATE_NOOP("MapTool", "Drag to move the map; a click picks the cell's entry"),
    draw_pan,   make_tool<PanTool>};
