/*
 * Compares the engine's picks with what the cells hold, lists the differences, and writes such a
 * list to the objects and their marks together. Listing writes nothing to the map, so a caller can
 * look at the changes first. The counts by rule run the engine afresh and do their own comparison.
 */
#include "rules/rule_apply.h"

#include "rules/cell_marks.h"

namespace rules {

namespace {

// The picks must cover exactly these cells, row by row. The index moves on in the loop header, so
// that a skipped cell still uses up its pick.
void changes_of(const RuleInputs& in, const QRect& cells, const std::vector<RulePick>& picks,
                std::vector<RuleChange>& out) {
    out.clear();
    if (cells.isEmpty()) return;
    std::size_t i = 0;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col, ++i) {
            const std::uint8_t mark = in.marks.at(col, row);
            const std::uint8_t object = in.objects.at(col, row);
            if (!rules_may_write(mark, object)) continue;
            const RulePick& pick = picks[i];
            const std::uint8_t after = pick.rule >= 0 ? pick.value : 0;
            // An unmarked empty cell where no rule places stays as it is;
            // a rule cell whose pick it holds too.
            if (after == object && (pick.rule >= 0 ? mark == after : mark == kMarkNone)) continue;
            // Before and after can be equal here: where the object already matches a rule's pick
            // but the mark does not, the change is kept so that the mark gets written.
            const CellPos cell{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
            out.push_back(RuleChange{cell, object, after, pick.rule});
        }
    }
}

}  // namespace

std::vector<RuleChange> rule_changes(const RuleEngine& engine, const RuleInputs& in, const QRect& area, int threads) {
    std::vector<RulePick> picks;
    std::vector<RuleChange> out;
    changes_of(in, engine.pick(in, area, picks, threads), picks, out);
    return out;
}

void rule_changes(const RuleEngine& engine, const RuleInputs& in, const QRect& area, std::vector<RuleChange>& out,
                  std::vector<RulePick>& picks, RuleEngine::Scratch& scratch) {
    changes_of(in, engine.pick(in, area, picks, 1, &scratch), picks, out);
}

std::vector<RuleChange> whole_map_changes(const RuleEngine& engine, const RuleInputs& in, int threads) {
    return rule_changes(engine, in, QRect(0, 0, in.objects.editable_columns(), in.objects.editable_rows()), threads);
}

void write_rule_changes(const std::vector<RuleChange>& changes, EditJournal& objects, EditJournal& marks) {
    for (const RuleChange& c : changes) {
        objects.write(c.cell.col, c.cell.row, c.after);
        // The mark holds the placed tile's value, not the rule's index; an emptied cell loses its
        // mark too.
        marks.write(c.cell.col, c.cell.row, c.rule >= 0 ? c.after : kMarkNone);
    }
}

// Only the measures are copied; the mark values stay as they are.
void fit_marks(const CellGrid& objects, CellGrid& marks) {
    marks.side = objects.side;
    marks.width = objects.width;
    marks.height = objects.height;
}

std::vector<long long> rule_cell_counts(const RuleEngine& engine, const RuleInputs& in, int threads) {
    // Disabled rules have a place as well, so that the counts line up with the set's indices.
    std::vector<long long> counts(engine.rules().rules.size(), 0);
    std::vector<RulePick> picks;
    const QRect cells =
        engine.pick(in, QRect(0, 0, in.objects.editable_columns(), in.objects.editable_rows()), picks, threads);
    if (cells.isEmpty()) return counts;
    std::size_t i = 0;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col, ++i) {
            const std::uint8_t object = in.objects.at(col, row);
            if (cell_owner(in.marks.at(col, row), object) != Owner::rules) continue;
            const RulePick& pick = picks[i];
            if (pick.rule >= 0 && pick.value == object) ++counts[static_cast<std::size_t>(pick.rule)];
        }
    }
    return counts;
}

// A cell reads as far as the radius, so a change is felt equally far: with radius 2, a 3 by 3
// change at column 10, row 10 gives 7 by 7 cells from 8, 8. The result may stick out of the map;
// the engine's pick() clips it.
QRect reach(const RuleEngine& engine, const QRect& changed) {
    if (changed.isEmpty()) return {};
    const int r = engine.radius();
    return changed.adjusted(-r, -r, r, r);
}

}  // namespace rules
