#include "map/window/overview_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 4;
}

OverviewWidget::OverviewWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(64, 64);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OverviewWidget::show_map(const CellGrid& grid, const MapFile& map) {
    m_grid = &grid;
    m_map = &map;
    m_stale = true;
    redraw();
}

void OverviewWidget::redraw() {
    if (!isVisible() || !m_grid || !m_map) return;
    m_overview.draw(*m_grid, *m_map, size() - QSize(2 * kMargin, 2 * kMargin));
    m_stale = false;
    update();
}

void OverviewWidget::cells_changed(const QRect& cells) {
    if (m_stale || !isVisible() || !m_grid || !m_map) {
        m_stale = true;
        return;
    }
    repaint_picture_pixels(m_overview.draw_cells(*m_grid, *m_map, cells));
}

void OverviewWidget::show_view(const Viewport& view, QSize view_size) {
    const QRectF before = view_outline();
    m_view = view;
    m_view_size = view_size;
    if (!isVisible()) return;
    update((before | view_outline()).toAlignedRect().adjusted(-3, -3, 3, 3));
}

void OverviewWidget::set_marked_cells(std::vector<QRect> cells, QColor colour) {
    m_marked = std::move(cells);
    m_marked_colour = colour;
    update();
}

QRectF OverviewWidget::picture_area() const {
    const QImage& picture = m_overview.picture();
    if (picture.isNull()) return {};
    const QSizeF room(std::max(1, width() - 2 * kMargin), std::max(1, height() - 2 * kMargin));
    // As large as the room lets it be: a small map in a large dock is
    // shown large, each cell a square of pixels.
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    const QSizeF shown(picture.width() * scale, picture.height() * scale);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QPointF OverviewWidget::widget_point(QPointF map_point) const {
    const QRectF area = picture_area();
    const QImage& picture = m_overview.picture();
    if (area.isEmpty()) return {};
    const double ppc = pixels_per_cell(m_overview.viewport());
    const double scale = area.width() / picture.width();
    return area.topLeft() + QPointF(map_point.x() * ppc * scale, map_point.y() * ppc * scale);
}

QPointF OverviewWidget::map_point(QPointF widget_point) const {
    const QRectF area = picture_area();
    if (area.isEmpty()) return {};
    const double scale = area.width() / m_overview.picture().width();
    return m_overview.map_point((widget_point - area.topLeft()) / scale);
}

QRectF OverviewWidget::view_outline() const {
    const QRectF area = picture_area();
    if (area.isEmpty() || m_view_size.isEmpty()) return {};
    const QRect pixels = m_overview.outline_of(m_view, QSizeF(m_view_size));
    const double scale = area.width() / m_overview.picture().width();
    return QRectF(area.topLeft() + QPointF(pixels.x(), pixels.y()) * scale, QSizeF(pixels.size()) * scale);
}

void OverviewWidget::repaint_picture_pixels(const QRect& pixels) {
    if (pixels.isEmpty()) return;
    const QRectF area = picture_area();
    const double scale = area.width() / m_overview.picture().width();
    update(QRectF(area.topLeft() + QPointF(pixels.x(), pixels.y()) * scale, QSizeF(pixels.size()) * scale)
               .toAlignedRect()
               .adjusted(-3, -3, 3, 3));
}

void OverviewWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    const QRectF area = picture_area();
    if (area.isEmpty()) return;
    p.drawImage(area, m_overview.picture());
    p.setClipRect(area);
    if (!m_marked.empty()) {
        const double scale = area.width() / m_overview.picture().width();
        for (const QRect& cells : m_marked) {
            const QRect pixels = cells_on_view(cells, m_overview.viewport());
            p.fillRect(QRectF(area.topLeft() + QPointF(pixels.x(), pixels.y()) * scale, QSizeF(pixels.size()) * scale),
                       m_marked_colour);
        }
    }
    p.setClipping(false);
    // The view's rectangle: white inside black, seen on any colour; at
    // least a few pixels across, so that a view of a few cells is found.
    QRectF outline = view_outline();
    if (outline.isEmpty()) return;
    if (outline.width() < 5) outline.adjust(-(5 - outline.width()) / 2, 0, (5 - outline.width()) / 2, 0);
    if (outline.height() < 5) outline.adjust(0, -(5 - outline.height()) / 2, 0, (5 - outline.height()) / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(outline.adjusted(-1, -1, 0, 0));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(outline.adjusted(0, 0, -1, -1));
}

void OverviewWidget::resizeEvent(QResizeEvent*) {
    m_stale = true;
    redraw();
}

void OverviewWidget::showEvent(QShowEvent*) {
    if (m_stale) redraw();
}

void OverviewWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && on_move_to && !picture_area().isEmpty()) on_move_to(map_point(e->position()));
}

void OverviewWidget::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && on_move_to && !picture_area().isEmpty())
        on_move_to(map_point(e->position()));
}

void OverviewWidget::wheelEvent(QWheelEvent* e) {
    m_wheel_remainder += e->angleDelta().y();
    const int steps = m_wheel_remainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheel_remainder -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0 && on_wheel) on_wheel(steps);
    e->accept();
}
