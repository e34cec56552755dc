/*
 * Paints a small top view of a tile from its shapes. The painter is scaled so that one cell fills
 * the picture, after which positions and sizes are used as the shapes hold them. Later shapes
 * cover earlier ones, so the order of the loops is the stacking order.
 */
#include "view3d/scene/tile_top.h"

#include "view3d/scene/tile_mesh.h"

#include <QPainter>
#include <QPainterPath>

QImage tile_top_picture(const TileShapes& shapes) {
    if (shapes.empty()) return {};
    QImage top(kTileTopSide, kTileTopSide, QImage::Format_RGBA8888_Premultiplied);
    top.fill(Qt::transparent);
    QPainter p(&top);
    p.setRenderHint(QPainter::Antialiasing);
    // Cell-local x and y (y south) are the picture's own directions.
    p.scale(kTileTopSide, kTileTopSide);
    // The default pen is one unit wide, which at this scale is the whole picture.
    p.setPen(Qt::NoPen);
    // What lies flat first, what stands on it over it.
    for (const RibbonShape& r : shapes.ribbons) {
        QPainterPath path;
        path.moveTo(r.chain.front().toPointF());
        for (std::size_t k = 1; k < r.chain.size(); ++k) path.lineTo(r.chain[k].toPointF());
        QPen pen(QColor::fromRgb(kind_colour(r.kind)), 2.0 * r.half_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.strokePath(path, pen);
    }
    for (const BoxShape& b : shapes.boxes)
        p.fillRect(QRectF(b.centre.x() - b.half.x(), b.centre.y() - b.half.y(), 2 * b.half.x(), 2 * b.half.y()),
                   QColor::fromRgb(kind_colour(b.kind)));
    p.setBrush(QColor::fromRgb(kind_colour(TileObjectKind::sphere)));
    for (const SphereShape& s : shapes.spheres)
        p.drawEllipse(QPointF(s.centre.x(), s.centre.y()), double(s.radius), double(s.radius));
    for (const MarkShape& m : shapes.marks) {
        p.setBrush(QColor::fromRgb(kind_colour(m.kind)));
        // In cells: 0.04 is 1.28 pixels and 0.025 is 0.8. A marker's own half width of 0.008 would
        // cover only about half a pixel.
        const double r = m.kind == TileObjectKind::light ? 0.04 : 0.025;
        p.drawEllipse(QPointF(m.position.x(), m.position.y()), r, r);
    }
    p.end();
    return top;
}
