#include "map/tools/brush_tool.h"

#include "map/tools/cell_edits.h"

#include <algorithm>

void BrushTool::set_size(int size) { m_size = std::clamp(size, kMinSize, kMaxSize); }

void BrushTool::press(const ToolPointer& p) {
    hover(p);
    m_context.journal.begin(QStringLiteral("Brush"));
    m_stroking = true;
    m_last = p.cell;
    paint_line(m_context.journal, p.cell, p.cell, m_size, m_context.current);
}

void BrushTool::move(const ToolPointer& p) {
    hover(p);
    if (!m_stroking || p.cell == m_last) return;
    paint_line(m_context.journal, m_last, p.cell, m_size, m_context.current);
    m_last = p.cell;
}

void BrushTool::release(const ToolPointer& p) {
    move(p);
    cancel();
}

void BrushTool::cancel() {
    if (!m_stroking) return;
    m_stroking = false;
    m_context.journal.end();
}

ToolPreview BrushTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    const QRect square = brush_square(m_at, m_size);
    preview.outlines.push_back(square);
    if (!m_stroking) {
        preview.shaded.push_back(square & editable_area(m_context.grid));
        preview.value = m_context.current;
    }
    return preview;
}

QString BrushTool::status_text() const {
    return QStringLiteral("Brush %1 \u00d7 %1 paints %2 ([ ] size)").arg(m_size).arg(current_text());
}
