#include "map/tools/line_tool.h"

#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"

void LineTool::press(const ToolPointer& p) {
    hover(p);
    m_anchor = p.cell;
}

void LineTool::release(const ToolPointer& p) {
    hover(p);
    if (!m_anchor) return;
    const CellPos from = *m_anchor;
    m_anchor.reset();
    const PaintSet paint = m_context.paint();
    Ink ink = this->ink(paint, m_context.material);
    m_context.begin(QStringLiteral("Line"), m_context.material);
    paint_line(ink, from, p.cell, m_brush.size());
    m_context.end(m_context.material);
}

ToolPreview LineTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    const CellPos from = m_anchor ? *m_anchor : m_at;
    const QRect area = editable_area(m_context.grid);
    for (const CellPos& c : line_cells(from, m_at)) preview.shaded.push_back(brush_square(c, m_brush.size()) & area);
    preview.value = m_context.paint().first();
    preview.outlines.push_back(brush_square(m_at, m_brush.size()));
    if (m_anchor) {
        preview.label = QStringLiteral("%1 cells").arg(line_cells(from, m_at).size());
        preview.label_at = m_at;
    }
    return preview;
}

QString LineTool::status_text() const {
    if (m_anchor)
        return QStringLiteral("Line from %1, %2 with %3").arg(m_anchor->col).arg(m_anchor->row).arg(current_text());
    return QStringLiteral("Line: drag to paint a straight line of %1 (brush size %2)")
        .arg(current_text())
        .arg(m_brush.size());
}
