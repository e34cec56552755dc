#pragma once
// The pictures of the map tools as the window shows them: tool bar icons
// and pointer cursors, from the pictures each tool draws with QPainter (no
// icon files).
#include "map/tools/map_tool.h"

#include <QCursor>
#include <QIcon>

// The icon of the tool `tool` describes, from its picture, drawn at paint
// time in the application palette's text colour (`tool` must outlive it;
// descriptors are static).
QIcon tool_icon(const ToolDescriptor& tool);
QCursor tool_cursor(ToolCursor cursor);
