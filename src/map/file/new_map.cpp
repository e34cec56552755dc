/*
 * Builds blank square 8-bit BMPs in memory and saves a batch of them. write_new_maps() checks the
 * whole batch first, then makes one colour table for all the maps and passes each map's bytes to
 * save_file(). The layout is one parse_map_file() accepts: a 40-byte info header, 256 colours, no
 * compression.
 */
#include "map/file/new_map.h"

#include "common/file_save.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

void put16(QByteArray& b, qsizetype at, std::uint16_t v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, std::uint32_t v) { qToLittleEndian(v, b.data() + at); }

QString tr_new(const char* text) { return QCoreApplication::translate("NewMap", text); }

}  // namespace

std::vector<int> new_map_sides() {
    std::vector<int> out;
    for (int side = 4; side <= 1024; side *= 2) out.push_back(side);
    return out;
}

bool is_new_map_side(int side) {
    const std::vector<int> sides = new_map_sides();
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

// Value 0 gets a fixed green; the others get a hue from the angle and one of three lightnesses.
// Value 1 gives hue 137, lightness 155; value 3 gives 412 % 360 = 52, lightness 110.
QVector<QRgb> new_map_colours() {
    QVector<QRgb> out;
    out.reserve(256);
    out.append(qRgb(104, 160, 72));
    // The golden angle between neighbours: no two values near each other
    // look alike.
    for (int value = 1; value < 256; ++value) {
        const int hue = static_cast<int>(value * 137.508) % 360;
        const int lightness = 110 + 45 * (value % 3);
        out.append(QColor::fromHsl(hue, 170, lightness).rgb());
    }
    return out;
}

QByteArray new_map_bytes(int side, const QVector<QRgb>& colours, std::uint8_t fill) {
    // Pixels start at byte 1078, right after the colour table.
    constexpr qsizetype kPixels = 14 + 40 + 256 * 4;
    const qsizetype stride = (side + 3) / 4 * 4;
    // Zeroed, so fields not set below, compression among them, read as 0.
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
    // With fewer than 256 colours the remaining entries stay black.
    for (int i = 0; i < 256 && i < colours.size(); ++i) {
        const QRgb c = colours[i];
        const qsizetype at = 54 + qsizetype(i) * 4;
        b[at] = static_cast<char>(qBlue(c));
        b[at + 1] = static_cast<char>(qGreen(c));
        b[at + 2] = static_cast<char>(qRed(c));
    }
    // The buffer already holds 0, so only another fill needs writing; row padding is left at 0.
    if (fill != 0)
        for (qsizetype row = 0; row < side; ++row)
            std::fill_n(b.data() + kPixels + row * stride, side, static_cast<char>(fill));
    return b;
}

bool write_new_maps(const std::vector<NewMap>& maps, QString* error) {
    const auto refuse = [error](const QString& path, const QString& reason) {
        if (error) *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
        return false;
    };
    // Every map is checked before the first is written, so a refusal here leaves the disk
    // untouched.
    for (const NewMap& m : maps) {
        if (!is_new_map_side(m.side))
            return refuse(m.path, tr_new("a new map's side is a power of two from 4 to 1024, not %1").arg(m.side));
        // exists() follows links and is false for a dangling one, hence the second test.
        if (QFileInfo(m.path).exists() || QFileInfo(m.path).isSymLink())
            return refuse(m.path, tr_new("a file of that name is there already; it was left as it is"));
    }
    const QVector<QRgb> colours = new_map_colours();
    std::vector<QString> written;
    for (const NewMap& m : maps) {
        QString why;
        if (!save_file(m.path, new_map_bytes(m.side, colours, m.fill), &why)) {
            // Takes back only the files this call has saved.
            for (const QString& path : written) QFile::remove(path);
            if (error) *error = why;
            return false;
        }
        written.push_back(m.path);
    }
    return true;
}
