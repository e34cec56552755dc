#pragma once
// Line: press, drag and release paints a straight line of cells from the
// press to the release cell with the brush's size, as one undo step. While
// dragging, the cells it will paint are shaded and its length shows.
#include "map/tools/map_tool.h"

#include <optional>

class BrushTool;

class LineTool : public MapTool {
public:
    // The line takes its width from `brush`.
    LineTool(ToolContext& context, const BrushTool& brush) : MapTool(context), m_brush(brush) {}
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override { hover(p); }
    void release(const ToolPointer& p) override;
    void cancel() override { m_anchor.reset(); }
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::own(kDescriptor); }
    QString status_text() const override;
    bool paints() const override { return true; }

private:
    const BrushTool& m_brush;
    std::optional<CellPos> m_anchor;
};
