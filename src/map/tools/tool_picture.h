#pragma once
// What the tools' pictures (ToolDescriptor::draw_icon) are drawn with: the
// painter comes antialiased, its pen the ink, 2 wide with round ends, on a
// 24 x 24 square; paint is what a tool lays down. The ink is the palette's
// text colour where the picture is an icon (dark on a light palette, light on
// a dark one) and a fixed dark grey in a cursor: a picture takes it from the
// pen it is given, before it sets a pen of its own.
#include "map/tools/map_tool.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace tool_picture {

// The ink of the picture `painter` is about to draw.
inline QColor ink(const QPainter& painter) { return painter.pen().color(); }
inline const QColor kPaint(40, 120, 220);

}  // namespace tool_picture

// The maker of a tool that needs nothing but the context.
template <typename Tool>
std::unique_ptr<MapTool> make_tool(ToolContext& context, PointerRouter&) {
    return std::make_unique<Tool>(context);
}
