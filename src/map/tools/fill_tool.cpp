#include "map/tools/fill_tool.h"

#include "map/tools/cell_edits.h"

void FillTool::press(const ToolPointer& p) {
    hover(p);
    const PaintSet paint = m_context.paint();
    Ink ink = this->ink(paint, m_context.material);
    m_context.begin(QStringLiteral("Fill"), m_context.material);
    flood_fill(ink, m_context.grid, p.cell);
    m_context.end(m_context.material);
}

ToolPreview FillTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    if (m_region_at != m_at || m_region_revision != m_context.journal.revision() ||
        m_region_selection != m_context.selection.revision()) {
        m_region = flood_region(m_context.grid, m_at, &m_context.selection);
        m_region_selection = m_context.selection.revision();
        m_region_at = m_at;
        m_region_revision = m_context.journal.revision();
    }
    preview.shaded = m_region;
    preview.value = m_context.paint().first();
    preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}
