#include "map/tools/tool_preview.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLabelMargin = 4;
constexpr int kLabelRoom = 120;  // pixels kept for a label right of and below its cell

QRgb colour_of(const QVector<QRgb>& colours, int value) {
    return value < colours.size() ? (colours[value] | 0xff000000u) : 0xff000000u;
}

}  // namespace

QRect preview_bounds(const ToolPreview& preview, const Viewport& vp) {
    QRect r;
    for (const QRect& c : preview.outlines) r |= cells_on_view(c, vp).adjusted(-2, -2, 2, 2);
    for (const QRect& c : preview.shaded) r |= cells_on_view(c, vp);
    if (preview.block)
        r |= cells_on_view(QRect(preview.block_at.col, preview.block_at.row, preview.block->width, preview.block->height), vp)
                 .adjusted(-2, -2, 2, 2);
    if (!preview.label.isEmpty()) {
        const QRect at = cells_on_view(QRect(preview.label_at.col, preview.label_at.row, 1, 1), vp);
        r |= QRect(at.bottomRight(), QSize(kLabelRoom, kLabelRoom / 3));
    }
    return r;
}

void paint_preview(QPainter& painter, const ToolPreview& preview, const Viewport& vp, const QVector<QRgb>& colours) {
    if (vp.zoom < 1 || preview.empty()) return;
    painter.save();
    const QRect window = painter.window();

    if (!preview.shaded.empty()) {
        QColor shade = QColor::fromRgb(colour_of(colours, preview.value));
        shade.setAlpha(160);
        for (const QRect& c : preview.shaded) {
            const QRect on_view = cells_on_view(c, vp) & window;
            if (!on_view.isEmpty()) painter.fillRect(on_view, shade);
        }
    }

    if (preview.block && !preview.block->empty()) {
        const CellBlock& b = *preview.block;
        QImage cells(b.cells.data(), b.width, b.height, b.width, QImage::Format_Indexed8);
        QVector<QRgb> table(256);
        for (int v = 0; v < 256; ++v) table[v] = colour_of(colours, v);
        cells.setColorTable(table);
        const QRect area(preview.block_at.col, preview.block_at.row, b.width, b.height);
        painter.setOpacity(0.75);
        painter.drawImage(cells_on_view(area, vp), cells);
        painter.setOpacity(1.0);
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
    if (preview.block) outline(QRect(preview.block_at.col, preview.block_at.row, preview.block->width, preview.block->height));

    if (!preview.label.isEmpty()) {
        const QRect at = cells_on_view(QRect(preview.label_at.col, preview.label_at.row, 1, 1), vp);
        const QFontMetrics metrics(painter.font());
        QRect box = metrics.boundingRect(preview.label).adjusted(-kLabelMargin, -kLabelMargin / 2, kLabelMargin, kLabelMargin / 2);
        box.moveTopLeft(at.bottomRight() + QPoint(kLabelMargin, kLabelMargin));
        painter.fillRect(box, QColor(255, 255, 225));
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, preview.label);
    }
    painter.restore();
}
