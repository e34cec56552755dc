/*
 * Writes a scenery file as lines of text: a map gets a heading, its 256 colours and a line for
 * each row, a tile file a line for each object. A file that reads as neither gets the reason, its
 * size and a hash.
 */
#include "merge/text_form.h"

#include "merge/map_merge.h"
#include "merge/tile_match.h"
#include "tile/number_text.h"

#include <QCryptographicHash>

namespace {

QByteArray number(long long n) { return QByteArray::number(n); }

// The mask drops the alpha byte, and the padding keeps leading zeros: 0xff00ff00 becomes
// "#00ff00".
QByteArray colour(QRgb c) { return "#" + QByteArray::number(c & 0xffffff, 16).rightJustified(6, '0'); }

// Equal neighbours are written as value*count, and a single cell without a count: 5 5 5 7 becomes
// " 5*3 7".
void append_row(QByteArray& out, const std::uint8_t* row, int width) {
    for (int c = 0; c < width;) {
        int end = c + 1;
        while (end < width && row[end] == row[c]) ++end;
        out += ' ' + number(row[c]);
        if (end - c > 1) out += '*' + number(end - c);
        c = end;
    }
}

QByteArray map_text(const MapFile& map) {
    QByteArray out = "map " + number(map.width) + " x " + number(map.height) + ", rows stored " +
                     (map.top_down ? "top-down" : "bottom-up") + ", pixels at byte " + number(map.pixel_offset) + ", " +
                     number(map.bytes.size()) + " bytes\n";
    for (int i = 0; i < 256; ++i) out += "colour " + number(i) + " " + colour(map.colour_table.value(i)) + "\n";
    const CellPlane cells = map_plane(map, map.bytes);
    // The 16 bytes a row are an estimate; longer rows make the array grow.
    out.reserve(out.size() + static_cast<qsizetype>(map.height) * 16);
    for (int r = 0; r < map.height; ++r) {
        out += "row " + number(r) + ":";
        append_row(out, cells.row(r), map.width);
        out += '\n';
    }
    return out;
}

QByteArray tile_text(const TileDefinition& def) {
    QByteArray out = "tile, " + number(object_count(def)) + (object_count(def) == 1 ? " object\n" : " objects\n");
    for (int i = 0; i < object_count(def); ++i) {
        const TileObject& o = object_at(def, i);
        // Objects are numbered from 1 in the text but from 0 in object_at().
        out += number(i + 1) + " " + o.name + ":";
        for (int c = 1; c <= 7; ++c)
            out += QByteArray(c == 1 ? " " : ", ") + column_caption(c) + " " + print_form(o.column(c)).trimmed();
        out += '\n';
    }
    return out;
}

}  // namespace

QByteArray text_form(const SceneryFile& file) {
    if (file.map) return map_text(*file.map);
    if (file.tile) return tile_text(*file.tile);
    // The hash makes two unreadable files with the same problem and size still differ in their
    // text when their bytes differ.
    return (file.is_bmp() ? "picture, no map: " : "no tile file: ") + file.problem.toUtf8() + "\n" +
           number(file.bytes.size()) + " bytes, SHA-1 " +
           QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1).toHex() + "\n";
}
