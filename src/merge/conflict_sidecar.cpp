/*
 * Writes conflict lists as JSON text, for maps and for tiles, and reads those of maps back. Both
 * writers make a header object and one compact line per conflict, which document() puts together.
 * Reading goes from read_map_sidecar, which limits the size, to parse_map_sidecar, which refuses
 * with a reason at the first thing that does not hold. A list it returns therefore has its runs in
 * order, inside the map and with three values for each cell.
 */
#include "merge/conflict_sidecar.h"

#include "common/bounded_read.h"
#include "map/file/map_file.h"
#include "merge/merge_text.h"
#include "tile/number_text.h"
#include "tile/tile_definition.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <cmath>

namespace {

const QString kFormat = QStringLiteral("groundloom-conflicts");
constexpr int kVersion = 1;

QByteArray line(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// The header's fields, then the array `list` of the entries, one a line.
QByteArray document(const QJsonObject& header, const char* list, const std::vector<QByteArray>& entries) {
    // The array is put together by hand because compact JSON has no line breaks and QJsonObject
    // keeps its keys sorted. The header needs at least one field for the comma to follow, and the
    // list name goes in unescaped.
    QByteArray out = line(header);
    out.chop(1);  // its closing brace: the list comes last
    out += ",\"" + QByteArray(list) + "\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i == 0 ? "\n" : ",\n") + entries[i];
    out += "\n]}\n";
    return out;
}

QJsonObject header(const QString& file, const QString& kind) {
    return QJsonObject{{QStringLiteral("format"), kFormat},
                       {QStringLiteral("version"), kVersion},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("file"), file}};
}

// Stored as text in the form print_form gives, trimmed, not as a JSON number.
QString number(float v) { return QString::fromLatin1(print_form(v)).trimmed(); }

QString kind_name(TileConflict::Kind kind) {
    switch (kind) {
        case TileConflict::Kind::number:
            return QStringLiteral("number");
        case TileConflict::Kind::removed_in_ours:
            return QStringLiteral("removed in ours, changed in theirs");
        case TileConflict::Kind::removed_in_theirs:
            return QStringLiteral("changed in ours, removed in theirs");
        case TileConflict::Kind::order:
            return QStringLiteral("both reordered the objects");
    }
    return {};
}

// The entry grows with the kind: order stops at the kind itself, a removal adds object and row,
// and a number adds the field with its three values.
QJsonObject tile_entry(const TileConflict& c) {
    QJsonObject o{{QStringLiteral("kind"), kind_name(c.kind)}};
    if (c.kind == TileConflict::Kind::order) return o;
    o.insert(QStringLiteral("object"), QString::fromLatin1(c.object));
    o.insert(QStringLiteral("row"), c.row);
    if (c.kind != TileConflict::Kind::number) return o;
    o.insert(QStringLiteral("field"), QString::fromLatin1(column_caption(c.column)));
    o.insert(QStringLiteral("base"), number(c.base));
    o.insert(QStringLiteral("ours"), number(c.ours));
    o.insert(QStringLiteral("theirs"), number(c.theirs));
    return o;
}

// The values of one run, from two hex digits each; nothing when malformed.
std::optional<QByteArray> values(const QJsonValue& v, int length) {
    const QByteArray text = v.toString().toLatin1();
    // Two digits a cell: length 2 needs four, such as 0a1f for 10 and 31. A missing or non-text
    // value reads as empty text and fails here, as length is at least 1.
    if (text.size() != 2 * static_cast<qsizetype>(length)) return std::nullopt;
    // fromHex skips characters that are not hex digits, which would leave fewer bytes than the run
    // has cells.
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return QByteArray::fromHex(text);
}

std::optional<CellConflictRun> run_of(const QJsonValue& entry) {
    const QJsonObject o = entry.toObject();
    const QJsonValue row = o.value(QStringLiteral("row"));
    const QJsonValue col = o.value(QStringLiteral("col"));
    const QJsonValue base = o.value(QStringLiteral("base"));
    if (!row.isDouble() || !col.isDouble() || !base.isString()) return std::nullopt;
    const double r = row.toDouble(), c = col.toDouble();
    // Must be whole and in range before the casts to int below, as a double outside int's range
    // has no defined conversion.
    if (r != std::floor(r) || c != std::floor(c) || r < 0 || c < 0 || r >= kMaxMapSide || c >= kMaxMapSide)
        return std::nullopt;
    // The file holds no length: it follows from base, so 0a0a0b is 3 cells. Five digits give 2,
    // and values() then refuses them for not being four.
    const qsizetype length = base.toString().size() / 2;
    if (length < 1 || length > kMaxMapSide) return std::nullopt;
    CellConflictRun run;
    run.span = CellSpan{static_cast<int>(r), static_cast<int>(c), static_cast<int>(length)};
    // ours and theirs must be as long as base, which split_runs relies on when it indexes all
    // three by one position.
    for (const auto& [key, field] :
         {std::pair{"base", &run.base}, std::pair{"ours", &run.ours}, std::pair{"theirs", &run.theirs}}) {
        const auto v = values(o.value(QLatin1String(key)), run.span.length);
        if (!v) return std::nullopt;
        *field = *v;
    }
    return run;
}

// The error is never empty, and review_for tells a refusal by that.
SidecarRead refuse(const QString& name, const QString& reason) {
    return SidecarRead{std::nullopt, name + ": " + reason};
}

}  // namespace

QString sidecar_path(const QString& path) { return path + QStringLiteral(".conflicts"); }

QByteArray map_sidecar_bytes(const QString& file, const MapConflicts& conflicts) {
    QJsonObject head = header(file, QStringLiteral("map"));
    head.insert(QStringLiteral("width"), conflicts.width);
    head.insert(QStringLiteral("height"), conflicts.height);
    // parse_map_sidecar does not read this count back; the cells come from the runs.
    head.insert(QStringLiteral("cells"), static_cast<double>(conflicts.cells()));
    std::vector<QByteArray> entries;
    entries.reserve(conflicts.runs.size());
    for (const CellConflictRun& r : conflicts.runs)
        entries.push_back(line(QJsonObject{{QStringLiteral("row"), r.span.row},
                                           {QStringLiteral("col"), r.span.col},
                                           {QStringLiteral("base"), QString::fromLatin1(r.base.toHex())},
                                           {QStringLiteral("ours"), QString::fromLatin1(r.ours.toHex())},
                                           {QStringLiteral("theirs"), QString::fromLatin1(r.theirs.toHex())}}));
    return document(head, "runs", entries);
}

QByteArray tile_sidecar_bytes(const QString& file, const std::vector<TileConflict>& conflicts) {
    std::vector<QByteArray> entries;
    entries.reserve(conflicts.size());
    for (const TileConflict& c : conflicts) entries.push_back(line(tile_entry(c)));
    // The list has kind "tile" and its array under "conflicts"; parse_map_sidecar refuses it by
    // its kind.
    return document(header(file, QStringLiteral("tile")), "conflicts", entries);
}

SidecarRead parse_map_sidecar(const QByteArray& bytes, const QString& name) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(name,
                      MergeText::tr("not a conflict list (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    // A top-level array gives an empty object here, which the format check then refuses.
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != kFormat)
        return refuse(name, MergeText::tr("not a conflict list (no \"format\": \"%1\")").arg(kFormat));
    // A missing or fractional version reads as 0 and is refused too.
    if (o.value(QStringLiteral("version")).toInt() != kVersion)
        return refuse(name,
                      MergeText::tr("a conflict list of version %1, which this version of Groundloom does not know")
                          .arg(o.value(QStringLiteral("version")).toVariant().toString()));
    if (o.value(QStringLiteral("kind")).toString() != QLatin1String("map"))
        return refuse(name, MergeText::tr("not the conflict list of a map"));
    MapConflicts conflicts;
    // toInt gives 0 for a missing, fractional or non-number value, so the range check refuses
    // these as well.
    conflicts.width = o.value(QStringLiteral("width")).toInt();
    conflicts.height = o.value(QStringLiteral("height")).toInt();
    if (conflicts.width < 1 || conflicts.width > kMaxMapSide || conflicts.height < 1 || conflicts.height > kMaxMapSide)
        return refuse(name, MergeText::tr("the map's size %1 x %2 is outside 1 to %3")
                                .arg(conflicts.width)
                                .arg(conflicts.height)
                                .arg(kMaxMapSide));
    // An empty or missing array gives a list without conflicts, which is accepted.
    const QJsonArray runs = o.value(QStringLiteral("runs")).toArray();
    CellSpans spans;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto run = run_of(runs.at(i));
        if (!run) return refuse(name, MergeText::tr("conflict %1 is malformed").arg(i + 1));
        conflicts.runs.push_back(*run);
        spans.push_back(run->span);
    }
    // run_of checks against the largest map side; here the runs are held against this map's size
    // and against each other. connected_regions needs the order this ensures.
    if (!cell_spans::well_formed(spans, conflicts.width, conflicts.height))
        return refuse(name, MergeText::tr("its cells lie outside the map, twice or out of order"));
    return SidecarRead{std::move(conflicts), QString()};
}

SidecarRead read_map_sidecar(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const BoundedRead read = read_bounded(path, kMaxSidecarBytes);
    if (read.too_large)
        return refuse(name, MergeText::tr("larger than %1 bytes, too large for a conflict list").arg(kMaxSidecarBytes));
    if (!read.ok()) return refuse(name, read.error);
    return parse_map_sidecar(read.bytes, name);
}
