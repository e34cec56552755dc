/*
 * Checks one scenery folder and tells the result as text or as JSON. check_scenery fills a single
 * CheckReport in a fixed order: first the folder itself, then each map with the tile or swatch
 * files its values stand for, and last the road joins and placement rules, where broken joins are
 * mended if asked. The helpers do not stop the check at a bad file; they put what they find into
 * the report and go on. check_text and check_json only read the finished report, and both take
 * their total from CheckReport::problems(), so the two forms cannot disagree on the count.
 */
#include "cli/cli_check.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "cli/cli_rules.h"
#include "common/file_verdict.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "map/palette/palette.h"
#include "rules/cell_marks.h"
#include "rules/rule_apply.h"
#include "rules/rule_engine.h"
#include "rules/scenery_rules.h"
#include "texture/swatch.h"
#include "texture/swatch_palette.h"
#include "tile/object_reach.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <memory>

namespace cli {

namespace {

// Pairs the name a map is looked up by with the source of the files its values stand for. The name
// also serves as the map's `kind` in the report, and check_text compares it with "obj.bmp" to
// choose its wording, so a change here has to be made there too.
struct MapKind {
    const char* name;
    PaletteSource source;
};

// The order here is the order of the maps in the report, in the text and in the JSON array.
std::vector<MapKind> map_kinds() {
    return {{"obj.bmp", tile_palette_source()}, {"texture.bmp", swatch_palette_source()}};
}

// Gives one of three results: an empty `path` when the folder has no such map, a `path` with an
// `error` when the map does not load, or a readable map with its size and missing values. The
// callers tell a missing map by the empty `path` alone, so it must stay empty in that case.
MapCheck check_map(const QString& folder, const MapKind& kind, const std::vector<QString>& files) {
    MapCheck check;
    check.kind = QString::fromLatin1(kind.name);
    const auto path = find_name_ignoring_case(folder, check.kind);
    if (!path) return check;
    check.path = *path;
    const MapLoadResult loaded = load_map_file(*path);
    if (!loaded.map) {
        check.error = loaded.error;
        return check;
    }
    check.readable = true;
    check.width = loaded.map->width;
    check.height = loaded.map->height;
    auto grid = std::make_unique<CellGrid>();
    read_map(*loaded.map, *grid);
    check.side = grid->side;
    check.missing = missing_values(*grid, kind.source, files);
    return check;
}

// A file that does not read or parse becomes one entry in `bad_files`, a problem, and is not
// looked at further. One that parses can still give several warnings, which do not count as
// problems.
void check_tile_files(const QDir& folder, const std::vector<QString>& files, CheckReport& report) {
    for (const QString& path : files) {
        // The list has empty entries where there is no file, so each loop over it has to pass over
        // them.
        if (path.isEmpty()) continue;
        const QString file = folder.relativeFilePath(path);
        QByteArray bytes;
        TileDefinition def;
        auto error = read_tile_bytes(path, bytes);
        // Parsing runs only if the read went well, and both steps hand back the same kind of
        // error, so one branch below tells either. The raw bytes are kept because the line numbers
        // in the warnings are worked out from them.
        if (!error) error = parse_tile_bytes(bytes, QFileInfo(path).fileName(), def);
        if (error) {
            report.bad_files.push_back({path, file, error->line, error->reason});
            continue;
        }
        const std::vector<int> lines = object_lines(bytes);
        for (int i = 1; i <= def.object_count; ++i) {
            const QStringList far = beyond_reach(def.row(i));
            if (far.isEmpty()) continue;
            // Objects count from 1 and `lines` from 0, so object 3 takes lines[2]. The bound is
            // tested before the access because the two counts come from separate readings of the
            // bytes; without an entry the line is 0.
            const std::size_t at = static_cast<std::size_t>(i - 1);
            // The object's name and the list go in through one arg() call, which fills both places
            // in a single pass. With two chained calls, a "%3" inside the name would be taken for
            // a place to fill.
            report.warnings.push_back({path, file, at < lines.size() ? lines[at] : 0,
                                       CliText::tr("object %1 (%2): %3 would draw it far beyond its cell; the pictures "
                                                   "draw it cut back to a few tiles")
                                           .arg(i)
                                           .arg(QString::fromLatin1(def.row(i).name), far.join(QStringLiteral(", ")))});
        }
        for (const UnevenObjectLine& u : uneven_object_lines(bytes)) {
            report.warnings.push_back(
                {path, file, u.line,
                 CliText::tr("%n numbers, 7 expected; the following values shift", nullptr, u.numbers)});
        }
    }
}

void check_swatches(const QDir& folder, const std::vector<QString>& files, std::vector<FileFinding>& bad) {
    for (const QString& path : files) {
        if (path.isEmpty()) continue;
        // Only the header: whether it is a picture of a swatch's size. A
        // body damaged past it shows as the unreadable picture when drawn.
        const SwatchHeader swatch = read_swatch_header(path);
        if (!swatch.reason.isEmpty()) bad.push_back({path, folder.relativeFilePath(path), 0, swatch.reason});
    }
}

// Counts the files that exist, not the length of the list: {"", "a.def", "", "b.def"} gives 2.
int found(const std::vector<QString>& files) {
    int n = 0;
    for (const QString& f : files) n += f.isEmpty() ? 0 : 1;
    return n;
}

// For the printed text only; check_json writes the paths as they stand in the report.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Mends the broken joins of `s` and writes the object map (and the marks,
// the mended cells the author's, where the scenery keeps marks).
void mend_roads(RulesScenery& s, CheckReport& report) {
    const RoadMend mend = mend_joins(*s.objects, s.roads, report.broken_joins);
    report.fixed = true;
    report.unmended = mend.unmended;
    // With nothing to place, neither file is written. `fixed` and `unmended` are set before this
    // so that the report still tells that mending was tried and what it could not do.
    if (mend.placements.empty()) return;
    // A scenery keeps marks if it has a mark file already or a rules file. Otherwise the marks
    // grid is left as it was read, and only the objects change.
    const bool keep_marks = s.marks_found || !rules::read_scenery_rules(s.folder).path.isEmpty();
    EditJournal objects(*s.objects, EditJournal::History::none);
    EditJournal marks(*s.marks, EditJournal::History::none);
    objects.begin(QStringLiteral("Mend Roads"));
    marks.begin(QStringLiteral("Mend Roads"));
    for (const RoadPlacement& p : mend.placements) {
        objects.write(p.cell.col, p.cell.row, p.value);
        if (keep_marks) marks.write(p.cell.col, p.cell.row, rules::kMarkHand);
    }
    objects.end();
    marks.end();
    // After a failed write `broken_joins` keeps the list from before the mending, so those joins
    // still count as problems, and the two mended counts are not set.
    if (!write_objects_and_marks(s, &report.fix_error, &report.fix_warnings)) return;
    const auto before = static_cast<long long>(report.broken_joins.size());
    report.broken_joins = broken_joins(*s.objects, s.roads);
    // Ends are counted by difference and cells by placement, so the numbers can differ: 10 broken
    // joins before and 3 after give 7 mended ends, whether 4 or 9 cells were changed for it.
    report.mended_ends = before - static_cast<long long>(report.broken_joins.size());
    report.mended_cells = static_cast<long long>(mend.placements.size());
}

// The broken road joins of the object map (mended first with `fix`), and
// how the cells the rules made stand against the rules.
void check_roads_and_rules(CheckReport& report, bool fix) {
    QString error;
    QString failed;
    std::optional<RulesScenery> s = read_rules_scenery(report.folder, RulesNeed::roads, &error, &failed);
    // `failed` names the file that stopped the read. Only an unreadable mark file gets a second
    // try; any other failure leaves `s` empty and ends this part of the check.
    if (!s && failed == rules::marks_path(report.folder)) {
        // The roads are checked all the same; nothing is mended, which
        // would write a mark file over the one that does not read.
        report.marks_error = error;
        // `failed` is not passed this time, so it still holds the mark file's path for the message
        // of a refused fix below.
        s = read_rules_scenery(report.folder, RulesNeed::roads_without_marks, &error);
    }
    if (!s) return;  // the maps' own problems are told already
    report.broken_joins = broken_joins(*s->objects, s->roads);
    if (fix && !report.broken_joins.empty()) {
        if (report.marks_error.isEmpty())
            mend_roads(*s, report);
        else {
            // Set although nothing was mended: the text and the JSON show the outcome of a fix,
            // its error included, only when `fixed` is true.
            report.fixed = true;
            report.fix_error = CliText::tr("nothing mended: %1 does not read").arg(QFileInfo(failed).fileName());
        }
    }
    // Made after any mending, so that the texts match the final `broken_joins` entry by entry.
    // json_roads_and_rules reads both lists with one index; a later change to one of them would
    // break that.
    for (const BrokenJoin& b : report.broken_joins) report.broken_join_texts.push_back(b.text(s->roads));

    const rules::SceneryRules found = rules::read_scenery_rules(report.folder);
    // A scenery without a rules file is complete at this point; the rule fields keep their
    // starting values and nothing is counted against it.
    if (found.path.isEmpty()) return;
    report.rules_file = QDir(report.folder).relativeFilePath(found.path);
    if (!found.rules) {
        report.rules_error = found.error;
        return;
    }
    // Reads the scenery from the folder again instead of using `s`, since this step also needs the
    // rules and the ground, and `s` may have been read without its marks.
    std::optional<RulesScenery> with_rules = read_rules_scenery(report.folder, RulesNeed::rules, &error);
    if (!with_rules) return;  // the texture map's problem is told already
    const rules::RuleEngine engine(*with_rules->rules, with_rules->roads);
    // `zones` goes in as a bare pointer that `with_rules` owns, so `with_rules` has to live until
    // the loop is done.
    const rules::RuleInputs in{*with_rules->objects, *with_rules->ground, *with_rules->marks, with_rules->zones.get()};
    // Each change is a cell where the rules want something other than what stands there. If the
    // cell's mark and present value show that the rules made it, it is stale, which is a problem;
    // otherwise it is pending, which is only a warning.
    for (const rules::RuleChange& c : rules::whole_map_changes(engine, in)) {
        const bool made = rules::cell_owner(in.marks.at(c.cell.col, c.cell.row), c.before) == rules::Owner::rules;
        long long& count = made ? report.stale_rule_cells : report.pending_rule_cells;
        // The count is tested before it goes up, so only the first change of each sort stores its
        // cell. With stale changes at (3, 5) and then (8, 5), `first_stale` stays (3, 5) and the
        // count ends at 2.
        if (count++ == 0) (made ? report.first_stale : report.first_pending) = c.cell;
    }
}

// Prefers the name as it is spelled on disk, since the lookup ignores case; a map that was not
// found goes by its kind.
QString map_name(const MapCheck& m) { return m.path.isEmpty() ? m.kind : QFileInfo(m.path).fileName(); }

// A template because `line` is the lambda of check_text, whose type cannot be named. Each call
// adds one line to the text.
template <typename Line>
void check_text_roads_and_rules(const CheckReport& report, const Line& line) {
    const QString map = QStringLiteral("obj.bmp");
    // `fixed` is set only when a fix was asked for and a broken join was met, so --fix on sound
    // roads prints nothing here.
    if (report.fixed) {
        if (!report.fix_error.isEmpty())
            line(QStringLiteral("--fix: %1").arg(report.fix_error));
        else if (report.mended_cells > 0)
            line(CliText::tr("%1: mended %Ln road ends by changing %2; %1 written", nullptr,
                             plural_count(report.mended_ends))
                     .arg(map, cells_text(report.mended_cells)));
        for (const QString& w : report.fix_warnings) line(CliText::tr("warning: %1").arg(w));
        for (const UnmendedJoin& u : report.unmended)
            line(CliText::tr("%1: could not mend column %2, row %3: %4")
                     .arg(map)
                     .arg(u.cell.col)
                     .arg(u.cell.row)
                     .arg(u.reason));
    }
    // These are the joins still broken after any mending, the same ones that problems() counts.
    for (const QString& t : report.broken_join_texts) line(QStringLiteral("%1: %2").arg(map, t));
    if (!report.marks_error.isEmpty()) line(report.marks_error);
    if (!report.rules_error.isEmpty()) line(report.rules_error);
    // The counts are long long while tr() takes an int, so they pass through plural_count. The
    // first cell has a meaning only when its count is above 0, which this test ensures.
    if (report.stale_rule_cells > 0)
        line(CliText::tr("%1: %Ln cells the rules made no longer follow their rules, the first at column %2, row %3 "
                         "(groundloom-cli rules applies them)",
                         nullptr, plural_count(report.stale_rule_cells))
                 .arg(map)
                 .arg(report.first_stale.col)
                 .arg(report.first_stale.row));
    if (report.pending_rule_cells > 0)
        line(CliText::tr("%1: warning: the rules would place objects on %Ln more cells, the first at column %2, "
                         "row %3 (groundloom-cli rules applies them)",
                         nullptr, plural_count(report.pending_rule_cells))
                 .arg(map)
                 .arg(report.first_pending.col)
                 .arg(report.first_pending.row));
}

// A cell is written as [column, row], the column first.
QJsonValue cell_json(CellPos c) { return QJsonArray{c.col, c.row}; }

void json_roads_and_rules(const CheckReport& report, QJsonObject& root) {
    QJsonArray joins;
    for (std::size_t i = 0; i < report.broken_joins.size(); ++i) {
        const BrokenJoin& b = report.broken_joins[i];
        joins.append(QJsonObject{{QStringLiteral("cell"), cell_json(b.cell)},
                                 {QStringLiteral("value"), b.value},
                                 {QStringLiteral("edge"), edge_name(b.end.edge)},
                                 {QStringLiteral("at"), std::round(static_cast<double>(b.end.at) * 1000) / 1000},
                                 {QStringLiteral("neighbour"), cell_json(b.neighbour)},
                                 {QStringLiteral("neighbour_value"), b.neighbour_value},
                                 {QStringLiteral("text"), report.broken_join_texts[i]}});
    }
    root[QStringLiteral("broken_road_joins")] = joins;
    QJsonObject rules;
    // What does not apply is written as null instead of being left out, so a reader of the JSON
    // finds the same keys in "rules" for every scenery.
    rules[QStringLiteral("file")] = report.rules_file.isEmpty() ? QJsonValue() : QJsonValue(report.rules_file);
    rules[QStringLiteral("error")] = report.rules_error.isEmpty() ? QJsonValue() : QJsonValue(report.rules_error);
    rules[QStringLiteral("marks_error")] = report.marks_error.isEmpty() ? QJsonValue() : QJsonValue(report.marks_error);
    rules[QStringLiteral("stale_cells")] = report.stale_rule_cells;
    rules[QStringLiteral("first_stale")] = report.stale_rule_cells > 0 ? cell_json(report.first_stale) : QJsonValue();
    rules[QStringLiteral("pending_cells")] = report.pending_rule_cells;
    rules[QStringLiteral("first_pending")] =
        report.pending_rule_cells > 0 ? cell_json(report.first_pending) : QJsonValue();
    root[QStringLiteral("rules")] = rules;
    // The "fix" key is present only if mending was tried, so its absence differs from a fix that
    // changed 0 cells.
    if (!report.fixed) return;
    QJsonArray unmended;
    for (const UnmendedJoin& u : report.unmended)
        unmended.append(QJsonObject{{QStringLiteral("cell"), cell_json(u.cell)}, {QStringLiteral("reason"), u.reason}});
    root[QStringLiteral("fix")] =
        QJsonObject{{QStringLiteral("mended_ends"), report.mended_ends},
                    {QStringLiteral("changed_cells"), report.mended_cells},
                    {QStringLiteral("unmended"), unmended},
                    {QStringLiteral("error"), report.fix_error.isEmpty() ? QJsonValue() : QJsonValue(report.fix_error)},
                    {QStringLiteral("warnings"), QJsonArray::fromStringList(report.fix_warnings)}};
}

}  // namespace

// Pending cells add one warning together, however many they are: 2 tile warnings, 1 fix warning
// and 40 pending cells give 4.
int CheckReport::warning_count() const {
    return static_cast<int>(warnings.size() + fix_warnings.size()) + (pending_rule_cells > 0 ? 1 : 0);
}

// One missing map is no problem as long as the other is there; having neither is one. Each missing
// value counts once however many cells use it, and stale cells count once together. So 3 missing
// values, 2 broken joins, 12 stale cells and 1 bad file make 3 + 2 + 1 + 1 = 7.
int CheckReport::problems() const {
    if (!folder_ok) return 1;
    int n = 0;
    bool any_map = false;
    for (const MapCheck& m : maps) {
        if (m.path.isEmpty()) continue;
        any_map = true;
        if (!m.readable) ++n;
        n += static_cast<int>(m.missing.size());
    }
    if (!any_map) ++n;
    n += static_cast<int>(broken_joins.size());
    n += rules_error.isEmpty() ? 0 : 1;
    n += marks_error.isEmpty() ? 0 : 1;
    n += stale_rule_cells > 0 ? 1 : 0;
    n += fix_error.isEmpty() ? 0 : 1;
    return n + static_cast<int>(bad_files.size());
}

// `given` keeps the folder as it was typed, for the text; `folder` is absolute and is what the
// checks work with. If the folder is not usable, the report goes back with no maps, and problems()
// answers 1 without looking at the rest.
CheckReport check_scenery(const QString& folder, bool fix) {
    CheckReport report;
    report.given = folder;
    report.folder = QFileInfo(folder).absoluteFilePath();
    const FileVerdict verdict = file_verdict(report.folder);
    if (verdict.kind != FileKind::folder) {
        report.folder_ok = false;
        report.folder_error = verdict.kind == FileKind::missing ? CliText::tr("no such folder")
                              : verdict.kind == FileKind::file  ? CliText::tr("not a folder (a file)")
                                                                : verdict.reason;
        return report;
    }
    const QDir dir(report.folder);
    for (const MapKind& kind : map_kinds()) {
        // One listing serves both uses: finding map values without a file, and checking the files
        // themselves, including those no cell uses.
        const std::vector<QString> files = find_palette_files(report.folder, kind.source);
        report.maps.push_back(check_map(report.folder, kind, files));
        // The suffix decides which check runs. Anything but ".def" is taken for swatches, so a
        // third kind of map would need its own branch.
        if (kind.source.suffix == QLatin1String(".def")) {
            report.tile_files = found(files);
            check_tile_files(dir, files, report);
        } else {
            report.swatch_files = found(files);
            check_swatches(dir, files, report.bad_files);
        }
    }
    // Has to come last: with `fix` it may rewrite the object map, while the entries in `maps`
    // describe that map as it was read before.
    check_roads_and_rules(report, fix);
    return report;
}

QString check_text(const CheckReport& report) {
    QString out;
    const auto line = [&out](const QString& text) { out += text + QLatin1Char('\n'); };
    line(CliText::tr("Scenery %1").arg(native(report.given)));
    if (!report.folder_ok) {
        line(QStringLiteral("%1: %2").arg(native(report.given), report.folder_error));
        // The fixed 1 matches what problems() returns for an unusable folder.
        line(CliText::tr("%Ln problems found", nullptr, 1) + QLatin1Char('.'));
        return out;
    }
    bool any_map = false;
    for (const MapCheck& m : report.maps) {
        if (m.path.isEmpty()) {
            line(CliText::tr("%1: not found").arg(m.kind));
            continue;
        }
        any_map = true;
        if (!m.readable) {
            // The reader's message names the file first; the line does already.
            const QString name = map_name(m) + QStringLiteral(": ");
            line(CliText::tr("%1: does not read: %2")
                     .arg(map_name(m), m.error.startsWith(name) ? m.error.mid(name.size()) : m.error));
            continue;
        }
        line(CliText::tr("%1: %2 x %3 pixels, %4 x %4 cells").arg(map_name(m)).arg(m.width).arg(m.height).arg(m.side));
        const bool tiles = m.kind == QLatin1String("obj.bmp");
        for (const MissingValue& v : m.missing) {
            // An empty `file_name` means that no file could belong to the value, as it lies
            // outside 1 to 200; otherwise the name tells which file to add.
            const QString what =
                v.file_name.isEmpty()
                    ? (tiles ? CliText::tr("value %1 has no tile file (only 1 to 200 have one)")
                             : CliText::tr("value %1 has no swatch (only 1 to 200 have one)"))
                          .arg(v.value)
                    : (tiles ? CliText::tr("value %1 has no tile file %2") : CliText::tr("value %1 has no swatch %2"))
                          .arg(v.value)
                          .arg(v.file_name);
            line(CliText::tr("%1: %2: %Ln cells, the first at column %3, row %4", nullptr, v.count)
                     .arg(map_name(m), what)
                     .arg(v.first_col)
                     .arg(v.first_row));
        }
    }
    if (!any_map) line(CliText::tr("no obj.bmp or texture.bmp in this folder"));
    for (const FileFinding& f : report.bad_files) {
        if (f.line > 0)
            line(CliText::tr("%1, line %2: %3").arg(native(f.file)).arg(f.line).arg(f.reason));
        else
            line(QStringLiteral("%1: %2").arg(native(f.file), f.reason));
    }
    for (const FileFinding& w : report.warnings)
        line(QStringLiteral("%1:%2: %3").arg(native(w.file)).arg(w.line).arg(w.reason));
    check_text_roads_and_rules(report, line);
    const int problems = report.problems();
    const int warnings = report.warning_count();
    const QString found =
        problems == 0 ? CliText::tr("no problems found") : CliText::tr("%Ln problems found", nullptr, problems);
    // Brings its own comma, so that without warnings the closing sentence simply ends after the
    // problems, as in "no problems found."
    const QString warned = warnings == 0 ? QString() : CliText::tr(", %Ln warnings", nullptr, warnings);
    // "31 tile files, 7 swatches; 57 problems found, 1 warning."
    line(CliText::tr("%1, %2; %3%4.")
             .arg(CliText::tr("%Ln tile files", nullptr, report.tile_files),
                  CliText::tr("%Ln swatches", nullptr, report.swatch_files), found, warned));
    return out;
}

// An unusable folder still gives a whole document, with an empty "maps" array and "problems" at 1,
// so a reader needs no second layout.
QByteArray check_json(const CheckReport& report) {
    QJsonObject root;
    root[QStringLiteral("folder")] = report.folder;
    root[QStringLiteral("folder_exists")] = report.folder_ok;
    if (!report.folder_ok) root[QStringLiteral("folder_error")] = report.folder_error;
    QJsonArray maps;
    for (const MapCheck& m : report.maps) {
        QJsonObject o;
        o[QStringLiteral("kind")] = m.kind;
        o[QStringLiteral("found")] = !m.path.isEmpty();
        o[QStringLiteral("path")] = m.path.isEmpty() ? QJsonValue() : QJsonValue(m.path);
        o[QStringLiteral("readable")] = m.readable;
        o[QStringLiteral("error")] = m.error.isEmpty() ? QJsonValue() : QJsonValue(m.error);
        // Unlike the fields written as null, the size keys are left out altogether when the map
        // did not load.
        if (m.readable) {
            o[QStringLiteral("width")] = m.width;
            o[QStringLiteral("height")] = m.height;
            o[QStringLiteral("side")] = m.side;
        }
        QJsonArray missing;
        for (const MissingValue& v : m.missing) {
            missing.append(
                QJsonObject{{QStringLiteral("value"), v.value},
                            {QStringLiteral("file"), v.file_name.isEmpty() ? QJsonValue() : QJsonValue(v.file_name)},
                            {QStringLiteral("count"), v.count},
                            {QStringLiteral("first_col"), v.first_col},
                            {QStringLiteral("first_row"), v.first_row}});
        }
        o[QStringLiteral("missing")] = missing;
        maps.append(o);
    }
    root[QStringLiteral("maps")] = maps;
    QJsonArray bad;
    for (const FileFinding& f : report.bad_files) {
        bad.append(QJsonObject{{QStringLiteral("file"), f.file},
                               {QStringLiteral("path"), f.path},
                               {QStringLiteral("line"), f.line > 0 ? QJsonValue(f.line) : QJsonValue()},
                               {QStringLiteral("reason"), f.reason}});
    }
    root[QStringLiteral("unreadable_files")] = bad;
    // Holds the warnings about tile files only. Those of a fix stand under "fix", and pending
    // cells under "rules".
    QJsonArray warnings;
    for (const FileFinding& w : report.warnings) {
        warnings.append(QJsonObject{{QStringLiteral("file"), w.file},
                                    {QStringLiteral("path"), w.path},
                                    {QStringLiteral("line"), w.line},
                                    {QStringLiteral("warning"), w.reason}});
    }
    root[QStringLiteral("warnings")] = warnings;
    root[QStringLiteral("tile_files")] = report.tile_files;
    root[QStringLiteral("swatches")] = report.swatch_files;
    json_roads_and_rules(report, root);
    root[QStringLiteral("problems")] = report.problems();
    return json_bytes(root);
}

}  // namespace cli
