/*
 * Merges three maps into a copy of ours. The layouts are matched first, since all later steps use
 * the same offsets in the three files; then the parts outside the cells are merged, and last the
 * cells. Conflict values are read from the three inputs, not from the merged copy. A refusal at
 * any step returns an error and no bytes.
 */
#include "merge/map_merge.h"

#include "merge/map_layout.h"
#include "merge/merge_text.h"

#include <QCoreApplication>

#include <cstring>
#include <optional>

namespace {

QString layout_text(const MapFile& m) {
    return MergeText::tr("%1 x %2, pixels at byte %3, %4 bytes")
        .arg(m.width)
        .arg(m.height)
        .arg(m.pixel_offset)
        .arg(m.bytes.size());
}

// Takes theirs' bytes into `out` (which holds ours') where only theirs
// changed a part; the part both changed differently, if any.
std::optional<MapPart::Kind> merge_parts(const MapFile& base, const MapFile& ours, const MapFile& theirs,
                                         QByteArray& out) {
    for (const MapPart& p : map_parts(ours)) {
        // Nothing to take when the sides agree, even if both changed the part alike, or when
        // theirs left it as the base has it.
        if (same_part(ours.bytes, theirs.bytes, p) || same_part(theirs.bytes, base.bytes, p)) continue;
        // Theirs changed the part here, so a change in ours as well is a conflict. `out` may
        // already hold some of theirs' parts by then, and the caller drops it.
        if (!same_part(ours.bytes, base.bytes, p)) return p.kind;
        std::memcpy(out.data() + p.from, theirs.bytes.constData() + p.from, static_cast<std::size_t>(p.length));
    }
    return std::nullopt;
}

}  // namespace

// The spans must lie inside all three planes. The values are copied, so the result does not depend
// on the maps staying alive.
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

// The plane points into `bytes` and owns nothing, so the array must outlive it unchanged. In a
// bottom-up file the next row down lies earlier in the file, hence the negative stride.
CellPlane map_plane(const MapFile& map, const QByteArray& bytes) {
    const auto* top = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + map.pixel_at(0, 0);
    return CellPlane{top, map.width, map.height, map.top_down ? map.row_stride : -map.row_stride};
}

// data() gives the array a buffer of its own if it was shared, so writing through this plane
// leaves other copies untouched.
MutableCellPlane map_plane(const MapFile& map, QByteArray& bytes) {
    auto* top = reinterpret_cast<std::uint8_t*>(bytes.data()) + map.pixel_at(0, 0);
    return MutableCellPlane{top, map.width, map.height, map.top_down ? map.row_stride : -map.row_stride};
}

MapMergeResult merge_maps(const MapFile& base, const MapFile& ours, const MapFile& theirs) {
    MapMergeResult result;
    // The names are only marked for translation here; tr(side) looks them up when the message is
    // built.
    for (const auto& [side, map] : {std::pair{QT_TRANSLATE_NOOP("MergeText", "theirs"), &theirs},
                                    std::pair{QT_TRANSLATE_NOOP("MergeText", "the base"), &base}}) {
        if (same_layout(ours, *map)) continue;
        result.error = MergeText::tr(
                           "the maps differ in size or layout (ours %1, %2 %3): only a map of one size merges cell "
                           "by cell")
                           .arg(layout_text(ours), MergeText::tr(side), layout_text(*map));
        return result;
    }
    // Shares ours' buffer until the first write, which detaches it; ours.bytes stays as it was for
    // the planes below.
    QByteArray out = ours.bytes;
    if (const auto part = merge_parts(base, ours, theirs, out)) {
        result.error =
            MergeText::tr("both sides changed %1, differently: it cannot be merged cell by cell").arg(part_name(*part));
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
