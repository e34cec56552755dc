/*
 * Draws the map at one pixel a cell by looking each cell's value up in a table of dimmed colours,
 * then paints the changed spans over the result.
 */
#include "merge/diff_picture.h"

#include "merge/map_merge.h"

namespace {

// A third of the colour over a dark grey: the map still reads, the marks
// stand out.
QRgb dimmed(QRgb c) { return qRgb(48 + qRed(c) / 3, 48 + qGreen(c) / 3, 48 + qBlue(c) / 3); }

}  // namespace

QImage diff_picture(const MapFile& map, const CellSpans& changed) {
    QImage image(map.width, map.height, QImage::Format_RGB32);
    QRgb table[256];
    // Each dimmed channel lies between 48 and 133 (48 + 255 / 3), so no map colour can equal the
    // marks' colour.
    for (int i = 0; i < 256; ++i) table[i] = dimmed(map.colour_table.value(i));
    const CellPlane cells = map_plane(map, map.bytes);
    for (int r = 0; r < map.height; ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        const std::uint8_t* row = cells.row(r);
        for (int c = 0; c < map.width; ++c) line[c] = table[row[c]];
    }
    for (const CellSpan& s : changed) {
        // A span that reaches past the map is left out whole, not clipped.
        if (s.row >= map.height || s.col + s.length > map.width) continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(s.row));
        std::fill(line + s.col, line + s.col + s.length, kChangedCellColour);
    }
    return image;
}
