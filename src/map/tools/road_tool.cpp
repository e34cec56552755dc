/*
 * Lays a road while the pointer drags: the press opens a journal gesture and starts the path, and
 * each move to another cell extends it and writes the changes. Release and cancel close the
 * gesture with the same call. m_drawing marks that it is open.
 */
#include "map/tools/road_tool.h"

void RoadTool::press(const ToolPointer& p) {
    hover(p);
    m_missing.reset();
    // Leaves before m_drawing is set, so the moves and release that follow write nothing and the
    // message stays until the next press.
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
    // Adds the release cell first, while the gesture is still open to take its pieces.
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
    // An empty selection sets no limit; otherwise pieces outside it are skipped, though their
    // cells remain in the path.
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
