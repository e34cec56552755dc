#pragma once
// Rectangle: press, drag and release fills the rectangle between the press
// and the release cell with the current entry, as one undo step. While
// dragging, its outline and its size ("12 × 5") show.
#include "map/tools/map_tool.h"

#include <optional>

class RectangleTool : public MapTool {
public:
    using MapTool::MapTool;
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

    // The rectangle a release at the hovered cell would fill; empty when
    // no drag runs.
    QRect dragged() const;

private:
    std::optional<CellPos> m_anchor;
};

// "12 × 5": a rectangle's size in cells.
QString size_text(const QRect& cells);
