/*
 * Paints strokes of squares or copied blocks, and serves as the eraser when built with that flag.
 * A press opens an edit on the context and fixes what the stroke writes; each move paints the line
 * of cells from the last position, and release paints the final stretch and closes the edit. The
 * last cell outlives the stroke, so that a later Shift press can start from it. The preview
 * follows the same placement rule as the painting.
 */
#include "map/tools/brush_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/tool_picture.h"

#include <algorithm>

namespace {

// Floor division, for stamp grids left of and above the map's corner.
int floor_to(int v, int step) { return (v >= 0 ? v : v - step + 1) / step * step; }

}  // namespace

void BrushTool::set_size(int size) { m_size = std::clamp(size, kMinSize, kMaxSize); }

void BrushTool::set_stamp(std::optional<CellBlock> block) {
    // An empty block counts as no stamp, so code that finds m_stamp set can rely on a block with
    // content.
    if (m_erases || (block && block->empty())) block.reset();
    m_stamp = std::move(block);
}

// Needs m_stamp to be set. Aligned, a width of 3 puts column 4 at 3 and column -1 at -3, as
// floor_to() rounds down on both sides of zero. Centred, an even width leans right: width 4 at
// column 10 starts at 9 and covers 9 to 12.
CellPos BrushTool::stamp_at(CellPos at, bool aligned) const {
    const int w = m_stamp->width, h = m_stamp->height;
    if (aligned)
        return CellPos{static_cast<std::int16_t>(floor_to(at.col, w)), static_cast<std::int16_t>(floor_to(at.row, h))};
    return CellPos{static_cast<std::int16_t>(at.col - (w - 1) / 2), static_cast<std::int16_t>(at.row - (h - 1) / 2)};
}

void BrushTool::paint(CellPos from, CellPos to, bool aligned) {
    Ink ink = this->ink(m_paint, m_material);
    if (!m_stamp) {
        paint_line(ink, from, to, m_size);
        return;
    }
    for (const CellPos& c : line_cells(from, to)) {
        const CellPos at = stamp_at(c, aligned);
        // Neighbouring cells often fall on one grid place: with width 3, columns 3, 4 and 5 all
        // give 3, and the block is written once. Only the latest place is remembered, so coming
        // back to an earlier one stamps it again.
        if (m_last_stamp && *m_last_stamp == at) continue;
        ink.block(*m_stamp, at);
        m_last_stamp = at;
    }
}

void BrushTool::press(const ToolPointer& p) {
    hover(p);
    // Chosen before begin() and kept, because end() must get the same value even if the context's
    // material changes during the stroke.
    m_material = m_erases || m_stamp ? nullptr : m_context.material;
    m_context.begin(m_erases  ? MapTool::tr("Eraser")
                    : m_stamp ? MapTool::tr("Stamp")
                              : MapTool::tr("Brush"),
                    m_material);
    m_paint = m_erases ? PaintSet(0) : m_context.paint();
    m_stroking = true;
    // Shift counts as it was at the press; letting go of it during the drag does not change the
    // grid.
    m_aligned = p.shift;
    // Without this, a new stroke starting where the last one ended would skip its first stamp.
    m_last_stamp.reset();
    // The very first stroke has no last cell, so a Shift press then paints just from the pointer's
    // own cell.
    const CellPos from = p.shift && m_last ? *m_last : p.cell;
    m_last = p.cell;
    paint(from, p.cell, m_aligned);
}

void BrushTool::move(const ToolPointer& p) {
    hover(p);
    // press() sets m_last before any stroke can move, so reading it is valid once m_stroking has
    // been tested.
    if (!m_stroking || p.cell == *m_last) return;
    paint(*m_last, p.cell, m_aligned);
    m_last = p.cell;
}

void BrushTool::release(const ToolPointer& p) {
    move(p);
    cancel();
}

void BrushTool::cancel() {
    // Ends the stroke but takes back nothing here, which lets release() use it too; without an
    // open stroke, end() must not be called.
    if (!m_stroking) return;
    m_stroking = false;
    m_context.end(m_material);
}

ToolPreview BrushTool::preview() const {
    ToolPreview preview;
    if (!m_hovering) return preview;
    if (m_stamp) {
        // Points into this tool's own stamp, so the preview must not be used after set_stamp()
        // replaces it.
        preview.block = &*m_stamp;
        // While merely hovering the block is shown centred, even with Shift down, since alignment
        // is known only from a press.
        preview.block_at = stamp_at(m_at, m_stroking && m_aligned);
        return preview;
    }
    const QRect square = brush_square(m_at, m_size);
    preview.outlines.push_back(square);
    if (!m_stroking) {
        // The outline keeps its full size at the map's edge, while the shading is cut to the cells
        // that can be edited.
        preview.shaded.push_back(square & editable_area(m_context.grid));
        preview.value = m_erases ? 0 : m_context.paint().first();
        if (!m_erases) preview.shaded_set = m_context.paint();
        if (!m_erases) preview.material = m_context.material;
    }
    return preview;
}

QString BrushTool::status_text() const {
    if (m_erases) return MapTool::tr("Eraser %1 \u00d7 %1 clears to 000 ([ ] size)").arg(m_size);
    if (m_stamp)
        return MapTool::tr("Brush paints the copied block %1 \u00d7 %2 (Shift: on its grid; Ctrl+B: back to %3)")
            .arg(m_stamp->width)
            .arg(m_stamp->height)
            .arg(current_text());
    return MapTool::tr("Brush %1 \u00d7 %1 paints %2 ([ ] size, Shift+click: a line)").arg(m_size).arg(current_text());
}

namespace {

void draw_brush(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    p.drawLine(20, 3, 11, 12);  // handle
    p.setBrush(tool_picture::kPaint);
    p.setPen(QPen(ink, 1.5));
    QPainterPath tip;
    tip.moveTo(12, 10);
    tip.cubicTo(6, 10, 9, 18, 3, 21);
    tip.cubicTo(11, 22, 16, 17, 14, 12);
    tip.closeSubpath();
    p.drawPath(tip);
}

// A tilted block, its lower half in the blank entry's green.
void draw_eraser(QPainter& p) {
    // Moves the origin to the block's centre first, so that the rotation tilts it in place.
    p.translate(12, 12);
    p.rotate(-40);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(-9, -5, 18, 10));
    p.setBrush(QColor(0, 200, 0));
    p.drawRect(QRectF(-9, 0, 18, 5));
}

}  // namespace

const ToolDescriptor BrushTool::kBrush{
    "tool_brush", QT_TRANSLATE_NOOP("MapTool", "Brush"),
    Qt::Key_B,    QT_TRANSLATE_NOOP("MapTool", "Drag to paint the current entry; [ and ] change the size"),
    draw_brush,   make_tool<BrushTool>};

const ToolDescriptor BrushTool::kEraser{
    "tool_eraser",
    QT_TRANSLATE_NOOP("MapTool", "Eraser"),
    Qt::Key_E,
    QT_TRANSLATE_NOOP("MapTool", "Drag to clear cells to the blank entry; [ and ] change the size"),
    draw_eraser,
    [](ToolContext& context, PointerRouter&) -> std::unique_ptr<MapTool> {
        // The flag makes press() write PaintSet(0) and descriptor() return kEraser.
        return std::make_unique<BrushTool>(context, true);
    }};
