/*
 * Runs a list of cell edits on a map in memory and writes the outcome once, at the end. run_edit()
 * turns the words into MapEdit values with parse_edit(), then loads the map into a CellGrid and
 * passes the edits to apply() in the order given. All changes go through one EditJournal, and an
 * EditRun carries the random generator and the road table from edit to edit. An error in the words
 * or in an edit returns before write_map(), so the output file is then left as it was.
 */
#include "cli/cli_edit.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "cli/cli_tiles.h"
#include "map/file/map_file.h"
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "map/tools/cell_edits.h"
#include "terrain/road_choice.h"
#include "tile/tile_palette.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>
#include <random>

namespace cli {

namespace {

const QString kUsage = QStringLiteral(
    "groundloom-cli edit MAP -o OUT [--rect C,R,W,H=V] [--line C1,R1,C2,R2=V] [--flood C,R=V] [--replace A=B] "
    "[--paste FILE.bmp@C,R] [--road C1,R1,C2,R2[,C3,R3...]] [--seed N]...");

// The options that run_edit() passes on to parse_edit(). A new edit needs its name here and a
// branch there: without the name it is an unknown option, without the branch parse_edit() says it
// is no edit.
const QStringList kEdits = {QStringLiteral("--rect"),    QStringLiteral("--line"),  QStringLiteral("--flood"),
                            QStringLiteral("--replace"), QStringLiteral("--paste"), QStringLiteral("--road")};

std::optional<int> number(const QString& text, int low, int high) { return parse_int(text.trimmed(), low, high); }

std::optional<std::uint8_t> cell_value(const QString& text) {
    const auto v = number(text, 0, 255);
    if (!v) return std::nullopt;
    // The range 0 to 255 was checked above, so the cast loses nothing.
    return static_cast<std::uint8_t>(*v);
}

// "V" or "A|B|C": one value, or several to draw from at random (a value
// given twice weighs twice).
std::optional<PaintSet> paint_values(const QString& text) {
    PaintSet set;
    bool first = true;
    // "5|5|9" gives three parts: choose(5), add(5), add(9). An empty part, as in "5||9", is no
    // number and refuses the whole text.
    for (const QString& part : text.split(QLatin1Char('|'))) {
        const std::optional<std::uint8_t> v = cell_value(part);
        if (!v) return std::nullopt;
        if (first)
            set.choose(*v);
        else
            set.add(*v);
        first = false;
    }
    return set;
}

// "N,N,...": `count` whole numbers that fit a cell coordinate; any even
// count of at least 4 when `count` is 0. A whole number that is no cell
// coordinate is named in *beyond ("40000 is no cell coordinate (-32768 to
// 32767)"), since the form itself was right.
std::optional<std::vector<int>> numbers(const QString& text, int count, QString* beyond = nullptr) {
    const QStringList parts = text.split(QLatin1Char(','));
    // With `count` 0, "1,1,5,1,5,4" passes as six numbers for three cells, while "1,1" is too
    // short and five numbers leave a column without its row.
    if (count == 0 ? (parts.size() < 4 || parts.size() % 2 != 0) : parts.size() != count) return std::nullopt;
    std::vector<int> out;
    for (const QString& part : parts) {
        const auto n = number(part, -32768, 32767);
        // number() refuses "x" and "40000" alike, so the part is read again without limits to tell
        // them apart: "40000" sets *beyond, "x" leaves it alone. The first bad part ends the
        // reading.
        if (!n) {
            bool whole = false;
            part.trimmed().toLongLong(&whole);
            if (whole && beyond)
                *beyond = CliText::tr("%1 is no cell coordinate (-32768 to 32767)").arg(part.trimmed());
            return std::nullopt;
        }
        out.push_back(*n);
    }
    return out;
}

// Casts without a test; the callers pass numbers that numbers() has already held to -32768 to
// 32767.
CellPos cell(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

int usage_error(const QString& message, QTextStream& err) {
    err << kTool << ": " << message << "\n"
        << CliText::tr("Usage: %1").arg(kUsage) << "\n"
        << CliText::tr("Try '%1 %2 --help' for more.").arg(kTool, QStringLiteral("edit")) << "\n";
    return kExitUsage;
}

// The cells of another map, its whole picture, for --paste.
std::optional<CellBlock> map_block(const QString& path, QString* error) {
    const MapLoadResult loaded = load_map_file(path);
    if (!loaded.map) {
        *error = loaded.error;
        return std::nullopt;
    }
    const MapFile& map = *loaded.map;
    CellBlock block;
    block.width = map.width;
    block.height = map.height;
    // The cast comes before the product, so that it is worked out in size_t and not in int.
    block.cells.reserve(static_cast<std::size_t>(map.width) * map.height);
    // Cells go in row by row from row 0, so cell (c, r) lands at index r * width + c. pixel_at()
    // gives the place of its byte in the file's bytes.
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c)
            block.cells.push_back(static_cast<std::uint8_t>(map.bytes.at(map.pixel_at(c, r))));
    return block;
}

// What a run of edits shares: the random draws and, once a road needs it,
// the road pieces of the map's tile files.
struct EditRun {
    // One generator serves the whole run: a later edit goes on from where the earlier draws
    // stopped, so a single seed settles them all, and changing one edit can change the draws of
    // those after it.
    std::mt19937 random;
    QString map_folder;
    // Empty until the first --road, then kept for the later ones.
    std::optional<RoadTable> roads;
    QString warning;  // of the last edit, if any
};

// Lays the road of `edit`; the editable cells of its path.
long long lay(const MapEdit& edit, CellGrid& grid, EditJournal& journal, EditRun& run) {
    // Built on the first road of the run, so a command without --road does not read the tile files
    // for it.
    if (!run.roads) run.roads = tile_road_table(run.map_folder);
    long long cells = 0;
    for (std::size_t i = 0; i + 1 < edit.points.size(); ++i) {
        const std::vector<CellPos> part = side_step_line(edit.points[i], edit.points[i + 1]);
        // Two legs share the point where they meet, so later legs start at their second cell.
        // Points (0,0), (2,0), (2,2) give legs of 3 and 3 cells and a count of 5. A path that
        // crosses itself counts the crossing twice, which does no harm: run_edit() asks whether
        // the count is zero or negative, not how large it is.
        for (std::size_t k = i == 0 ? 0 : 1; k < part.size(); ++k)
            cells += grid.editable(part[k].col, part[k].row) ? 1 : 0;
    }
    if (!run.roads->any()) {
        run.warning = CliText::tr("no tile file beside the map has a road that leaves its cell");
        // Tells run_edit() to stop with the warning as its error; 0 would be taken for a road
        // outside the editable cells. Nothing has been written to the grid by then.
        return -1;
    }
    const RoadLaying laid = lay_road(grid, *run.roads, edit.points);
    // lay_road() returns its choices as placements, and they reach the cells here through the
    // journal, inside the gesture that apply() has opened.
    for (const RoadPlacement& p : laid.placements) journal.write(p.cell.col, p.cell.row, p.value);
    // A shortfall is a warning and not an error: the placements found are kept and the run goes
    // on.
    if (laid.shortfall) run.warning = laid.shortfall->text(*run.roads);
    return cells;
}

// Applies `edit` as one gesture; the number of editable cells it covered
// (-1: none needed, as a replacement of a value no cell holds).
long long apply(const MapEdit& edit, const CellBlock* pasted, CellGrid& grid, EditJournal& journal, EditRun& run) {
    // Cleared first, or the warning of an earlier road would be told again for this edit.
    run.warning.clear();
    Ink ink(journal, edit.paint, run.random);
    // The cell writes of the edit lie between begin() and end(). The cases leave by break, not by
    // return, so that end() is reached in all of them.
    journal.begin(edit.text);
    long long cells = 0;
    switch (edit.kind) {
        case MapEdit::Kind::Rect:
            cells = fill_rect(ink, edit.cells);
            break;
        case MapEdit::Kind::Line:
            cells = paint_line(ink, edit.from, edit.to, 1);
            break;
        case MapEdit::Kind::Flood:
            cells = flood_fill(ink, grid, edit.from);
            break;
        case MapEdit::Kind::Replace:
            // One value is enough here, since parse_edit() refuses a random set for --replace.
            cells = replace_value(journal, grid, edit.replaced, edit.paint.first());
            if (cells == 0) cells = -1;  // nothing held A: not an edit outside the map
            break;
        case MapEdit::Kind::Paste:
            // `pasted` may be null for the other kinds; run_edit() fills it before it calls
            // apply() with a paste.
            cells = paste_block(journal, *pasted, edit.from);
            break;
        case MapEdit::Kind::Road:
            cells = lay(edit, grid, journal, run);
            break;
    }
    journal.end();
    return cells;
}

}  // namespace

// Reads one option and its value into an edit without touching a file or the grid. `error` must
// point to a string, as it is written without a test when the form is wrong. The text kept in the
// edit, such as "--flood 3,4=7", names it in later messages.
std::optional<MapEdit> parse_edit(const QString& option, const QString& value, QString* error) {
    MapEdit edit;
    edit.text = option + QLatin1Char(' ') + value;
    QString beyond;  // a coordinate out of range, which says more than the form
    auto refuse = [&](const QString& form) {
        *error = beyond.isEmpty() ? CliText::tr("%1: give %2").arg(edit.text, form)
                                  : QStringLiteral("%1: %2").arg(edit.text, beyond);
        return std::nullopt;
    };
    // The paint value stands after the last '='. --paste takes its parts from the whole `value`
    // instead, so an '=' in its file name does no harm.
    const qsizetype eq = value.lastIndexOf(QLatin1Char('='));
    const QString target = eq < 0 ? value : value.left(eq);
    // Worked out before the option is known. It is empty without an '=' or with a bad value, which
    // the branches that paint test for; --paste and --road return without using it.
    const std::optional<PaintSet> v = eq < 0 ? std::nullopt : paint_values(value.mid(eq + 1));
    if (option == QLatin1String("--rect")) {
        edit.kind = MapEdit::Kind::Rect;
        const auto n = numbers(target, 4, &beyond);
        // The test of `n` comes first because the later ones read through it. Column and row may
        // be negative, so "-2,0,4,1=5" is taken and starts left of column 0, but a width or height
        // of 0 is refused.
        if (!n || !v || (*n)[2] < 1 || (*n)[3] < 1)
            return refuse(
                CliText::tr("COLUMN,ROW,WIDTH,HEIGHT=VALUE (width and height at least 1, value 0 to 255 or A|B|C)"));
        edit.cells = QRect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    } else if (option == QLatin1String("--line")) {
        edit.kind = MapEdit::Kind::Line;
        const auto n = numbers(target, 4, &beyond);
        if (!n || !v) return refuse(CliText::tr("C1,R1,C2,R2=VALUE (value 0 to 255 or A|B|C)"));
        edit.from = cell((*n)[0], (*n)[1]);
        edit.to = cell((*n)[2], (*n)[3]);
    } else if (option == QLatin1String("--flood")) {
        edit.kind = MapEdit::Kind::Flood;
        const auto n = numbers(target, 2, &beyond);
        if (!n || !v) return refuse(CliText::tr("COLUMN,ROW=VALUE (value 0 to 255 or A|B|C)"));
        edit.from = cell((*n)[0], (*n)[1]);
    } else if (option == QLatin1String("--replace")) {
        edit.kind = MapEdit::Kind::Replace;
        const std::optional<std::uint8_t> a = cell_value(target);
        if (!a || !v || v->random()) return refuse(CliText::tr("OLD=NEW (values 0 to 255)"));
        edit.replaced = *a;
    } else if (option == QLatin1String("--paste")) {
        edit.kind = MapEdit::Kind::Paste;
        const qsizetype at = value.lastIndexOf(QLatin1Char('@'));
        const auto n = at < 0 ? std::nullopt : numbers(value.mid(at + 1), 2, &beyond);
        if (at <= 0 || !n) return refuse(QStringLiteral("FILE.bmp@COLUMN,ROW"));
        edit.file = value.left(at);
        edit.from = cell((*n)[0], (*n)[1]);
        return edit;
    } else if (option == QLatin1String("--road")) {
        edit.kind = MapEdit::Kind::Road;
        const auto n = numbers(value, 0, &beyond);
        if (!n) return refuse(CliText::tr("C1,R1,C2,R2[,C3,R3...] (the cells of a polyline, at least two)"));
        // Takes the numbers in pairs: "1,1,5,1,5,4" becomes the points (1,1), (5,1) and (5,4).
        // numbers() has made sure of an even count, so no column is left over.
        for (std::size_t i = 0; i + 1 < n->size(); i += 2) edit.points.push_back(cell((*n)[i], (*n)[i + 1]));
        return edit;
    } else {
        *error = CliText::tr("%1 is no edit").arg(option);
        return std::nullopt;
    }
    // The branches that get this far have refused an empty `v`, so it can be read. A new branch
    // that falls through to here must do the same.
    edit.paint = *v;
    return edit;
}

QString edit_help() {
    return CliText::tr(
               "Usage: %1\n"
               "Edits the cells of a map as the map windows' tools do and writes it to OUT\n"
               "(which may be MAP itself). The edits run in the order given; each changes\n"
               "only the editable cells (inside the picture and its square) and leaves\n"
               "every other byte of the file as it was. Row 0 is the top row.\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT          The map file to write.\n"
               "  --rect C,R,W,H=V          Fills W x H cells from column C, row R with V.\n"
               "  --line C1,R1,C2,R2=V      Paints V along the line from (C1,R1) to (C2,R2),\n"
               "                            both ends included, as a 1-cell brush does.\n"
               "  --flood C,R=V             Floods the 4-connected region of cells holding the\n"
               "                            value at (C,R) with V.\n"
               "  --replace A=B             Turns every cell holding A into B.\n"
               "  --paste FILE.bmp@C,R      Places the cells of another 8-bit map with its\n"
               "                            top-left cell at (C,R).\n"
               "  --road C1,R1,C2,R2[,...]  Lays a road along the polyline through the cells,\n"
               "                            as the Road tool does: each cell gets the tile file\n"
               "                            (beside the map, in models/ or ../../models/)\n"
               "                            whose roads join its neighbours'; old roads met\n"
               "                            become junctions. A missing piece is warned about.\n"
               "  --seed N                  Seeds the random choice among A|B|C values, so that\n"
               "                            the same command writes the same cells.\n"
               "  -h, --help                Shows this help.\n"
               "\n"
               "Arguments:\n"
               "  MAP                       The map to edit (obj.bmp or texture.bmp).\n"
               "\n"
               "Values are 0 to 255; A|B|C (in --rect, --line and --flood) paints each cell\n"
               "with one of them at random, a value given twice weighing twice.\n"
               "An edit that covers no editable cell fails (exit 1)\n"
               "and nothing is written; a malformed edit is a wrong command line (exit 2).\n")
        .arg(kUsage);
}

// Works in three steps: read all the words, apply the edits in memory, write the file. Wrong words
// return kExitUsage before the map is opened; a file that fails or an edit that covers nothing
// returns kExitProblems.
int run_edit(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList positional;
    QString output;
    std::vector<MapEdit> edits;
    std::optional<std::uint32_t> seed;
    bool options_ended = false;  // after "--" every word is a file
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (options_ended) {
            positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            options_ended = true;
            continue;
        }
        // Acts as soon as it is met, so "--help --bad" shows the help while "--bad --help" is
        // refused at its first word.
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            out << edit_help();
            return kExitOk;
        }
        QString option = arg;
        std::optional<QString> value;
        // Long options alone are split: "-o=OUT" stays whole and is refused below as an unknown
        // option.
        if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
            // "--rect=0,0,1,1=5" and "--output=OUT": the option ends at the first '='.
            option = arg.left(arg.indexOf(QLatin1Char('=')));
            value = arg.mid(option.size() + 1);
        }
        const bool is_output = option == QLatin1String("-o") || option == QLatin1String("--output");
        const bool is_seed = option == QLatin1String("--seed");
        if (!is_output && !is_seed && !kEdits.contains(option)) {
            // A lone "-" is not taken for an option and counts as a file name.
            if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
                return usage_error(CliText::tr("unknown option '%1'").arg(arg), err);
            positional << arg;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) return usage_error(CliText::tr("%1 needs a value").arg(option), err);
            // The next word is taken whatever it starts with, so that "--rect -1,0,3,1=5" works
            // with its negative column. Moving `i` on keeps the word from being read again as an
            // option.
            value = args[++i];
        }
        if (is_output) {
            // A second -o replaces the first, and a second --seed does likewise, while edits add
            // up in order.
            output = *value;
            continue;
        }
        if (is_seed) {
            bool ok = false;
            const qulonglong n = value->trimmed().toULongLong(&ok);
            // Read 64 bits wide and then compared, so 4294967296 is refused instead of being cut
            // down to 0.
            if (!ok || n > 0xffffffffull)
                return usage_error(CliText::tr("--seed %1: give a whole number from 0 to 4294967295").arg(*value), err);
            seed = static_cast<std::uint32_t>(n);
            continue;
        }
        QString error;
        const std::optional<MapEdit> edit = parse_edit(option, *value, &error);
        if (!edit) return usage_error(error, err);
        edits.push_back(*edit);
    }
    if (positional.size() != 1) return usage_error(CliText::tr("give one MAP, got %1").arg(positional.size()), err);
    if (output.isEmpty()) return usage_error(CliText::tr("give the map to write with -o OUT"), err);
    if (edits.empty()) return usage_error(CliText::tr("give at least one edit"), err);

    const QString& map_path = positional.front();
    const MapLoadResult loaded = load_map_file(map_path);
    if (!loaded.map) {
        err << kTool << ": " << as_given(loaded.error, map_path) << "\n";
        return kExitProblems;
    }
    const MapFile& map = *loaded.map;
    // The edits change this grid and leave `map` as loaded. write_map() needs both at the end.
    auto grid = std::make_unique<CellGrid>();
    read_map(map, *grid);
    // No edit of a script is ever undone: no history, so memory stays the
    // same however many edits the command holds.
    EditJournal journal(*grid, EditJournal::History::none);
    EditRun run;
    // Without --seed the start differs from run to run, and so may the cells painted from A|B|C.
    run.random.seed(seed ? *seed : std::random_device{}());
    run.map_folder = QFileInfo(map_path).absolutePath();
    for (const MapEdit& edit : edits) {
        std::optional<CellBlock> pasted;
        if (edit.kind == MapEdit::Kind::Paste) {
            QString error;
            // Read from disk when its turn comes. Pasting MAP into itself therefore places the
            // cells as the file holds them, without the edits made so far in this run.
            pasted = map_block(edit.file, &error);
            if (!pasted) {
                err << kTool << ": " << edit.text << ": " << as_given(error, edit.file) << "\n";
                return kExitProblems;
            }
        }
        const long long cells = apply(edit, pasted ? &*pasted : nullptr, *grid, journal, run);
        // Zero means that the edit covered no editable cell. It ends the whole run, and the edits
        // before it are dropped with the grid.
        if (cells == 0) {
            err << kTool << ": " << edit.text << ": " << outside_editable_text(*grid, map.width, map.height) << "\n";
            return kExitProblems;
        }
        // A negative count is an error for roads alone; --replace also returns -1, when no cell
        // holds the old value, and that run goes on.
        if (edit.kind == MapEdit::Kind::Road && cells < 0) {
            err << kTool << ": " << edit.text << ": " << run.warning << "\n";
            return kExitProblems;
        }
        if (!run.warning.isEmpty())
            err << kTool << ": " << CliText::tr("warning: %1").arg(edit.text + QStringLiteral(": ") + run.warning)
                << "\n";
    }
    QString error;
    QString warning;
    // The first write to the output. It comes after the map and the pasted files were read, which
    // is why OUT may be MAP itself.
    if (!write_map(output, map, *grid, &error, {}, &warning)) {
        err << kTool << ": " << as_given(error, output) << "\n";
        return kExitProblems;
    }
    if (!warning.isEmpty()) err << kTool << ": " << CliText::tr("warning: %1").arg(as_given(warning, output)) << "\n";
    return kExitOk;
}

}  // namespace cli
