#pragma once
// The keys of a part of a window that has menus of its own (the tile
// editor or the 3D view in a dock of the scenery window): while the focus
// is in the part, its own actions' keys are its own, even where the window
// has actions on the same keys (Ctrl+S saves the tile, not the map); with
// the focus elsewhere they do nothing, and the window's keys work.
//
// A widget in the part that takes a key for itself (a field's Delete)
// keeps it, as it would in a window of its own.
class QWidget;

// From now on `part`'s actions (those it holds, and those of its menus)
// work only through this.
void keep_own_keys(QWidget& part);
