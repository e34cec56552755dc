#pragma once
// Fixtures shared by the map file tests: picture contents whose every pixel
// depends on both its column and its row, so a sheared or flipped read shows,
// and a loaded map's pixels read back as a picture.
#include "map/file/map_file.h"
#include "support/bmp_writer.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstring>

namespace map_fixture {

inline std::uint8_t pixel(int col, int row) {
    return static_cast<std::uint8_t>((col * 31 + row * 17 + (col ^ row) + row / 3) & 0xff);
}

// width x height pixels of pixel(), top row first.
inline QByteArray pattern(int width, int height) {
    QByteArray out(static_cast<qsizetype>(width) * height, '\0');
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            out[static_cast<qsizetype>(row) * width + col] = static_cast<char>(pixel(col, row));
    return out;
}

inline BmpSpec picture(int width, int height) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels = pattern(width, height);
    return spec;
}

// An indexed 8-bit image of the map's pixels with its 256-entry colour
// table, read straight from the file's bytes. Null when the map is empty.
inline QImage map_image(const MapFile& map) {
    if (map.empty()) return {};
    QImage image(map.width, map.height, QImage::Format_Indexed8);
    image.setColorTable(map.colour_table);
    for (int row = 0; row < map.height; ++row)
        std::memcpy(image.scanLine(row), map.bytes.constData() + map.pixel_at(0, row),
                    static_cast<std::size_t>(map.width));
    return image;
}

// Little-endian field patching, for headers no writer option produces.
inline void put32(QByteArray& bytes, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace map_fixture
