#pragma once
// The rules applied again while the author paints: each rectangle of cells
// a journal reports as changed (the ground painted, an object placed) is
// grown by the rules' radius, and the rules are applied to those cells
// alone, which gives what applying them to the whole map would.
//
// The changes are written through the object and mark journals inside the
// gestures that are open, so that they belong to the same undo step as the
// stroke that caused them. Cells the rules write change nothing that rules
// read, so reporting them back changes nothing more.
#include "rules/rule_apply.h"
#include "rules/scenery_cells.h"

#include <QRect>

#include <vector>

namespace rules {

class LiveRules {
public:
    // Both must outlive this object.
    LiveRules(const RuleEngine& engine, SceneryCells& cells) : m_engine(engine), m_cells(cells) {}

    // What the rules change once `changed` has changed, without writing it.
    std::vector<RuleChange> changes(const QRect& changed) const;
    // The same, written; the changes made (kept until the next call).
    const std::vector<RuleChange>& apply(const QRect& changed);

private:
    const RuleEngine& m_engine;
    SceneryCells& m_cells;
    std::vector<RuleChange> m_last;
    std::vector<RulePick> m_picks;
    RuleEngine::Scratch m_scratch;
};

}  // namespace rules
