#include "map/file/new_map.h"

#include <QtEndian>

#include <cstdint>

namespace {

void put16(QByteArray& b, qsizetype at, std::uint16_t v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, std::uint32_t v) { qToLittleEndian(v, b.data() + at); }

}  // namespace

QByteArray new_map_bytes(int side, const QVector<QRgb>& colours) {
    constexpr qsizetype kPixels = 14 + 40 + 256 * 4;
    const qsizetype stride = (side + 3) / 4 * 4;
    QByteArray b(kPixels + stride * side, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, static_cast<std::uint32_t>(kPixels));
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(side));
    put32(b, 22, static_cast<std::uint32_t>(side));
    put16(b, 26, 1);
    put16(b, 28, 8);
    put32(b, 34, static_cast<std::uint32_t>(stride * side));
    put32(b, 38, 2835);  // 72 dots an inch
    put32(b, 42, 2835);
    put32(b, 46, 256);
    for (int i = 0; i < 256 && i < colours.size(); ++i) {
        const QRgb c = colours[i];
        const qsizetype at = 54 + qsizetype(i) * 4;
        b[at] = static_cast<char>(qBlue(c));
        b[at + 1] = static_cast<char>(qGreen(c));
        b[at + 2] = static_cast<char>(qRed(c));
    }
    return b;
}
