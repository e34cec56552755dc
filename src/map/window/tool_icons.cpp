#include "map/window/tool_icons.h"

#include "map/tools/tool_picture.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

constexpr int kIconSize = 24;
// A cursor's picture lies over the map's cells, whatever the palette.
const QColor kCursorInk(40, 40, 40);

// Draws `tool`'s picture into `box` of `p` with `ink`.
void draw_tool(QPainter& p, const ToolDescriptor& tool, const QRectF& box, const QColor& ink) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kIconSize, box.height() / kIconSize);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    tool.draw_icon(p);
    p.restore();
}

QPixmap tool_pixmap(const ToolDescriptor& tool, int size, const QColor& ink) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    draw_tool(p, tool, QRectF(0, 0, size, size), ink);
    return pixmap;
}

// A tool's icon drawn when it is painted, in the application palette's text
// colour of that moment: it reads on a light palette and on a dark one, and
// follows a change of palette at the next repaint. A disabled icon takes the
// palette's disabled text colour.
class ToolIconEngine : public QIconEngine {
public:
    explicit ToolIconEngine(const ToolDescriptor& tool) : m_tool(tool) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        draw_tool(*painter, m_tool, rect, QGuiApplication::palette().color(group, QPalette::WindowText));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ToolIconEngine(m_tool); }
    QString key() const override { return QStringLiteral("groundloom_tool"); }

private:
    const ToolDescriptor& m_tool;
};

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
    p.drawPixmap(14, 14, tool_pixmap(tool, 16, kCursorInk));
    p.end();
    return QCursor(pixmap, 8, 8);
}

}  // namespace

QIcon tool_icon(const ToolDescriptor& tool) { return QIcon(new ToolIconEngine(tool)); }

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
