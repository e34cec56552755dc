#pragma once
// The conflicting cells of a merged map, each with its three values: what
// the base held and what each side made of it. The merged file holds ours'
// value in each of them.
#include "merge/cell_spans.h"

#include <QByteArray>

#include <vector>

struct CellConflictRun {
    CellSpan span;
    // One value per cell of the span, left to right.
    QByteArray base;
    QByteArray ours;
    QByteArray theirs;
    bool operator==(const CellConflictRun&) const = default;
};

struct MapConflicts {
    int width = 0;
    int height = 0;
    std::vector<CellConflictRun> runs;  // in row order
    long long cells() const;
    CellSpans spans() const;
    bool operator==(const MapConflicts&) const = default;
};
