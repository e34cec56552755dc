#pragma once
// Road: press and drag through cells lays a road along the path, each cell
// getting the tile whose road ends join its neighbours' (terrain/road_choice.h),
// old roads met turning into junctions. The pieces are written as the
// pointer moves, so the view shows them at once; one drag is one undo step.
// When no tile has the ends a cell needs, the closest one is used and the
// status bar says which piece is missing.
//
// With a material (ToolContext::material) the path runs over the object
// map among the material's road pieces, and each piece is laid with the
// material's ground beneath, whichever map the tool works on.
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
    RoadPath& path() { return m_material ? m_material->road() : m_path; }
    const RoadPath& path() const { return m_material ? m_material->road() : m_path; }
    const RoadTable& pieces() const { return m_material ? m_material->road_pieces() : m_context.roads; }

    RoadPath m_path;
    MaterialInk* m_material = nullptr;  // the drag's material, if any
    bool m_drawing = false;
    std::vector<RoadPlacement> m_changes;  // kept for its room
    std::optional<QString> m_missing;      // the last drag's missing piece
};
