/*
 * Keeps the pressed cell as an anchor and paints on release, in one gesture, from there to the
 * release cell. The preview builds its squares from line_cells() and brush_square() just as
 * paint_line() does, so the shading matches the result. Cancelling clears the anchor, and the
 * release that follows then paints nothing.
 */
#include "map/tools/line_tool.h"

#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/pointer_router.h"
#include "map/tools/tool_picture.h"

void LineTool::press(const ToolPointer& p) {
    hover(p);
    m_anchor = p.cell;
}

void LineTool::release(const ToolPointer& p) {
    hover(p);
    if (!m_anchor) return;
    // Copied out before the reset, which ends the drag and would take the cell with it.
    const CellPos from = *m_anchor;
    m_anchor.reset();
    const PaintSet paint = m_context.paint();
    Ink ink = this->ink(paint, m_context.material);
    m_context.begin(MapTool::tr("Line"), m_context.material);
    paint_line(ink, from, p.cell, m_brush.size());
    m_context.end(m_context.material);
}

ToolPreview LineTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    // Without a drag the line starts and ends at the pointer, so a single brush square is shaded.
    const CellPos from = m_anchor ? *m_anchor : m_at;
    const QRect area = editable_area(m_context.grid);
    for (const CellPos& c : line_cells(from, m_at)) preview.shaded.push_back(brush_square(c, m_brush.size()) & area);
    preview.value = m_context.paint().first();
    preview.shaded_set = m_context.paint();
    preview.material = m_context.material;
    preview.outlines.push_back(brush_square(m_at, m_brush.size()));
    if (m_anchor) {
        // Counts the steps of the line, not the painted area: columns 2 to 6 of one row say 5 at
        // any brush size.
        preview.label = MapTool::tr("%n cells", nullptr, static_cast<int>(line_cells(from, m_at).size()));
        preview.label_at = m_at;
    }
    return preview;
}

QString LineTool::status_text() const {
    if (m_anchor)
        return MapTool::tr("Line from %1, %2 with %3").arg(m_anchor->col).arg(m_anchor->row).arg(current_text());
    return MapTool::tr("Line: drag to paint a straight line of %1 (brush size %2)")
        .arg(current_text())
        .arg(m_brush.size());
}

namespace {

void draw_line(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    p.setPen(QPen(tool_picture::kPaint, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 20), QPointF(20, 4));
    p.setPen(QPen(ink, 2));
    p.setBrush(ink);
    p.drawEllipse(QPointF(4, 20), 2, 2);
    p.drawEllipse(QPointF(20, 4), 2, 2);
}

}  // namespace

const ToolDescriptor LineTool::kDescriptor{
    "tool_line",
    QT_TRANSLATE_NOOP("MapTool", "Line"),
    Qt::Key_L,
    QT_TRANSLATE_NOOP("MapTool", "Drag to paint a straight line with the brush's size"),
    draw_line,
    [](ToolContext& context, PointerRouter& router) -> std::unique_ptr<MapTool> {
        // The line holds a reference to the brush, so a later change of brush size applies to it
        // at once; the brush must be made first and outlive it.
        return std::make_unique<LineTool>(context, router.brush());
    }};
