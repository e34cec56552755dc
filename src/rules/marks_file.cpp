/*
 * Packs two cell layers, marks then zones, into one checksummed byte string and unpacks it again.
 * marks_file_bytes() writes the magic, the map's size, each layer as a byte length and its runs,
 * then a CRC-32 of all that went before. parse_marks() tests size and checksum before it decodes a
 * run, and a refusal there leaves both layers empty. read_marks_file() puts the file verdict and a
 * bounded read in front of it; when one of those fails, the layers are left as they were.
 */
#include "rules/marks_file.h"

#include "common/file_verdict.h"
#include "rules/cell_marks.h"
#include "rules/rules_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>

namespace rules {

namespace {

const QByteArray kMagic = QByteArrayLiteral("GLMARKS1");

// Low byte first, whatever the machine's own order. Bits above the sixteenth are dropped, so a map
// side must not exceed 65535.
void put16(QByteArray& out, quint32 v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

quint32 crc_of(const char* data, qsizetype size) {
    return static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

// The cells of the layer, row by row, as runs: a value and a count of
// seven bits a byte, low bits first.
QByteArray runs(const CellGrid& layer, int columns, int rows) {
    QByteArray out;
    const auto total = static_cast<long long>(columns) * rows;
    long long i = 0;
    while (i < total) {
        const std::uint8_t v = layer.at(static_cast<int>(i % columns), static_cast<int>(i / columns));
        long long n = 1;
        // Cells are counted through row ends, so a layer of a single value is one run however many
        // rows it has.
        while (i + n < total && layer.at(static_cast<int>((i + n) % columns), static_cast<int>((i + n) / columns)) == v)
            ++n;
        out.append(static_cast<char>(v));
        // A run of 300 cells of value 7 becomes 07 AC 02: the low seven bits of 300 are 2C, sent
        // with the high bit set because 2 is left, and 02 without it ends the count.
        for (long long left = n;;) {
            const auto low = static_cast<std::uint8_t>(left & 0x7f);
            left >>= 7;
            out.append(static_cast<char>(left ? low | 0x80 : low));
            if (!left) break;
        }
        i += n;
    }
    return out;
}

// A cursor over bytes it only refers to, so the array must outlive it. The reads check no bounds:
// call has() first.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}
    bool has(qsizetype n) const { return m_at + n <= m_bytes.size(); }
    quint32 u16() {
        const auto b = reinterpret_cast<const std::uint8_t*>(m_bytes.constData() + m_at);
        m_at += 2;
        return static_cast<quint32>(b[0] | b[1] << 8);
    }
    quint32 u32() {
        // The low half is read in a statement of its own, since C++ does not fix which operand of
        // | is evaluated first.
        const quint32 low = u16();
        return low | u16() << 16;
    }
    qsizetype at() const { return m_at; }
    void skip(qsizetype n) { m_at += n; }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// Reads `length` bytes of runs at `from` into the layer.
std::optional<QString> read_runs(const QByteArray& bytes, qsizetype from, qsizetype length, int columns, int rows,
                                 CellGrid& layer, bool marks) {
    const auto total = static_cast<long long>(columns) * rows;
    long long cell = 0;
    qsizetype at = from;
    const qsizetype end = from + length;
    while (at < end) {
        const auto v = static_cast<std::uint8_t>(bytes[at++]);
        // Zones may hold any byte; only the mark layer is limited to 0..200 and 255.
        if (marks && !valid_mark(v)) return RulesText::tr("mark %1 is none that Groundloom writes").arg(v);
        long long n = 0;
        for (int shift = 0;; shift += 7) {
            if (at >= end) return RulesText::tr("a run is cut short");
            // Shifts 0, 7 and 14 are let through, so a count has at most three bytes, or 2097151
            // cells.
            if (shift > 14) return RulesText::tr("a run is longer than a map");
            const auto b = static_cast<std::uint8_t>(bytes[at++]);
            n |= static_cast<long long>(b & 0x7f) << shift;
            if (!(b & 0x80)) break;
        }
        if (n == 0) return RulesText::tr("a run of no cells");
        // Tested before the run is written, so set() is not called past the last row. Cells of
        // earlier runs stay set on a refusal; parse_marks() clears them.
        if (cell + n > total) return RulesText::tr("runs of more cells than the map has");
        for (long long k = 0; k < n; ++k, ++cell)
            layer.set(static_cast<int>(cell % columns), static_cast<int>(cell / columns), v);
    }
    if (cell != total) return RulesText::tr("runs of %1 cells for a map of %2").arg(cell).arg(total);
    return std::nullopt;
}

}  // namespace

QByteArray marks_file_bytes(const CellGrid& marks, const CellGrid& zones, int columns, int rows) {
    QByteArray out = kMagic;
    put16(out, static_cast<quint32>(columns));
    put16(out, static_cast<quint32>(rows));
    // The order is the format: nothing in the file says which layer is which, and parse_marks()
    // expects marks first.
    for (const CellGrid* layer : {&marks, &zones}) {
        const QByteArray r = runs(*layer, columns, rows);
        put32(out, static_cast<quint32>(r.size()));
        out += r;
    }
    put32(out, crc_of(out.constData(), out.size()));
    return out;
}

std::optional<QString> parse_marks(const QByteArray& bytes, int columns, int rows, CellGrid& marks, CellGrid& zones) {
    marks.clear();
    zones.clear();
    // Clears again, because the marks may already be filled when the zones turn out to be bad.
    const auto refuse = [&](const QString& reason) {
        marks.clear();
        zones.clear();
        return std::optional<QString>(reason);
    };
    if (bytes.size() > kMaxMarksFileBytes)
        return refuse(RulesText::tr("larger than %1 MiB").arg(kMaxMarksFileBytes >> 20));
    if (!bytes.startsWith(kMagic)) return refuse(RulesText::tr("not a mark file (it does not begin with GLMARKS1)"));
    Reader r(bytes);
    r.skip(kMagic.size());
    // Four bytes for the two sides and four for the checksum at the end, so that neither is read
    // from the other's bytes.
    if (!r.has(4 + 4)) return refuse(RulesText::tr("cut short"));
    const int file_columns = static_cast<int>(r.u16());
    const int file_rows = static_cast<int>(r.u16());
    if (file_columns != columns || file_rows != rows)
        return refuse(RulesText::tr("made for a map of %1 x %2 cells, not %3 x %4")
                          .arg(file_columns)
                          .arg(file_rows)
                          .arg(columns)
                          .arg(rows));
    // The file agrees with the caller by now, so this bounds the caller's own size: read_runs()
    // would otherwise set cells outside the grid.
    if (columns < 0 || rows < 0 || columns > CellGrid::kSize || rows > CellGrid::kSize)
        return refuse(RulesText::tr("a map of %1 x %2 cells is larger than any").arg(columns).arg(rows));
    // Assembled low byte first, as put32() wrote it. Each char goes through uint8_t, or a byte
    // above 7F would be sign-extended and spoil the higher bits.
    if (bytes.size() < 4 || crc_of(bytes.constData(), bytes.size() - 4) !=
                                (static_cast<quint32>(static_cast<std::uint8_t>(bytes[bytes.size() - 4])) |
                                 static_cast<quint32>(static_cast<std::uint8_t>(bytes[bytes.size() - 3])) << 8 |
                                 static_cast<quint32>(static_cast<std::uint8_t>(bytes[bytes.size() - 2])) << 16 |
                                 static_cast<quint32>(static_cast<std::uint8_t>(bytes[bytes.size() - 1])) << 24))
        return refuse(RulesText::tr("its checksum does not match: the file is damaged"));
    for (CellGrid* layer : {&marks, &zones}) {
        if (!r.has(4)) return refuse(RulesText::tr("cut short"));
        const qsizetype length = static_cast<qsizetype>(r.u32());
        // In a file of 100 bytes with the cursor at 16, a layer may take 80 and leave the checksum
        // alone. Subtracting from the size avoids a sum that could overflow.
        if (length > bytes.size() - 4 - r.at()) return refuse(RulesText::tr("cut short"));
        if (auto e = read_runs(bytes, r.at(), length, columns, rows, *layer, layer == &marks)) return refuse(*e);
        r.skip(length);
    }
    // The cursor must stop exactly at the checksum; bytes between would pass the CRC and yet
    // belong to no layer.
    if (r.at() != bytes.size() - 4) return refuse(RulesText::tr("more bytes after its layers"));
    return std::nullopt;
}

std::optional<QString> read_marks_file(const QString& path, int columns, int rows, CellGrid& marks, CellGrid& zones) {
    const QString name = QFileInfo(path).fileName();
    // Asked before the open, since opening a FIFO for reading can wait for a writer.
    const FileVerdict verdict = file_verdict(path);
    if (!verdict.readable_file()) return QStringLiteral("%1: %2").arg(name, verdict.reason);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RulesText::tr("%1: cannot open the file (%2)").arg(name, file.errorString());
    // One byte over the limit, so that parse_marks() sees a file that is too large and refuses it
    // instead of judging its cut-off beginning.
    const QByteArray bytes = file.read(kMaxMarksFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return RulesText::tr("%1: cannot be read (%2)").arg(name, file.errorString());
    if (auto e = parse_marks(bytes, columns, rows, marks, zones)) return QStringLiteral("%1: %2").arg(name, *e);
    return std::nullopt;
}

// Looks at the whole grids, so a value outside the map's editable columns and rows counts too.
bool any_marks(const CellGrid& marks, const CellGrid& zones) {
    const auto nonzero = [](std::uint8_t v) { return v != 0; };
    return std::any_of(marks.cells.begin(), marks.cells.end(), nonzero) ||
           std::any_of(zones.cells.begin(), zones.cells.end(), nonzero);
}

}  // namespace rules
