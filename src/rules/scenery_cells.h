#pragma once
// The cells that materials and rules write: both maps and the mark layer,
// each read-only beside the journal its changes go through. Whoever holds
// the maps (the scenery's documents, the command line, a test) owns them;
// writers write inside gestures that are open, so that one undo step can
// hold the changes of all three.
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "rules/rule_engine.h"

namespace rules {

struct SceneryCells {
    const CellGrid& objects;
    EditJournal& object_journal;
    const CellGrid& ground;
    EditJournal& ground_journal;
    const CellGrid& marks;  // sized as `objects` (fit_marks())
    EditJournal& mark_journal;
    const CellGrid* zones = nullptr;

    RuleInputs inputs() const { return RuleInputs{objects, ground, marks, zones}; }
};

}  // namespace rules
