/*
 * Builds the byte blocks of a recovery file and reads them back. The file is a magic, a JSON
 * header with its length and CRC-32, the length and bytes of the file the work started from, then
 * records that each carry a length and a CRC-32 of their own. Both ways of reading go through
 * read_start(): read_header() fetches only the header, parse() takes the whole file. A damaged
 * header or base refuses the file, while a damaged record only ends the list, and the records
 * before it are kept.
 */
#include "recovery/recovery_file.h"

#include "common/bounded_read.h"
#include "map/file/map_file.h"
#include "map/model/cell_runs.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_text.h"
#include "tile/tile_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <isa-l/crc.h>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace {

constexpr char kMagic[] = "GLRECOV1";
// Leaves out the terminating NUL that the array also holds.
constexpr int kMagicSize = 8;
// A header larger than this is no header of ours.
constexpr quint32 kMaxHeader = 64 * 1024;
// The magic, the header's length and its CRC-32.
constexpr int kStartSize = kMagicSize + 8;

quint32 crc_of(const char* data, qsizetype size) {
    // The CRC-32 of zlib and gzip.
    return crc32_gzip_refl(0, reinterpret_cast<const unsigned char*>(data), static_cast<std::uint64_t>(size));
}

template <typename T>
void put(QByteArray& out, T value) {
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads little-endian numbers and byte runs from a buffer, failing (and
// staying failed) when it would read past the end.
class Reader {
public:
    Reader(const char* data, qsizetype size) : m_p(data), m_end(data + size) {}
    template <typename T>
    bool get(T& value) {
        // Compares what is left instead of advancing first, so no pointer past the end is ever
        // formed.
        if (m_end - m_p < static_cast<qsizetype>(sizeof(T))) return fail();
        T le;
        // Copied out because a number may lie at any address in the buffer, aligned or not.
        std::memcpy(&le, m_p, sizeof le);
        value = qFromLittleEndian(le);
        m_p += sizeof(T);
        return true;
    }
    // Hands out a pointer into the caller's buffer without copying, so the buffer must outlive its
    // use. A negative `n` fails like one that is too large.
    bool take(qsizetype n, const char*& at) {
        if (n < 0 || m_end - m_p < n) return fail();
        at = m_p;
        m_p += n;
        return true;
    }
    qsizetype left() const { return m_end - m_p; }
    const char* here() const { return m_p; }

private:
    bool fail() {
        // With nothing left, each later read of one byte or more fails too, so callers can chain
        // reads and test the result once.
        m_p = m_end;
        return false;
    }
    const char* m_p;
    const char* m_end;
};

QString kind_name(RecoveryHeader::Kind kind) {
    return kind == RecoveryHeader::Kind::map ? QStringLiteral("map") : QStringLiteral("tile");
}

QByteArray header_json(const RecoveryHeader& h) {
    QJsonObject o;
    o.insert(QStringLiteral("kind"), kind_name(h.kind));
    o.insert(QStringLiteral("window"), h.window);
    o.insert(QStringLiteral("source"), h.source);
    // Numbers go in as decimal text, which keeps all digits of a 64-bit value. header_from_json()
    // reads them as strings and refuses a plain JSON number.
    o.insert(QStringLiteral("size"), QString::number(h.source_size));
    o.insert(QStringLiteral("crc32"), QString::number(h.source_crc32));
    o.insert(QStringLiteral("started"), QString::number(h.started.toMSecsSinceEpoch()));
    if (!h.replaces.isEmpty()) o.insert(QStringLiteral("replaces"), h.replaces);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<RecoveryHeader> header_from_json(const QByteArray& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    RecoveryHeader h;
    const QString kind = o.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("map"))
        h.kind = RecoveryHeader::Kind::map;
    else if (kind == QLatin1String("tile"))
        h.kind = RecoveryHeader::Kind::tile;
    else
        return std::nullopt;
    h.window = o.value(QStringLiteral("window")).toString();
    h.source = o.value(QStringLiteral("source")).toString();
    bool size_ok = false, time_ok = false, crc_ok = false;
    h.source_size = o.value(QStringLiteral("size")).toString().toLongLong(&size_ok);
    h.source_crc32 = o.value(QStringLiteral("crc32")).toString().toUInt(&crc_ok);
    const qint64 started = o.value(QStringLiteral("started")).toString().toLongLong(&time_ok);
    // A missing number arrives as an empty string, fails to convert and is refused here. `window`
    // and `replaces` may be missing and are then empty.
    if (!size_ok || !time_ok || !crc_ok || h.source.isEmpty()) return std::nullopt;
    h.started = QDateTime::fromMSecsSinceEpoch(started, Qt::UTC);
    h.replaces = o.value(QStringLiteral("replaces")).toString();
    return h;
}

// Reads the magic and the header; `r` is then at the base's length.
std::optional<RecoveryHeader> read_start(Reader& r, QString* error) {
    const auto failed = [error](const char* why) -> std::optional<RecoveryHeader> {
        if (error) *error = RecoveryText::tr(why);
        return std::nullopt;
    };
    const char* magic = nullptr;
    if (!r.take(kMagicSize, magic) || std::memcmp(magic, kMagic, kMagicSize) != 0)
        return failed(QT_TRANSLATE_NOOP("RecoveryText", "not a recovery file"));
    quint32 length = 0, crc = 0;
    const char* json = nullptr;
    // The order matters: the length is held to kMaxHeader before the bytes are taken, and the CRC
    // is compared before the JSON is parsed.
    if (!r.get(length) || !r.get(crc) || length > kMaxHeader || !r.take(length, json) || crc_of(json, length) != crc)
        return failed(QT_TRANSLATE_NOOP("RecoveryText", "its header is damaged"));
    std::optional<RecoveryHeader> header = header_from_json(QByteArray(json, length));
    if (!header) return failed(QT_TRANSLATE_NOOP("RecoveryText", "its header is damaged"));
    if (header->source_size < 0 || header->source_size > recovery_format::largest_source(header->kind))
        return failed(
            QT_TRANSLATE_NOOP("RecoveryText", "its header names a file larger than a file of its kind can be"));
    return header;
}

// One record's payload; false when it does not read as one.
bool parse_record(const char* data, qsizetype size, RecoveryRecord& out) {
    Reader r(data, size);
    std::uint8_t kind = 0;
    qint64 made = 0;
    if (!r.get(kind) || !r.get(made)) return false;
    out.made = QDateTime::fromMSecsSinceEpoch(made, Qt::UTC);
    if (kind == static_cast<std::uint8_t>(RecoveryRecord::Kind::definition) ||
        kind == static_cast<std::uint8_t>(RecoveryRecord::Kind::stopped)) {
        // A stop's reason is kept where a definition's text is.
        out.kind = static_cast<RecoveryRecord::Kind>(kind);
        // These two kinds need no length of their own: the text is whatever the payload holds
        // after kind and time, and may be empty.
        out.definition = QByteArray(r.here(), r.left());
        return true;
    }
    if (kind == static_cast<std::uint8_t>(RecoveryRecord::Kind::layer_cells)) {
        std::uint8_t layer = 0;
        // Layer 0 is refused because the map's own cells have a kind of their own; accepting it
        // would give the same cells two forms.
        if (!r.get(layer) || layer == 0) return false;
        out.kind = RecoveryRecord::Kind::layer_cells;
        out.layer = layer;
    } else if (kind == static_cast<std::uint8_t>(RecoveryRecord::Kind::cells)) {
        out.kind = RecoveryRecord::Kind::cells;
    } else {
        return false;
    }
    quint32 run_bytes = 0;
    const char* runs = nullptr;
    std::uint8_t one = 0;
    // get() reads as many bytes as its argument is wide, so `cells` must stay as wide as the
    // quint32 that cells_record() writes.
    if (!r.get(run_bytes) || !r.take(run_bytes, runs) || !r.get(out.cells) || !r.get(one)) return false;
    out.runs.assign(runs, runs + run_bytes);
    // Nonzero means one value byte for all the cells, zero one byte for each: five cells take one
    // byte in the first form and five in the second.
    if (one) {
        if (!r.get(out.value)) return false;
    } else {
        const char* values = nullptr;
        if (!r.take(out.cells, values)) return false;
        out.values.assign(values, values + out.cells);
    }
    // Bytes left over make the record unreadable even though its CRC matched. Whether the runs
    // cover `cells` cells is not checked here but in replay_cells().
    return r.left() == 0;
}

}  // namespace

// Records stand in the order they were written, so the last is taken as the newest. The time of a
// stop is not counted, as a stop is not among the records.
QDateTime RecoveryContent::last_change() const { return records.empty() ? header.started : records.back().made; }

namespace recovery_format {

qint64 largest_source(RecoveryHeader::Kind kind) {
    return kind == RecoveryHeader::Kind::map ? kMaxMapFileBytes : kMaxTileFileBytes;
}

quint32 crc32_of(const QByteArray& bytes) { return crc_of(bytes.constData(), bytes.size()); }

// Ends with the base's length; the base's own bytes must follow directly. `base_size` has to equal
// the header's source_size, or parse() refuses the file.
QByteArray file_start(const RecoveryHeader& header, qint64 base_size) {
    QByteArray out(kMagic, kMagicSize);
    const QByteArray json = header_json(header);
    put<quint32>(out, static_cast<quint32>(json.size()));
    put<quint32>(out, crc_of(json.constData(), json.size()));
    out.append(json);
    put<quint64>(out, static_cast<quint64>(base_size));
    return out;
}

namespace {

// A record built in place: its frame first, filled in by done().
class RecordBuilder {
public:
    RecordBuilder(RecoveryRecord::Kind kind, const QDateTime& made, qsizetype expected) {
        // 8 bytes of frame (length and CRC), 9 of kind and time, then the expected rest. The
        // estimate only saves reallocations; a longer record still grows the buffer.
        m_out.reserve(8 + 9 + expected);
        m_out.resize(8);
        put<std::uint8_t>(m_out, static_cast<std::uint8_t>(kind));
        put<qint64>(m_out, made.toMSecsSinceEpoch());
    }
    QByteArray& out() { return m_out; }
    QByteArray done() {
        // Neither the length nor the CRC covers the frame itself: a definition of 20 bytes gives a
        // length of 29 in a record of 37 bytes.
        const qsizetype size = m_out.size() - 8;
        const quint32 length = qToLittleEndian(static_cast<quint32>(size));
        const quint32 crc = qToLittleEndian(crc_of(m_out.constData() + 8, size));
        std::memcpy(m_out.data(), &length, 4);
        std::memcpy(m_out.data() + 4, &crc, 4);
        // Moves the buffer out, so done() can be called only once for a builder.
        return std::move(m_out);
    }

private:
    QByteArray m_out;
};

}  // namespace

QByteArray cells_record(const CellChange& change, const QDateTime& made) {
    const bool layer = change.layer != 0;
    // The 11 is the most the fixed fields take: layer 1, run length 4, cell count 4, flag 1,
    // single value 1.
    RecordBuilder b(layer ? RecoveryRecord::Kind::layer_cells : RecoveryRecord::Kind::cells, made,
                    static_cast<qsizetype>(11 + change.runs.size() + change.values.size()));
    QByteArray& out = b.out();
    if (layer) put<std::uint8_t>(out, static_cast<std::uint8_t>(change.layer));
    put<quint32>(out, static_cast<quint32>(change.runs.size()));
    out.append(reinterpret_cast<const char*>(change.runs.data()), static_cast<qsizetype>(change.runs.size()));
    put<quint32>(out, static_cast<quint32>(change.cells));
    // Empty values mean that every cell of the runs gets `value`, the same rule replay_one()
    // follows.
    if (change.values.empty()) {
        put<std::uint8_t>(out, 1);
        put<std::uint8_t>(out, change.value);
    } else {
        put<std::uint8_t>(out, 0);
        out.append(reinterpret_cast<const char*>(change.values.data()), static_cast<qsizetype>(change.values.size()));
    }
    return b.done();
}

QByteArray definition_record(const QByteArray& definition, const QDateTime& made) {
    RecordBuilder b(RecoveryRecord::Kind::definition, made, definition.size());
    b.out().append(definition);
    return b.done();
}

QByteArray stop_record(const QString& reason, const QDateTime& made, qsizetype room) {
    RecordBuilder b(RecoveryRecord::Kind::stopped, made, 0);
    QByteArray text = reason.toUtf8();
    // `room` is for the whole record, and the frame, kind and time already take 17 bytes of it.
    // With a room of 100, 83 bytes remain, so a longer reason is cut to 20 UTF-16 units, at most
    // 80 bytes. A room below 17 leaves the text empty, but the record still takes 17.
    const qsizetype fits = std::max<qsizetype>(0, room - b.out().size());
    if (text.size() > fits) text = reason.left(fits / 4).toUtf8();  // whole characters, at most four bytes each
    b.out().append(text);
    return b.done();
}

std::optional<RecoveryHeader> read_header(int fd, QString* error) {
    const auto read_at = [fd](qint64 at, qint64 size) {
        QByteArray bytes(size, Qt::Uninitialized);
        qint64 got = 0;
        // pread may return fewer bytes than asked for, hence the loop. It also leaves the
        // descriptor's file position where it was. On end of file or an error the short result is
        // returned, and read_start() then refuses it.
        while (got < size) {
            const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<std::size_t>(size - got), at + got);
            if (n <= 0) break;
            got += n;
        }
        bytes.truncate(got);
        return bytes;
    };
    QByteArray start = read_at(0, kStartSize);
    if (start.size() == kStartSize) {
        const quint32 length = qFromLittleEndian<quint32>(start.constData() + kMagicSize);
        // This length has not been checked by any CRC yet, so the limit keeps a damaged one from
        // causing a huge read. The header is then left out, and read_start() fails on the same
        // limit.
        if (length <= kMaxHeader) start += read_at(kStartSize, length);
    }
    Reader r(start.constData(), start.size());
    return read_start(r, error);
}

std::optional<RecoveryHeader> read_header(const QString& path) {
    QFile f;
    if (!open_ordinary_file(path, f, nullptr)) return std::nullopt;
    return read_header(f.handle());
}

std::optional<RecoveryContent> parse(const QByteArray& bytes, QString* error) {
    Reader r(bytes.constData(), bytes.size());
    std::optional<RecoveryHeader> header = read_start(r, error);
    if (!header) return std::nullopt;
    RecoveryContent content;
    content.header = std::move(*header);
    quint64 base_size = 0;
    const char* base = nullptr;
    // The size is compared while still unsigned; cast first, a huge one could turn negative. The
    // base must then match the header in both size and CRC.
    if (!r.get(base_size) || base_size > static_cast<quint64>(largest_source(content.header.kind)) ||
        !r.take(static_cast<qsizetype>(base_size), base) ||
        static_cast<qint64>(base_size) != content.header.source_size ||
        crc_of(base, static_cast<qsizetype>(base_size)) != content.header.source_crc32) {
        if (error)
            *error = RecoveryText::tr(
                "the copy of the file it started from is cut short or "
                "damaged");
        return std::nullopt;
    }
    // A copy of its own, so the content does not depend on `bytes` living on.
    content.base = QByteArray(base, static_cast<qsizetype>(base_size));
    while (r.left() > 0) {
        quint32 size = 0, crc = 0;
        const char* payload = nullptr;
        RecoveryRecord record;
        // Room kept for records that never came: the end.
        if (std::all_of(r.here(), r.here() + std::min<qsizetype>(r.left(), 8), [](char c) { return c == 0; })) {
            // No record begins with eight zero bytes, since its payload has at least nine and its
            // length is therefore not zero. Zeros up to the end are unused room; anything else
            // behind them means that work was lost.
            if (std::any_of(r.here(), r.here() + r.left(), [](char c) { return c != 0; })) content.lost = 1;
            break;
        }
        // The CRC is compared before the payload is parsed. After a damaged record the start of
        // the next is not known, so reading ends here; `lost` becomes 1 however much followed.
        if (!r.get(size) || !r.get(crc) || !r.take(size, payload) || crc_of(payload, size) != crc ||
            !parse_record(payload, size, record)) {
            content.lost = 1;
            break;
        }
        // The stop goes into `stopped` and not into the records, so replay_cells() never meets one
        // from here.
        if (record.kind == RecoveryRecord::Kind::stopped) {
            // Nothing after a stop belongs to the work.
            content.stopped = RecoveryContent::Stop{record.made, QString::fromUtf8(record.definition)};
            break;
        }
        content.records.push_back(std::move(record));
    }
    return content;
}

std::optional<RecoveryContent> read(const QString& path, QString* error) {
    const BoundedRead file = read_bounded(path, kMaxRecoveryFileBytes);
    if (!file.ok()) {
        if (error) *error = file.error;
        return std::nullopt;
    }
    return parse(file.bytes, error);
}

}  // namespace recovery_format
