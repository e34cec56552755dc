#pragma once
// The pictures of the map tools: tool bar icons and pointer cursors, drawn
// with QPainter (no icon files).
#include "map/tools/map_tool.h"

#include <QCursor>
#include <QIcon>

QIcon tool_icon(ToolKind kind);
QCursor tool_cursor(ToolCursor cursor);
