/*
 * Builds BMP files for tests from a BmpSpec, in memory or on disk. The headers and colour table
 * are made apart from the pixel rows, so a whole picture is headers plus rows, while a sparse file
 * gets the headers and is then stretched to size. All of them take the row length from one helper,
 * which keeps the sizes in the headers in step with the rows. The spec is written as given and not
 * checked, so a test can also ask for headers that contradict themselves.
 */
#include "support/bmp_writer.h"

#include <QFile>

#include <cstdlib>

namespace {

// Low byte first, as BMP wants it, whatever the machine's own order: 0x1234 becomes 34 12.
void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xff));
}

}  // namespace

// Red is the index itself, so all 256 colours differ and a test can tell which entry it got: index
// 10 is (10, 70, 245).
QRgb bmp_default_colour(int index) { return qRgb(index & 0xff, (index * 7) & 0xff, 255 - (index & 0xff)); }

namespace {

// Rows are padded to a multiple of four bytes: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 is
// 2, so 8 bytes. The width is widened before multiplying so that huge sizes do not overflow.
qint64 row_bytes_of(const BmpSpec& spec) {
    return ((static_cast<qint64>(std::abs(spec.width)) * spec.bits_per_pixel + 31) / 32) * 4;
}

}  // namespace

QByteArray make_bmp(const BmpSpec& spec) {
    QByteArray out = bmp_headers(spec);
    const qint64 row_bytes = row_bytes_of(spec);
    const int rows = std::abs(spec.height);
    for (int i = 0; i < rows; ++i) {
        // Rows are stored bottom-up unless the picture is top-down (which
        // the 12-byte header cannot say).
        const int row = spec.top_down && !spec.core_header ? i : rows - 1 - i;
        QByteArray stored(static_cast<qsizetype>(row_bytes), '\0');
        // Other depths get rows of zeros in the right length.
        if (spec.bits_per_pixel == 8) {
            for (int col = 0; col < spec.width; ++col) {
                // The spec's pixels run from the top row down without padding. Any that are
                // missing stay 0.
                const qint64 at = static_cast<qint64>(row) * spec.width + col;
                if (at < spec.pixels.size()) stored[col] = spec.pixels[static_cast<qsizetype>(at)];
            }
        }
        out.append(stored);
    }
    out.append(spec.trailing);
    return out;
}

QByteArray bmp_headers(const BmpSpec& spec) {
    const int entry_size = spec.core_header ? 3 : 4;
    const int info_size = spec.core_header ? 12 : spec.info_size;
    const qint64 row_bytes = row_bytes_of(spec);
    const int rows = std::abs(spec.height);
    // For a 40-byte header, 256 colours and no gap: 14 + 40 + 1024 = 1078.
    const qint64 offset = 14 + info_size + static_cast<qint64>(spec.colour_count) * entry_size + spec.gap_before_pixels;
    const qint64 file_size = offset + row_bytes * rows + spec.trailing.size();

    QByteArray out;
    out.reserve(static_cast<qsizetype>(offset));
    out.append("BM");
    put32(out, static_cast<std::uint32_t>(file_size));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(offset));

    put32(out, static_cast<std::uint32_t>(info_size));
    if (spec.core_header) {
        put16(out, static_cast<std::uint16_t>(spec.width));
        put16(out, static_cast<std::uint16_t>(spec.height));
        put16(out, 1);
        put16(out, static_cast<std::uint16_t>(spec.bits_per_pixel));
    } else {
        put32(out, static_cast<std::uint32_t>(spec.width));
        // A negative height marks the rows as stored from the top down.
        put32(out, static_cast<std::uint32_t>(spec.top_down ? -spec.height : spec.height));
        put16(out, 1);
        put16(out, static_cast<std::uint16_t>(spec.bits_per_pixel));
        if (info_size >= 40) {
            put32(out, spec.compression);
            put32(out, static_cast<std::uint32_t>(row_bytes * rows));
            put32(out, 2835);  // 72 dots per inch
            put32(out, 2835);
            // The stated count may differ from the entries really written below.
            put32(out, spec.colours_used.value_or(static_cast<std::uint32_t>(spec.colour_count)));
            put32(out, 0);
            out.append(QByteArray(info_size - 40, '\0'));
        }
    }

    for (int i = 0; i < spec.colour_count; ++i) {
        const QRgb c = i < spec.colours.size() ? spec.colours[i] : bmp_default_colour(i);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        if (entry_size == 4) out.append('\0');
    }
    out.append(QByteArray(spec.gap_before_pixels, '\0'));
    return out;
}

bool write_sparse_bmp(const QString& path, const BmpSpec& spec) {
    const QByteArray headers = bmp_headers(spec);
    const qint64 size = headers.size() + row_bytes_of(spec) * std::abs(spec.height);
    QFile file(path);
    // QFile fills the added bytes with zeros, so a huge picture need not be built in memory.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(headers) == headers.size() &&
           file.resize(size);
}

bool write_bmp_file(const QString& path, const BmpSpec& spec, QString* error) {
    QFile file(path);
    const QByteArray bytes = make_bmp(spec);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        if (error) *error = path + ": " + file.errorString();
        return false;
    }
    return true;
}
