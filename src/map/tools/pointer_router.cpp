/*
 * Settles at the press who handles a drag, and keeps that choice in m_drag until the button that
 * ends it is released. Moves and releases follow m_drag, so letting go of Space or Alt halfway
 * does not redirect a running drag. With no drag recorded, move goes by the held buttons, and
 * release commits whatever offsets such a drag left in the view. During a tool's drag the result
 * comes from comparing the viewport before and after the call, since a tool may pan the view
 * itself.
 */
#include "map/tools/pointer_router.h"

#include "map/tools/brush_tool.h"
#include "map/tools/pick_tool.h"
#include "map/tools/select_tool.h"
#include "map/tools/tool_list.h"

namespace {

// Whether the view's origin or pan offsets differ.
bool moved(const Viewport& a, const Viewport& b) {
    return a.zoom != b.zoom || a.shrink != b.shrink || a.origin_col != b.origin_col || a.origin_row != b.origin_row ||
           a.drag_cols != b.drag_cols || a.drag_rows != b.drag_rows;
}

}  // namespace

PointerRouter::PointerRouter(ToolContext& context) : m_context(context) {
    // ToolKind::index looks tools up by position, so the list's order must agree with the kinds.
    // Each tool receives this router while m_tools is still being filled; a tool's constructor
    // must not ask it for other tools.
    for (const ToolDescriptor* descriptor : tool_list()) m_tools.push_back(descriptor->make(context, *this));
}

PointerRouter::~PointerRouter() = default;

// The casts here are unchecked: the list must hold a tool of the matching class at each of these
// kinds.
BrushTool& PointerRouter::brush() const { return static_cast<BrushTool&>(tool(ToolKind::Brush)); }
BrushTool& PointerRouter::eraser() const { return static_cast<BrushTool&>(tool(ToolKind::Eraser)); }
SelectTool& PointerRouter::select() const { return static_cast<SelectTool&>(tool(ToolKind::Select)); }

void PointerRouter::choose(ToolKind kind) {
    if (kind == m_active) return;
    // Must run before m_active changes, because tool() looks up the active kind.
    tool().deactivate();
    // Only a tool's drag is dropped; a pan or zoom runs on across the change. Until the button
    // goes up, the new tool gets moves but no release, as it never had the press.
    if (m_drag == Drag::Tool) m_drag = Drag::None;
    m_active = kind;
}

std::optional<ToolPointer> PointerRouter::pointer_at(double x, double y, PointerKeys keys) const {
    const std::optional<CellPos> cell = pick_cell(m_context.view, x, y);
    if (!cell) return std::nullopt;
    return ToolPointer{x, y, *cell, keys.shift, keys.ctrl, keys.alt};
}

bool PointerRouter::press(int button, double x, double y, PointerKeys keys) {
    if (m_drag != Drag::None) return false;  // a second button during a drag
    if ((button & kMiddleButton) || ((button & kLeftButton) && keys.space)) {
        m_drag = Drag::Pan;
        return false;
    }
    if (button & kRightButton) {
        m_drag = Drag::Zoom;
        return false;
    }
    if (!(button & kLeftButton)) return false;
    const std::optional<ToolPointer> p = pointer_at(x, y, keys);
    if (!p) return false;
    // m_drag stays None, so the tool sees neither this press nor its release.
    if (keys.alt && tool().paints()) {
        PickTool::pick_at(m_context, p->cell);
        return false;
    }
    m_drag = Drag::Tool;
    const Viewport before = m_context.view;
    tool().press(*p);
    return moved(before, m_context.view);
}

bool PointerRouter::move(int buttons, double x, double y, PointerKeys keys, QSizeF view) {
    switch (m_drag) {
        case Drag::Pan:
            return pan_drag(m_context.view, x, y);
        case Drag::Zoom:
            zoom_drag(m_context.view, x, y, view);
            return true;
        case Drag::Tool:
            if (const std::optional<ToolPointer> p = pointer_at(x, y, keys)) {
                const Viewport before = m_context.view;
                tool().move(*p);
                return moved(before, m_context.view);
            }
            return false;
        case Drag::None:
            break;
    }
    // Buttons held without a press here (it happened elsewhere): the
    // buttons decide, as they do for drags begun here.
    if ((buttons & kRightButton) && !(buttons & kLeftButton)) {
        zoom_drag(m_context.view, x, y, view);
        return true;
    }
    if ((buttons & kMiddleButton) || ((buttons & kLeftButton) && m_active == ToolKind::Pan))
        return pan_drag(m_context.view, x, y);
    if (buttons == 0) track(m_context.view, x, y);
    if (const std::optional<ToolPointer> p = pointer_at(x, y, keys)) tool().move(*p);
    return false;
}

bool PointerRouter::release(int button, double x, double y, PointerKeys keys) {
    const Drag drag = m_drag;
    if (drag == Drag::None) {
        // A drag begun elsewhere ends here.
        if (m_context.view.drag_cols == 0 && m_context.view.drag_rows == 0) return false;
        commit(m_context.view);
        return true;
    }
    // Releasing another button leaves the drag running: a right release during a pan ends nothing.
    // A pan accepts left or middle, since m_drag does not record which of them began it.
    const bool ends = (drag == Drag::Tool && (button & kLeftButton)) ||
                      (drag == Drag::Zoom && (button & kRightButton)) ||
                      (drag == Drag::Pan && (button & (kLeftButton | kMiddleButton)));
    if (!ends) return false;
    m_drag = Drag::None;
    if (drag == Drag::Tool) {
        const Viewport before = m_context.view;
        // Off the map there is no cell to release at, so the tool is deactivated instead of
        // finishing its gesture.
        if (const std::optional<ToolPointer> p = pointer_at(x, y, keys))
            tool().release(*p);
        else
            tool().deactivate();
        return moved(before, m_context.view);
    }
    commit(m_context.view);
    return true;
}

void PointerRouter::leave() { tool().leave(); }
