#include "merge/map_merge.h"

#include <QCoreApplication>

#include <cstring>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("MapMerge", text); }

// A stretch of the file's bytes that are not cells.
struct Part {
    qsizetype from = 0;
    qsizetype length = 0;
    const char* what = nullptr;
};

bool same_layout(const MapFile& a, const MapFile& b) {
    return a.width == b.width && a.height == b.height && a.top_down == b.top_down && a.pixel_offset == b.pixel_offset &&
           a.row_stride == b.row_stride && a.bytes.size() == b.bytes.size();
}

QString layout_text(const MapFile& m) {
    return tr("%1 x %2, pixels at byte %3, %4 bytes")
        .arg(m.width)
        .arg(m.height)
        .arg(m.pixel_offset)
        .arg(m.bytes.size());
}

// Every part of the file outside the cells: the headers, the colour table
// (whatever lies between the headers and the pixels), each row's padding,
// whatever follows the pixels.
std::vector<Part> frame_parts(const MapFile& m) {
    // The info header's size, which parse_map_file() checked, follows the
    // 14-byte file header.
    std::uint32_t info_size = 0;
    for (int i = 3; i >= 0; --i) info_size = (info_size << 8) | static_cast<unsigned char>(m.bytes[14 + i]);
    const qsizetype table = 14 + static_cast<qsizetype>(info_size);
    std::vector<Part> parts{{0, table, QT_TRANSLATE_NOOP("MapMerge", "the headers")},
                            {table, m.pixel_offset - table, QT_TRANSLATE_NOOP("MapMerge", "the colour table")}};
    const qsizetype padding = m.row_stride - m.width;
    if (padding > 0)
        for (int stored = 0; stored < m.height; ++stored)
            parts.push_back(
                {static_cast<qsizetype>(m.pixel_offset) + static_cast<qsizetype>(stored) * m.row_stride + m.width,
                 padding, QT_TRANSLATE_NOOP("MapMerge", "the row padding")});
    const qsizetype end = static_cast<qsizetype>(m.pixel_offset) + static_cast<qsizetype>(m.row_stride) * m.height;
    parts.push_back({end, m.bytes.size() - end, QT_TRANSLATE_NOOP("MapMerge", "the bytes after the pixels")});
    return parts;
}

bool same_part(const QByteArray& a, const QByteArray& b, const Part& p) {
    return std::memcmp(a.constData() + p.from, b.constData() + p.from, static_cast<std::size_t>(p.length)) == 0;
}

// Takes theirs' bytes into `out` (which holds ours') where only theirs
// changed a part; the name of a part both changed differently, if any.
const char* merge_frame(const MapFile& base, const MapFile& ours, const MapFile& theirs, QByteArray& out) {
    for (const Part& p : frame_parts(ours)) {
        if (p.length <= 0 || same_part(ours.bytes, theirs.bytes, p) || same_part(theirs.bytes, base.bytes, p)) continue;
        if (!same_part(ours.bytes, base.bytes, p)) return p.what;
        std::memcpy(out.data() + p.from, theirs.bytes.constData() + p.from, static_cast<std::size_t>(p.length));
    }
    return nullptr;
}

MapConflicts conflict_values(const CellSpans& spans, const CellPlane& base, const CellPlane& ours,
                             const CellPlane& theirs) {
    MapConflicts out;
    out.width = base.width;
    out.height = base.height;
    out.runs.reserve(spans.size());
    auto values = [](const CellPlane& p, const CellSpan& s) {
        return QByteArray(reinterpret_cast<const char*>(p.row(s.row) + s.col), s.length);
    };
    for (const CellSpan& s : spans) out.runs.push_back({s, values(base, s), values(ours, s), values(theirs, s)});
    return out;
}

}  // namespace

long long MapConflicts::cells() const {
    long long n = 0;
    for (const CellConflictRun& r : runs) n += r.span.length;
    return n;
}

CellSpans MapConflicts::spans() const {
    CellSpans out;
    out.reserve(runs.size());
    for (const CellConflictRun& r : runs) out.push_back(r.span);
    return out;
}

CellPlane map_plane(const MapFile& map, const QByteArray& bytes) {
    const auto* top = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + map.pixel_at(0, 0);
    return CellPlane{top, map.width, map.height, map.top_down ? map.row_stride : -map.row_stride};
}

MutableCellPlane map_plane(const MapFile& map, QByteArray& bytes) {
    auto* top = reinterpret_cast<std::uint8_t*>(bytes.data()) + map.pixel_at(0, 0);
    return MutableCellPlane{top, map.width, map.height, map.top_down ? map.row_stride : -map.row_stride};
}

MapMergeResult merge_maps(const MapFile& base, const MapFile& ours, const MapFile& theirs) {
    MapMergeResult result;
    for (const auto& [side, map] : {std::pair{QT_TRANSLATE_NOOP("MapMerge", "theirs"), &theirs},
                                    std::pair{QT_TRANSLATE_NOOP("MapMerge", "the base"), &base}}) {
        if (same_layout(ours, *map)) continue;
        result.error = tr("the maps differ in size or layout (ours %1, %2 %3): only a map of one size merges cell "
                          "by cell")
                           .arg(layout_text(ours), tr(side), layout_text(*map));
        return result;
    }
    QByteArray out = ours.bytes;
    if (const char* part = merge_frame(base, ours, theirs, out)) {
        result.error = tr("both sides changed %1, differently: it cannot be merged cell by cell").arg(tr(part));
        return result;
    }
    const CellPlane b = map_plane(base, base.bytes);
    const CellPlane o = map_plane(ours, ours.bytes);
    const CellPlane t = map_plane(theirs, theirs.bytes);
    result.cells = *merge_cells(b, o, t, map_plane(ours, out));
    result.conflicts = conflict_values(result.cells.conflicts, b, o, t);
    result.bytes = std::move(out);
    return result;
}
