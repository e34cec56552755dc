/*
 * Draws a small picture of the map, fitted and centred in the widget, then lays marked cells, the
 * selection and the view's rectangle over it. redraw() makes the picture anew and cells_changed()
 * patches it, while paintEvent() only scales what is there. Points pass from map cells to picture
 * pixels to widget points, and picture_area() gives the last of these steps for painting and mouse
 * alike. m_stale remembers a change that could not be drawn, which showEvent() makes good.
 */
#include "map/window/overview_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Kept free on each side. redraw() and picture_area() both take it off twice per direction, so the
// picture is asked for in the room it is shown in.
constexpr int kMargin = 4;
}

OverviewWidget::OverviewWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(64, 64);
    // Qt no longer clears the background, so paintEvent() has to fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OverviewWidget::show_map(const CellGrid& grid, const MapFile& map) {
    m_grid = &grid;
    m_map = &map;
    // Set before redraw(), which returns early while hidden and so leaves the flag for
    // showEvent().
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
    // Once the picture is stale a full redraw is due anyway, so patching a few cells of it would
    // be wasted.
    if (m_stale || !isVisible() || !m_grid || !m_map) {
        m_stale = true;
        return;
    }
    repaint_picture_pixels(m_overview.draw_cells(*m_grid, *m_map, cells));
}

void OverviewWidget::show_view(const Viewport& view, QSize view_size) {
    // Taken before m_view changes: the old rectangle must be repainted too, or it would stay on
    // the screen.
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

void OverviewWidget::set_value_colours(const std::vector<std::pair<int, QRgb>>& colours) {
    m_overview.set_value_colours(colours);
    m_stale = true;
    redraw();
}

void OverviewWidget::show_selection(const CellSelection* selection) {
    m_selection = selection;
    selection_changed();
}

void OverviewWidget::selection_changed() {
    // 0 stands for no lines found, so another selection whose revision equals the old one's does
    // not get the old outline.
    m_selection_revision = 0;
    if (isVisible()) update();
}

// The lines are kept until the selection's revision changes, so repeated paints do not search for
// them again. The reference is to that store, and a later call may change it.
const std::vector<QLine>& OverviewWidget::selection_outline() const {
    if (!m_selection || m_selection->empty()) {
        m_selection_lines.clear();
        return m_selection_lines;
    }
    if (m_selection_revision != m_selection->revision()) {
        m_selection_lines = m_selection->outline(QRect(0, 0, CellGrid::kSize, CellGrid::kSize));
        m_selection_revision = m_selection->revision();
    }
    return m_selection_lines;
}

void OverviewWidget::paint_selection(QPainter& p) const {
    const std::vector<QLine>& lines = selection_outline();
    if (lines.empty()) return;
    // As the view draws it: a black line beside a white dashed one, seen on
    // white tiles and on colours alike.
    for (const auto& [pen, shift] :
         {std::pair{QPen(Qt::black, 1), 0.0}, std::pair{QPen(Qt::white, 1, Qt::DashLine), 1.0}}) {
        p.setPen(pen);
        for (const QLine& l : lines) {
            const bool across = l.y1() == l.y2();
            // The shift goes across the line: black lies half a pixel to one side, white half a
            // pixel to the other.
            const QPointF d = across ? QPointF(0, shift - 0.5) : QPointF(shift - 0.5, 0);
            p.drawLine(QLineF(widget_point(l.p1()) + d, widget_point(l.p2()) + d));
        }
    }
}

QRectF OverviewWidget::picture_area() const {
    const QImage& picture = m_overview.picture();
    if (picture.isNull()) return {};
    const QSizeF room(std::max(1, width() - 2 * kMargin), std::max(1, height() - 2 * kMargin));
    // As large as the room lets it be: a small map in a large dock is
    // shown large, each cell a square of pixels.
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    // A picture of 100 by 50 in a widget of 208 by 208 has room for 200 by 200; the scale is
    // min(2, 4) = 2, so it shows as 200 by 100 at (4, 54).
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

// Undoes the scaling of widget_point(). Nothing is clamped here, so a pointer in the margin gives
// a point beyond the picture's edge.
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
    // Rounded outwards because the scale is seldom whole: at 1.5, picture pixels 3 and 4 cover 4.5
    // to 7.5 and become 4 to 8 before the widening.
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
    paint_selection(p);
    // The view's frame may reach past the picture's edge and must not be cut there, unlike the
    // marks and the selection.
    p.setClipping(false);
    // The view's rectangle: white inside black, seen on any colour; at
    // least a few pixels across, so that a view of a few cells is found.
    QRectF outline = view_outline();
    if (outline.isEmpty()) return;
    // A width of 2 grows by 1.5 on both sides, which keeps the middle in place.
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
    // Without a picture map_point() would answer (0, 0) and the view would jump to the corner.
    if (e->button() == Qt::LeftButton && on_move_to && !picture_area().isEmpty()) on_move_to(map_point(e->position()));
}

void OverviewWidget::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && on_move_to && !picture_area().isEmpty())
        on_move_to(map_point(e->position()));
}

void OverviewWidget::wheelEvent(QWheelEvent* e) {
    m_wheel_remainder += e->angleDelta().y();
    // Fine wheels send parts of a notch, so the rest is carried over: with 120 to a step, three
    // turns of 50 give one step and leave 30. Division towards zero treats both directions alike.
    const int steps = m_wheel_remainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheel_remainder -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0 && on_wheel) on_wheel(steps);
    e->accept();
}
