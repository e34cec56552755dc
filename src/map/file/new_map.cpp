#include "map/file/new_map.h"

#include "common/file_save.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xff));
}

constexpr int kColours = 256;
constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;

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

QVector<QRgb> new_map_colours() {
    QVector<QRgb> out;
    out.reserve(kColours);
    out.append(qRgb(104, 160, 72));
    // The golden angle between neighbours: no two values near each other
    // look alike.
    for (int value = 1; value < kColours; ++value) {
        const int hue = static_cast<int>(value * 137.508) % 360;
        const int lightness = 110 + 45 * (value % 3);
        out.append(QColor::fromHsl(hue, 170, lightness).rgb());
    }
    return out;
}

QByteArray new_map_bytes(int side, std::uint8_t fill) {
    if (!is_new_map_side(side)) return {};
    // A side of 4 or more is a whole number of 4-byte words: no padding.
    const std::uint32_t pixels = static_cast<std::uint32_t>(side) * static_cast<std::uint32_t>(side);
    const std::uint32_t offset = kFileHeader + kInfoHeader + kColours * 4;
    QByteArray out;
    out.reserve(static_cast<qsizetype>(offset + pixels));
    out.append("BM");
    put32(out, offset + pixels);
    put32(out, 0);
    put32(out, offset);
    put32(out, kInfoHeader);
    put32(out, static_cast<std::uint32_t>(side));
    put32(out, static_cast<std::uint32_t>(side));
    put16(out, 1);  // planes
    put16(out, 8);  // bits per pixel
    put32(out, 0);  // no compression
    put32(out, pixels);
    put32(out, 2835);  // 72 dots per inch, both ways
    put32(out, 2835);
    put32(out, kColours);
    put32(out, 0);
    for (const QRgb c : new_map_colours()) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    out.append(QByteArray(static_cast<qsizetype>(pixels), static_cast<char>(fill)));
    return out;
}

bool write_new_maps(const std::vector<NewMap>& maps, QString* error) {
    const auto refuse = [error](const QString& path, const QString& reason) {
        if (error) *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
        return false;
    };
    for (const NewMap& m : maps) {
        if (!is_new_map_side(m.side))
            return refuse(m.path, tr_new("a new map's side is a power of two from 4 to 1024, not %1").arg(m.side));
        if (QFileInfo(m.path).exists() || QFileInfo(m.path).isSymLink())
            return refuse(m.path, tr_new("a file of that name is there already; it was left as it is"));
    }
    std::vector<QString> written;
    for (const NewMap& m : maps) {
        QString why;
        if (!save_file(m.path, new_map_bytes(m.side, m.fill), &why)) {
            for (const QString& path : written) QFile::remove(path);
            if (error) *error = why;
            return false;
        }
        written.push_back(m.path);
    }
    return true;
}
