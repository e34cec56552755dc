/*
 * Reads two files by their content, compares them as maps or as tile files and prints the
 * difference as text or JSON. run_diff() parses the words, reads both files through read_file(),
 * and the pair of kinds found picks the branch. With --textconv it goes to textconv() instead,
 * which prints one file as text. The exit code carries the result: 1 is kept for files that
 * differ, so a file that does not read or a picture that cannot be written returns kExitUsage.
 */
#include "cli/cli_diff.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "cli/diff_report.h"
#include "merge/diff_picture.h"
#include "merge/scenery_file.h"
#include "merge/text_form.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace cli {

namespace {

QString usage() { return kTool + QStringLiteral(" diff A B [--picture OUT.png] [--json] | diff --textconv FILE"); }

QString help() {
    return CliText::tr(
               "Usage: %1\n"
               "Tells what changed from A to B, two maps or two tile files (told apart by\n"
               "their content). For maps: how many cells changed, the regions they form\n"
               "(cells that touch along a side) with their bounding rectangles, and the\n"
               "cells counted by value pair (from -> to) with where they lie; changed\n"
               "colours and other bytes. For tile files: the objects removed, added and\n"
               "changed (found again by name and nearest position), with their numbers as\n"
               "the files store them.\n"
               "\n"
               "Options:\n"
               "  --picture OUT.png  Draws B dimmed, one pixel a cell, its changed cells\n"
               "                     marked in magenta (PNG or BMP by the extension).\n"
               "  --json             Writes the diff as one JSON object.\n"
               "  --textconv FILE    Writes FILE as text for git diff (a textconv driver):\n"
               "                     a map a line a row, a tile file a line an object.\n"
               "  -h, --help         Shows this help.\n"
               "\n"
               "Arguments:\n"
               "  A                  The file before: a map or a tile file.\n"
               "  B                  The file after, of the same kind.\n"
               "\n"
               "Exit codes: 0 equal, 1 different, 2 a wrong command line or a file that\n"
               "does not read.\n")
        .arg(usage());
}

int usage_error(const QString& message, QTextStream& err) {
    err << kTool << ": " << message << "\n"
        << CliText::tr("Usage: %1").arg(usage()) << "\n"
        << CliText::tr("Try '%1 diff --help' for more.").arg(kTool) << "\n";
    return kExitUsage;
}

// The file read as what its content is; nothing (the reason on `err`)
// when it does not read.
std::optional<SceneryFile> read_file(const QString& path, QTextStream& err) {
    QByteArray bytes;
    QString error;
    if (!read_scenery_bytes(path, bytes, &error)) {
        err << kTool << ": " << error << "\n";
        return std::nullopt;
    }
    // The result can still carry a `problem`: run_diff() refuses such a file before comparing,
    // while textconv() passes it to text_form() without looking.
    return parse_scenery_file(bytes, path);
}

int textconv(const QString& path, QTextStream& out, QTextStream& err) {
    const auto file = read_file(path, err);
    if (!file) return kExitUsage;
    out << QString::fromUtf8(text_form(*file));
    return kExitOk;
}

// Draws the changed cells over `map` and saves the result. A warning goes to `err` but the return
// stays kExitOk, since the file was written.
int picture(const MapFile& map, const CellSpans& changed, const QString& path, QTextStream& err) {
    QString error, warning;
    if (!save_picture(diff_picture(map, changed), path, &error, &warning)) {
        err << kTool << ": " << error << "\n";
        return kExitUsage;
    }
    if (!warning.isEmpty()) err << kTool << ": " << CliText::tr("warning: %1").arg(warning) << "\n";
    return kExitOk;
}

}  // namespace

int run_diff(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The options carry no descriptions because help() above is written by hand and Qt's own help
    // text is not used.
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption picture_option(QStringLiteral("picture"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption json_option(QStringLiteral("json"), QString());
    const QCommandLineOption textconv_option(QStringLiteral("textconv"), QString());
    p.addOptions({help_option, picture_option, json_option, textconv_option});
    if (!p.parse(QStringList{kTool} + args)) return usage_error(p.errorText(), err);
    if (p.isSet(help_option)) {
        out << help();
        return kExitOk;
    }
    const QStringList files = p.positionalArguments();
    // Handled before the count of two files below, since this form takes one.
    if (p.isSet(textconv_option)) {
        if (files.size() != 1 || p.isSet(picture_option) || p.isSet(json_option))
            return usage_error(CliText::tr("--textconv takes one FILE and no other option"), err);
        return textconv(files.front(), out, err);
    }
    if (files.size() != 2) return usage_error(CliText::tr("give two files A and B, got %1").arg(files.size()), err);
    const QString picture_path = p.value(picture_option);
    // Tested before a file is read, so a wrong name is told without any work or output.
    if (p.isSet(picture_option) && picture_format(picture_path).isEmpty())
        return usage_error(CliText::tr("%1: the picture's name must end in .png or .bmp").arg(picture_path), err);

    const auto a = read_file(files[0], err);
    // B is not read when A failed, so one error is told and not two.
    const auto b = a ? read_file(files[1], err) : std::nullopt;
    if (!a || !b) return kExitUsage;
    // A comes first: when both files have a problem, A's is told and B's is not.
    for (const SceneryFile* f : {&*a, &*b}) {
        if (f->problem.isEmpty()) continue;
        err << kTool << ": " << f->problem << "\n";
        return kExitUsage;
    }
    const bool json = p.isSet(json_option);
    if (a->map && b->map) {
        const MapDiff d = diff_maps(*a->map, *b->map);
        // The picture is made before the text goes out, so a picture that fails leaves standard
        // output empty and returns 2 even though the maps may differ.
        if (p.isSet(picture_option) && picture(*b->map, d.changed, picture_path, err) != kExitOk) return kExitUsage;
        out << (json ? QString::fromUtf8(map_diff_json(d, files[0], files[1])) : map_diff_text(d, files[0], files[1]));
        return d.equal() ? kExitOk : kExitProblems;
    }
    if (a->tile && b->tile) {
        // The kind is known from the content alone, so this refusal has to wait until both files
        // are read.
        if (p.isSet(picture_option)) return usage_error(CliText::tr("--picture draws maps only"), err);
        const TileDiff d = diff_tiles(*a->tile, *b->tile);
        // The exit code rests on the bytes, not on the objects: two tile files whose objects all
        // match but whose bytes differ still return 1. The report gets the same flag.
        const bool bytes_differ = a->bytes != b->bytes;
        out << (json ? QString::fromUtf8(tile_diff_json(d, *a->tile, *b->tile, files[0], files[1], bytes_differ))
                     : tile_diff_text(d, *a->tile, *b->tile, files[0], files[1], bytes_differ));
        return bytes_differ ? kExitProblems : kExitOk;
    }
    // Reached when one file is a map and the other a tile file. The map is named first whichever
    // side it stood on: with a tile file as A, files[1] fills %1 and files[0] fills %2. Both go
    // into one arg() call, so a "%2" inside a file name is not replaced in turn.
    err << kTool << ": "
        << CliText::tr("%1 is a map and %2 a tile file: only files of one kind compare")
               .arg(a->map ? files[0] : files[1], a->map ? files[1] : files[0])
        << "\n";
    return kExitUsage;
}

}  // namespace cli
