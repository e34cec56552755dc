#pragma once
// New maps (File > New Scenery, File > New Map, an import into a scenery
// without maps): an 8-bit BMP of `side` x `side` cells of one value, with
// a 40-byte info header, 256 colours and its pixels at byte 1078, stored
// bottom row first, as the maps of the simulator are. No file is ever
// replaced: a new map goes only where no file is.
#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

// The sides File > New offers: the powers of two from 4 to 1024.
std::vector<int> new_map_sides();
bool is_new_map_side(int side);

// The colour table of a new map: value 0 a grass green, the others hues
// far apart from their neighbours, in three brightnesses.
QVector<QRgb> new_map_colours();

// The bytes of a map of `side` x `side` cells holding `fill`; `colours`
// gives the table's entries (the rest are black).
QByteArray new_map_bytes(int side, const QVector<QRgb>& colours, std::uint8_t fill = 0);

// One new map file to write.
struct NewMap {
    QString path;
    int side = 256;
    std::uint8_t fill = 0;
};

// Writes every map of `maps` with new_map_colours(), or none: refused
// (false, `error` naming the file and the reason) when a side is not one
// of new_map_sides(), when a file is already at one of the paths, or when
// one cannot be written, in which case the ones written before it are
// removed again.
bool write_new_maps(const std::vector<NewMap>& maps, QString* error);
