/*
 * Runs one command of the command-line tool and turns its outcome into an exit code. run_cli takes
 * the program's name off the line, looks the next word up in the table of commands and calls that
 * entry's function with the words after it. The commands written out here go one way: declare the
 * options, let CommandParser read them, fill a request with a usage error at the first wrong
 * value, run it, then report. Messages go to err, and what was asked for as text goes to out. At
 * the end run_cli flushes out, and a failed write turns success into failure.
 */
#include "cli/cli_app.h"

#include "cli/cli_check.h"
#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "cli/cli_diff.h"
#include "cli/cli_edit.h"
#include "cli/cli_merge.h"
#include "cli/cli_render.h"
#include "cli/cli_render3d.h"
#include "cli/cli_rules.h"
#include "cli/cli_tiles.h"
#include "geo/module/geo_loader.h"
#include "map/model/viewport.h"
#include "picture/deflate_part.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QTextStream>

#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "0.0.0"
#endif

namespace cli {

namespace {

// import: the geodata's module runs it (GDAL and PROJ are loaded with it,
// for this command only); a refusal where it cannot be loaded.
int run_import(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString why;
    geo::GeoModule* module = geo::geo_module(&why);
    // The words in `args` have not been looked at yet, so without the module a wrong import line,
    // or one that asks for its help, gets this same answer.
    if (!module) {
        err << kTool << ": " << geo::geo_missing_text(why) << "\n";
        return kExitUsage;
    }
    return module->run_import_command(args, out, err);
}

// Shared by the commands that write a picture. QCommandLineParser has no notion of a required
// option, so a missing -o is refused by output_path, which reads the value back by the long name
// "output"; the two must keep the same name.
QCommandLineOption output_option() {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              CliText::tr("Picture to write; its extension (.png or .bmp) gives the format."),
                              QStringLiteral("OUT"));
}

// Only the description differs between commands, as each has its own default size. size_value
// reads the option back by the name "size".
QCommandLineOption size_option(const QString& what) {
    return QCommandLineOption(QStringLiteral("size"), what, QStringLiteral("WxH"));
}

// The output path: given, with a known extension.
std::optional<QString> output_path(CommandParser& p, QTextStream& err, int* code) {
    // The command must have added output_option() and parsed its line before this. On a refusal
    // the result is empty and *code holds the exit code to return; otherwise *code is left as it
    // was.
    const QString path = p.parser().value(QStringLiteral("output"));
    // value() is empty both when -o is missing and when it was given an empty word, so one test
    // covers the two.
    if (path.isEmpty()) {
        *code = p.usage_error(CliText::tr("give the picture to write with -o OUT"), err);
        return std::nullopt;
    }
    // Tested before the drawing starts, so that a name such as "out.jpg" costs no rendering.
    if (picture_format(path).isEmpty()) {
        *code = p.usage_error(CliText::tr("%1: the picture's name must end in .png or .bmp").arg(path), err);
        return std::nullopt;
    }
    return path;
}

// The --size value when given; sets *code on a wrong one.
std::optional<QSize> size_value(CommandParser& p, QTextStream& err, int* code) {
    // An empty result has two meanings: no --size, with *code untouched, or a wrong one, with
    // *code set. Callers tell them apart by starting with kExitOk in the code and testing it after
    // the call.
    if (!p.parser().isSet(QStringLiteral("size"))) return std::nullopt;
    const QString text = p.parser().value(QStringLiteral("size"));
    const auto size = parse_size(text);
    if (!size)
        *code = p.usage_error(CliText::tr("--size %1: give WIDTHxHEIGHT, each 1 to %2").arg(text).arg(kMaxPictureSide),
                              err);
    return size;
}

// Saves a picture that was drawn in memory and reports on it. Nothing is written to out_path when
// the drawing itself failed.
int finish_picture(const PictureResult& result, const QString& out_path, QTextStream& err) {
    if (!result.error.isEmpty()) {
        err << kTool << ": " << result.error << "\n";
        // A result that has an error text but still says kExitOk must not look like success to a
        // script, so it becomes kExitProblems. A failure code of its own is passed on.
        return result.code == kExitOk ? kExitProblems : result.code;
    }
    QString error;
    QString warning;
    if (!save_picture(result.image, out_path, &error, &warning)) {
        err << kTool << ": " << as_given(error, out_path) << "\n";
        return kExitProblems;
    }
    // A warning comes with a picture that was written, so it is shown but leaves the exit code at
    // kExitOk.
    if (!warning.isEmpty()) err << kTool << ": " << CliText::tr("warning: %1").arg(as_given(warning, out_path)) << "\n";
    return kExitOk;
}

// Turns the words of the line into a MapRenderRequest and leaves both drawing and writing to
// render_map_picture, which gets the output path in the request. The option values are checked one
// after the other, and the first wrong one ends the command with a usage error before any drawing.
int run_render(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("render"),
                    kTool + QStringLiteral(" render MAP -o OUT [--zoom Z] [--origin C,R] [--size WxH] [--texture]"
                                           " [--png-level N]"),
                    CliText::tr("Draws a map as the map window's full redraw shows it: each cell a square of\n"
                                "Z pixels in its colour, and above zoom 8 (16 for a texture map) the palette\n"
                                "picture of its value, found beside the map as the editor finds it.\n"
                                "Pictures are at most %1 x %1 pixels. One that shows at most 256 colours\n"
                                "(no cell pictures) is written with a palette, 8 bits a pixel.")
                        .arg(kMaxPictureSide));
    p.parser().addPositionalArgument(QStringLiteral("MAP"), CliText::tr("The map file (obj.bmp or texture.bmp)."));
    p.parser().addOption(output_option());
    // The default is given as text, "2", so a line without --zoom goes through the same parse_int
    // below as one with it. The same holds for --origin and --png-level.
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("zoom"),
        CliText::tr("Pixels per cell, %1 to %2 (default 2).").arg(Viewport::kMinZoom).arg(Viewport::kMaxZoom),
        QStringLiteral("Z"), QStringLiteral("2")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("origin"),
                                            CliText::tr("Cell at the picture's top-left corner (default 0,0)."),
                                            QStringLiteral("C,R"), QStringLiteral("0,0")));
    p.parser().addOption(size_option(CliText::tr("Picture size in pixels (default: the whole map).")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("texture"),
                                            CliText::tr("A texture map: swatches txtNNN.bmp as cell pictures.")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("png-level"),
                                            CliText::tr("PNG compression, 0 (none) to 9 (smallest, slowest); "
                                                        "default %1, the fastest.")
                                                .arg(kDefaultPngLevel),
                                            QStringLiteral("N"), QString::number(kDefaultPngLevel)));
    // A value from parse is an exit code and ends the command here. The code below relies on MAP
    // being there, since front() on an empty list is not allowed.
    if (auto done = p.parse(args, 1, out, err)) return *done;

    // Has to start as kExitOk: the test after size_value takes any other value as a refusal.
    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    MapRenderRequest request;
    request.map_path = p.parser().positionalArguments().front();
    request.output = *path;
    const QString zoom_text = p.parser().value(QStringLiteral("zoom"));
    // Both limits come from Viewport, as do the numbers in the help and in the message, so a
    // change there reaches all three.
    const auto zoom = parse_int(zoom_text, Viewport::kMinZoom, Viewport::kMaxZoom);
    if (!zoom)
        return p.usage_error(CliText::tr("--zoom %1: give a whole number from %2 to %3")
                                 .arg(zoom_text)
                                 .arg(Viewport::kMinZoom)
                                 .arg(Viewport::kMaxZoom),
                             err);
    request.zoom = *zoom;
    const QString origin_text = p.parser().value(QStringLiteral("origin"));
    const auto origin = parse_cell(origin_text);
    if (!origin) return p.usage_error(CliText::tr("--origin %1: give COLUMN,ROW").arg(origin_text), err);
    request.origin_col = origin->x();
    request.origin_row = origin->y();
    request.size = size_value(p, err, &code);
    // Without this test a wrong --size would pass for a missing one, as request.size is empty in
    // both cases, and the picture would be drawn at the default size.
    if (code != kExitOk) return code;
    request.texture = p.parser().isSet(QStringLiteral("texture"));
    const QString level_text = p.parser().value(QStringLiteral("png-level"));
    const auto level = parse_int(level_text, kMinDeflateLevel, kMaxDeflateLevel);
    if (!level)
        return p.usage_error(CliText::tr("--png-level %1: give a whole number from %2 to %3")
                                 .arg(level_text)
                                 .arg(kMinDeflateLevel)
                                 .arg(kMaxDeflateLevel),
                             err);
    request.png_level = *level;
    // Warnings are printed whether or not the drawing worked, and before the error, so that the
    // error is the last line on err. The exit code is the result's own.
    const CommandResult result = render_map_picture(request);
    for (const QString& warning : result.warnings)
        err << kTool << ": " << CliText::tr("warning: %1").arg(warning) << "\n";
    if (!result.error.isEmpty()) err << kTool << ": " << result.error << "\n";
    return result.code;
}

// Works as run_render does, with a camera in place of zoom and origin: render_3d_picture gets the
// output path in the request, and its result is reported in the same way. Its entry in the table
// sets needs_gui, because it draws with OpenGL.
int run_render3d(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("render3d"),
                    kTool + QStringLiteral(" render3d MAP -o OUT [--size WxH] [--eye X,Y,Z] [--at X,Y,Z] [--fov DEG]"),
                    CliText::tr("Draws the scenery of MAP (its object map) as the 3D view shows it: the ground\n"
                                "of texture.bmp beside it with its swatches (or MAP's colours without one),\n"
                                "and on each cell the objects of its tile. World coordinates: the cell at\n"
                                "column c, row r covers x from c to c + 1 and y from r to r + 1 (y grows\n"
                                "down the map); z is up, in the same units. Without --eye and --at the\n"
                                "picture shows what the 3D view opens on (and its Home goes back to):\n"
                                "the middle of what stands on the map, from the south, near enough for\n"
                                "its objects to show.\n"
                                "Needs OpenGL 3.3; without a display it uses EGL's surfaceless platform."));
    p.parser().addPositionalArgument(QStringLiteral("MAP"), CliText::tr("The object map (obj.bmp)."));
    p.parser().addOption(output_option());
    p.parser().addOption(size_option(CliText::tr("Picture size in pixels (default 960x540).")));
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("eye"), CliText::tr("Where the eye is."), QStringLiteral("X,Y,Z")));
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("at"), CliText::tr("The point the eye looks at."), QStringLiteral("X,Y,Z")));
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("fov"),
        CliText::tr("Vertical field of view, %1 to %2 degrees (default 50).").arg(double(kMinFov)).arg(double(kMaxFov)),
        QStringLiteral("DEG"), QStringLiteral("50")));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    Render3dRequest request;
    request.map_path = p.parser().positionalArguments().front();
    request.output = *path;
    // Assigned only when a size was given, so that the request otherwise keeps the size it was
    // made with. A wrong size skips the assignment too and is caught by the code on the next line.
    if (const auto size = size_value(p, err, &code)) request.size = *size;
    if (code != kExitOk) return code;
    // Each option's name is paired with the address of the request's field it fills, so one body
    // serves both. An option that was not given leaves its field alone; with "--eye 1,2,3" alone,
    // request.eye is filled and request.at stays as it was made.
    for (const auto& [name, point] :
         {std::pair{QStringLiteral("eye"), &request.eye}, std::pair{QStringLiteral("at"), &request.at}}) {
        if (!p.parser().isSet(name)) continue;
        const QString text = p.parser().value(name);
        *point = parse_point(text);
        // parse_point gives an empty value for text it cannot read. That must be refused here, or
        // the wrong point would go on looking like one that was not given.
        if (!*point) return p.usage_error(CliText::tr("--%1 %2: give X,Y,Z").arg(name, text), err);
    }
    const QString fov_text = p.parser().value(QStringLiteral("fov"));
    bool ok = false;
    request.fov = fov_text.toFloat(&ok);
    // Written as "not inside the range" on purpose to keep: toFloat reads "nan" as a number, and
    // every comparison with NaN is false, so this form refuses it, where "below the least or above
    // the greatest" would let it through.
    if (!ok || !(request.fov >= kMinFov && request.fov <= kMaxFov))
        return p.usage_error(CliText::tr("--fov %1: give a number of degrees from %2 to %3")
                                 .arg(fov_text)
                                 .arg(double(kMinFov))
                                 .arg(double(kMaxFov)),
                             err);
    const CommandResult result = render_3d_picture(request);
    for (const QString& warning : result.warnings)
        err << kTool << ": " << CliText::tr("warning: %1").arg(warning) << "\n";
    if (!result.error.isEmpty()) err << kTool << ": " << result.error << "\n";
    return result.code;
}

// Unlike the two map commands, it gets the picture back in memory and has finish_picture save it,
// so the output path is not part of the request.
int run_tile(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("tile render"),
                    kTool + QStringLiteral(" tile render FILE.def -o OUT [--front] [--size WxH] [--thumbnail]"),
                    CliText::tr("Draws a tile file as the tile editor shows it when it opens the file (top\n"
                                "view, nothing selected), or as the map window's palette shows it."));
    p.parser().addPositionalArgument(QStringLiteral("render"), CliText::tr("The only tile command."));
    p.parser().addPositionalArgument(QStringLiteral("FILE.def"), CliText::tr("The tile file."));
    p.parser().addOption(output_option());
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("front"), CliText::tr("The front view instead of the top view.")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("thumbnail"), CliText::tr("The palette's thumbnail.")));
    // One arg(40) fills both places of %3, so the text ends in "thumbnails 40x40".
    p.parser().addOption(size_option(CliText::tr("Picture size in pixels (default %1x%2, thumbnails %3x%3).")
                                         .arg(kTileViewSize.width())
                                         .arg(kTileViewSize.height())
                                         .arg(40)));
    // Two words are needed here, "render" and the file. For "tile render a.def -o a.png" they are
    // "render" at 0 and "a.def" at 1, which is why the file is read with at(1) below.
    if (auto done = p.parse(args, 2, out, err)) return *done;
    if (p.parser().positionalArguments().front() != QLatin1String("render"))
        return p.usage_error(CliText::tr("unknown tile command '%1'").arg(p.parser().positionalArguments().front()),
                             err);

    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    TileRenderRequest request;
    request.tile_path = p.parser().positionalArguments().at(1);
    request.front = p.parser().isSet(QStringLiteral("front"));
    request.thumbnail = p.parser().isSet(QStringLiteral("thumbnail"));
    // Stays empty without --size, which leaves the choice between the view's size and the
    // thumbnail's to render_tile_picture.
    request.size = size_value(p, err, &code);
    if (code != kExitOk) return code;
    return finish_picture(render_tile_picture(request), *path, err);
}

// The findings are the command's result, so they go to out, as text or as JSON, even when problems
// were found; only the exit code tells the two outcomes apart.
int run_check(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("check"), kTool + QStringLiteral(" check FOLDER [--json] [--fix]"),
                    CliText::tr("Checks a scenery folder: whether obj.bmp and texture.bmp (any case) read,\n"
                                "which values their cells use without a tile file or swatch, which tile\n"
                                "files and swatches do not read, every road end of obj.bmp that its\n"
                                "neighbour has no end to meet (a road that stops in the middle of an edge),\n"
                                "whether scenery.rules and obj.marks read, and which cells the rules made no\n"
                                "longer follow their rules. Exit code 1 when anything was found."));
    p.parser().addPositionalArgument(QStringLiteral("FOLDER"), CliText::tr("The scenery folder."));
    p.parser().addOption(QCommandLineOption(QStringLiteral("json"), CliText::tr("Writes the findings as JSON.")));
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("fix"), CliText::tr("Mends the broken road joins as the Road tool joins roads, writes\n"
                                           "obj.bmp as the editor saves it, and says what it could not mend.")));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    // With --fix this call also changes the folder: it writes obj.bmp when it mends road joins.
    // Without the flag the command only reads.
    const CheckReport report =
        check_scenery(p.parser().positionalArguments().front(), p.parser().isSet(QStringLiteral("fix")));
    if (p.parser().isSet(QStringLiteral("json")))
        out << QString::fromUtf8(check_json(report));
    else
        out << check_text(report);
    // Taken from the report and not from the form of the output, so a script gets the same code
    // with and without --json.
    return report.problems() == 0 ? kExitOk : kExitProblems;
}

// The commands, in the order the general help lists them. A new command is
// one entry here: its words, the lines of its synopsis, what it does and
// the function that runs it (in a file of its own).
struct Command {
    // The word that picks the command on the line; find_command compares it exactly, so "Render"
    // is not "render".
    QString name;
    QString synopsis;  // after the tool's name, a line break before each further line
    // Translated where it is shown: the table is first made before the
    // translators are installed.
    const char* summary;
    // `args` holds only the words after the command's name, and the returned value is the exit
    // code. A function must not count on out being flushed: run_cli does that after it returns.
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
    // Draws a 3D picture (OpenGL through Qt) or text (fonts): needs a
    // QGuiApplication.
    bool needs_gui = false;
};

// The table is made at the first call and does not change afterwards, so the pointers find_command
// gives into it stay good until the program ends. Entries that leave out the last field get
// needs_gui as false. QT_TRANSLATE_NOOP only marks a summary for translation and hands back the
// plain literal.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {QStringLiteral("render"),
         QStringLiteral("render MAP -o OUT [--zoom Z] [--origin C,R] [--size WxH] [--texture] [--png-level N]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Draws MAP as the map window shows it (PNG or BMP by OUT's extension)."),
         run_render},
        {QStringLiteral("render3d"),
         QStringLiteral("render3d MAP -o OUT [--size WxH] [--eye X,Y,Z] [--at X,Y,Z] [--fov DEG]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Draws the scenery of MAP as the 3D view shows it."), run_render3d, true},
        {QStringLiteral("tile"), QStringLiteral("tile render FILE.def -o OUT [--front] [--size WxH] [--thumbnail]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Draws a tile file as the tile editor or the palette shows it."), run_tile,
         true},
        {QStringLiteral("check"), QStringLiteral("check FOLDER [--json] [--fix]"),
         QT_TRANSLATE_NOOP("GroundloomCli",
                           "Checks the maps, tile files, swatches, road joins and rules of a scenery folder."),
         run_check},
        {QStringLiteral("tiles"), QStringLiteral("tiles FOLDER [--json]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Lists the tile files of a scenery folder: objects and road ends."),
         run_tiles},
        {QStringLiteral("edit"),
         QStringLiteral("edit MAP -o OUT [--rect C,R,W,H=V] [--line C1,R1,C2,R2=V] [--flood C,R=V]\n"
                        "                [--replace A=B] [--paste FILE.bmp@C,R]\n"
                        "                [--road C1,R1,C2,R2[,...]] [--seed N]..."),
         QT_TRANSLATE_NOOP("GroundloomCli", "Edits the cells of a map as the map windows' tools do."), run_edit},
        {QStringLiteral("rules"), QStringLiteral("rules SCENERY [--seed N] [--dry-run]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Applies the scenery's rules to its object map."), run_rules},
        {QStringLiteral("diff"), QStringLiteral("diff A B [--picture OUT.png] [--json] | diff --textconv FILE"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Tells what changed between two maps or two tile files."), run_diff},
        {QStringLiteral("merge"), QStringLiteral("merge BASE OURS THEIRS -o OUT [--name PATH]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Merges two versions of a map or a tile file, as git's merge driver."),
         run_merge},
        {QStringLiteral("git-setup"), QStringLiteral("git-setup [--program PATH]"),
         QT_TRANSLATE_NOOP("GroundloomCli", "Prints the git settings that merge and diff sceneries with these two."),
         run_git_setup},
        {QStringLiteral("import"),
         QStringLiteral("import SCENERY DATA... [--bounds W,S,E,N] [--side N] [--cell-size M]\n"
                        "                       [--mapping FILE] [--print-mapping] [--seed N]"),
         QT_TRANSLATE_NOOP("GroundloomCli",
                           "Imports geodata (OpenStreetMap, GIS vectors, land cover, photos) into a scenery."),
         run_import},
    };
    return table;
}

// Gives nullptr for an unknown or an empty name, which both callers test for. The pointer belongs
// to the table and is not to be deleted.
const Command* find_command(const QString& name) {
    for (const Command& c : commands())
        if (c.name == name) return &c;
    return nullptr;
}

// Built from the table on each call, so a new entry shows up here by itself and the summaries come
// out in the language installed by then.
QString general_help() {
    QString text;
    QTextStream s(&text);
    s << CliText::tr("Usage: %1 COMMAND [options]").arg(kTool) << "\n"
      << CliText::tr("Pictures and checks of Groundloom sceneries, without the editor.") << "\n\n"
      << CliText::tr("Commands:") << "\n";
    for (const Command& c : commands()) {
        // A synopsis of several lines gets the same two blanks before each. The further lines
        // bring their own indent: those of "edit" begin with 16 blanks, the width of "edit MAP -o
        // OUT ", so that their options line up under the first one.
        for (const QString& line : c.synopsis.split(QLatin1Char('\n'))) s << "  " << line << "\n";
        s << "      " << CliText::tr(c.summary) << "\n";
    }
    s << "\n"
      << CliText::tr("Options:") << "\n"
      << "  -h, --help     " << CliText::tr("Shows this help; COMMAND --help shows a command's.") << "\n"
      << "  -v, --version  " << CliText::tr("Shows the version.") << "\n\n"
      << CliText::tr("Exit codes: 0 done, 1 problems found or output not written, 2 wrong command line.") << "\n";
    return text;
}

// Everything meant for standard output reached it: false, with the message
// on `err`, when a write failed (a full disk, a closed pipe, /dev/full).
bool output_written(QTextStream& out, QTextStream& err) {
    // QTextStream holds text back in a buffer, so a full disk may show only when it is flushed;
    // asking for the status before that could report success too early.
    out.flush();
    if (out.status() == QTextStream::Ok) return true;
    // A stream that writes into a string has no device, and then the message goes without a
    // reason.
    const QString reason = out.device() ? out.device()->errorString() : QString();
    err << kTool << ": "
        << (reason.isEmpty() ? CliText::tr("the output could not be written")
                             : CliText::tr("the output could not be written: %1").arg(reason))
        << "\n";
    return false;
}

}  // namespace

// False for an unknown or empty command as well: the general help and the error messages are plain
// text and need no QGuiApplication.
bool needs_gui_application(const QString& command) {
    const Command* c = find_command(command);
    return c && c->needs_gui;
}

int run_cli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Drops the program's name. For "PROGRAM check demo --json" the rest is check, demo, --json;
    // the command is "check" and run_check gets demo, --json.
    const QStringList rest = arguments.mid(1);
    // value(0) gives an empty string when there is no word, where front() or [0] would be out of
    // range.
    const QString command = rest.value(0);
    // The starting value is the answer for a line without a command and for an unknown one; the
    // branches that succeed or run a command replace it.
    int code = kExitUsage;
    if (command.isEmpty()) {
        // Nobody asked for the help here, so it goes to err and the code stays kExitUsage. The
        // same text goes to out with kExitOk when it was asked for.
        err << general_help();
    } else if (command == QLatin1String("-h") || command == QLatin1String("--help") ||
               command == QLatin1String("help")) {
        out << general_help();
        code = kExitOk;
    } else if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        out << kTool << " " << GROUNDLOOM_VERSION << "\n";
        code = kExitOk;
    } else if (const Command* c = find_command(command)) {
        code = c->run(rest.mid(1), out, err);
    } else {
        err << kTool << ": " << CliText::tr("unknown command '%1'").arg(command) << "\n"
            << CliText::tr("Try '%1 --help'.").arg(kTool) << "\n";
    }
    // output_written stands first so that it runs, and flushes, whatever the code is. A failed
    // write replaces only kExitOk; a command that already failed keeps its own code, though the
    // message is still printed.
    if (!output_written(out, err) && code == kExitOk) code = kExitProblems;
    // Comes last because output_written may just have put its message on err.
    err.flush();
    return code;
}

}  // namespace cli
