#include "picture/png_encoder.h"

#include "picture/deflate_part.h"

#include <QIODevice>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <utility>

namespace {

enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2 };

void append_u32(QByteArray& out, std::uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(b, 4);
}

// A chunk: length, type, data, CRC of type and data.
void append_chunk(QByteArray& out, const char (&type)[5], const char* data, std::size_t size) {
    append_u32(out, static_cast<std::uint32_t>(size));
    const qsizetype type_at = out.size();
    out.append(type, 4);
    out.append(data, static_cast<qsizetype>(size));
    const auto* checked = reinterpret_cast<const unsigned char*>(out.constData() + type_at);
    append_u32(out, crc32_gzip_refl(0, checked, size + 4));
}

void append_chunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    append_chunk(out, type, data.constData(), static_cast<std::size_t>(data.size()));
}

// A line's "sub" filter: each byte less the one before it (the first as it
// is), sixteen at a time.
void sub_filter(const std::uint8_t* src, std::uint8_t* dst, std::size_t n) {
    if (n == 0) return;
    dst[0] = src[0];
    std::size_t x = 1;
#ifdef __SSE2__
    for (; x + 16 <= n; x += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x - 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_sub_epi8(here, before));
    }
#endif
    for (; x < n; ++x) dst[x] = static_cast<std::uint8_t>(src[x] - src[x - 1]);
}

}  // namespace

PngEncoder::PngEncoder(PictureLayout layout, int level) : m_layout(std::move(layout)), m_level(level) {
    Q_ASSERT(!m_layout.blue_first);  // PNG stores red, green, blue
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

void PngEncoder::encode(const PictureBand& band, EncodedBand& out) const {
    const std::size_t line = m_layout.line_bytes();
    const bool palette = !m_layout.palette.isEmpty();
    // Kept by each encoding thread from band to band.
    thread_local PictureBytes filtered;
    filtered.resize((line + 1) * static_cast<std::size_t>(band.lines));
    for (int y = 0; y < band.lines; ++y) {
        const std::uint8_t* src = band.bytes.data() + line * static_cast<std::size_t>(y);
        std::uint8_t* dst = filtered.data() + (line + 1) * static_cast<std::size_t>(y);
        if (band.repeats_line_above(y, line)) {
            dst[0] = kUp;
            std::memset(dst + 1, 0, line);
        } else if (palette) {
            dst[0] = kSub;
            sub_filter(src, dst + 1, line);
        } else {
            dst[0] = kNone;
            std::memcpy(dst + 1, src, line);
        }
    }
    out.first_line = band.first_line;
    out.lines = band.lines;
    out.raw_length = filtered.size();
    out.check = isal_adler32(1, filtered.data(), filtered.size());
    const bool last = band.first_line + band.lines >= m_layout.height;
    const QByteArray deflated = deflate_part(filtered.data(), filtered.size(), m_level, last);
    out.bytes.resize(0);  // keeps the buffer
    // No bytes when deflate failed: place() then reports the failure.
    if (!deflated.isEmpty()) append_chunk(out.bytes, "IDAT", deflated);
}

bool PngEncoder::place(QIODevice& file, const EncodedBand& band) {
    if (band.bytes.isEmpty()) return false;
    m_adler = static_cast<std::uint32_t>(adler32_combine(m_adler, band.check, static_cast<z_off_t>(band.raw_length)));
    return file.write(band.bytes) == band.bytes.size();
}

bool PngEncoder::finish(QIODevice& file) {
    QByteArray tail;
    QByteArray adler;
    append_u32(adler, m_adler);
    append_chunk(tail, "IDAT", adler);
    append_chunk(tail, "IEND", nullptr, 0);
    return file.write(tail) == tail.size();
}
