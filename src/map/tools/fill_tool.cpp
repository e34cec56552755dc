/*
 * Floods the region under a press inside one journal gesture, and shades in advance what such a
 * press would fill. Both use the flood functions of cell_edits, so shading and filling follow the
 * same rules. The preview keeps its last region, because a flood on every repaint would repeat the
 * same search.
 */
#include "map/tools/fill_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/tool_picture.h"

void FillTool::press(const ToolPointer& p) {
    hover(p);
    // A named copy, because the ink keeps a reference to it until the fill is done.
    const PaintSet paint = m_context.paint();
    Ink ink = this->ink(paint, m_context.material);
    // begin() sets held_back to 0, so the count below has to come after it.
    m_context.begin(MapTool::tr("Fill"), m_context.material);
    const CellSelection& selection = m_context.selection;
    if (!selection.empty() && !selection.contains(p.cell.col, p.cell.row)) {
        // A press outside the selection fills nothing: the region it
        // would have filled is what the selection held back.
        for (const QRect& run : flood_region(m_context.grid, p.cell)) m_context.held_back += run.width();
    }
    flood_fill(ink, m_context.grid, p.cell);
    m_context.end(m_context.material);
}

ToolPreview FillTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    // The region depends on the cell, the cells' values and the selection, so a change in any of
    // the three keys floods again.
    if (m_region_at != m_at || m_region_revision != m_context.journal.revision() ||
        m_region_selection != m_context.selection.revision()) {
        m_region = flood_region(m_context.grid, m_at, &m_context.selection);
        m_region_selection = m_context.selection.revision();
        m_region_at = m_at;
        m_region_revision = m_context.journal.revision();
    }
    preview.shaded = m_region;
    preview.value = m_context.paint().first();
    preview.shaded_set = m_context.paint();
    preview.material = m_context.material;
    preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}

namespace {

// A tipped bucket pouring a drop.
void draw_fill(QPainter& p) {
    p.save();
    p.translate(11, 12);
    p.rotate(-35);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(-6, -6, 12, 12));
    p.restore();
    p.setBrush(tool_picture::kPaint);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(19.5, 18), 3, 3.5);
    p.drawPolygon(QPolygonF{QPointF(17, 16.5), QPointF(19.5, 11), QPointF(22, 16.5)});
}

}  // namespace

const ToolDescriptor FillTool::kDescriptor{
    "tool_fill", QT_TRANSLATE_NOOP("MapTool", "Fill"),
    Qt::Key_F,   QT_TRANSLATE_NOOP("MapTool", "Click to flood a region with the current entry"),
    draw_fill,   make_tool<FillTool>};
