#include "map/window/tool_icons.h"

#include "map/tools/tool_picture.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kIconSize = 24;

QPixmap tool_pixmap(const ToolDescriptor& tool, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / double(kIconSize), size / double(kIconSize));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tool_picture::kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    tool.draw_icon(p);
    return pixmap;
}

// A crosshair whose centre is the hot spot, with the tool's picture beside it.
QCursor crosshair_with(const ToolDescriptor& tool) {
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
    p.drawPixmap(14, 14, tool_pixmap(tool, 16));
    p.end();
    return QCursor(pixmap, 8, 8);
}

}  // namespace

QIcon tool_icon(const ToolDescriptor& tool) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) icon.addPixmap(tool_pixmap(tool, size));
    return icon;
}

QCursor tool_cursor(ToolCursor cursor) {
    switch (cursor.shape) {
        case ToolCursor::Shape::own:
            return cursor.tool ? crosshair_with(*cursor.tool) : QCursor(Qt::CrossCursor);
        case ToolCursor::Shape::hand:
            return QCursor(Qt::OpenHandCursor);
        case ToolCursor::Shape::grabbing:
            return QCursor(Qt::ClosedHandCursor);
        case ToolCursor::Shape::paste:
            return QCursor(Qt::DragCopyCursor);
        case ToolCursor::Shape::move:
            return QCursor(Qt::SizeAllCursor);
    }
    return {};
}
