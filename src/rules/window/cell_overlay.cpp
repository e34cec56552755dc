/*
 * Draws zones and previewed changes into one small image, a pixel for each cell in view, and
 * scales it onto the map's view.
 */
#include "rules/window/cell_overlay.h"

#include "rules/scenery/zone_ink.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace rules {

void CellOverlay::paint(QPainter& painter, const Viewport& vp) const {
    if (m_changes.empty() && !m_zones) return;
    // The cells in view, one picture pixel each, drawn scaled.
    const QRect in_view = QRect(QPoint(vp.first_col, vp.first_row), QPoint(vp.last_col, vp.last_row)) &
                          QRect(0, 0, CellGrid::kSize, CellGrid::kSize);
    // The view can reach past the map; cut to the grid, each cell read below exists.
    if (in_view.isEmpty()) return;
    QImage cells(in_view.size(), QImage::Format_ARGB32_Premultiplied);
    cells.fill(Qt::transparent);
    // Pixels count from the corner in view: with column 40 leftmost, column 42 is pixel 2. A pixel
    // is replaced, not blended, so changes, put after the zones, hide the zone's colour.
    const auto put = [&](int col, int row, QRgb colour, int alpha) {
        reinterpret_cast<QRgb*>(cells.scanLine(row - in_view.top()))[col - in_view.left()] =
            qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
    };
    if (m_zones) {
        for (int row = in_view.top(); row <= in_view.bottom(); ++row)
            for (int col = in_view.left(); col <= in_view.right(); ++col)
                if (const std::uint8_t z = m_zones->at(col, row)) put(col, row, zone_colour(z), 110);
    }
    for (const RuleChange& c : m_changes)
        if (in_view.contains(c.cell.col, c.cell.row)) put(c.cell.col, c.cell.row, c.after ? kPlaced : kEmptied, 170);
    painter.drawImage(cells_on_view(in_view, vp), cells);
}

}  // namespace rules
