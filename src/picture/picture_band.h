#pragma once
// A picture written band by band: its layout, one band of its lines as a
// source hands it out, the band as an encoder turns it into file bytes, and
// the encoder's interface.
#include <QByteArray>
#include <QRgb>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

class QIODevice;

struct PictureLayout {
    int width = 0;
    int height = 0;
    // The colours of an 8-bit palette picture (1 to 256 of them, one index
    // byte a pixel); empty for a 24-bit picture (red, green, blue a pixel).
    QVector<QRgb> palette;
    // A 24-bit picture's bytes are blue, green, red instead (a BMP's own
    // order, so its encoder copies them as they are).
    bool blue_first = false;

    int bytes_per_pixel() const { return palette.isEmpty() ? 3 : 1; }
    std::size_t line_bytes() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes_per_pixel());
    }
};

// Makes elements without setting them to zero: buffers that are filled
// right after they grow are not written twice.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PictureBytes = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

// Lines first_line .. first_line + lines - 1, top line first, no padding
// but `prefix` bytes before each line that the encoder asked for and fills
// itself (a PNG's filter byte: the lines are then deflated where they are).
struct PictureBand {
    int first_line = 0;
    int lines = 0;
    std::size_t prefix = 0;
    PictureBytes bytes;
    // One flag a line, nonzero where the line is the one above it in the
    // band; its bytes are then left unset. Empty when the source does not
    // know (encoders then compare lines).
    std::vector<std::uint8_t> repeats;

    // From one line's bytes to the next's.
    std::size_t stride(std::size_t line_bytes) const { return prefix + line_bytes; }
    std::uint8_t* line(int y, std::size_t line_bytes) {
        return bytes.data() + prefix + stride(line_bytes) * static_cast<std::size_t>(y);
    }
    const std::uint8_t* line(int y, std::size_t line_bytes) const {
        return bytes.data() + prefix + stride(line_bytes) * static_cast<std::size_t>(y);
    }
    // Room for `lines` lines (and their prefixes).
    void make_room(std::size_t line_bytes) { bytes.resize(stride(line_bytes) * static_cast<std::size_t>(lines)); }

    bool repeats_line_above(int y, std::size_t line_bytes) const {
        if (y == 0) return false;
        if (!repeats.empty()) return repeats[static_cast<std::size_t>(y)] != 0;
        return std::memcmp(line(y, line_bytes), line(y - 1, line_bytes), line_bytes) == 0;
    }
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
    // The whole file's size when it is known before any band is encoded
    // (the file can then be given its room at once), else -1.
    virtual std::int64_t file_size() const { return -1; }
    // The bytes it keeps before each line of a band (PictureBand::prefix).
    virtual std::size_t line_prefix() const { return 0; }
    // One band in the file's form, into `out` (whose buffer an earlier band
    // may have left to reuse); the band's prefixes and the bytes of its
    // repeated lines may be written on the way. Safe to call from several
    // threads at once.
    virtual void encode(PictureBand& band, EncodedBand& out) const = 0;
    // Writes encoded bands into `file`, called in line order.
    virtual bool place(QIODevice& file, const EncodedBand& band) = 0;
    // Writes `band` straight into the open file `handle` at its own place,
    // when the encoder can: the band's bytes are already the file's and
    // their place does not depend on the bands before. Called from any
    // thread, bands in any order. 0 when written, an errno value when the
    // write failed, -1 when the band must go through encode() and place().
    virtual int write_band(int /*handle*/, const PictureBand& /*band*/) const { return -1; }
    // Writes what follows the last band.
    virtual bool finish(QIODevice& file) = 0;
};
