#pragma once
// The view's picture as last drawn, and which cells at which zoom it shows,
// so that a pan only moves the picture and draws the strips it uncovers.
//
// The picture is known to be current only while nothing else wrote into it
// (QImage::cacheKey() tells: every write changes it) and the holder did not
// call forget(), which it must whenever what the pixels stand for changed
// without a cell changing: a Load, the palette's pictures, the grid switch.
// Otherwise the next draw is whole.
#include "map/view/map_renderer.h"

#include <QImage>
#include <QRect>
#include <QSize>

class ViewFrame {
public:
    // Draws the view of `size` at `vp` (as compute_visible_range() left it)
    // into `frame`: when the picture is current at the same zoom and size,
    // moves it and draws only the uncovered strips; when nothing moved,
    // draws nothing; else draws it whole.
    void draw(MapRenderer& renderer, QImage& frame, QSize size, const Viewport& vp, const CellGrid& grid,
              const MapFile& map);
    // Redraws the squares of `cells` as MapRenderer::render_cells() does,
    // keeping the picture known; returns the pixels drawn.
    QRect draw_cells(MapRenderer& renderer, QImage& frame, const Viewport& vp, const CellGrid& grid, const MapFile& map,
                     const QRect& cells);
    // What the picture shows is no longer known: the next draw is whole.
    void forget() { m_known = false; }

    // How the last draw went.
    enum class Drawn { whole, scrolled, nothing };
    Drawn last() const { return m_last; }

private:
    void remember(const QImage& frame, const Viewport& vp);

    bool m_known = false;
    qint64 m_key = 0;
    QSize m_size;
    int m_zoom = 0;
    int m_shrink = 1;
    int m_first_col = 0;
    int m_first_row = 0;
    Drawn m_last = Drawn::whole;
};
