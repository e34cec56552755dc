/*
 * Lays road pieces while the pointer moves, inside one gesture that press opens and cancel closes.
 * The path object holds the cells and chooses the pieces; write_changes fetches what changed
 * since, drops what the selection excludes and writes the rest through the material or straight to
 * the journal. Both path() and pieces() depend on m_material, so it is set before either is used.
 */
#include "map/tools/road_tool.h"

#include "map/tools/tool_picture.h"

void RoadTool::press(const ToolPointer& p) {
    hover(p);
    m_missing.reset();
    // Held for the whole drag, so that the path and the closing end() use the material begin() was
    // given, even if the context's changes meanwhile.
    m_material = m_context.material;
    if (!pieces().any()) {
        m_missing = MapTool::tr("No tile of the palette has a road that leaves its cell");
        m_material = nullptr;
        return;
    }
    m_context.begin(MapTool::tr("Road"), m_material);
    m_drawing = true;
    path().start(p.cell);
    write_changes();
}

void RoadTool::move(const ToolPointer& p) {
    hover(p);
    // m_drawing is tested first, because back() needs the cell that start() put into the path.
    // Moves within the last cell add nothing.
    if (!m_drawing || p.cell == path().cells().back()) return;
    path().extend_to(p.cell);
    write_changes();
}

void RoadTool::release(const ToolPointer& p) {
    // Lays the stretch up to the release cell before the gesture closes. The cancel that follows
    // only ends the gesture; it takes no laid piece back.
    move(p);
    cancel();
}

void RoadTool::cancel() {
    if (!m_drawing) return;
    m_drawing = false;
    m_context.end(m_material);
    m_material = nullptr;
}

void RoadTool::write_changes() {
    path().take_changes(m_changes);
    const CellSelection& selection = m_context.selection;
    // An empty selection restricts nothing. Otherwise pieces outside it are dropped, and held_back
    // counts just those on editable cells, which the selection alone kept from being written.
    if (!selection.empty())
        std::erase_if(m_changes, [&](const RoadPlacement& c) {
            if (selection.contains(c.cell.col, c.cell.row)) return false;
            if (m_context.grid.editable(c.cell.col, c.cell.row)) ++m_context.held_back;
            return true;
        });
    if (m_material) {
        m_material->lay(m_changes);
    } else {
        for (const RoadPlacement& c : m_changes) m_context.journal.write(c.cell.col, c.cell.row, c.value);
    }
    // Asked anew after each step, so the message goes away once the path no longer falls short.
    if (const std::optional<RoadShortfall> missing = path().shortfall())
        m_missing = missing->text(pieces());
    else
        m_missing.reset();
}

ToolPreview RoadTool::preview() const {
    // The pieces themselves show as they are laid: a press alone lays none.
    ToolPreview preview;
    if (m_hovering) preview.outlines.push_back(QRect(m_at.col, m_at.row, 1, 1));
    return preview;
}

QString RoadTool::status_text() const {
    if (m_missing) return *m_missing;
    if (m_drawing) return MapTool::tr("Road of %n cells", nullptr, static_cast<int>(path().cells().size()));
    return MapTool::tr("Road: drag through cells to lay a road; its pieces join by themselves");
}

namespace {

// A bend of road with its dashed middle line.
void draw_road(QPainter& p) {
    const QColor ink = tool_picture::ink(p);
    QPainterPath bend;
    bend.moveTo(2, 19);
    bend.cubicTo(12, 19, 19, 12, 19, 2);
    p.setPen(QPen(ink, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(bend);
    p.setPen(QPen(QColor(250, 220, 60), 1.5, Qt::DashLine, Qt::FlatCap));
    p.drawPath(bend);
}

}  // namespace

const ToolDescriptor RoadTool::kDescriptor{
    "tool_road", QT_TRANSLATE_NOOP("MapTool", "Road"),
    Qt::Key_D,   QT_TRANSLATE_NOOP("MapTool", "Drag through cells to lay a road whose pieces join by themselves"),
    draw_road,   make_tool<RoadTool>};
