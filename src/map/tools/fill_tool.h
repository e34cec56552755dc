#pragma once
// Fill: a click floods the 4-connected region of editable cells holding
// the clicked value with the current entry, as one undo step. Hovering
// shades the region a click would fill.
#include "map/tools/map_tool.h"

#include <cstdint>
#include <vector>

class FillTool : public MapTool {
public:
    using MapTool::MapTool;
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override { hover(p); }
    void release(const ToolPointer& p) override { hover(p); }
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::own(kDescriptor); }
    QString status_text() const override { return MapTool::tr("Fill: a click floods with %1").arg(current_text()); }
    bool paints() const override { return true; }

private:
    // The region under the pointer, found again only when the pointer's
    // cell or the cells changed.
    mutable std::vector<QRect> m_region;
    mutable CellPos m_region_at{-1, -1};
    mutable std::uint64_t m_region_revision = ~0ull;
    mutable std::uint64_t m_region_selection = ~0ull;
};
