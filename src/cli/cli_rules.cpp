/*
 * Reads a scenery's maps, marks and rules, works out which cells the rules change, and writes the
 * result back. read_rules_scenery gathers everything into one RulesScenery, which the engine, the
 * journals and write_objects_and_marks then share. The full list of changes is computed before a
 * cell is touched, so the same list serves the printed report, the dry run and the edit. A dry run
 * or an empty list returns before the journals are opened, and so before anything is written.
 */
#include "cli/cli_rules.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "common/file_save.h"
#include "common/file_verdict.h"
#include "map/model/edit_journal.h"
#include "map/palette/palette.h"
#include "rules/marks_file.h"
#include "rules/rule_apply.h"
#include "rules/rule_engine.h"
#include "rules/rules_file.h"
#include "rules/scenery_rules.h"
#include "tile/tile_palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <map>

namespace cli {

namespace {

// The map `name` of the folder, read into `grid`.
std::optional<MapFile> read_map_named(const QString& folder, const QString& name, CellGrid& grid, QString* path,
                                      QString* error) {
    // The name found on disk is the one kept in `path`, so a later save goes to the existing file
    // even if its name is in other letter case.
    const auto found = find_name_ignoring_case(folder, name);
    if (!found) {
        *error = CliText::tr("%1: no %2 in this folder").arg(QDir::toNativeSeparators(folder), name);
        return std::nullopt;
    }
    *path = *found;
    MapLoadResult loaded = load_map_file(*found);
    if (!loaded.map) {
        *error = loaded.error;
        return std::nullopt;
    }
    // The cells go to `grid` while the MapFile goes back to the caller, because saving the map
    // again takes both.
    read_map(*loaded.map, grid);
    return std::move(loaded.map);
}

// "rule "Trees": 1,234 cells, the first at column 5, row 7"
QString rule_line(const QString& name, long long cells, CellPos first) {
    return CliText::tr("rule \"%1\": %2, the first at column %3, row %4")
        .arg(name, cells_text(cells))
        .arg(first.col)
        .arg(first.row);
}

// The changes by the rule that makes them (-1: cells emptied), each with
// its count and first cell.
struct RuleTally {
    long long cells = 0;
    CellPos first;
};
// The ordered map puts the rules in the order of their numbers, with -1 in front. Changes by rule
// 2 at (5,7), rule 2 at (6,7) and rule -1 at (0,1) give -1 with one cell, and 2 with two cells and
// (5,7) as its first.
std::map<int, RuleTally> tally(const std::vector<rules::RuleChange>& changes) {
    std::map<int, RuleTally> out;
    for (const rules::RuleChange& c : changes) {
        RuleTally& t = out[c.rule];
        // The count is still 0 only at a rule's first change, so later ones leave the first cell
        // alone.
        if (t.cells++ == 0) t.first = c.cell;
    }
    return out;
}

// `set` must be the rule set the changes were computed with, because the rule numbers index its
// list. Negative numbers are passed over in the loop, and the emptied cells get their own line at
// the end.
void print_changes(const rules::RuleSet& set, const std::vector<rules::RuleChange>& changes, QTextStream& out) {
    const std::map<int, RuleTally> by_rule = tally(changes);
    for (const auto& [rule, t] : by_rule)
        if (rule >= 0) out << rule_line(set.rules[static_cast<std::size_t>(rule)].name, t.cells, t.first) << "\n";
    if (const auto emptied = by_rule.find(-1); emptied != by_rule.end())
        out << CliText::tr("%1 emptied: no rule places there any more, the first at column %2, row %3")
                   .arg(cells_text(emptied->second.cells))
                   .arg(emptied->second.first.col)
                   .arg(emptied->second.first.row)
            << "\n";
}

}  // namespace

// `need` decides how far the reading goes: the object map and the road table are read for each of
// its values, the texture map and the rules only for RulesNeed::rules. The first failure returns
// nothing and drops what was read so far. `failed` is set only when the mark file does not read;
// other failures leave it as it was.
std::optional<RulesScenery> read_rules_scenery(const QString& folder, RulesNeed need, QString* error, QString* failed) {
    RulesScenery s;
    s.folder = QFileInfo(folder).absoluteFilePath();
    const FileVerdict verdict = file_verdict(s.folder);
    if (verdict.kind != FileKind::folder) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(s.folder),
                                              verdict.kind == FileKind::missing ? CliText::tr("no such folder")
                                              : verdict.kind == FileKind::file  ? CliText::tr("not a folder (a file)")
                                                                                : verdict.reason);
        return std::nullopt;
    }
    // The object map comes first because the marks and zones are fitted to its grid and the mark
    // file is read with its columns and rows.
    auto map = read_map_named(s.folder, QStringLiteral("obj.bmp"), *s.objects, &s.object_path, error);
    if (!map) return std::nullopt;
    s.object_file = std::move(*map);
    // Done even when no mark file follows, so that a scenery without one still has marks and zones
    // that fit its object grid.
    rules::fit_marks(*s.objects, *s.marks);
    rules::fit_marks(*s.objects, *s.zones);
    s.marks_path = rules::marks_path(s.folder);
    // exists() is false for a link whose target is gone. Such a link counts as found, so the
    // reader below meets it and it does not pass for a scenery without marks.
    s.marks_found = QFileInfo::exists(s.marks_path) || QFileInfo(s.marks_path).isSymLink();
    const int columns = s.objects->editable_columns(), rows = s.objects->editable_rows();
    // With roads_without_marks the file is not opened but marks_found stays true, so a later
    // write_objects_and_marks writes the mark file from the grids held here.
    if (s.marks_found && need != RulesNeed::roads_without_marks) {
        if (auto e = rules::read_marks_file(s.marks_path, columns, rows, *s.marks, *s.zones)) {
            *error = *e;
            if (failed) *failed = s.marks_path;
            return std::nullopt;
        }
        // Reading has filled both grids again, so they are fitted to the object grid once more.
        rules::fit_marks(*s.objects, *s.marks);
        rules::fit_marks(*s.objects, *s.zones);
    }
    s.roads = tile_road_table(s.folder);
    // The two road needs stop here, leaving ground_path, rules_path and rules empty.
    if (need != RulesNeed::rules) return s;
    // Only the cells and the path of the texture map are kept; its MapFile is dropped, as this map
    // is not written back.
    if (!read_map_named(s.folder, QStringLiteral("texture.bmp"), *s.ground, &s.ground_path, error)) return std::nullopt;
    rules::SceneryRules found = rules::read_scenery_rules(s.folder);
    // An empty path means there is no rules file; a path without rules, tested next, means the
    // file is there but does not read, and then the reader's own message is passed on.
    if (found.path.isEmpty()) {
        *error = CliText::tr("%1: no %2 in this folder: write the scenery's materials and rules there first")
                     .arg(QDir::toNativeSeparators(s.folder), rules::kRulesFileName);
        return std::nullopt;
    }
    if (!found.rules) {
        *error = found.error;
        return std::nullopt;
    }
    s.rules_path = found.path;
    s.rules = std::move(found.rules);
    return s;
}

// The order matters on failure: if the object map does not save, the mark file is left untouched;
// if the mark file does not save, the new object map is already in place.
bool write_objects_and_marks(const RulesScenery& s, QString* error, QStringList* warnings) {
    QString warning;
    if (!write_map(s.object_path, s.object_file, *s.objects, error, {}, &warning)) return false;
    if (!warning.isEmpty()) *warnings << warning;
    // An existing mark file is rewritten even when no mark is left, since skipping it would keep
    // the old marks on disk.
    if (!s.marks_found && !rules::any_marks(*s.marks, *s.zones)) return true;
    const QByteArray bytes =
        rules::marks_file_bytes(*s.marks, *s.zones, s.objects->editable_columns(), s.objects->editable_rows());
    // Cleared so that a warning from the object map is not listed a second time for the marks.
    warning.clear();
    if (!save_file(s.marks_path, bytes, error, {}, &warning)) return false;
    if (!warning.isEmpty()) *warnings << warning;
    return true;
}

int run_rules(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("rules"), kTool + QStringLiteral(" rules SCENERY [--seed N] [--dry-run]"),
                    CliText::tr("Applies the rules of the scenery's scenery.rules to its object map, as the\n"
                                "editor applies them while you paint: on each empty cell whose ground\n"
                                "(texture.bmp), zone and neighbours match a rule, that rule places one of its\n"
                                "tiles, on the share of such cells its density gives; the first rule that\n"
                                "places decides. Cells the rules made follow the rules as they are now (a cell\n"
                                "no rule places on any more is emptied); cells you set by hand are never\n"
                                "changed. The choice for a cell depends only on the rules, the maps, the seed\n"
                                "and the cell, so the same seed gives the same files as the editor.\n"
                                "obj.bmp is written as the editor saves it, and obj.marks beside it (who owns\n"
                                "each cell, and its zone).\n"
                                "Exit codes: 0 done, 1 a file does not read or write, 2 wrong command line."));
    p.parser().addPositionalArgument(QStringLiteral("SCENERY"),
                                     CliText::tr("The scenery folder (obj.bmp, texture.bmp, scenery.rules)."));
    p.parser().addOption(QCommandLineOption(QStringLiteral("seed"),
                                            CliText::tr("Chooses with seed N (0 to 4294967295) instead of the rules\n"
                                                        "file's own seed; the file is not changed."),
                                            QStringLiteral("N")));
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("dry-run"), CliText::tr("Writes nothing: says per rule how many cells it would change.")));
    // A value here is an exit code that ends the command before any scenery file is read.
    if (auto done = p.parse(args, 1, out, err)) return *done;
    const bool dry_run = p.parser().isSet(QStringLiteral("dry-run"));
    // Kept optional so that --seed 0 is a real choice, different from no --seed, which takes the
    // seed of the rules file.
    std::optional<std::uint32_t> seed;
    if (p.parser().isSet(QStringLiteral("seed"))) {
        const QString value = p.parser().value(QStringLiteral("seed"));
        bool ok = false;
        // Read as 64 bits and then compared: 4294967296 converts without error and is refused by
        // the limit, where a plain cast to 32 bits would turn it into 0.
        const qulonglong n = value.trimmed().toULongLong(&ok);
        if (!ok || n > 0xffffffffull)
            return p.usage_error(CliText::tr("--seed %1: give a whole number from 0 to 4294967295").arg(value), err);
        seed = static_cast<std::uint32_t>(n);
    }
    const QStringList positional = p.parser().positionalArguments();

    QString error;
    std::optional<RulesScenery> s = read_rules_scenery(positional.front(), RulesNeed::rules, &error);
    if (!s) {
        err << kTool << ": " << error << "\n";
        return kExitProblems;
    }
    const rules::RuleEngine engine(*s->rules, s->roads, seed.value_or(s->rules->seed));
    // The inputs refer to the grids themselves, so the grids must stay unchanged until the whole
    // list of changes is ready.
    const rules::RuleInputs inputs{*s->objects, *s->ground, *s->marks, s->zones.get()};
    const std::vector<rules::RuleChange> changes =
        rules::whole_map_changes(engine, inputs, std::max(1, QThread::idealThreadCount()));
    out << CliText::tr("Scenery %1").arg(QDir::toNativeSeparators(s->folder)) << "\n";
    // Printed before the dry-run test, so a dry run and a real run show the same lines per rule.
    print_changes(*s->rules, changes, out);
    if (dry_run) {
        out << CliText::tr("%1 would change; nothing written (--dry-run).")
                   .arg(cells_text(static_cast<long long>(changes.size())))
            << "\n";
        return kExitOk;
    }
    // Returning here leaves both files as they are on disk. A dry run has already returned above
    // and reports a count of 0 instead.
    if (changes.empty()) {
        out << CliText::tr("Nothing to change: the maps follow their rules.") << "\n";
        return kExitOk;
    }
    // There is one journal per grid because a change can concern both the object and the mark of a
    // cell. Both are opened before the changes are written and closed before the grids are saved.
    EditJournal objects(*s->objects, EditJournal::History::none);
    EditJournal marks(*s->marks, EditJournal::History::none);
    objects.begin(QStringLiteral("Rules"));
    marks.begin(QStringLiteral("Rules"));
    rules::write_rule_changes(changes, objects, marks);
    objects.end();
    marks.end();
    QStringList warnings;
    if (!write_objects_and_marks(*s, &error, &warnings)) {
        err << kTool << ": " << error << "\n";
        return kExitProblems;
    }
    // Warnings go to the error stream and do not alter the exit code, as the files have been
    // written.
    for (const QString& w : warnings) err << kTool << ": " << CliText::tr("warning: %1").arg(w) << "\n";
    out << CliText::tr("%1 changed; %2 and %3 written.")
               .arg(cells_text(static_cast<long long>(changes.size())), QFileInfo(s->object_path).fileName(),
                    QFileInfo(s->marks_path).fileName())
        << "\n";
    return kExitOk;
}

}  // namespace cli
