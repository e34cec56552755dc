#pragma once
// Road: press and drag through cells lays a road along the path, each cell
// getting the tile whose road ends join its neighbours' (terrain/road_choice.h),
// old roads met turning into junctions. The pieces are written as the
// pointer moves, so the view shows them at once; one drag is one undo step.
// When no tile has the ends a cell needs, the closest one is used and the
// status bar says which piece is missing.
#include "map/tools/map_tool.h"
#include "terrain/road_choice.h"

#include <memory>
#include <optional>

class RoadTool : public MapTool {
public:
    explicit RoadTool(ToolContext& context) : MapTool(context), m_path(context.grid, context.roads) {}
    static const ToolDescriptor kDescriptor;
    const ToolDescriptor& descriptor() const override { return kDescriptor; }
    void press(const ToolPointer& p) override;
    void move(const ToolPointer& p) override;
    void release(const ToolPointer& p) override;
    void cancel() override;
    ToolPreview preview() const override;
    ToolCursor cursor() const override { return ToolCursor::own(kDescriptor); }
    QString status_text() const override;
    bool paints() const override { return true; }

private:
    void write_changes();

    RoadPath m_path;
    bool m_drawing = false;
    std::vector<RoadPlacement> m_changes;  // kept for its room
    std::optional<QString> m_missing;      // the last drag's missing piece
};
