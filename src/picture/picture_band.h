#pragma once
// A picture written band by band: its layout, one band of its lines as a
// source hands it out, the band as an encoder turns it into file bytes, and
// the encoder's interface.
#include <QByteArray>
#include <QRgb>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <vector>

class QIODevice;

struct PictureLayout {
    int width = 0;
    int height = 0;
    // The colours of an 8-bit palette picture (1 to 256 of them, one index
    // byte a pixel); empty for a 24-bit picture (red, green, blue a pixel).
    QVector<QRgb> palette;

    int bytes_per_pixel() const { return palette.isEmpty() ? 3 : 1; }
    std::size_t line_bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes_per_pixel()); }
};

// Lines first_line .. first_line + lines - 1, top line first, no padding.
struct PictureBand {
    int first_line = 0;
    int lines = 0;
    std::vector<std::uint8_t> bytes;
};

// A band in the file's own form, with what the encoder needs to place it.
struct EncodedBand {
    int first_line = 0;
    int lines = 0;
    QByteArray bytes;
    std::uint32_t check = 1;  // a check sum the encoder folds over the bands in order
    std::size_t raw_length = 0;
};

class PictureEncoder {
public:
    virtual ~PictureEncoder() = default;
    // The bytes before the first band.
    virtual QByteArray header() const = 0;
    // One band in the file's form. Safe to call from several threads at once.
    virtual EncodedBand encode(const PictureBand& band) const = 0;
    // Writes encoded bands into `file`, called in line order.
    virtual bool place(QIODevice& file, const EncodedBand& band) = 0;
    // Writes what follows the last band.
    virtual bool finish(QIODevice& file) = 0;
};

// One line of RGB32 pixels as red, green, blue bytes.
inline void pack_rgb_line(const QRgb* src, int width, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x, dst += 3) {
        dst[0] = static_cast<std::uint8_t>(qRed(src[x]));
        dst[1] = static_cast<std::uint8_t>(qGreen(src[x]));
        dst[2] = static_cast<std::uint8_t>(qBlue(src[x]));
    }
}
