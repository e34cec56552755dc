/*
 * Lays out a BMP file from its picture's layout alone, so that the header is complete before any
 * pixels exist and each band has a fixed place. A band takes one of two paths: encode() builds its
 * stored bytes and place() writes them, or write_band() sends the band's own memory straight to a
 * file handle. Both reverse the lines, pad them to the stride and use offset_of() for the
 * position, so the two give the same file. Since positions do not depend on earlier bands, bands
 * can be written in any order.
 */
#include "picture/bmp_encoder.h"

#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/uio.h>

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

// Writes the low byte first whatever the host's byte order, as BMP wants; higher bits of v are
// dropped, which put_u32() relies on.
void put_u16(char* at, std::uint32_t v) {
    at[0] = char(v);
    at[1] = char(v >> 8);
}
void put_u32(char* at, std::uint32_t v) {
    put_u16(at, v);
    put_u16(at + 2, v >> 16);
}

}  // namespace

BmpEncoder::BmpEncoder(PictureLayout layout) : m_layout(std::move(layout)) {}

// Rounds up to a multiple of 4: 5 pixels of 3 bytes make 15 bytes, stored as 16.
std::size_t BmpEncoder::stride() const { return (m_layout.line_bytes() + 3) & ~std::size_t{3}; }

std::size_t BmpEncoder::pixels_offset() const {
    return kFileHeader + kInfoHeader + 4 * static_cast<std::size_t>(m_layout.palette.size());
}

QByteArray BmpEncoder::header() const {
    // The zero fill stands for the fields not set below, among them the compression field, where 0
    // means plain pixels, and the fourth byte of each colour.
    QByteArray out(static_cast<qsizetype>(pixels_offset()), '\0');
    char* h = out.data();
    const std::size_t image_size = stride() * static_cast<std::size_t>(m_layout.height);
    h[0] = 'B';
    h[1] = 'M';
    put_u32(h + 2, static_cast<std::uint32_t>(pixels_offset() + image_size));
    put_u32(h + 10, static_cast<std::uint32_t>(pixels_offset()));
    char* info = h + kFileHeader;
    put_u32(info, kInfoHeader);
    put_u32(info + 4, static_cast<std::uint32_t>(m_layout.width));
    put_u32(info + 8, static_cast<std::uint32_t>(m_layout.height));  // positive: bottom line first
    put_u16(info + 12, 1);
    put_u16(info + 14, static_cast<std::uint32_t>(m_layout.bytes_per_pixel() * 8));
    put_u32(info + 20, static_cast<std::uint32_t>(image_size));
    put_u32(info + 24, 2835);  // 72 dots per inch
    put_u32(info + 28, 2835);
    put_u32(info + 32, static_cast<std::uint32_t>(m_layout.palette.size()));
    char* table = info + kInfoHeader;
    for (const QRgb c : m_layout.palette) {
        table[0] = char(qBlue(c));
        table[1] = char(qGreen(c));
        table[2] = char(qRed(c));
        table += 4;
    }
    return out;
}

void BmpEncoder::encode(PictureBand& band, EncodedBand& out) const {
    const std::size_t line = m_layout.line_bytes();
    const std::size_t padded = stride();
    out.first_line = band.first_line;
    out.lines = band.lines;
    out.bytes.resize(static_cast<qsizetype>(padded) * band.lines);
    // Lines must be handled from the top down, because a repeated line copies the finished output
    // of the line above it.
    for (int y = 0; y < band.lines; ++y) {
        const std::uint8_t* src = band.line(y, line);
        // The band's bottom line is stored first.
        auto* dst =
            reinterpret_cast<std::uint8_t*>(out.bytes.data()) + padded * static_cast<std::size_t>(band.lines - 1 - y);
        // The padding is cleared first, as the swapping loop below moves dst away from the line's
        // start.
        std::memset(dst + line, 0, padded - line);
        if (band.repeats_line_above(y, line)) {
            std::memcpy(dst, dst + padded, line);  // the line above is stored after it
        } else if (m_layout.bytes_per_pixel() == 1 || m_layout.blue_first) {
            std::memcpy(dst, src, line);
        } else {
            for (int x = 0; x < m_layout.width; ++x, src += 3, dst += 3) {
                dst[0] = src[2];
                dst[1] = src[1];
                dst[2] = src[0];
            }
        }
    }
}

std::int64_t BmpEncoder::file_size() const {
    return static_cast<std::int64_t>(pixels_offset() + stride() * static_cast<std::size_t>(m_layout.height));
}

std::int64_t BmpEncoder::offset_of(int first_line, int lines) const {
    const std::size_t lines_below = static_cast<std::size_t>(m_layout.height - first_line - lines);
    return static_cast<std::int64_t>(pixels_offset() + stride() * lines_below);
}

bool BmpEncoder::place(QIODevice& file, const EncodedBand& band) {
    return file.seek(offset_of(band.first_line, band.lines)) && file.write(band.bytes) == band.bytes.size();
}

// Palette indices and blue-first pixels are stored as the band holds them:
// the band's lines go out bottom line first, each with its padding, in one
// gathered write, with nothing copied.
int BmpEncoder::write_band(int handle, const PictureBand& band) const {
    // These pixels need red and blue swapped, so nothing is written and -1 tells the caller that
    // this path does not apply. Otherwise the result is 0 for success or a positive errno value.
    if (m_layout.bytes_per_pixel() == 3 && !m_layout.blue_first) return -1;
    const std::size_t line = m_layout.line_bytes();
    const std::size_t padding = stride() - line;
    static const char zeros[4] = {};
    std::vector<iovec> parts;
    parts.reserve(2 * static_cast<std::size_t>(band.lines));
    for (int y = band.lines - 1; y >= 0; --y) {
        int own = y;  // a line that repeats the one above has no bytes of its own
        if (!band.repeats.empty())
            while (own > 0 && band.repeats[static_cast<std::size_t>(own)]) --own;
        // The cast only satisfies iovec, which has no const form; pwritev reads from these
        // buffers.
        parts.push_back({const_cast<std::uint8_t*>(band.line(own, line)), line});
        if (padding > 0) parts.push_back({const_cast<char*>(zeros), padding});
    }
    std::int64_t offset = offset_of(band.first_line, band.lines);
    for (std::size_t next = 0; next < parts.size();) {
        // The system refuses more than IOV_MAX parts in one call, so a tall band goes out in
        // several.
        const int count = static_cast<int>(std::min<std::size_t>(parts.size() - next, IOV_MAX));
        // The offset is passed in, so the handle's own file position is neither used nor moved.
        const ssize_t n = ::pwritev(handle, parts.data() + next, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // A write of no bytes is reported as a full disk, since trying again could loop for ever.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        offset += n;
        // Past the parts written whole; a part written in part goes on from where it stopped.
        for (std::size_t done = static_cast<std::size_t>(n); done > 0;) {
            iovec& part = parts[next];
            // If 11 bytes went out of parts of 10 and 2, the first is finished and the second
            // keeps 1 byte for the next call.
            const std::size_t step = std::min(done, part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + step;
            part.iov_len -= step;
            done -= step;
            if (part.iov_len == 0) ++next;
        }
    }
    return 0;
}

// Nothing is left to add at the end, as the header already holds the final sizes.
bool BmpEncoder::finish(QIODevice&) { return true; }
