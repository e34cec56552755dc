#pragma once
// The list of the scenery window's docks, in the order of the View menu.
// A new dock is one line here (see "Add a dock" in CONTRIBUTING.md).
#include "ui/workspace_dock.h"

#include <vector>

const std::vector<const DockDescriptor*>& dock_list();
