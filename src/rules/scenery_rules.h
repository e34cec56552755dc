#pragma once
// A scenery folder's rules as its files give them: the rules file checked
// against the tile files and swatches the palettes find, the road pieces
// of its tiles, what its tiles and swatches hold for suggested materials.
// The command line and the scenery's documents read a folder alike.
#include "rules/material_suggestions.h"
#include "rules/rule_set.h"
#include "rules/rules_file.h"
#include "terrain/road_ends.h"

#include <QString>

#include <optional>
#include <vector>

namespace rules {

struct SceneryRules {
    QString path;  // the rules file found (any case); empty when there is none
    std::optional<RuleSet> rules;
    QString error;  // why the file was refused, naming it and the line
};

// Reads the folder's rules file and checks that every tile and texture it
// names has its file there.
SceneryRules read_scenery_rules(const QString& folder);
// The same for the text `bytes` of a rules file of `folder`: its rules,
// or why they are refused, with the line.
RulesParse check_scenery_rules(const QString& folder, const QByteArray& bytes);

// What each readable tile file holds, and each readable swatch's colour.
std::vector<TileSummary> tile_summaries(const QString& folder);
std::vector<SwatchSummary> swatch_summaries(const QString& folder);

// Materials suggested from the folder's own tiles and swatches.
RuleSet suggest_scenery_materials(const QString& folder);

// The path of the folder's mark file (any case), or where a new one goes.
QString marks_path(const QString& folder);

}  // namespace rules
