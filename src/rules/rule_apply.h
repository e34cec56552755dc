#pragma once
// Applying rules to cells: what they change, and writing it.
//
// For each cell of an area the rules may write (cell_marks.h: one the rules
// made, or an empty unmarked one) the engine's pick is compared with what
// the cell holds: a pick that differs is placed and the cell marked with
// it; a cell the rules made where no rule places any more is emptied and
// unmarked. Cells of the author are left alone. Because every pick reads
// only the layers rules read, applying to the cells a change can reach
// (the change's rectangle grown by the rules' radius) gives exactly what
// applying to the whole map gives.
#include "map/model/edit_journal.h"
#include "map/model/viewport.h"
#include "rules/rule_engine.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace rules {

struct RuleChange {
    CellPos cell;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
    int rule = -1;  // the rule that places `after`; -1: none does any more, the cell is emptied
    bool operator==(const RuleChange&) const = default;
};

// What applying the rules to the cells of `area` would change, by row then
// column. `threads` workers share the picks.
std::vector<RuleChange> rule_changes(const RuleEngine& engine, const RuleInputs& in, const QRect& area,
                                     int threads = 1);
// The same into `out` (emptied first), with the room of `picks` and
// `scratch` kept from call to call.
void rule_changes(const RuleEngine& engine, const RuleInputs& in, const QRect& area, std::vector<RuleChange>& out,
                  std::vector<RulePick>& picks, RuleEngine::Scratch& scratch);

// The same for the whole object map.
std::vector<RuleChange> whole_map_changes(const RuleEngine& engine, const RuleInputs& in, int threads = 1);

// Writes `changes` into the objects and their marks through the two
// journals, inside the gestures the caller has opened.
void write_rule_changes(const std::vector<RuleChange>& changes, EditJournal& objects, EditJournal& marks);

// The mark layer sized as the object map (its side, width and height), so
// that its journal writes exactly the object map's editable cells.
void fit_marks(const CellGrid& objects, CellGrid& marks);

// Counts by rule: `counts[i]` the cells rule i made (that still hold its
// pick), as the Rules dock lists them.
std::vector<long long> rule_cell_counts(const RuleEngine& engine, const RuleInputs& in, int threads = 1);

// The rectangle of cells a change of `changed` can reach.
QRect reach(const RuleEngine& engine, const QRect& changed);

}  // namespace rules
