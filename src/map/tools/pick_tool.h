#pragma once
// Pick: a click makes the palette entry of the clicked cell's value
// current (entry 0 when the value has no entry).
#include "map/tools/map_tool.h"

class PickTool : public MapTool {
public:
    using MapTool::MapTool;
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override { hover(p); }
    void release(const ToolPointer& p) override { hover(p); }
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::own(kDescriptor); }
    QString status_text() const override { return MapTool::tr("Pick: a click takes the cell's entry"); }

    // The pick of every tool: the entry of the value at `cell`.
    static void pick_at(ToolContext& context, CellPos cell);
};
