/*
 * Holds the fixed table of tool descriptors and converts between a tool's place in it and its
 * descriptor. A ToolKind carries an index into the table, so the order of the entries matters.
 * descriptor_of() goes from place to descriptor, kind_of() searches the other way, and
 * MapTool::kind() builds on that search.
 */
#include "map/tools/tool_list.h"

#include "map/tools/brush_tool.h"
#include "map/tools/fill_tool.h"
#include "map/tools/line_tool.h"
#include "map/tools/pan_tool.h"
#include "map/tools/pick_tool.h"
#include "map/tools/rectangle_tool.h"
#include "map/tools/road_tool.h"
#include "map/tools/select_tool.h"
#include "map/tools/wand_tool.h"

#include <iterator>

namespace {

// One line a tool. A tool is made after those above it (the Line takes the
// Brush's size).
constexpr const ToolDescriptor* kTools[] = {
    &PanTool::kDescriptor,  &BrushTool::kBrush,       &RectangleTool::kDescriptor, &FillTool::kDescriptor,
    &PickTool::kDescriptor, &SelectTool::kDescriptor, &BrushTool::kEraser,         &LineTool::kDescriptor,
    &RoadTool::kDescriptor, &WandTool::kWand,         &WandTool::kSelectSame,
};

// The tools asked for by name stand where their names say.
constexpr bool named(ToolKind kind, const ToolDescriptor& descriptor) { return kTools[kind.index] == &descriptor; }
// Moving an entry of kTools needs the same change in ToolKind's named places, or this stops the
// build.
static_assert(named(ToolKind::Pan, PanTool::kDescriptor) && named(ToolKind::Brush, BrushTool::kBrush) &&
              named(ToolKind::Rectangle, RectangleTool::kDescriptor) && named(ToolKind::Fill, FillTool::kDescriptor) &&
              named(ToolKind::Pick, PickTool::kDescriptor) && named(ToolKind::Select, SelectTool::kDescriptor) &&
              named(ToolKind::Eraser, BrushTool::kEraser) && named(ToolKind::Line, LineTool::kDescriptor) &&
              named(ToolKind::Road, RoadTool::kDescriptor) && named(ToolKind::Wand, WandTool::kWand) &&
              named(ToolKind::SelectSame, WandTool::kSelectSame));

}  // namespace

const int kToolCount = static_cast<int>(std::size(kTools));

std::span<const ToolDescriptor* const> tool_list() { return kTools; }

// Indexes the table directly: kind.index must lie between 0 and kToolCount - 1.
const ToolDescriptor& descriptor_of(ToolKind kind) { return *kTools[kind.index]; }

// Matches by address, not by content, so a copy of a listed descriptor is not found and gives Pan.
ToolKind kind_of(const ToolDescriptor& descriptor) {
    for (int i = 0; i < kToolCount; ++i)
        if (kTools[i] == &descriptor) return ToolKind(i);
    return ToolKind::Pan;
}

ToolKind MapTool::kind() const { return kind_of(descriptor()); }
