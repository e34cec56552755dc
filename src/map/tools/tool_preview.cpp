#include "map/tools/tool_preview.h"

#include "map/tools/material_ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

constexpr int kLabelMargin = 4;
constexpr int kLabelRoom = 120;  // pixels kept for a label right of and below its cell

QRgb colour_of(const QVector<QRgb>& colours, int value) {
    return value < colours.size() ? (colours[value] | 0xff000000u) : 0xff000000u;
}

}  // namespace

namespace {

// The view pixel of a corner between cells (corner (c, r) is the top left of
// cell (c, r)), below zoom 1 the pixel its cell shares.
QPoint corner_on_view(const QPoint& corner, const Viewport& vp) {
    const auto px = [&](int cells, int first) {
        const long long d = static_cast<long long>(cells) - first;
        const long long v = vp.shrink > 1 ? d / vp.shrink : d * vp.zoom;
        return static_cast<int>(std::clamp<long long>(v, -(1 << 24), 1 << 24));
    };
    return QPoint(px(corner.x(), vp.first_col), px(corner.y(), vp.first_row));
}

}  // namespace

std::vector<QLine> selection_outline_in_view(const ToolPreview& preview, const Viewport& vp) {
    if (!preview.selection || preview.selection->empty() || vp.zoom < 1) return {};
    const QPoint offset = preview.selection_offset;
    const QRect in_view(QPoint(vp.first_col, vp.first_row), QPoint(vp.last_col, vp.last_row));
    std::vector<QLine> lines = preview.selection->outline(in_view.translated(-offset));
    for (QLine& l : lines) l.translate(offset);
    return lines;
}

namespace {

// The view pixels of an outline line between cell corners: the two pixel
// rows (or columns) either side of the border.
QRect line_pixels(const QLine& l, const Viewport& vp) {
    return QRect(corner_on_view(l.p1(), vp), corner_on_view(l.p2(), vp)).normalized().adjusted(-2, -2, 1, 1);
}

// Beyond this many outline lines in view, one rectangle round them all is
// cheaper to repaint than the strips.
constexpr std::size_t kMostStrips = 64;

}  // namespace

QRegion preview_region(const ToolPreview& preview, const Viewport& vp) {
    QRect r;
    for (const QRect& c : preview.outlines) r |= cells_on_view(c, vp).adjusted(-2, -2, 2, 2);
    for (const QRect& c : preview.shaded) r |= cells_on_view(c, vp);
    if (preview.block)
        r |= cells_on_view(
                 QRect(preview.block_at.col, preview.block_at.row, preview.block->width, preview.block->height), vp)
                 .adjusted(-2, -2, 2, 2);
    if (!preview.label.isEmpty()) {
        const QRect at = cells_on_view(QRect(preview.label_at.col, preview.label_at.row, 1, 1), vp);
        r |= QRect(at.bottomRight(), QSize(kLabelRoom, kLabelRoom / 3));
    }
    QRegion region(r);
    const std::vector<QLine> lines = selection_outline_in_view(preview, vp);
    if (lines.size() > kMostStrips) {
        QRect all;
        for (const QLine& l : lines) all |= line_pixels(l, vp);
        return region | all;
    }
    for (const QLine& l : lines) region |= line_pixels(l, vp);
    return region;
}

std::uint8_t shaded_value(const ToolPreview& preview, int col, int row) {
    if (!preview.shaded_set.random()) return preview.value;
    // The same value for the same cell while the pointer moves about.
    const std::uint64_t place =
        (static_cast<std::uint64_t>(static_cast<std::uint16_t>(col)) << 16) | static_cast<std::uint16_t>(row);
    std::uint64_t h = place * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return preview.shaded_set.pick(h);
}

namespace {

constexpr double kShadeOpacity = 0.65;

// Draws the values of the cells `value_at` gives for the cells of `cells`
// in view, each as the view would show it, translucent; `value_at` gives
// -1 for a cell to leave clear.
template <typename ValueAt>
void paint_values(QPainter& painter, const QRect& cells, const Viewport& vp, const PreviewLook& look,
                  ValueAt value_at) {
    const QRect in_view = cells & QRect(QPoint(vp.first_col, vp.first_row), QPoint(vp.last_col, vp.last_row));
    if (in_view.isEmpty()) return;
    painter.save();
    painter.setOpacity(kShadeOpacity);
    if (look.pictures && look.picture && vp.shrink == 1) {
        // A picture a cell, each scaled once to the zoom.
        std::map<int, QImage> scaled;
        for (int r = in_view.top(); r <= in_view.bottom(); ++r)
            for (int c = in_view.left(); c <= in_view.right(); ++c) {
                const int v = value_at(c, r);
                if (v < 0) continue;
                auto it = scaled.find(v);
                if (it == scaled.end()) {
                    QImage picture = look.picture(v);
                    if (!picture.isNull()) picture = picture.scaled(vp.zoom, vp.zoom);
                    it = scaled.emplace(v, std::move(picture)).first;
                }
                const QRect px = cells_on_view(QRect(c, r, 1, 1), vp);
                if (it->second.isNull())
                    painter.fillRect(px, QColor::fromRgb(colour_of(look.colours, v)));
                else
                    painter.drawImage(px.topLeft(), it->second);
            }
    } else {
        // Colours: one pixel a cell, stretched over the cells' pixels.
        QImage values(in_view.size(), QImage::Format_ARGB32);
        for (int r = in_view.top(); r <= in_view.bottom(); ++r) {
            auto* line = reinterpret_cast<QRgb*>(values.scanLine(r - in_view.top()));
            for (int c = in_view.left(); c <= in_view.right(); ++c) {
                const int v = value_at(c, r);
                line[c - in_view.left()] = v < 0 ? 0u : colour_of(look.colours, v);
            }
        }
        painter.drawImage(cells_on_view(in_view, vp), values);
    }
    painter.restore();
}

// The shaded cells in view as a material lays them: each cell its ground's
// colour, with its object's in the middle third where the cells are big
// enough to show both; one picture of the cells in view, scaled.
void paint_material(QPainter& painter, const ToolPreview& preview, const Viewport& vp) {
    QRect in_view;
    for (const QRect& c : preview.shaded) in_view |= c;
    in_view &= QRect(QPoint(vp.first_col, vp.first_row), QPoint(vp.last_col, vp.last_row));
    if (in_view.isEmpty()) return;
    const int k = vp.zoom >= 3 ? 3 : 1;  // picture pixels a cell
    QImage cells(in_view.width() * k, in_view.height() * k, QImage::Format_ARGB32_Premultiplied);
    cells.fill(Qt::transparent);
    const auto solid = [](QRgb c) { return qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), 200)); };
    for (const QRect& part : preview.shaded) {
        const QRect r = part & in_view;
        for (int row = r.top(); row <= r.bottom(); ++row) {
            for (int col = r.left(); col <= r.right(); ++col) {
                const MaterialInk::CellLook look = preview.material->look(col, row);
                const int x = (col - in_view.left()) * k, y = (row - in_view.top()) * k;
                for (int dy = 0; dy < k; ++dy) {
                    auto* line = reinterpret_cast<QRgb*>(cells.scanLine(y + dy)) + x;
                    for (int dx = 0; dx < k; ++dx) {
                        const bool middle = k == 1 || (dx == 1 && dy == 1);
                        if (look.object && middle)
                            line[dx] = solid(*look.object);
                        else if (look.ground)
                            line[dx] = solid(*look.ground);
                    }
                }
            }
        }
    }
    painter.drawImage(cells_on_view(in_view, vp), cells);
}

}  // namespace

void paint_preview(QPainter& painter, const ToolPreview& preview, const Viewport& vp, const QVector<QRgb>& colours) {
    PreviewLook look;
    look.colours = colours;
    paint_preview(painter, preview, vp, look);
}

void paint_preview(QPainter& painter, const ToolPreview& preview, const Viewport& vp, const PreviewLook& look) {
    if (vp.zoom < 1 || preview.empty()) return;
    painter.save();

    if (!preview.shaded.empty() && preview.material) {
        paint_material(painter, preview, vp);
    } else {
        for (const QRect& c : preview.shaded)
            paint_values(painter, c, vp, look, [&](int col, int row) { return int{shaded_value(preview, col, row)}; });
    }

    if (preview.block && !preview.block->empty()) {
        const CellBlock& b = *preview.block;
        const QRect area(preview.block_at.col, preview.block_at.row, b.width, b.height);
        // The block's holes stay clear.
        paint_values(painter, area, vp, look, [&](int col, int row) {
            const int c = col - area.left(), r = row - area.top();
            return b.selected(c, r) ? int{b.cells[static_cast<std::size_t>(r) * b.width + c]} : -1;
        });
    }

    // Outlines a white line inside a black one: seen on any colour.
    auto outline = [&](const QRect& cells) {
        const QRect px = cells_on_view(cells, vp);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(px.adjusted(-1, -1, 0, 0));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(px.adjusted(0, 0, -1, -1));
    };
    for (const QRect& c : preview.outlines) outline(c);
    // A selection's true outline: a black line outside a white dashed one.
    const std::vector<QLine> lines = selection_outline_in_view(preview, vp);
    if (!lines.empty()) {
        const auto to_view = [&](const QPoint& corner) { return corner_on_view(corner, vp); };
        for (const auto& [pen, shift] : {std::pair{QPen(Qt::black, 1), QPoint(-1, -1)},
                                         std::pair{QPen(Qt::white, 1, Qt::DashLine), QPoint(0, 0)}}) {
            painter.setPen(pen);
            for (const QLine& l : lines) {
                // Horizontal lines shift up, vertical ones left, so the two
                // lie side by side.
                const QPoint d = l.y1() == l.y2() ? QPoint(0, shift.y()) : QPoint(shift.x(), 0);
                const QPoint end = to_view(l.p2()) + (l.y1() == l.y2() ? QPoint(-1, 0) : QPoint(0, -1));
                painter.drawLine(to_view(l.p1()) + d, end + d);
            }
        }
    }
    if (preview.block)
        outline(QRect(preview.block_at.col, preview.block_at.row, preview.block->width, preview.block->height));

    if (!preview.label.isEmpty()) {
        const QRect at = cells_on_view(QRect(preview.label_at.col, preview.label_at.row, 1, 1), vp);
        const QFontMetrics metrics(painter.font());
        QRect box = metrics.boundingRect(preview.label)
                        .adjusted(-kLabelMargin, -kLabelMargin / 2, kLabelMargin, kLabelMargin / 2);
        box.moveTopLeft(at.bottomRight() + QPoint(kLabelMargin, kLabelMargin));
        painter.fillRect(box, QColor(255, 255, 225));
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, preview.label);
    }
    painter.restore();
}
