/*
 * Turns the record of an import into JSON and back, the cells of each map compressed and then put
 * into base64 to fit in a string. Reading runs from read_import_record() through
 * parse_import_record() and map_from() to unpack_cells(), and stops at the first part that does
 * not fit, with the reason in the error text. The side has to be read and checked before the maps,
 * because unpacking takes from it both the size to expect and the rows to fill.
 */
#include "geo/import_record.h"

#include "common/file_verdict.h"
#include "geo/geo_text.h"
#include "geo/small_file.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>

namespace geo {

namespace {

// Compared as a whole when read, number included: a record with any other number is refused, not
// read in part.
const QString kFormat = QStringLiteral("groundloom-import 1");

QJsonObject map_json(const RecordedMap& m) {
    return {{QStringLiteral("under"), QString::fromLatin1(m.under.toBase64())},
            {QStringLiteral("imported"), QString::fromLatin1(m.imported.toBase64())}};
}

// A power of two has a single bit set, so taking one away leaves no bit in common: 256 & 255 is 0,
// while 96 & 95 is 64. Zero would pass that test, which is why the lower limit comes first.
bool is_side(int side) { return side >= 1 && side <= CellGrid::kSize && (side & (side - 1)) == 0; }

std::optional<RecordedMap> map_from(const QJsonValue& v, int side, QString* reason) {
    if (!v.isObject()) {
        *reason = GeoText::tr("a map's cells are missing");
        return std::nullopt;
    }
    const QJsonObject o = v.toObject();
    RecordedMap m;
    m.under = QByteArray::fromBase64(o.value(QStringLiteral("under")).toString().toLatin1());
    m.imported = QByteArray::fromBase64(o.value(QStringLiteral("imported")).toString().toLatin1());
    // The cells are unpacked here only to prove that they are whole; the record itself keeps them
    // compressed. One grid serves for both, as its content is thrown away.
    CellGrid probe;
    if (!unpack_cells(m.under, side, probe) || !unpack_cells(m.imported, side, probe)) {
        *reason = GeoText::tr("a map's cells are not %1 x %1 cells").arg(side);
        return std::nullopt;
    }
    return m;
}

}  // namespace

// Rows lie kSize cells apart in the grid but only `side` apart in the square. With a side of 256
// and a kSize of 1024, row 2 is copied from cell 2048 to byte 512.
QByteArray pack_cells(const CellGrid& grid, int side) {
    QByteArray square(static_cast<qsizetype>(side) * side, '\0');
    for (int row = 0; row < side; ++row)
        std::copy_n(grid.cells.begin() + static_cast<std::ptrdiff_t>(row) * CellGrid::kSize, side,
                    square.begin() + static_cast<std::ptrdiff_t>(row) * side);
    return qCompress(square, 9);
}

bool unpack_cells(const QByteArray& packed, int side, CellGrid& grid) {
    // The size qCompress() put first is checked before anything is
    // allocated for it.
    const qsizetype expected = static_cast<qsizetype>(side) * side;
    // The size is four bytes, highest first, so anything shorter is refused before they are read.
    // A side of 256 must give 65536 here.
    if (packed.size() < 4 || qFromBigEndian<quint32>(packed.constData()) != static_cast<quint32>(expected))
        return false;
    const QByteArray square = qUncompress(packed);
    // The size in front is only a claim, and qUncompress() returns an empty array for damaged
    // data, so the real length is checked too. Until this has passed the grid is untouched;
    // afterwards only its square changes.
    if (square.size() != expected) return false;
    for (int row = 0; row < side; ++row)
        std::copy_n(square.begin() + static_cast<std::ptrdiff_t>(row) * side, side,
                    grid.cells.begin() + static_cast<std::ptrdiff_t>(row) * CellGrid::kSize);
    return true;
}

QString import_record_path(const QString& folder) { return QDir(folder).filePath(kImportRecordName); }

QByteArray import_record_bytes(const ImportRecord& r) {
    QJsonObject root;
    root[QStringLiteral("format")] = kFormat;
    root[QStringLiteral("written")] = r.written;
    root[QStringLiteral("georeference")] = QJsonObject{{QStringLiteral("crs"), r.georef.crs},
                                                       {QStringLiteral("west"), r.georef.west},
                                                       {QStringLiteral("north"), r.georef.north},
                                                       {QStringLiteral("cell_size"), r.georef.cell_size}};
    root[QStringLiteral("side")] = r.side;
    root[QStringLiteral("sources")] = QJsonArray::fromStringList(r.sources);
    root[QStringLiteral("mapping")] = QString::fromUtf8(r.mapping);
    // Left out when there is none, so that reading can tell "no seed" from a seed of 0.
    if (r.seed) root[QStringLiteral("seed")] = static_cast<qint64>(*r.seed);
    root[QStringLiteral("texture")] = map_json(r.texture);
    root[QStringLiteral("objects")] = map_json(r.objects);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ImportRecord> parse_import_record(const QByteArray& bytes, const QString& name, QString* error) {
    const auto refuse = [&](const QString& reason) {
        *error = GeoText::tr("%1: %2").arg(name, reason);
        return std::nullopt;
    };
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (!doc.isObject()) return refuse(GeoText::tr("not a record of an import (%1)").arg(parse.errorString()));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        return refuse(GeoText::tr("not a record of an import in a format this version reads (\"%1\")").arg(kFormat));
    ImportRecord r;
    r.written = root.value(QStringLiteral("written")).toString();
    const QJsonObject g = root.value(QStringLiteral("georeference")).toObject();
    r.georef.crs = g.value(QStringLiteral("crs")).toString();
    r.georef.west = g.value(QStringLiteral("west")).toDouble(NAN);
    r.georef.north = g.value(QStringLiteral("north")).toDouble(NAN);
    r.georef.cell_size = g.value(QStringLiteral("cell_size")).toDouble(NAN);
    // The cell size is tested as "not greater than 0" because every comparison with NAN is false:
    // "<= 0" would let a missing size through.
    if (r.georef.crs.isEmpty() || !std::isfinite(r.georef.west) || !std::isfinite(r.georef.north) ||
        !(r.georef.cell_size > 0))
        return refuse(GeoText::tr("its georeference is incomplete"));
    r.side = root.value(QStringLiteral("side")).toInt(0);
    if (!is_side(r.side)) return refuse(GeoText::tr("its side is no power of two from 1 to 1024"));
    for (const QJsonValue s : root.value(QStringLiteral("sources")).toArray()) r.sources << s.toString();
    r.mapping = root.value(QStringLiteral("mapping")).toString().toUtf8();
    if (root.contains(QStringLiteral("seed"))) {
        // A seed that is no whole number comes back as -1 and is refused with the negative ones,
        // before the cast could cut a larger value down to 32 bits.
        const qint64 seed = root.value(QStringLiteral("seed")).toInteger(-1);
        if (seed < 0 || seed > 0xffffffffLL)
            return refuse(GeoText::tr("its seed is no whole number from 0 to 4294967295"));
        r.seed = static_cast<std::uint32_t>(seed);
    }
    QString reason;
    std::optional<RecordedMap> texture = map_from(root.value(QStringLiteral("texture")), r.side, &reason);
    if (!texture) return refuse(reason);
    std::optional<RecordedMap> objects = map_from(root.value(QStringLiteral("objects")), r.side, &reason);
    if (!objects) return refuse(reason);
    r.texture = std::move(*texture);
    r.objects = std::move(*objects);
    return r;
}

RecordRead read_import_record(const QString& folder) {
    RecordRead out;
    const QString path = import_record_path(folder);
    // No file is no failure: record and error both stay empty. A file that is there but cannot be
    // read or parsed leaves the error set.
    if (file_verdict(path).kind == FileKind::missing) return out;
    const std::optional<QByteArray> bytes =
        read_small_file(path, kMaxImportRecordBytes, GeoText::tr("a record of an import"), &out.error);
    if (!bytes) return out;
    out.record = parse_import_record(*bytes, kImportRecordName, &out.error);
    return out;
}

}  // namespace geo
