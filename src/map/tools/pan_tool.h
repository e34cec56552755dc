#pragma once
// Pan: the start tool. A left press picks (the palette entry of the cell's
// value becomes current) and a left drag moves the map with the pointer.
#include "map/tools/map_tool.h"

class PanTool : public MapTool {
public:
    using MapTool::MapTool;
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    ToolPreview preview() const override { return {}; }
    ToolCursor cursor() const override { return m_dragging ? ToolCursor::Grabbing : ToolCursor::Hand; }
    QString status_text() const override;

private:
    bool m_dragging = false;
};
