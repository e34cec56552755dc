#pragma once
// The tile editor's View > 3D View: the open tile in three dimensions, in a
// dock beside the drawing, live as its objects change. The editor knows no
// OpenGL: the program hands it what makes the view
// (view3d/module/view3d_loader.h); without that the command is disabled
// and its tip says why.
#include "tile/tile_file.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

class TileView3D {
public:
    virtual ~TileView3D() = default;
    // The widget the dock shows; the dock owns it.
    virtual QWidget* widget() = 0;
    // Shows `def`, its object `selected` (0-based; -1 for none) standing out.
    virtual void show_tile(const TileDefinition& def, int selected) = 0;
};

struct TileView3DMaker {
    // Makes the view, its widget a child of `parent`; empty: no 3D view.
    // It may find only then that there can be none here: it gives nullptr
    // and says why in `why_not`.
    std::function<std::unique_ptr<TileView3D>(QWidget* parent, QString* why_not)> make;
    // Why there is no 3D view (the command's tip) when `make` is empty or
    // is known to find none here.
    QString unavailable;
    bool available() const { return make && unavailable.isEmpty(); }
};
