#pragma once
// The whole map small, for the overview beside a map view: drawn at the
// largest zoom (1/8 up to kMaxZoom) at which the map fits a room, each
// pixel as the view shows it at that zoom, then kept current by redrawing
// only the cells each edit changed.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/viewport.h"
#include "map/view/map_renderer.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

class Overview {
public:
    static constexpr int kMaxZoom = 4;

    // Fits the map into `room` and draws it whole; an empty map gives no
    // picture.
    void draw(const CellGrid& grid, const MapFile& map, QSize room);
    // Redraws the pixels of `cells` (map columns and rows), as the last
    // draw() placed them; returns the pixels of the picture drawn.
    QRect draw_cells(const CellGrid& grid, const MapFile& map, const QRect& cells);

    // The colours values show instead of the map's colour table
    // (MapRenderer::set_value_colours); the next draw() uses them.
    void set_value_colours(const std::vector<std::pair<int, QRgb>>& colours) { m_renderer.set_value_colours(colours); }

    // The map, one pixel per cell or per square of cells.
    const QImage& picture() const { return m_picture; }
    // The overview's own zoom (its first cell is the map's first).
    const Viewport& viewport() const { return m_view; }
    // The pixels of the picture that the cells shown by `view`, a view of
    // `view_size` pixels, cover.
    QRect outline_of(const Viewport& view, QSizeF view_size) const;
    // The map point, in cells, at pixel `p` of the picture.
    QPointF map_point(QPointF p) const;

private:
    MapRenderer m_renderer{Viewport::kMaxZoom};  // colours only: no zoom is above it
    Viewport m_view;
    QImage m_picture;
};
