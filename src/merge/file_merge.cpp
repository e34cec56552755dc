/*
 * Merges three versions of a file given as bytes. Comparing the bytes settles the cases where at
 * most one side changed; otherwise each version is parsed and the three go to the merge of their
 * common kind. Both kinds of merge report through one FileMerge, with a conflict list when
 * conflicts remain.
 */
#include "merge/file_merge.h"

#include "merge/conflict_sidecar.h"
#include "merge/map_merge.h"
#include "merge/merge_text.h"
#include "merge/scenery_file.h"
#include "tile/tile_file.h"

#include <QCoreApplication>

namespace {

FileMerge taken(const QByteArray& bytes) {
    FileMerge m;
    m.outcome = FileMerge::Outcome::clean;
    m.bytes = bytes;
    return m;
}

// The outcome keeps its default, refused, and the bytes stay empty.
FileMerge refused(const QString& error) {
    FileMerge m;
    m.error = error;
    return m;
}

FileMerge map_merge(const SceneryFile& b, const SceneryFile& o, const SceneryFile& t, const QString& name) {
    MapMergeResult r = merge_maps(*b.map, *o.map, *t.map);
    if (r.refused()) return refused(r.error);
    FileMerge m;
    m.map = true;
    // Moving the bytes out must come after the refusal test, since refused() is judged by whether
    // they are empty.
    m.bytes = std::move(r.bytes);
    m.from_ours = cell_spans::count(r.cells.ours);
    // A cell in both sides' lists counts for ours alone, so the two totals never count it twice.
    m.from_theirs = cell_spans::count(cell_spans::without(r.cells.theirs, r.cells.ours));
    m.conflicts = r.conflicts.cells();
    m.outcome = m.conflicts == 0 ? FileMerge::Outcome::clean : FileMerge::Outcome::conflicts;
    if (m.conflicts > 0) m.sidecar = map_sidecar_bytes(name, r.conflicts);
    return m;
}

FileMerge tile_merge(const SceneryFile& b, const SceneryFile& o, const SceneryFile& t, const QString& name) {
    const TileMergeResult r = merge_tiles(*b.tile, *o.tile, *t.tile);
    if (!r.error.isEmpty()) return refused(r.error);
    // A result equal to one side keeps that side's very bytes.
    FileMerge m = taken(same_objects(r.merged, *o.tile)   ? o.bytes
                        : same_objects(r.merged, *t.tile) ? t.bytes
                                                          : tile_file_bytes(r.merged));
    m.conflicts = static_cast<long long>(r.conflicts.size());
    // taken() has set the outcome to clean; conflicts override that even when the merged objects
    // equal one side's.
    if (m.conflicts > 0) {
        m.outcome = FileMerge::Outcome::conflicts;
        m.sidecar = tile_sidecar_bytes(name, r.conflicts);
    }
    return m;
}

}  // namespace

FileMerge merge_files(const QByteArray& base, const QByteArray& ours, const QByteArray& theirs, const QString& name) {
    // These tests come before the parsing, so files of unknown kind pass too. They also come
    // before the test for an empty base: with base and theirs both empty, ours is taken.
    if (ours == theirs || theirs == base) return taken(ours);
    if (ours == base) return taken(theirs);
    if (base.isEmpty())
        return refused(MergeText::tr("both sides added the file, differently: there is no base to merge from"));
    const SceneryFile b = parse_scenery_file(base, MergeText::tr("the base"));
    const SceneryFile o = parse_scenery_file(ours, MergeText::tr("ours"));
    const SceneryFile t = parse_scenery_file(theirs, MergeText::tr("theirs"));
    for (const SceneryFile* f : {&b, &o, &t})
        if (!f->problem.isEmpty()) return refused(f->problem);
    if (o.map && t.map && b.map) return map_merge(b, o, t, name);
    if (o.tile && t.tile && b.tile) return tile_merge(b, o, t, name);
    // Files that failed to parse were refused above, so one that is no map is named a tile file
    // here.
    return refused(
        MergeText::tr("the three files are not all maps or all tile files (the base is %1, ours %2, theirs %3)")
            .arg(b.map ? MergeText::tr("a map") : MergeText::tr("a tile file"),
                 o.map ? MergeText::tr("a map") : MergeText::tr("a tile file"),
                 t.map ? MergeText::tr("a map") : MergeText::tr("a tile file")));
}
