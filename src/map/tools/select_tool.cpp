#include "map/tools/select_tool.h"

#include "map/tools/cell_edits.h"
#include "map/tools/rectangle_tool.h"

void SelectTool::select(const QRect& cells) { m_selection = cells & editable_area(m_context.grid); }

void SelectTool::select_all() { select(editable_area(m_context.grid)); }

void SelectTool::press(const ToolPointer& p) {
    hover(p);
    if (m_floating) {
        const CellBlock block = std::move(*m_floating);
        m_floating.reset();
        m_context.journal.begin(QStringLiteral("Paste"));
        paste_block(m_context.journal, block, p.cell);
        m_context.journal.end();
        select(QRect(p.cell.col, p.cell.row, block.width, block.height));
        return;
    }
    m_anchor = p.cell;
    select(QRect(p.cell.col, p.cell.row, 1, 1));
}

void SelectTool::move(const ToolPointer& p) {
    hover(p);
    if (m_anchor) select(cells_between(*m_anchor, p.cell));
}

void SelectTool::release(const ToolPointer& p) {
    move(p);
    m_anchor.reset();
}

void SelectTool::cancel() {
    m_anchor.reset();
    if (m_floating)
        m_floating.reset();
    else
        m_selection = QRect();
}

void SelectTool::deactivate() {
    m_anchor.reset();
    m_floating.reset();
}

CellBlock SelectTool::copy() const { return copy_block(m_context.grid, m_selection); }

long long SelectTool::clear_as(const QString& gesture) {
    if (m_selection.isEmpty()) return 0;
    m_context.journal.begin(gesture);
    const long long cells = fill_rect(m_context.journal, m_selection, 0);
    m_context.journal.end();
    return cells;
}

CellBlock SelectTool::cut() {
    CellBlock block = copy();
    clear_as(QStringLiteral("Cut"));
    return block;
}

long long SelectTool::clear_selection() { return clear_as(QStringLiteral("Delete")); }

void SelectTool::float_block(CellBlock block) {
    m_anchor.reset();
    if (block.empty()) return;
    m_floating = std::move(block);
}

ToolPreview SelectTool::preview() const {
    ToolPreview preview;
    if (!m_selection.isEmpty()) preview.outlines.push_back(m_selection);
    if (m_floating && m_hovering) {
        preview.block = &*m_floating;
        preview.block_at = m_at;
    } else if (m_anchor && !m_selection.isEmpty()) {
        preview.label = size_text(m_selection);
        preview.label_at = CellPos{static_cast<std::int16_t>(m_selection.right()), static_cast<std::int16_t>(m_selection.bottom())};
    }
    return preview;
}

QString SelectTool::status_text() const {
    if (m_floating)
        return QStringLiteral("Paste %1: a click places it, Esc drops it")
            .arg(size_text(QRect(0, 0, m_floating->width, m_floating->height)));
    if (!m_selection.isEmpty())
        return QStringLiteral("Selected %1 at %2, %3")
            .arg(size_text(m_selection))
            .arg(m_selection.left())
            .arg(m_selection.top());
    return QStringLiteral("Select: drag over cells");
}
