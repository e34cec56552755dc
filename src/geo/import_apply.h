#pragma once
// An import applied to the maps an editor holds: every cell of the result
// that differs from the journal's grid written through the two journals in
// one joint gesture, so that one Undo takes back both maps (and one Redo
// brings both again), with the marks and zones of the object map's cells
// when they ride on its journal. The editor then saves the maps as ever; what the
// import writes beside them is write_import_beside()'s.
#include "geo/geo_import.h"
#include "map/model/edit_journal.h"

#include <QRect>

namespace geo {

// A map's grid and the journal that edits it; both null when that map is
// not applied through a journal.
struct MapJournal {
    const CellGrid* cells = nullptr;
    EditJournal* journal = nullptr;
};

// The cells written, per map: texture first.
struct ImportApplied {
    QRect texture;
    QRect objects;
};

// The object map's marks and zones and their journals (riders of the
// object map's), both null when the import's marks are not applied.
struct MarkJournals {
    MapJournal marks;
    MapJournal zones;
};

ImportApplied apply_import_cells(const ImportResult& result, MapJournal texture, MapJournal objects,
                                 const QString& name, MarkJournals layers = {});

}  // namespace geo
