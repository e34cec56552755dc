#pragma once
// The view's pointer routing: which of a press, a move and a release goes
// to the active tool and which pans or zooms.
//
// In every tool the middle button and Space + left drag pan, the right drag
// zooms (the wheel is the window's); Alt + left click picks in the tools
// that paint; everything else of the left button goes to the active tool.
// Moves with no button held set the press point of pans and zooms and let
// the tool show its hover preview. Shift, Ctrl and Alt reach the tool with
// the pointer.
#include "map/tools/map_tool.h"

#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

class BrushTool;
class SelectTool;

// Keys held with a pointer event.
struct PointerKeys {
    bool alt = false;
    bool space = false;
    bool shift = false;
    bool ctrl = false;
};

class PointerRouter {
public:
    explicit PointerRouter(ToolContext& context);
    ~PointerRouter();

    // The tools are made from the list of tools (tool_list.h), in its order.
    MapTool& tool() const { return *m_tools[static_cast<std::size_t>(m_active.index)]; }
    MapTool& tool(ToolKind kind) const { return *m_tools[static_cast<std::size_t>(kind.index)]; }
    BrushTool& brush() const;
    BrushTool& eraser() const;
    SelectTool& select() const;
    ToolKind active() const { return m_active; }
    // Makes `kind` the active tool; the one before ends what it was doing.
    void choose(ToolKind kind);

    // Pointer events, in view pixels; `button` and `buttons` are
    // ViewButton bits. Each returns true when the view moved (a pan or zoom
    // step ran, or one ended), so that the whole view is to be redrawn.
    bool press(int button, double x, double y, PointerKeys keys);
    bool move(int buttons, double x, double y, PointerKeys keys, QSizeF view);
    bool release(int button, double x, double y, PointerKeys keys = {});
    void leave();

    // The pointer over view pixel (x, y) with the cell a press there picks.
    std::optional<ToolPointer> pointer_at(double x, double y, PointerKeys keys = {}) const;

private:
    enum class Drag { None, Tool, Pan, Zoom };

    ToolContext& m_context;
    std::vector<std::unique_ptr<MapTool>> m_tools;
    ToolKind m_active = ToolKind::Pan;
    Drag m_drag = Drag::None;
};
