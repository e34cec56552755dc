#include "map/tools/road_tool.h"

#include "map/tools/tool_picture.h"

void RoadTool::press(const ToolPointer& p) {
    hover(p);
    m_missing.reset();
    if (!m_context.roads.any()) {
        m_missing = QStringLiteral("No tile of the palette has a road that leaves its cell");
        return;
    }
    m_context.journal.begin(QStringLiteral("Road"));
    m_drawing = true;
    m_path.start(p.cell);
    write_changes();
}

void RoadTool::move(const ToolPointer& p) {
    hover(p);
    if (!m_drawing || p.cell == m_path.cells().back()) return;
    m_path.extend_to(p.cell);
    write_changes();
}

void RoadTool::release(const ToolPointer& p) {
    move(p);
    cancel();
}

void RoadTool::cancel() {
    if (!m_drawing) return;
    m_drawing = false;
    m_context.journal.end();
}

void RoadTool::write_changes() {
    m_path.take_changes(m_changes);
    for (const RoadPlacement& c : m_changes)
        if (m_context.selection.empty() || m_context.selection.contains(c.cell.col, c.cell.row))
            m_context.journal.write(c.cell.col, c.cell.row, c.value);
    if (const std::optional<RoadShortfall> missing = m_path.shortfall())
        m_missing = missing->text(m_context.roads);
    else
        m_missing.reset();
}

ToolPreview RoadTool::preview() const {
    ToolPreview preview;
    if (m_hovering) preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}

QString RoadTool::status_text() const {
    if (m_missing) return *m_missing;
    if (m_drawing) return QStringLiteral("Road of %1 cells").arg(m_path.cells().size());
    return QStringLiteral("Road: drag through cells to lay a road; its pieces join by themselves");
}

namespace {

// A bend of road with its dashed middle line.
void draw_road(QPainter& p) {
    QPainterPath bend;
    bend.moveTo(2, 19);
    bend.cubicTo(12, 19, 19, 12, 19, 2);
    p.setPen(QPen(tool_picture::kInk, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(bend);
    p.setPen(QPen(QColor(250, 220, 60), 1.5, Qt::DashLine, Qt::FlatCap));
    p.drawPath(bend);
}

}  // namespace

const ToolDescriptor RoadTool::kDescriptor{
    "tool_road", QT_TRANSLATE_NOOP("MapTool", "Road"),
    Qt::Key_D,   QT_TRANSLATE_NOOP("MapTool", "Drag through cells to lay a road whose pieces join by themselves"),
    draw_road,   make_tool<RoadTool>};
