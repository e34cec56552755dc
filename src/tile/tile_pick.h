#pragma once
// What lies under a point of the tile editor's picture: an object is
// picked anywhere on the shape the picture draws it with (a sphere's disc,
// the box of an array or an "other" object, the ribbon of a road or
// patch, the mark of a light, thermal or smoke) or on its name, a few
// pixels around them included. Worked out in the picture's own pixels from
// the numbers tile_drawing.h draws with, so that a pick follows what the
// user sees at every zoom.
#include "tile/tile_definition.h"
#include "tile/tile_view.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>
#include <vector>

// Pixels around a shape or a name that still pick it.
inline constexpr double kPickSlack = 3;

// Where the picture draws one object, in its pixels.
struct DrawnObject {
    enum class Form { disc, box, ribbon, mark };
    Form form = Form::mark;
    QPointF position;           // the object's point (X and Y, or X and Z)
    double radius = 0;          // disc
    QRectF box;                 // box and mark
    std::vector<QPointF> path;  // ribbon: its line
    double half_width = 0;      // ribbon
    QRectF label;               // the name's rectangle; empty for a name without text
    // The shape's extent without its name (what its handle shows).
    QRectF bounds() const;
};

// The pixel of tile point (x, y) (y is Y in the top view, Z in the front
// view) in a picture of `picture` pixels showing `view`, and back.
QPointF tile_to_pixel(const TileView& view, QSize picture, double x, double y);
QPointF pixel_to_tile(const TileView& view, QSize picture, QPointF pixel);

// How the picture draws `object` (within_reach(), tile/object_reach.h);
// nothing when its numbers place it nowhere (not finite).
std::optional<DrawnObject> drawn_object(const TileObject& object, const TileView& view, QSize picture);

// How far `pixel` lies from the object: 0 on its name, on a mark's point
// or on a ribbon's line, else the distance to the nearest edge of its
// disc or box, inside or out. Nothing when it misses the object by more
// than kPickSlack.
std::optional<double> pick_distance(const DrawnObject& object, QPointF pixel);

// The 1-based rows under `pixel`, nearest first; of two as near, the one
// drawn later (on top) first.
std::vector<int> objects_at(const TileDefinition& def, const TileView& view, QSize picture, QPointF pixel);

// The 1-based rows whose shape lies wholly inside `band` (pixels), in
// order.
std::vector<int> objects_inside(const TileDefinition& def, const TileView& view, QSize picture, const QRectF& band);
