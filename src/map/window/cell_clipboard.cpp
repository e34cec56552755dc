/*
 * Turns a block of cells into clipboard data, its encoded values beside a picture, and reads the
 * values back; the picture is not read.
 */
#include "map/window/cell_clipboard.h"

#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>

namespace {
constexpr int kMaxCellPixels = 8;
constexpr int kMaxPictureSide = 1024;
}  // namespace

QImage cell_block_picture(const CellBlock& block, const QVector<QRgb>& colours) {
    if (block.empty()) return {};
    QImage cells(block.width, block.height, QImage::Format_Indexed8);
    QVector<QRgb> table(256, 0xff000000u);
    // Values past the end of `colours` stay black; the high byte makes the colours opaque.
    for (int v = 0; v < std::min<qsizetype>(256, colours.size()); ++v) table[v] = colours[v] | 0xff000000u;
    cells.setColorTable(table);
    // Row by row, since QImage pads its lines to a multiple of four bytes.
    for (int r = 0; r < block.height; ++r)
        std::copy_n(block.cells.data() + static_cast<std::size_t>(r) * block.width, block.width, cells.scanLine(r));
    // A longest side of 300 gives 1024 / 300 = 3 pixels a cell; one of 50 gives 20, cut to 8.
    const int scale = std::clamp(kMaxPictureSide / std::max(block.width, block.height), 1, kMaxCellPixels);
    return cells.convertToFormat(QImage::Format_RGB32).scaled(block.width * scale, block.height * scale);
}

QMimeData* cell_block_mime(const CellBlock& block, const QVector<QRgb>& colours) {
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kCellBlockMime), encode_cell_block(block));
    mime->setImageData(cell_block_picture(block, colours));
    return mime;
}

CellBlockDecoding cell_block_from_mime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QString::fromLatin1(kCellBlockMime)))
        return CellBlockDecoding{std::nullopt,
                                 QCoreApplication::translate("MapWindow", "the clipboard holds no cells")};
    return decode_cell_block(mime->data(QString::fromLatin1(kCellBlockMime)));
}
