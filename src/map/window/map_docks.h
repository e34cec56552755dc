#pragma once
// The docks of the scenery window that show a part of the map the user
// works on: its palette column and its overview. Each holds the part of
// both views and shows the active view's.
#include "ui/workspace_dock.h"

extern const DockDescriptor kPaletteDock;
extern const DockDescriptor kOverviewDock;
