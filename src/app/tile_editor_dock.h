#pragma once
// The Tile Editor dock of the scenery window: a TileEditWindow made the
// first time the dock is shown, its file list in the object map's folder;
// a tile it saves shows at once wherever the scenery shows it
// (Scenery::tile_written). Its File > Exit closes the dock; its edits stay
// until the program asks about them as it ends.
#include "ui/workspace_dock.h"

extern const DockDescriptor kTileEditorDock;
