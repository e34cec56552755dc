#pragma once
// The three-way merge of one file of a scenery, as `groundloom-cli merge`
// (a git merge driver) does it.
//
// A file only one side changed is that side's, byte for byte, whatever it
// holds; so is one both changed alike. Otherwise maps merge cell by cell
// (merge_maps()) and tile files object by object (merge_tiles()); files of
// other kinds, of two kinds, or that do not read, refuse the merge.
#include "merge/map_conflicts.h"
#include "merge/tile_merge.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct FileMerge {
    enum class Outcome { clean, conflicts, refused };
    Outcome outcome = Outcome::refused;
    QByteArray bytes;    // the merged file: ours' value where a conflict is
    QByteArray sidecar;  // the conflict list, when there are conflicts
    QString error;       // why the merge was refused
    // What the merge took from each side: cells of a map, objects of a tile
    // file; and its conflicts (cells, or conflicts of a tile file's list).
    long long from_ours = 0;
    long long from_theirs = 0;
    long long conflicts = 0;
    bool map = false;
};

// `name` is the merged file's name (for the conflict list and messages).
FileMerge merge_files(const QByteArray& base, const QByteArray& ours, const QByteArray& theirs, const QString& name);
