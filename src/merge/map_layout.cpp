/*
 * Splits a map file into the byte ranges that lie outside its cells, so that callers can compare
 * or copy them one by one. The ranges come from one map's headers, so they may be applied to
 * another file only after same_layout() has matched the two.
 */
#include "merge/map_layout.h"

#include "merge/merge_text.h"

#include <QCoreApplication>

#include <cstring>

bool same_layout(const MapFile& a, const MapFile& b) {
    return a.width == b.width && a.height == b.height && a.top_down == b.top_down && a.pixel_offset == b.pixel_offset &&
           a.row_stride == b.row_stride && a.bytes.size() == b.bytes.size();
}

std::vector<MapPart> map_parts(const MapFile& m) {
    // The info header's size, which parse_map_file() checked, follows the
    // 14-byte file header.
    std::uint32_t info_size = 0;
    // Read from the highest byte down, as the number is stored little-endian: bytes 40 0 0 0 give
    // 40, so the headers end at byte 54. With pixels at byte 1078 the colour table part is then
    // 1024 bytes long.
    for (int i = 3; i >= 0; --i) info_size = (info_size << 8) | static_cast<unsigned char>(m.bytes[14 + i]);
    const qsizetype table = 14 + static_cast<qsizetype>(info_size);
    std::vector<MapPart> parts{{MapPart::Kind::headers, 0, table}};
    if (m.pixel_offset > table) parts.push_back({MapPart::Kind::colour_table, table, m.pixel_offset - table});
    // A width of 10 with a stride of 12 leaves 2 bytes after each row. Rows are counted here as
    // the file stores them, not from the top of the map.
    const qsizetype padding = m.row_stride - m.width;
    if (padding > 0)
        for (int stored = 0; stored < m.height; ++stored)
            parts.push_back(
                {MapPart::Kind::row_padding,
                 static_cast<qsizetype>(m.pixel_offset) + static_cast<qsizetype>(stored) * m.row_stride + m.width,
                 padding});
    const qsizetype end = static_cast<qsizetype>(m.pixel_offset) + static_cast<qsizetype>(m.row_stride) * m.height;
    if (m.bytes.size() > end) parts.push_back({MapPart::Kind::after_pixels, end, m.bytes.size() - end});
    return parts;
}

// Checks no bounds: the part must lie inside both arrays.
bool same_part(const QByteArray& a, const QByteArray& b, const MapPart& p) {
    return std::memcmp(a.constData() + p.from, b.constData() + p.from, static_cast<std::size_t>(p.length)) == 0;
}

QString part_name(MapPart::Kind kind) {
    switch (kind) {
        case MapPart::Kind::headers:
            return MergeText::tr("the headers");
        case MapPart::Kind::colour_table:
            return MergeText::tr("the colour table");
        case MapPart::Kind::row_padding:
            return MergeText::tr("the row padding");
        case MapPart::Kind::after_pixels:
            return MergeText::tr("the bytes after the pixels");
    }
    return {};
}
