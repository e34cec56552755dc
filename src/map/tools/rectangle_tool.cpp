/*
 * Fills the rectangle between two corners: m_anchor, set by the press, and the hovered cell, which
 * hover keeps up to date. Nothing is written before the release, so cancelling only has to forget
 * the anchor. The same dragged() feeds the preview, the status text and the fill, which keeps them
 * in agreement.
 */
#include "map/tools/rectangle_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/tool_picture.h"

QString size_text(const QRect& cells) { return QStringLiteral("%1 \u00d7 %2").arg(cells.width()).arg(cells.height()); }

QRect RectangleTool::dragged() const {
    if (!m_anchor) return {};
    return cells_between(*m_anchor, m_at);
}

void RectangleTool::press(const ToolPointer& p) {
    hover(p);
    m_anchor = p.cell;
}

void RectangleTool::release(const ToolPointer& p) {
    hover(p);
    // After a cancel in mid-drag the button still comes up; without an anchor that release writes
    // nothing.
    if (!m_anchor) return;
    // Taken before the reset, since dragged() is empty without an anchor.
    const QRect cells = dragged();
    m_anchor.reset();
    const PaintSet paint = m_context.paint();
    Ink ink = this->ink(paint, m_context.material);
    m_context.begin(MapTool::tr("Rectangle"), m_context.material);
    fill_rect(ink, cells);
    m_context.end(m_context.material);
}

ToolPreview RectangleTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    const QRect cells = m_anchor ? dragged() : QRect(m_at.col, m_at.row, 1, 1);
    preview.outlines.push_back(cells);
    // Only editable cells are shaded, while the outline and the size label keep the whole drag.
    preview.shaded.push_back(cells & editable_area(m_context.grid));
    preview.value = m_context.paint().first();
    preview.shaded_set = m_context.paint();
    preview.material = m_context.material;
    if (m_anchor) {
        preview.label = size_text(cells);
        // QRect's right() and bottom() are the last cells inside: left 3 and width 12 give 14.
        preview.label_at = CellPos{static_cast<std::int16_t>(cells.right()), static_cast<std::int16_t>(cells.bottom())};
    }
    return preview;
}

QString RectangleTool::status_text() const {
    if (m_anchor) return MapTool::tr("Rectangle %1 of %2").arg(size_text(dragged()), current_text());
    return MapTool::tr("Rectangle: drag to fill with %1").arg(current_text());
}

namespace {

void draw_rectangle(QPainter& p) {
    p.setBrush(tool_picture::kPaint);
    p.drawRect(QRectF(3, 6, 18, 12));
}

}  // namespace

const ToolDescriptor RectangleTool::kDescriptor{
    "tool_rectangle", QT_TRANSLATE_NOOP("MapTool", "Rectangle"),
    Qt::Key_R,        QT_TRANSLATE_NOOP("MapTool", "Drag to fill a rectangle with the current entry"),
    draw_rectangle,   make_tool<RectangleTool>};
