#include "map/window/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kIconSize = 24;

// Draws tool `kind` into a 24 x 24 square of `p`.
void draw_tool(QPainter& p, ToolKind kind) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    const QColor paint(40, 120, 220);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (kind) {
        case ToolKind::Pan: {
            // Four arrows from the middle.
            p.drawLine(12, 3, 12, 21);
            p.drawLine(3, 12, 21, 12);
            const QPolygonF heads[] = {{QPointF(12, 1), QPointF(8, 6), QPointF(16, 6)},
                                       {QPointF(12, 23), QPointF(8, 18), QPointF(16, 18)},
                                       {QPointF(1, 12), QPointF(6, 8), QPointF(6, 16)},
                                       {QPointF(23, 12), QPointF(18, 8), QPointF(18, 16)}};
            p.setBrush(ink);
            for (const QPolygonF& h : heads) p.drawPolygon(h);
            break;
        }
        case ToolKind::Brush: {
            p.drawLine(20, 3, 11, 12);  // handle
            p.setBrush(paint);
            p.setPen(QPen(ink, 1.5));
            QPainterPath tip;
            tip.moveTo(12, 10);
            tip.cubicTo(6, 10, 9, 18, 3, 21);
            tip.cubicTo(11, 22, 16, 17, 14, 12);
            tip.closeSubpath();
            p.drawPath(tip);
            break;
        }
        case ToolKind::Rectangle:
            p.setBrush(paint);
            p.drawRect(QRectF(3, 6, 18, 12));
            break;
        case ToolKind::Fill: {
            // A tipped bucket pouring a drop.
            p.save();
            p.translate(11, 12);
            p.rotate(-35);
            p.setBrush(QColor(230, 230, 230));
            p.drawRect(QRectF(-6, -6, 12, 12));
            p.restore();
            p.setBrush(paint);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(19.5, 18), 3, 3.5);
            p.drawPolygon(QPolygonF{QPointF(17, 16.5), QPointF(19.5, 11), QPointF(22, 16.5)});
            break;
        }
        case ToolKind::Pick: {
            // A dropper, its tip at the bottom left.
            p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 19), QPointF(15, 9));
            p.setPen(QPen(ink, 2));
            p.setBrush(ink);
            p.drawEllipse(QPointF(17.5, 6.5), 3.5, 3.5);
            p.drawLine(QPointF(12, 6), QPointF(18, 12));
            p.setPen(QPen(paint, 2));
            p.drawPoint(QPointF(3, 21));
            break;
        }
        case ToolKind::Select:
            p.setPen(QPen(ink, 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(3, 5, 18, 14));
            break;
        case ToolKind::Eraser: {
            // A tilted block, its lower half in the blank entry's green.
            p.translate(12, 12);
            p.rotate(-40);
            p.setBrush(QColor(240, 240, 240));
            p.drawRect(QRectF(-9, -5, 18, 10));
            p.setBrush(QColor(0, 200, 0));
            p.drawRect(QRectF(-9, 0, 18, 5));
            break;
        }
        case ToolKind::Line:
            p.setPen(QPen(paint, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 20), QPointF(20, 4));
            p.setPen(QPen(ink, 2));
            p.setBrush(ink);
            p.drawEllipse(QPointF(4, 20), 2, 2);
            p.drawEllipse(QPointF(20, 4), 2, 2);
            break;
        case ToolKind::Road: {
            // A bend of road with its dashed middle line.
            QPainterPath bend;
            bend.moveTo(2, 19);
            bend.cubicTo(12, 19, 19, 12, 19, 2);
            p.setPen(QPen(ink, 8, Qt::SolidLine, Qt::FlatCap));
            p.drawPath(bend);
            p.setPen(QPen(QColor(250, 220, 60), 1.5, Qt::DashLine, Qt::FlatCap));
            p.drawPath(bend);
            break;
        }
        case ToolKind::Wand:
        case ToolKind::SelectSame: {
            // A wand with a star; Select Same's star is doubled.
            p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 21), QPointF(14, 11));
            p.setPen(QPen(paint, 1.5, Qt::SolidLine, Qt::RoundCap));
            const auto star = [&](QPointF c, double r) {
                p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
                p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
                p.drawLine(c - QPointF(r * 0.7, r * 0.7), c + QPointF(r * 0.7, r * 0.7));
                p.drawLine(c - QPointF(r * 0.7, -r * 0.7), c + QPointF(r * 0.7, -r * 0.7));
            };
            star(QPointF(17, 7), 5);
            if (kind == ToolKind::SelectSame) star(QPointF(8, 5), 3);
            break;
        }
    }
}

QPixmap tool_pixmap(ToolKind kind, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / double(kIconSize), size / double(kIconSize));
    draw_tool(p, kind);
    return pixmap;
}

// A crosshair whose centre is the hot spot, with the tool's picture beside it.
QCursor crosshair_with(ToolKind kind) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, std::pair{QColor(Qt::black), 1}}) {
        p.setPen(QPen(colour, width));
        p.drawLine(8, 0, 8, 6);
        p.drawLine(8, 10, 8, 16);
        p.drawLine(0, 8, 6, 8);
        p.drawLine(10, 8, 16, 8);
    }
    p.drawPixmap(14, 14, tool_pixmap(kind, 16));
    p.end();
    return QCursor(pixmap, 8, 8);
}

}  // namespace

QIcon tool_icon(ToolKind kind) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) icon.addPixmap(tool_pixmap(kind, size));
    return icon;
}

QCursor tool_cursor(ToolCursor cursor) {
    switch (cursor) {
        case ToolCursor::Hand:
            return QCursor(Qt::OpenHandCursor);
        case ToolCursor::Grabbing:
            return QCursor(Qt::ClosedHandCursor);
        case ToolCursor::Brush:
            return crosshair_with(ToolKind::Brush);
        case ToolCursor::Rectangle:
            return crosshair_with(ToolKind::Rectangle);
        case ToolCursor::Fill:
            return crosshair_with(ToolKind::Fill);
        case ToolCursor::Pick:
            return crosshair_with(ToolKind::Pick);
        case ToolCursor::Select:
            return crosshair_with(ToolKind::Select);
        case ToolCursor::Paste:
            return QCursor(Qt::DragCopyCursor);
        case ToolCursor::Eraser:
            return crosshair_with(ToolKind::Eraser);
        case ToolCursor::Line:
            return crosshair_with(ToolKind::Line);
        case ToolCursor::Road:
            return crosshair_with(ToolKind::Road);
        case ToolCursor::Wand:
            return crosshair_with(ToolKind::Wand);
        case ToolCursor::Move:
            return QCursor(Qt::SizeAllCursor);
    }
    return {};
}
