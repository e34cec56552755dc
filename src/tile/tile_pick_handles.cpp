#include "tile/tile_pick_handles.h"

#include <QPainter>

namespace {
// Pixels the outline stands off the shape, and the grip's side.
constexpr double kOutset = 3;
constexpr double kGrip = 7;
}  // namespace

void draw_pick_handles(QPainter& painter, const TileEditModel& model, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(colour, 1, Qt::DashLine);
    outline.setCosmetic(true);
    for (const DrawnObject& d : model.selected_shapes()) {
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(d.bounds().adjusted(-kOutset, -kOutset, kOutset, kOutset));
        // The grip: a square of the highlight, edged so it reads on any colour.
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(colour);
        painter.drawRect(QRectF(d.position - QPointF(kGrip / 2, kGrip / 2), QSizeF(kGrip, kGrip)));
    }
    if (const std::optional<QRectF> band = model.rubber_band()) {
        const TileView& view = model.view();
        const QRectF r(tile_to_pixel(view, model.picture_size(), band->left(), band->top()),
                       tile_to_pixel(view, model.picture_size(), band->right(), band->bottom()));
        QColor fill = colour;
        fill.setAlpha(48);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(fill);
        painter.drawRect(r.normalized());
    }
    painter.restore();
}
