#pragma once
// Brush: press and drag paints the current entry with a square brush of 1
// to 15 cells into every cell the pointer passes; successive positions are
// joined by a line of cells, so a fast stroke leaves no gap. One stroke is
// one undo step.
#include "map/tools/map_tool.h"

class BrushTool : public MapTool {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 15;

    using MapTool::MapTool;
    ToolKind kind() const override { return ToolKind::Brush; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    void cancel() override;
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::Brush; }
    QString status_text() const override;
    bool paints() const override { return true; }

    int size() const { return m_size; }
    // Sets the brush's size, kept within 1 to 15.
    void set_size(int size);

private:
    int m_size = 1;
    bool m_stroking = false;
    CellPos m_last;
};
