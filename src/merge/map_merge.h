#pragma once
// The three-way merge of map files: the cells through merge_cells(), every
// other byte of the file (headers, colour table, row padding, bytes after
// the pixels) part by part: a part both sides left alike, or that only one
// side changed, is taken from that side; a part both changed differently
// refuses the merge. So do maps of different sizes or layouts.
#include "map/file/map_file.h"
#include "merge/cell_merge.h"
#include "merge/map_conflicts.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

struct MapMergeResult {
    QByteArray bytes;  // the merged file; empty when the merge was refused
    QString error;     // why it was refused
    CellMergeResult cells;
    MapConflicts conflicts;
    bool refused() const { return bytes.isEmpty(); }
};

// The cells of a loaded map file as rows from the top (`bytes` being the
// file's bytes: the map's own or a copy of them).
CellPlane map_plane(const MapFile& map, const QByteArray& bytes);
MutableCellPlane map_plane(const MapFile& map, QByteArray& bytes);

MapMergeResult merge_maps(const MapFile& base, const MapFile& ours, const MapFile& theirs);

// The conflicting cells `spans` with what each of the three held there.
MapConflicts conflict_values(const CellSpans& spans, const CellPlane& base, const CellPlane& ours,
                             const CellPlane& theirs);
