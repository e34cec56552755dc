#pragma once
// A new, empty map file: an 8-bit BMP of `side` x `side` cells (all 0)
// with a 40-byte info header, 256 colours and its pixels at byte 1078,
// stored bottom row first, as the maps of the simulator are.
#include <QByteArray>
#include <QRgb>
#include <QVector>

// `colours` gives the table's entries (the rest are black).
QByteArray new_map_bytes(int side, const QVector<QRgb>& colours);
