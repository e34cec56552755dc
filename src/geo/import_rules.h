#pragma once
// Where the objects of an import come from: the scenery's materials and
// rules (src/rules/), applied to the imported ground once it is in place,
// so that woods stand on forest ground and buildings on built-up ground,
// and the rules stay live afterwards as for any painted ground. The import
// itself places no object but its roads.
//
// A scenery without a rules file gets one made from the mapping: for each
// class with a swatch and tiles, a rule placing those tiles on that ground
// (written beside the maps with the import, for the author to edit).
//
// Cells the rules made (their mark in obj.marks) are no hand work: before
// the object map is merged they count as what the last import left (empty
// on a first import), and after it the rules are applied again to the
// cells the import reached; cells the import itself wrote lose their mark.
#include "geo/import_mapping.h"
#include "map/model/cell_grid.h"
#include "merge/cell_spans.h"
#include "rules/rule_set.h"
#include "terrain/road_ends.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace geo {

struct ImportRules {
    QString rules_path;                   // the scenery's rules file, or where the made one goes
    std::optional<rules::RuleSet> rules;  // none: no rules file and no class with tiles
    bool made = false;                    // made from the mapping: written with the import
    QString marks_path;
    bool marks_found = false;
    // Read from what an editor holds (ImportRequest::marks_held), not from
    // the file: the marks go back into its document, never beside the map.
    std::optional<QByteArray> marks_held;
    std::unique_ptr<CellGrid> marks = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> zones = std::make_unique<CellGrid>();
    long long placed = 0;  // cells the rules changed
};

// The rules made from the mapping's classes, `seed` theirs.
rules::RuleSet rules_from_mapping(const ImportMapping& mapping, std::uint32_t seed);

// The scenery's rules (or those made from the mapping) and its marks, fit
// to `objects`, the object map as read. Nothing, with the reason naming the
// file, when the rules file or the mark file does not read. `marks_held`,
// when given, is read in place of the mark file.
std::optional<ImportRules> read_import_rules(const QString& folder, const ImportMapping& mapping,
                                             const CellGrid& objects, std::optional<std::uint32_t> seed,
                                             const std::optional<QByteArray>& marks_held, QString* error);

// The cells of `objects` the rules made take `base`'s value (0 without a
// base) and lose their mark.
void release_rule_cells(CellGrid& objects, const CellGrid* base, ImportRules& r);

// After the merge: the cells `taken` from the import lose their mark, then
// the rules are applied to the cells `area` reaches on the merged maps.
void apply_import_rules(ImportRules& r, const CellSpans& taken, const CellGrid& ground, CellGrid& objects, QRect area,
                        const RoadTable& roads, std::optional<std::uint32_t> seed);

}  // namespace geo
