/*
 * Draws a whole map into one picture at a zoom fitted to a room, and converts between that picture
 * and map cells. draw() settles m_view before rendering; the other methods read it, so they answer
 * for the last draw().
 */
#include "map/view/overview.h"

#include <algorithm>
#include <cmath>

void Overview::draw(const CellGrid& grid, const MapFile& map, QSize room) {
    if (map.empty() || room.isEmpty()) {
        m_picture = QImage();
        m_view = Viewport{};
        return;
    }
    m_view = Viewport{};
    fit_map(m_view, QSizeF(room), map.width, map.height);
    set_zoom_level(m_view, std::min(zoom_level(m_view), kMaxZoom));
    m_view.origin_col = 0;
    m_view.origin_row = 0;
    // The picture takes the map's own extent in pixels, not the room's, so it can be smaller than
    // the room.
    const QSize size = cells_on_view(QRect(0, 0, map.width, map.height), m_view).size();
    compute_visible_range(m_view, QSizeF(size));
    m_renderer.render(m_picture, size, m_view, grid, map);
}

QRect Overview::draw_cells(const CellGrid& grid, const MapFile& map, const QRect& cells) {
    if (m_picture.isNull()) return {};
    return m_renderer.render_cells(m_picture, m_view, grid, map, cells);
}

QRect Overview::outline_of(const Viewport& view, QSizeF view_size) const {
    const double ppc = pixels_per_cell(view);
    if (ppc == 0 || m_view.zoom < 1) return {};
    // A partly shown cell counts whole: 100 pixels at 8 per cell are 12.5, hence 13 columns.
    const int cols = static_cast<int>(std::ceil(view_size.width() / ppc));
    const int rows = static_cast<int>(std::ceil(view_size.height() / ppc));
    return cells_on_view(QRect(view.first_col, view.first_row, std::max(1, cols), std::max(1, rows)), m_view);
}

QPointF Overview::map_point(QPointF p) const {
    const double ppc = pixels_per_cell(m_view);
    if (ppc == 0) return {};
    return {p.x() / ppc + m_view.first_col, p.y() / ppc + m_view.first_row};
}
