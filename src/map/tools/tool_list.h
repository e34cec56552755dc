#pragma once
// Every tool of the map windows, in the order of the Tools menu and the tool
// bar: the one list the router, the menu and the tool bar are built from.
#include "map/tools/map_tool.h"

#include <span>

std::span<const ToolDescriptor* const> tool_list();
// How many tools there are.
extern const int kToolCount;
// The descriptor of the tool at `kind`'s place in the list.
const ToolDescriptor& descriptor_of(ToolKind kind);
// The place of `descriptor` in the list.
ToolKind kind_of(const ToolDescriptor& descriptor);
