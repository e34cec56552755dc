#pragma once
// groundloom-cli rules: the scenery's rules applied to its object map, as
// the editor applies them.
//
//   rules SCENERY [--seed N] [--dry-run]
//
// The rules of scenery.rules are applied to every cell of obj.bmp that the
// rules may write (cells the author set are kept), reading texture.bmp's
// ground and obj.marks's marks and zones; obj.bmp is then written as the
// editor saves it, and obj.marks beside it. --dry-run writes nothing and
// says per rule how many cells it would change.
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "rules/rule_set.h"
#include "terrain/road_ends.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTextStream;

namespace cli {

// The files of a scenery that rules and road joins work on, read.
struct RulesScenery {
    QString folder;  // absolute
    QString object_path;
    MapFile object_file;
    std::unique_ptr<CellGrid> objects = std::make_unique<CellGrid>();
    QString ground_path;  // empty when there is no texture map
    std::unique_ptr<CellGrid> ground = std::make_unique<CellGrid>();
    QString marks_path;  // where the mark file is or goes
    bool marks_found = false;
    std::unique_ptr<CellGrid> marks = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> zones = std::make_unique<CellGrid>();
    QString rules_path;  // empty when there is no rules file
    std::optional<rules::RuleSet> rules;
    RoadTable roads;
};

// What to read besides the object map: its roads and marks, the same
// without the marks (a mark file that does not read is then passed over),
// or everything the rules read.
enum class RulesNeed { roads, roads_without_marks, rules };

// Reads the folder's object map, its marks, the road pieces of its tiles
// and, for RulesNeed::rules, its texture map and rules file (all needed
// then). Nothing, with `error` naming the file and the reason, when one
// that is needed does not read; `failed` (if given) gets its path.
std::optional<RulesScenery> read_rules_scenery(const QString& folder, RulesNeed need, QString* error,
                                               QString* failed = nullptr);

// Writes the object map as the editor saves it, then the mark file when
// it exists or holds anything (a map written without its marks loses no
// hand work: its new tiles count as the author's). False with `error` at
// the first that fails; `warnings` gets what a save could not keep.
bool write_objects_and_marks(const RulesScenery& s, QString* error, QStringList* warnings);

// Runs `rules` on the words after the command; exit code as run_cli's.
int run_rules(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
