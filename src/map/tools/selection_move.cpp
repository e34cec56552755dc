/*
 * Turns a drag that begins on a selected cell into one move or copy of the selection. start()
 * records the pressed cell and the Alt state, add_to() and status_text() report the travel while
 * the drag runs, and finish() hands that travel to move_selection(), which writes through the
 * journal. No cell changes before that.
 */
#include "map/tools/selection_move.h"

#include "map/tools/cell_edits.h"

bool SelectionMove::start(const ToolPointer& p) {
    if (!m_context.selection.contains(p.cell.col, p.cell.row)) return false;
    m_from = p.cell;
    m_to = p.cell;
    m_copy = p.alt;
    return true;
}

QPoint SelectionMove::offset() const {
    if (!m_from) return {};
    return QPoint(m_to.col - m_from->col, m_to.row - m_from->row);
}

bool SelectionMove::finish(const ToolPointer& p) {
    if (!m_from) return false;
    m_to = p.cell;
    // Read before the reset below, since offset() gives zero once m_from is gone.
    const QPoint by = offset();
    m_from.reset();
    if (by.isNull()) return false;
    move_selection(m_context, by, m_copy);
    return true;
}

void SelectionMove::add_to(ToolPreview& preview) const {
    if (!m_from) return;
    preview.selection_offset = offset();
    preview.label =
        (m_copy ? MapTool::tr("Copy %1, %2") : MapTool::tr("Move %1, %2")).arg(offset().x()).arg(offset().y());
    preview.label_at = m_to;
}

QString SelectionMove::status_text() const {
    // The plural form takes an int, so a larger count is capped.
    const int cells = static_cast<int>(std::min<long long>(m_context.selection.count(), INT_MAX));
    return (m_copy ? MapTool::tr("Copy %n cells by %1, %2: release to place them", nullptr, cells)
                   : MapTool::tr("Move %n cells by %1, %2: release to place them", nullptr, cells))
        .arg(offset().x())
        .arg(offset().y());
}

long long move_selection(ToolContext& context, QPoint offset, bool copy) {
    CellSelection& selection = context.selection;
    if (selection.empty()) return 0;
    // The values are taken before the clearing, so overlapping places work: columns 5 to 7 moved
    // by 1 fill 6 to 8, and only column 5 stays 0.
    CellBlock block = copy_block(context.grid, selection.bounds(), &selection);
    const CellPos to{static_cast<std::int16_t>(selection.bounds().left() + offset.x()),
                     static_cast<std::int16_t>(selection.bounds().top() + offset.y())};
    context.journal.begin(copy ? MapTool::tr("Copy Cells") : MapTool::tr("Move"));
    if (!copy) {
        const PaintSet blank(0);
        Ink clear(context.journal, blank, context.random, &selection);
        clear.rect(selection.bounds());
    }
    const PaintSet unused;
    // Given no selection, unlike the clearing ink: the new place may lie outside the old
    // selection, which is moved only afterwards.
    Ink place(context.journal, unused, context.random);
    const long long written = place.block(block, to);
    context.journal.end();
    selection = selection.moved(offset.x(), offset.y());
    selection.clip(editable_area(context.grid));
    return written;
}
