/*
 * Reuses the last picture of a map view when the view moves. draw() compares the frame with what
 * remember() noted after the previous draw; if they match, it shifts the pixels and has the
 * renderer redraw the uncovered strips, otherwise it has the whole view rendered. draw_cells()
 * repaints changed cells in place. Both then note the new cache key or mark the picture as
 * unknown, because their own writes change that key.
 */
#include "map/view/view_frame.h"

#include <cstdlib>
#include <cstring>

namespace {

// Moves the pixels of `frame` by (dx, dy); what moves out is lost, what
// moves in keeps its old pixels until drawn.
void scroll_pixels(QImage& frame, int dx, int dy) {
    const int width = frame.width();
    const int height = frame.height();
    const std::size_t stride = static_cast<std::size_t>(frame.bytesPerLine());
    uchar* bits = frame.bits();
    // Needs |dx| below the width, which draw() tests first. With width 10 and dx 3, seven pixels
    // go from x 0 to x 3; with dx -3, seven go from x 3 to x 0.
    const std::size_t bytes = static_cast<std::size_t>(width - std::abs(dx)) * sizeof(QRgb);
    const std::size_t to_x = static_cast<std::size_t>(std::max(dx, 0)) * sizeof(QRgb);
    const std::size_t from_x = static_cast<std::size_t>(std::max(-dx, 0)) * sizeof(QRgb);
    auto move_line = [&](int y) {
        // memmove, because with dy 0 the source and the target overlap within one line.
        std::memmove(bits + stride * static_cast<std::size_t>(y) + to_x,
                     bits + stride * static_cast<std::size_t>(y - dy) + from_x, bytes);
    };
    // Lines that move down are moved from the bottom up, so that none is
    // overwritten before it moved.
    if (dy > 0) {
        for (int y = height - 1; y >= dy; --y) move_line(y);
    } else {
        for (int y = 0; y < height + dy; ++y) move_line(y);
    }
}

// The map cells from view pixel `from` to `to` (exclusive) along one axis.
std::pair<int, int> cells_of_pixels(int from, int to, int first, int zoom, int shrink) {
    // Rounds down for negative values too: -1 by 4 gives -1, where plain division gives 0.
    const auto floor_div = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const long long lo = floor_div(static_cast<long long>(from) * shrink, zoom);
    // The last cell is part of the result: pixels 0 to 5 at zoom 2 give cells 0 to 2, and pixels 0
    // to 3 at zoom 1 with shrink 4 give cells 0 to 11.
    const long long hi = floor_div(static_cast<long long>(to) * shrink - 1, zoom);
    return {first + static_cast<int>(lo), first + static_cast<int>(hi)};
}

}  // namespace

void ViewFrame::remember(const QImage& frame, const Viewport& vp) {
    m_known = !frame.isNull();
    m_key = frame.cacheKey();
    m_size = frame.size();
    m_zoom = vp.zoom;
    m_shrink = vp.shrink;
    m_first_col = vp.first_col;
    m_first_row = vp.first_row;
}

void ViewFrame::draw(MapRenderer& renderer, QImage& frame, QSize size, const Viewport& vp, const CellGrid& grid,
                     const MapFile& map) {
    // The zoom test also keeps cells_of_pixels() from dividing by 0.
    const bool current = m_known && !map.empty() && vp.zoom >= 1 && frame.cacheKey() == m_key && frame.size() == size &&
                         size == m_size && frame.format() == QImage::Format_RGB32 && vp.zoom == m_zoom &&
                         vp.shrink == m_shrink;
    if (current) {
        // The first cell moves by whole pixels (below zoom 1 by whole
        // pixels' worth of cells), so the picture moves by whole pixels.
        const long long dx = static_cast<long long>(m_first_col - vp.first_col) * vp.zoom / vp.shrink;
        // A first row that goes from 10 to 12 at zoom 4 gives dy -8: the picture moves up 8 pixels
        // and the strip at the bottom is drawn.
        const long long dy = static_cast<long long>(m_first_row - vp.first_row) * vp.zoom / vp.shrink;
        if (dx == 0 && dy == 0) {
            m_last = Drawn::nothing;
            return;
        }
        // A move by a full width or height leaves no pixel to keep, so it falls through to the
        // whole draw.
        if (std::llabs(dx) < size.width() && std::llabs(dy) < size.height()) {
            const int w = size.width();
            const int h = size.height();
            scroll_pixels(frame, static_cast<int>(dx), static_cast<int>(dy));
            const auto all_rows = cells_of_pixels(0, h, vp.first_row, vp.zoom, vp.shrink);
            const auto all_cols = cells_of_pixels(0, w, vp.first_col, vp.zoom, vp.shrink);
            if (dx != 0) {
                const auto cols = dx > 0
                                      ? cells_of_pixels(0, static_cast<int>(dx), vp.first_col, vp.zoom, vp.shrink)
                                      : cells_of_pixels(w + static_cast<int>(dx), w, vp.first_col, vp.zoom, vp.shrink);
                renderer.render_cells(frame, vp, grid, map,
                                      QRect(QPoint(cols.first, all_rows.first), QPoint(cols.second, all_rows.second)));
            }
            // After a diagonal move the corner lies in both strips and is drawn twice.
            if (dy != 0) {
                const auto rows = dy > 0
                                      ? cells_of_pixels(0, static_cast<int>(dy), vp.first_row, vp.zoom, vp.shrink)
                                      : cells_of_pixels(h + static_cast<int>(dy), h, vp.first_row, vp.zoom, vp.shrink);
                renderer.render_cells(frame, vp, grid, map,
                                      QRect(QPoint(all_cols.first, rows.first), QPoint(all_cols.second, rows.second)));
            }
            remember(frame, vp);
            m_last = Drawn::scrolled;
            return;
        }
    }
    renderer.render(frame, size, vp, grid, map);
    remember(frame, vp);
    m_last = Drawn::whole;
}

QRect ViewFrame::draw_cells(MapRenderer& renderer, QImage& frame, const Viewport& vp, const CellGrid& grid,
                            const MapFile& map, const QRect& cells) {
    // Compared before render_cells(), which writes into the frame and so changes its key.
    const bool current = m_known && frame.cacheKey() == m_key;
    const QRect drawn = renderer.render_cells(frame, vp, grid, map, cells);
    // Drawn for the view the picture shows: it stays what it was.
    if (current && vp.zoom == m_zoom && vp.shrink == m_shrink && vp.first_col == m_first_col &&
        vp.first_row == m_first_row)
        m_key = frame.cacheKey();
    else
        m_known = false;
    return drawn;
}
