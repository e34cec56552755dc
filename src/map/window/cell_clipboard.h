#pragma once
// A block of cells on the clipboard: its values under the Groundloom MIME
// type, for any map window, and a picture of it for other programs.
#include "map/model/cell_block.h"
#include "map/model/cell_block_codec.h"

#include <QImage>
#include <QRgb>
#include <QVector>

class QMimeData;

// The picture of `block`: each cell a square of up to 8 pixels in its
// colour from `colours` (the map's colour table), at most 1024 pixels a side.
QImage cell_block_picture(const CellBlock& block, const QVector<QRgb>& colours);

// Clipboard data carrying `block` and its picture; the caller owns it.
QMimeData* cell_block_mime(const CellBlock& block, const QVector<QRgb>& colours);

// The block carried by `mime`, or why there is none.
CellBlockDecoding cell_block_from_mime(const QMimeData* mime);
