#pragma once
// Dragging the selected cells to a new place, shared by the selecting
// tools: a press on a selected cell starts it, the outline follows the
// pointer, and the release moves the cells (with Alt held at the press:
// copies them) as one undo step; the selection follows them. Cells moved
// off the editable cells drop off; cells left behind become 0.
#include "map/tools/map_tool.h"

#include <optional>

class SelectionMove {
public:
    explicit SelectionMove(ToolContext& context) : m_context(context) {}

    // Starts a move when `p` lies on a selected cell; false otherwise.
    bool start(const ToolPointer& p);
    bool running() const { return m_from.has_value(); }
    void move(const ToolPointer& p) { m_to = p.cell; }
    // Moves (or copies) the cells by the pointer's travel since the press;
    // false (nothing done) when it ends where it began.
    bool finish(const ToolPointer& p);
    void cancel() { m_from.reset(); }

    // The outline at its new place and how far it went.
    void add_to(ToolPreview& preview) const;
    QString status_text() const;

private:
    QPoint offset() const;

    ToolContext& m_context;
    std::optional<CellPos> m_from;
    CellPos m_to;
    bool m_copy = false;
};

// Moves the selected cells of `context` by `offset` cells as one gesture
// named "Move" (or copies them, "Copy Cells", leaving the old ones as they
// are); the selection follows, clipped to the editable cells. How many
// cells were written at the new place.
long long move_selection(ToolContext& context, QPoint offset, bool copy);
