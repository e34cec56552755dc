#include "picture/png_encoder.h"

#include "picture/deflate_part.h"

#include <QIODevice>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

enum Filter : std::uint8_t { kNone = 0, kUp = 2 };

// Repeated lines of at least this many bytes in a run are deflated from the
// kept block; shorter runs are written into the band.
constexpr std::size_t kKeptZerosFrom = 64u << 10;

void append_u32(QByteArray& out, std::uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// A chunk: length, type, data, CRC of type and data.
void append_chunk(QByteArray& out, const char (&type)[5], const char* data, std::size_t size) {
    append_u32(out, static_cast<std::uint32_t>(size));
    // An offset, not a pointer, since the appends below may move the buffer.
    const qsizetype type_at = out.size();
    out.append(type, 4);
    out.append(data, static_cast<qsizetype>(size));
    const auto* checked = reinterpret_cast<const unsigned char*>(out.constData() + type_at);
    // The CRC covers the four type letters as well as the data, but not the length.
    append_u32(out, crc32_gzip_refl(0, checked, size + 4));
}

void append_chunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    append_chunk(out, type, data.constData(), static_cast<std::size_t>(data.size()));
}

// The zlib check sum (Adler-32) as its two sums, so that a line of zeros
// costs a multiplication instead of a pass.
struct Adler {
    static constexpr std::uint64_t kBase = 65521;
    std::uint64_t a = 1, b = 0;
    void add(const std::uint8_t* data, std::size_t n) {
        const std::uint32_t sum = isal_adler32(static_cast<std::uint32_t>(b << 16 | a), data, n);
        a = sum & 0xffff;
        b = sum >> 16;
    }
    // `byte` and then `zeros` zero bytes.
    void add_zeros_after(std::uint8_t byte, std::size_t zeros) {
        a = (a + byte) % kBase;
        b = (b + a + (zeros % kBase) * a) % kBase;
    }
    std::uint32_t value() const { return static_cast<std::uint32_t>(b << 16 | a); }
};

}  // namespace

PngEncoder::PngEncoder(PictureLayout layout, int level) : m_layout(std::move(layout)), m_level(level) {
    Q_ASSERT(!m_layout.blue_first);  // PNG stores red, green, blue
    // As many lines as fit in 256 KiB, from one to sixteen (a cell's lines
    // at zoom 17 less the first).
    const std::size_t stride = m_layout.line_bytes() + 1;
    m_repeated_lines = static_cast<int>(std::clamp<std::size_t>((256u << 10) / stride, 1, 16));
    m_repeated.assign(stride * static_cast<std::size_t>(m_repeated_lines), 0);
    for (int y = 0; y < m_repeated_lines; ++y) m_repeated[stride * static_cast<std::size_t>(y)] = kUp;
}

QByteArray PngEncoder::header() const {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    append_u32(ihdr, static_cast<std::uint32_t>(m_layout.width));
    append_u32(ihdr, static_cast<std::uint32_t>(m_layout.height));
    const bool palette = !m_layout.palette.isEmpty();
    // 8 bits, colour type 3 (palette) or 2 (RGB), deflate, adaptive filters, no interlace.
    ihdr.append(char(8)).append(char(palette ? 3 : 2)).append(char(0)).append(char(0)).append(char(0));
    append_chunk(out, "IHDR", ihdr);
    if (palette) {
        QByteArray plte;
        for (const QRgb c : m_layout.palette) plte.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        append_chunk(out, "PLTE", plte);
    }
    // The zlib stream's header: deflate, 32 KiB window, no dictionary.
    append_chunk(out, "IDAT", "\x78\x01", 2);
    return out;
}

void PngEncoder::encode(PictureBand& band, EncodedBand& out) const {
    const std::size_t line = m_layout.line_bytes();
    const std::size_t stride = line + 1;
    // Which lines repeat the one above, told or found before any is
    // written over.
    thread_local std::vector<std::uint8_t> repeats;
    repeats.resize(static_cast<std::size_t>(band.lines));
    for (int y = 0; y < band.lines; ++y) repeats[static_cast<std::size_t>(y)] = band.repeats_line_above(y, line);
    // The lines behind their filter bytes: where they are when the band
    // left the room, else copied so (kept by each encoding thread).
    thread_local PictureBytes copied;
    std::uint8_t* rows = band.bytes.data();
    if (band.prefix != 1) {
        copied.resize(stride * static_cast<std::size_t>(band.lines));
        for (int y = 0; y < band.lines; ++y)
            if (!repeats[static_cast<std::size_t>(y)])
                std::memcpy(copied.data() + stride * static_cast<std::size_t>(y) + 1, band.line(y, line), line);
        rows = copied.data();
    }
    // What deflate reads: runs of the band's own lines, and for each long
    // run of repeated lines the kept block of zeros. A short run is written
    // in place (deflate takes each piece at a cost of its own).
    thread_local std::vector<DeflatePiece> pieces;
    pieces.clear();
    const auto add_piece = [&](const std::uint8_t* at, std::size_t size) {
        if (!pieces.empty() && pieces.back().data + pieces.back().size == at)
            pieces.back().size += size;
        else
            pieces.push_back({at, size});
    };
    Adler adler;
    for (int y = 0; y < band.lines;) {
        std::uint8_t* at = rows + stride * static_cast<std::size_t>(y);
        int end = y + 1;
        if (repeats[static_cast<std::size_t>(y)]) {
            while (end < band.lines && repeats[static_cast<std::size_t>(end)]) ++end;
            for (int k = y; k < end; ++k) adler.add_zeros_after(kUp, line);
            const std::size_t bytes = stride * static_cast<std::size_t>(end - y);
            if (bytes < kKeptZerosFrom) {
                for (int k = y; k < end; ++k) {
                    std::uint8_t* repeated = rows + stride * static_cast<std::size_t>(k);
                    repeated[0] = kUp;
                    std::memset(repeated + 1, 0, line);
                }
                add_piece(at, bytes);
            } else {
                for (int k = y; k < end; k += m_repeated_lines)
                    pieces.push_back(
                        {m_repeated.data(), stride * static_cast<std::size_t>(std::min(m_repeated_lines, end - k))});
            }
        } else {
            while (end < band.lines && !repeats[static_cast<std::size_t>(end)]) ++end;
            for (int k = y; k < end; ++k) at[stride * static_cast<std::size_t>(k - y)] = kNone;
            add_piece(at, stride * static_cast<std::size_t>(end - y));
            adler.add(at, stride * static_cast<std::size_t>(end - y));
        }
        y = end;
    }
    out.first_line = band.first_line;
    out.lines = band.lines;
    out.raw_length = stride * static_cast<std::size_t>(band.lines);
    out.check = adler.value();
    const bool last = band.first_line + band.lines >= m_layout.height;
    // An IDAT chunk: the deflated lines behind its length and type, its CRC
    // after them; deflated straight into the band's buffer of the last time.
    out.bytes.resize(0);  // keeps the buffer
    append_u32(out.bytes, 0);
    out.bytes.append("IDAT", 4);
    if (!deflate_part(pieces, m_level, last, out.bytes, 8)) {
        out.bytes.resize(0);  // no bytes: place() reports the failure
        return;
    }
    const auto size = static_cast<std::uint32_t>(out.bytes.size() - 8);
    const char length[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    std::memcpy(out.bytes.data(), length, 4);
    const auto* checked = reinterpret_cast<const unsigned char*>(out.bytes.constData() + 4);
    append_u32(out.bytes, crc32_gzip_refl(0, checked, size + 4));
}

bool PngEncoder::place(QIODevice& file, const EncodedBand& band) {
    if (band.bytes.isEmpty()) return false;
    m_adler = static_cast<std::uint32_t>(adler32_combine(m_adler, band.check, static_cast<z_off_t>(band.raw_length)));
    return file.write(band.bytes) == band.bytes.size();
}

bool PngEncoder::finish(QIODevice& file) {
    QByteArray tail;
    QByteArray adler;
    // The sum goes high byte first, as a zlib stream ends, in an IDAT chunk of its own.
    append_u32(adler, m_adler);
    append_chunk(tail, "IDAT", adler);
    append_chunk(tail, "IEND", nullptr, 0);
    return file.write(tail) == tail.size();
}
