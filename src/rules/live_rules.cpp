/*
 * Recomputes the rules over a changed rectangle widened by reach(); changes() returns a fresh
 * list, while apply() fills reused member buffers before writing the journals.
 */
#include "rules/live_rules.h"

namespace rules {

std::vector<RuleChange> LiveRules::changes(const QRect& changed) const {
    return rule_changes(m_engine, m_cells.inputs(), reach(m_engine, changed));
}

const std::vector<RuleChange>& LiveRules::apply(const QRect& changed) {
    rule_changes(m_engine, m_cells.inputs(), reach(m_engine, changed), m_last, m_picks, m_scratch);
    write_rule_changes(m_last, m_cells.object_journal, m_cells.mark_journal);
    return m_last;
}

}  // namespace rules
