#pragma once
// A small writer of palette BMP files, for test fixtures, demo sceneries and
// fuzz seeds. It can also write the kinds of file that maps refuse
// (24 bits per pixel, compression flags) so that the refusals can be shown.
#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

struct BmpSpec {
    int width = 0;
    int height = 0;
    // width x height pixel values, top row first, no row padding. Shorter
    // input is padded with 0; for bits_per_pixel other than 8 the stored
    // pixels are zeros of the right row length.
    QByteArray pixels;
    // Colours of the table; entries beyond it get a fixed pattern.
    QVector<QRgb> colours;
    int colour_count = 256;                     // entries written in the table
    std::optional<std::uint32_t> colours_used;  // the header's count; default colour_count
    bool top_down = false;                      // negative height, rows top row first (not with core_header)
    bool core_header = false;                   // 12-byte header, 3-byte colour entries
    // Size of a 4-byte-entry info header: 16 (the short OS/2 form: sizes,
    // planes and bits only) or 40 and more (the 40-byte fields, then zeros).
    int info_size = 40;
    int bits_per_pixel = 8;
    std::uint32_t compression = 0;  // 0 none, 1 RLE8, 3 bit fields...
    int gap_before_pixels = 0;      // zero bytes between colour table and pixels
    QByteArray trailing;            // bytes after the pixel data
};

// The colour of table entry `index` when the BmpSpec gives none.
QRgb bmp_default_colour(int index);

// The complete file.
QByteArray make_bmp(const BmpSpec& spec);

// The file up to its pixels: file header, info header, colour table and
// the gap before the pixels, with the sizes and offset of the complete file.
QByteArray bmp_headers(const BmpSpec& spec);

// Writes bmp_headers(spec) to `path` and lengthens the file to its full
// size without writing the pixels: they read as zeros and take no disk
// space, so a picture of any size costs nothing. False when it cannot.
bool write_sparse_bmp(const QString& path, const BmpSpec& spec);

// Writes make_bmp(spec) to `path`; false (with `error` set) when it cannot.
bool write_bmp_file(const QString& path, const BmpSpec& spec, QString* error = nullptr);
