#pragma once
// What the tile editor draws over its picture for the mouse: a handle on
// each selected object (its drawn extent outlined, a grip on its position
// point, which a drag moves) and the rubber band being dragged. In the
// picture's pixels, in `colour` (the system's highlight).
#include "tile/tile_edit_model.h"

#include <QColor>

class QPainter;

void draw_pick_handles(QPainter& painter, const TileEditModel& model, const QColor& colour);
