#pragma once
// Scenery files made on the fly for tests: maps, tile files, and the bytes
// of files read and written whole.
#include "support/bmp_writer.h"
#include "tile/tile_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A square 8-bit map of `side` pixels whose pixel (c, r) is `value(c, r)`.
template <typename F>
inline BmpSpec square_spec(int side, F value) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    spec.pixels.resize(side * side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) spec.pixels[r * side + c] = static_cast<char>(value(c, r));
    return spec;
}

template <typename F>
inline QByteArray square_map(int side, F value) {
    return make_bmp(square_spec(side, value));
}

// The same with every entry of its colour table `colour`.
template <typename F>
inline QByteArray one_colour_map(int side, QRgb colour, F value) {
    BmpSpec spec = square_spec(side, value);
    spec.colours = QVector<QRgb>(256, colour);
    return make_bmp(spec);
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A tile file with one sphere of size `s` (its radius is `s` / 100) in the
// middle of the tile.
inline bool write_tile(const QString& path, float s = 0.2f) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    def.row(1).x_pos = 0.5f;
    def.row(1).y_pos = 0.5f;
    def.row(1).s = s;
    return write_tile_file(path, def, nullptr);
}
