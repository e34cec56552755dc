/*
 * Paints the overview it was last given into the largest centred square that fits the widget.
 * set_overview() only stores it and asks for a repaint; paintEvent() then lays down the ground
 * first, the files' outlines next and the bounds last, so that they stay on top.
 */
#include "geo/window/bounds_overview.h"

#include <QPainter>

namespace geo {

BoundsOverview::BoundsOverview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("overview"));
    setMinimumSize(160, 160);
}

void BoundsOverview::set_overview(ImportOverview overview) {
    m_overview = std::move(overview);
    update();
}

void BoundsOverview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int side = std::min(width(), height()) - 2;
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    p.fillRect(rect(), palette().window());
    p.fillRect(square, QColor(40, 40, 40));
    if (!m_overview.ground.isNull()) p.drawImage(square, m_overview.ground);
    const auto draw = [&](const QPolygonF& shape, const QColor& colour) {
        QPolygonF placed;
        // Points are fractions of the square: in a 200 x 200 widget side is 198, the square starts
        // at (1, 1), and (0.5, 0.5) lands at (100, 100).
        for (const QPointF& q : shape) placed << square.topLeft() + QPointF(q.x() * side, q.y() * side);
        p.setPen(QPen(colour, 2));
        // A polyline is not closed, so a shape has to repeat its first point.
        p.drawPolyline(placed);
    };
    for (const QPolygonF& f : m_overview.files) draw(f, QColor(60, 140, 255));
    if (m_overview.bounds) draw(*m_overview.bounds, QColor(230, 40, 40));
}

}  // namespace geo
