/*
 * Readies a scenery's rules and marks for an import and runs the rules over the merged maps. The
 * calls have an order: read_import_rules() fills an ImportRules, release_rule_cells() clears what
 * the rules had placed before the merge, and apply_import_rules() places anew after it. All three
 * work on the same marks, which together with the object cells tell whose a cell is, so the two
 * grids have to change in step.
 */
#include "geo/import_rules.h"

#include "map/model/edit_journal.h"
#include "rules/cell_marks.h"
#include "rules/marks_file.h"
#include "rules/rule_apply.h"
#include "rules/rule_engine.h"
#include "rules/rules_file.h"
#include "rules/scenery_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <set>

namespace geo {

namespace {

// The share of a class's cells that get one of its tiles.
constexpr std::uint32_t kMadeDensity = rules::kWholeDensity / 4 * 3;

}  // namespace

rules::RuleSet rules_from_mapping(const ImportMapping& mapping, std::uint32_t seed) {
    rules::RuleSet set;
    set.seed = seed;
    std::set<std::pair<int, std::vector<int>>> made;
    for (const GroundClass& c : mapping.classes) {
        // Classes with the same swatch and the same list of tiles share one rule, named after the
        // first: two classes on swatch 3 with tiles 9,27 give a single rule. The swatch is tested
        // first, since it is dereferenced for the insert.
        if (!c.swatch || c.tiles.empty() || !made.insert({*c.swatch, c.tiles}).second) continue;
        rules::Rule rule;
        rule.name = c.name;
        rule.ground.reset();
        rule.ground.set(static_cast<std::size_t>(*c.swatch));
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            const auto tile = static_cast<std::uint8_t>(c.tiles[i]);
            if (i == 0)
                rule.place.choose(tile);
            else
                rule.place.add(tile);
            set.named.push_back({rules::NamedValue::Kind::tile, c.tiles[i], 0});
        }
        set.named.push_back({rules::NamedValue::Kind::swatch, *c.swatch, 0});
        rule.density = kMadeDensity;
        set.rules.push_back(rule);
    }
    return set;
}

std::optional<ImportRules> read_import_rules(const QString& folder, const ImportMapping& mapping,
                                             const CellGrid& objects, std::optional<std::uint32_t> seed,
                                             const std::optional<QByteArray>& marks_held, QString* error) {
    ImportRules r;
    rules::SceneryRules found = rules::read_scenery_rules(folder);
    // A path without rules means that a rules file was found but did not read. Going on would
    // treat the scenery as one without rules and make a set from the mapping in their place.
    if (!found.path.isEmpty() && !found.rules) {
        *error = found.error;
        return std::nullopt;
    }
    if (found.rules) {
        r.rules_path = found.path;
        r.rules = std::move(found.rules);
    } else {
        r.rules_path = QDir(folder).filePath(rules::kRulesFileName);
        rules::RuleSet made = rules_from_mapping(mapping, seed.value_or(0));
        if (!made.rules.empty()) {
            r.rules = std::move(made);
            r.made = true;
        }
    }
    // Done before any marks are looked for, so that a scenery without them also ends up with both
    // grids fitted to its object map.
    rules::fit_marks(objects, *r.marks);
    rules::fit_marks(objects, *r.zones);
    r.marks_path = rules::marks_path(folder);
    r.marks_held = marks_held;
    // exists() follows links and is false for one whose target is gone. Asking for the link itself
    // makes such a mark file count as found, so that reading it is tried instead of starting with
    // empty marks.
    r.marks_found = marks_held || QFileInfo::exists(r.marks_path) || QFileInfo(r.marks_path).isSymLink();
    if (r.marks_found) {
        const int columns = objects.editable_columns();
        const int rows = objects.editable_rows();
        const std::optional<QString> e = marks_held
                                             ? rules::parse_marks(*marks_held, columns, rows, *r.marks, *r.zones)
                                             : rules::read_marks_file(r.marks_path, columns, rows, *r.marks, *r.zones);
        if (e) {
            *error = *e;
            return std::nullopt;
        }
        rules::fit_marks(objects, *r.marks);
        rules::fit_marks(objects, *r.zones);
    }
    return r;
}

void release_rule_cells(CellGrid& objects, const CellGrid* base, ImportRules& r) {
    for (int row = 0; row < objects.editable_rows(); ++row) {
        for (int col = 0; col < objects.editable_columns(); ++col) {
            // The owner depends on the mark and the object value together, so it is settled before
            // either is overwritten.
            if (rules::cell_owner(r.marks->at(col, row), objects.at(col, row)) != rules::Owner::rules) continue;
            objects.set(col, row, base ? base->at(col, row) : std::uint8_t{0});
            r.marks->set(col, row, rules::kMarkNone);
        }
    }
}

void apply_import_rules(ImportRules& r, const CellSpans& taken, const CellGrid& ground, CellGrid& objects, QRect area,
                        const RoadTable& roads, std::optional<std::uint32_t> seed) {
    // This comes before the return below, so that imported cells lose their marks even when there
    // are no rules to run, and before the engine is given the marks.
    for (const CellSpan& s : taken)
        for (int i = 0; i < s.length; ++i) r.marks->set(s.col + i, s.row, rules::kMarkNone);
    if (!r.rules) return;
    // A seed given for the import goes before the rule set's own: with 7 given and 3 in the set
    // the engine gets 7, with none given it gets 3.
    const rules::RuleEngine engine(*r.rules, roads, seed.value_or(r.rules->seed));
    const rules::RuleInputs inputs{objects, ground, *r.marks, r.zones.get()};
    // The whole list of changes is worked out before the first is written, so no cell is judged on
    // a map that is already half changed.
    const std::vector<rules::RuleChange> changes =
        rules::rule_changes(engine, inputs, rules::reach(engine, area), std::max(1, QThread::idealThreadCount()));
    EditJournal object_journal(objects, EditJournal::History::none);
    EditJournal mark_journal(*r.marks, EditJournal::History::none);
    object_journal.begin(QStringLiteral("Rules"));
    mark_journal.begin(QStringLiteral("Rules"));
    rules::write_rule_changes(changes, object_journal, mark_journal);
    object_journal.end();
    mark_journal.end();
    r.placed = static_cast<long long>(changes.size());
}

}  // namespace geo
