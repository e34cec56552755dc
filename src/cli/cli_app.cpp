#include "cli/cli_app.h"

#include "cli/cli_check.h"
#include "cli/cli_common.h"
#include "cli/cli_diff.h"
#include "cli/cli_edit.h"
#include "cli/cli_import.h"
#include "cli/cli_merge.h"
#include "cli/cli_render.h"
#include "cli/cli_render3d.h"
#include "cli/cli_rules.h"
#include "cli/cli_tiles.h"
#include "map/model/viewport.h"
#include "picture/deflate_part.h"

#include <QCommandLineParser>
#include <QTextStream>

#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "0.0.0"
#endif

namespace cli {

namespace {

const QString kTool = QStringLiteral("groundloom-cli");

QString general_help() {
    return QStringLiteral(
               "Usage: %1 COMMAND [options]\n"
               "Pictures and checks of Groundloom sceneries, without the editor.\n"
               "\n"
               "Commands:\n"
               "  render MAP -o OUT [--zoom Z] [--origin C,R] [--size WxH] [--texture] [--png-level N]\n"
               "      Draws MAP as the map window shows it (PNG or BMP by OUT's extension).\n"
               "  render3d MAP -o OUT [--size WxH] [--eye X,Y,Z] [--at X,Y,Z] [--fov DEG]\n"
               "      Draws the scenery of MAP as the 3D view shows it.\n"
               "  tile render FILE.def -o OUT [--front] [--size WxH] [--thumbnail]\n"
               "      Draws a tile file as the tile editor or the palette shows it.\n"
               "  check FOLDER [--json] [--fix]\n"
               "      Checks the maps, tile files, swatches, road joins and rules of a scenery\n"
               "      folder; --fix mends the road joins.\n"
               "  tiles FOLDER [--json]\n"
               "      Lists the tile files of a scenery folder: objects and road ends.\n"
               "  edit MAP -o OUT [--rect C,R,W,H=V] [--line C1,R1,C2,R2=V] [--flood C,R=V]\n"
               "                  [--replace A=B] [--paste FILE.bmp@C,R]\n"
               "                  [--road C1,R1,C2,R2[,...]] [--seed N]...\n"
               "      Edits the cells of a map as the map windows' tools do.\n"
               "  rules SCENERY [--seed N] [--dry-run]\n"
               "      Applies the scenery's rules to its object map.\n"
               "  diff A B [--picture OUT.png] [--json] | diff --textconv FILE\n"
               "      Tells what changed between two maps or two tile files.\n"
               "  merge BASE OURS THEIRS -o OUT [--name PATH]\n"
               "      Merges two versions of a map or a tile file, as git's merge driver.\n"
               "  git-setup [--program PATH]\n"
               "      Prints the git settings that merge and diff sceneries with these two.\n"
               "  import SCENERY DATA... [--bounds W,S,E,N] [--side N] [--cell-size M]\n"
               "                         [--mapping FILE] [--print-mapping] [--seed N]\n"
               "      Imports geodata (OpenStreetMap, GIS vectors, land cover, photos).\n"
               "\n"
               "Options:\n"
               "  -h, --help     Shows this help; COMMAND --help shows a command's.\n"
               "  -v, --version  Shows the version.\n"
               "\n"
               "Exit codes: 0 done, 1 problems found, 2 wrong command line.\n")
        .arg(kTool);
}

// One command's parser; `usage` replaces the usage line of Qt's help.
class CommandParser {
public:
    CommandParser(QString usage, const QString& description) : m_usage(std::move(usage)) {
        m_parser.setApplicationDescription(description);
        m_parser.addHelpOption();
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
    QCommandLineParser& parser() { return m_parser; }

    // Parses `args` (the words after the command). Returns an exit code when
    // the command is done (help shown, or a wrong line), or nothing to go on.
    std::optional<int> parse(const QStringList& args, int positional_count, QTextStream& out, QTextStream& err) {
        if (!m_parser.parse(QStringList{kTool} + args)) return usage_error(m_parser.errorText(), err);
        if (m_parser.isSet(QStringLiteral("help"))) {
            out << help();
            return kExitOk;
        }
        if (m_parser.positionalArguments().size() != positional_count)
            return usage_error(QStringLiteral("expected %1 argument%2, got %3")
                                   .arg(positional_count)
                                   .arg(positional_count == 1 ? "" : "s")
                                   .arg(m_parser.positionalArguments().size()),
                               err);
        return std::nullopt;
    }

    int usage_error(const QString& message, QTextStream& err) const {
        err << kTool << ": " << message << "\n"
            << "Usage: " << m_usage << "\n"
            << "Try '" << kTool << " --help' for more.\n";
        return kExitUsage;
    }

    QString help() const {
        QString text = m_parser.helpText();
        const int end_of_first = text.indexOf(QLatin1Char('\n'));
        text = QStringLiteral("Usage: ") + m_usage + text.mid(end_of_first);
        if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
        return text;
    }

private:
    QString m_usage;
    QCommandLineParser m_parser;
};

QCommandLineOption output_option() {
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Picture to write; its extension (.png or .bmp) gives the format."),
                              QStringLiteral("OUT"));
}

QCommandLineOption size_option(const QString& what) {
    return QCommandLineOption(QStringLiteral("size"), what, QStringLiteral("WxH"));
}

// The output path: given, with a known extension.
std::optional<QString> output_path(CommandParser& p, QTextStream& err, int* code) {
    const QString path = p.parser().value(QStringLiteral("output"));
    if (path.isEmpty()) {
        *code = p.usage_error(QStringLiteral("give the picture to write with -o OUT"), err);
        return std::nullopt;
    }
    if (picture_format(path).isEmpty()) {
        *code = p.usage_error(QStringLiteral("%1: the picture's name must end in .png or .bmp").arg(path), err);
        return std::nullopt;
    }
    return path;
}

// The --size value when given; sets *code on a wrong one.
std::optional<QSize> size_value(CommandParser& p, QTextStream& err, int* code) {
    if (!p.parser().isSet(QStringLiteral("size"))) return std::nullopt;
    const QString text = p.parser().value(QStringLiteral("size"));
    const auto size = parse_size(text);
    if (!size)
        *code = p.usage_error(
            QStringLiteral("--size %1: give WIDTHxHEIGHT, each 1 to %2").arg(text).arg(kMaxPictureSide), err);
    return size;
}

int finish_picture(const PictureResult& result, const QString& out_path, QTextStream& err) {
    if (!result.error.isEmpty()) {
        err << kTool << ": " << result.error << "\n";
        return result.code == kExitOk ? kExitProblems : result.code;
    }
    QString error;
    QString warning;
    if (!save_picture(result.image, out_path, &error, &warning)) {
        err << kTool << ": " << error << "\n";
        return kExitProblems;
    }
    if (!warning.isEmpty()) err << kTool << ": warning: " << warning << "\n";
    return kExitOk;
}

int run_render(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(kTool + QStringLiteral(" render MAP -o OUT [--zoom Z] [--origin C,R] [--size WxH] [--texture]"
                                           " [--png-level N]"),
                    QStringLiteral("Draws a map as the map window's full redraw shows it: each cell a square of\n"
                                   "Z pixels in its colour, and above zoom 8 (16 for a texture map) the palette\n"
                                   "picture of its value, found beside the map as the editor finds it.\n"
                                   "Pictures are at most %1 x %1 pixels. One that shows at most 256 colours\n"
                                   "(no cell pictures) is written with a palette, 8 bits a pixel.")
                        .arg(kMaxPictureSide));
    p.parser().addPositionalArgument(QStringLiteral("MAP"), QStringLiteral("The map file (obj.bmp or texture.bmp)."));
    p.parser().addOption(output_option());
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("zoom"),
        QStringLiteral("Pixels per cell, %1 to %2 (default 2).").arg(Viewport::kMinZoom).arg(Viewport::kMaxZoom),
        QStringLiteral("Z"), QStringLiteral("2")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("origin"),
                                            QStringLiteral("Cell at the picture's top-left corner (default 0,0)."),
                                            QStringLiteral("C,R"), QStringLiteral("0,0")));
    p.parser().addOption(size_option(QStringLiteral("Picture size in pixels (default: the whole map).")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("texture"),
                                            QStringLiteral("A texture map: swatches txtNNN.bmp as cell pictures.")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("png-level"),
                                            QStringLiteral("PNG compression, 0 (none) to 9 (smallest, slowest); "
                                                           "default %1, the fastest.")
                                                .arg(kDefaultPngLevel),
                                            QStringLiteral("N"), QString::number(kDefaultPngLevel)));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    MapRenderRequest request;
    request.map_path = p.parser().positionalArguments().front();
    request.output = *path;
    const QString zoom_text = p.parser().value(QStringLiteral("zoom"));
    const auto zoom = parse_int(zoom_text, Viewport::kMinZoom, Viewport::kMaxZoom);
    if (!zoom)
        return p.usage_error(QStringLiteral("--zoom %1: give a whole number from %2 to %3")
                                 .arg(zoom_text)
                                 .arg(Viewport::kMinZoom)
                                 .arg(Viewport::kMaxZoom),
                             err);
    request.zoom = *zoom;
    const QString origin_text = p.parser().value(QStringLiteral("origin"));
    const auto origin = parse_cell(origin_text);
    if (!origin) return p.usage_error(QStringLiteral("--origin %1: give COLUMN,ROW").arg(origin_text), err);
    request.origin_col = origin->x();
    request.origin_row = origin->y();
    request.size = size_value(p, err, &code);
    if (code != kExitOk) return code;
    request.texture = p.parser().isSet(QStringLiteral("texture"));
    const QString level_text = p.parser().value(QStringLiteral("png-level"));
    const auto level = parse_int(level_text, kMinDeflateLevel, kMaxDeflateLevel);
    if (!level)
        return p.usage_error(QStringLiteral("--png-level %1: give a whole number from %2 to %3")
                                 .arg(level_text)
                                 .arg(kMinDeflateLevel)
                                 .arg(kMaxDeflateLevel),
                             err);
    request.png_level = *level;
    const CommandResult result = render_map_picture(request);
    for (const QString& warning : result.warnings) err << kTool << ": warning: " << warning << "\n";
    if (!result.error.isEmpty()) err << kTool << ": " << result.error << "\n";
    return result.code;
}

int run_render3d(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(kTool + QStringLiteral(" render3d MAP -o OUT [--size WxH] [--eye X,Y,Z] [--at X,Y,Z] [--fov DEG]"),
                    QStringLiteral("Draws the scenery of MAP (its object map) as the 3D view shows it: the ground\n"
                                   "of texture.bmp beside it with its swatches (or MAP's colours without one),\n"
                                   "and on each cell the objects of its tile. World coordinates: the cell at\n"
                                   "column c, row r covers x from c to c + 1 and y from r to r + 1 (y grows\n"
                                   "down the map); z is up, in the same units. Without --eye and --at the\n"
                                   "picture frames the whole map from the south, as the view's Home does.\n"
                                   "Needs OpenGL 3.3; without a display it uses EGL's surfaceless platform."));
    p.parser().addPositionalArgument(QStringLiteral("MAP"), QStringLiteral("The object map (obj.bmp)."));
    p.parser().addOption(output_option());
    p.parser().addOption(size_option(QStringLiteral("Picture size in pixels (default 960x540).")));
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("eye"), QStringLiteral("Where the eye is."), QStringLiteral("X,Y,Z")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("at"), QStringLiteral("The point the eye looks at."),
                                            QStringLiteral("X,Y,Z")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("fov"),
                                            QStringLiteral("Vertical field of view, %1 to %2 degrees (default 50).")
                                                .arg(double(kMinFov))
                                                .arg(double(kMaxFov)),
                                            QStringLiteral("DEG"), QStringLiteral("50")));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    Render3dRequest request;
    request.map_path = p.parser().positionalArguments().front();
    request.output = *path;
    if (const auto size = size_value(p, err, &code)) request.size = *size;
    if (code != kExitOk) return code;
    for (const auto& [name, point] :
         {std::pair{QStringLiteral("eye"), &request.eye}, std::pair{QStringLiteral("at"), &request.at}}) {
        if (!p.parser().isSet(name)) continue;
        const QString text = p.parser().value(name);
        *point = parse_point(text);
        if (!*point) return p.usage_error(QStringLiteral("--%1 %2: give X,Y,Z").arg(name, text), err);
    }
    const QString fov_text = p.parser().value(QStringLiteral("fov"));
    bool ok = false;
    request.fov = fov_text.toFloat(&ok);
    if (!ok || !(request.fov >= kMinFov && request.fov <= kMaxFov))
        return p.usage_error(QStringLiteral("--fov %1: give a number of degrees from %2 to %3")
                                 .arg(fov_text)
                                 .arg(double(kMinFov))
                                 .arg(double(kMaxFov)),
                             err);
    const CommandResult result = render_3d_picture(request);
    for (const QString& warning : result.warnings) err << kTool << ": warning: " << warning << "\n";
    if (!result.error.isEmpty()) err << kTool << ": " << result.error << "\n";
    return result.code;
}

int run_tile(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(kTool + QStringLiteral(" tile render FILE.def -o OUT [--front] [--size WxH] [--thumbnail]"),
                    QStringLiteral("Draws a tile file as the tile editor shows it when it opens the file (top\n"
                                   "view, nothing selected), or as the map window's palette shows it."));
    p.parser().addPositionalArgument(QStringLiteral("render"), QStringLiteral("The only tile command."));
    p.parser().addPositionalArgument(QStringLiteral("FILE.def"), QStringLiteral("The tile file."));
    p.parser().addOption(output_option());
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("front"), QStringLiteral("The front view instead of the top view.")));
    p.parser().addOption(QCommandLineOption(QStringLiteral("thumbnail"), QStringLiteral("The palette's thumbnail.")));
    p.parser().addOption(size_option(QStringLiteral("Picture size in pixels (default %1x%2, thumbnails %3x%3).")
                                         .arg(kTileViewSize.width())
                                         .arg(kTileViewSize.height())
                                         .arg(40)));
    if (auto done = p.parse(args, 2, out, err)) return *done;
    if (p.parser().positionalArguments().front() != QLatin1String("render"))
        return p.usage_error(QStringLiteral("unknown tile command '%1'").arg(p.parser().positionalArguments().front()),
                             err);

    int code = kExitOk;
    const auto path = output_path(p, err, &code);
    if (!path) return code;
    TileRenderRequest request;
    request.tile_path = p.parser().positionalArguments().at(1);
    request.front = p.parser().isSet(QStringLiteral("front"));
    request.thumbnail = p.parser().isSet(QStringLiteral("thumbnail"));
    request.size = size_value(p, err, &code);
    if (code != kExitOk) return code;
    return finish_picture(render_tile_picture(request), *path, err);
}

int run_check(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(kTool + QStringLiteral(" check FOLDER [--json] [--fix]"),
                    QStringLiteral("Checks a scenery folder: whether obj.bmp and texture.bmp (any case) read,\n"
                                   "which values their cells use without a tile file or swatch, which tile\n"
                                   "files and swatches do not read, every road end of obj.bmp that its\n"
                                   "neighbour has no end to meet (a road that stops in the middle of an edge),\n"
                                   "whether scenery.rules and obj.marks read, and which cells the rules made no\n"
                                   "longer follow their rules. Exit code 1 when anything was found."));
    p.parser().addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The scenery folder."));
    p.parser().addOption(QCommandLineOption(QStringLiteral("json"), QStringLiteral("Writes the findings as JSON.")));
    p.parser().addOption(QCommandLineOption(
        QStringLiteral("fix"), QStringLiteral("Mends the broken road joins as the Road tool joins roads, writes\n"
                                              "obj.bmp as the editor saves it, and says what it could not mend.")));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    const CheckReport report =
        check_scenery(p.parser().positionalArguments().front(), p.parser().isSet(QStringLiteral("fix")));
    if (p.parser().isSet(QStringLiteral("json")))
        out << QString::fromUtf8(check_json(report));
    else
        out << check_text(report);
    return report.problems() == 0 ? kExitOk : kExitProblems;
}

}  // namespace

int run_cli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const QStringList rest = arguments.mid(1);
    const QString command = rest.value(0);
    int code = kExitUsage;
    if (command.isEmpty()) {
        err << general_help();
    } else if (command == QLatin1String("-h") || command == QLatin1String("--help") ||
               command == QLatin1String("help")) {
        out << general_help();
        code = kExitOk;
    } else if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        out << kTool << " " << GROUNDLOOM_VERSION << "\n";
        code = kExitOk;
    } else if (command == QLatin1String("render")) {
        code = run_render(rest.mid(1), out, err);
    } else if (command == QLatin1String("render3d")) {
        code = run_render3d(rest.mid(1), out, err);
    } else if (command == QLatin1String("tile")) {
        code = run_tile(rest.mid(1), out, err);
    } else if (command == QLatin1String("check")) {
        code = run_check(rest.mid(1), out, err);
    } else if (command == QLatin1String("edit")) {
        code = run_edit(rest.mid(1), out, err);
    } else if (command == QLatin1String("import")) {
        code = run_import(rest.mid(1), out, err);
    } else if (command == QLatin1String("tiles")) {
        code = run_tiles(rest.mid(1), out, err);
    } else if (command == QLatin1String("rules")) {
        code = run_rules(rest.mid(1), out, err);
    } else if (command == QLatin1String("diff")) {
        code = run_diff(rest.mid(1), out, err);
    } else if (command == QLatin1String("merge")) {
        code = run_merge(rest.mid(1), out, err);
    } else if (command == QLatin1String("git-setup")) {
        code = run_git_setup(rest.mid(1), out, err);
    } else {
        err << kTool << ": unknown command '" << command << "'\n"
            << "Try '" << kTool << " --help'.\n";
    }
    out.flush();
    err.flush();
    return code;
}

}  // namespace cli
