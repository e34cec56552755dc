/*
 * Answers questions about a rule set by walking its lists: how far its enabled rules look, and
 * which material has exactly the name asked for.
 */
#include "rules/rule_set.h"

#include <algorithm>

namespace rules {

int Rule::radius() const {
    int r = 0;
    for (const NeighbourCondition& c : neighbours) r = std::max(r, c.radius);
    return r;
}

int RuleSet::radius() const {
    int r = 0;
    for (const Rule& rule : rules)
        if (rule.enabled) r = std::max(r, rule.radius());
    return r;
}

// The pointer goes into `materials`, so it holds only until that vector changes.
const Material* RuleSet::material(const QString& name) const {
    for (const Material& m : materials)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace rules
