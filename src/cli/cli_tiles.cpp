/*
 * Lists the tile files of a scenery folder with their objects and road ends. list_tiles does the
 * reading and puts its findings, errors included, into a TilesReport; tiles_text and tiles_json
 * only format that report, and run_tiles picks one of them and derives the exit code. An
 * unreadable tile does not stop the listing, whereas a folder that cannot be listed leaves the
 * report without tiles.
 */
#include "cli/cli_tiles.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "common/file_verdict.h"
#include "map/palette/palette.h"
#include "tile/road_connections.h"
#include "tile/tile_file.h"
#include "tile/tile_palette.h"
#include "tile/tile_view.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

namespace cli {

namespace {

// The lower-case word is both the key under which objects are counted and the name shown in the
// text and the JSON.
QString kind_name(TileObjectKind kind) { return QString::fromLatin1(kind_word(kind)).toLower(); }

// Positions to a thousandth: single-precision noise stays out of the output.
double rounded(float at) { return std::round(static_cast<double>(at) * 1000) / 1000; }

}  // namespace

// An empty error text is the sign of a tile that was read, so this counts the listings that have
// one.
int TilesReport::unreadable() const {
    int n = 0;
    for (const TileListing& t : tiles) n += t.error.isEmpty() ? 0 : 1;
    return n;
}

// Trouble is recorded in the report: folder_error for the folder, `error` in the listing for a
// single file. Callers must look at folder_error first, because an empty tile list alone can also
// mean a folder with no tile files.
TilesReport list_tiles(const QString& folder) {
    TilesReport report;
    // The folder is kept twice: as typed for messages to the user, and absolute for the file
    // search and the JSON.
    report.given = folder;
    report.folder = QFileInfo(folder).absoluteFilePath();
    const FileVerdict verdict = file_verdict(report.folder);
    if (verdict.kind != FileKind::folder) {
        report.folder_error = verdict.kind == FileKind::missing ? CliText::tr("no such folder")
                              : verdict.kind == FileKind::file  ? CliText::tr("not a folder (a file)")
                                                                : verdict.reason;
        return report;
    }
    const PaletteSource source = tile_palette_source();
    const std::vector<QString> files = find_palette_files(report.folder, source);
    const QDir dir(report.folder);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The position in `files` stands for the tile number, and an empty entry is a number
        // without a file. Since the number comes from the position, gaps do not shift it: with a
        // first number of 1, position 4 is tile 5 even if positions 2 and 3 are empty.
        if (files[i].isEmpty()) continue;
        TileListing t;
        t.number = source.first + static_cast<int>(i);
        // Written with forward slashes so that the output is the same on Windows; a file outside
        // the folder gets a path that begins with "../".
        t.file = QDir::fromNativeSeparators(dir.relativeFilePath(files[i]));
        TileDefinition def;
        if (const auto error = read_tile_file(files[i], def)) {
            t.error = error->message();
        } else {
            // Object rows count from 1 up to and including object_count. A kind met for the first
            // time starts at zero, so three rows of one kind end at 3.
            for (int k = 1; k <= def.object_count; ++k) ++t.objects[kind_name(object_kind(def.row(k).name))];
            t.roads = tile_road_piece(def);
        }
        report.tiles.push_back(std::move(t));
    }
    return report;
}

// A folder error gives that one line alone; otherwise there is one line per tile and a closing
// total.
QString tiles_text(const TilesReport& report) {
    QString out;
    QTextStream s(&out);
    if (!report.folder_error.isEmpty()) {
        s << QDir::toNativeSeparators(report.given) << ": " << report.folder_error << "\n";
        return out;
    }
    for (const TileListing& t : report.tiles) {
        // The number is padded to three digits, so 7 is shown as 007; a longer number is not cut.
        s << QStringLiteral("%1 %2: ").arg(t.number, 3, 10, QLatin1Char('0')).arg(t.file);
        if (!t.error.isEmpty()) {
            s << CliText::tr("does not read: %1").arg(t.error) << "\n";
            continue;
        }
        QStringList objects;
        for (const auto& [kind, count] : t.objects) objects << QStringLiteral("%1 %2").arg(kind).arg(count);
        s << (objects.isEmpty() ? CliText::tr("no objects") : objects.join(QStringLiteral(", ")));
        QStringList ends;
        for (const RoadEnd& e : t.roads.ends) ends << CliText::tr("%1 at %2").arg(edge_word(e.edge)).arg(rounded(e.at));
        if (!ends.isEmpty()) s << CliText::tr("; roads leave %1").arg(ends.join(QStringLiteral(", ")));
        s << "\n";
    }
    // The total includes the unreadable files: ten that read and two that do not give 12 tile
    // files, 2 unreadable.
    s << CliText::tr("%Ln tile files", nullptr, plural_count(static_cast<long long>(report.tiles.size())));
    if (const int bad = report.unreadable()) s << CliText::tr(", %1 unreadable").arg(bad);
    s << ".\n";
    return out;
}

// The root holds either `folder` and `error`, or `tiles`. Within a tile, `error` takes the place
// of `objects` and `roads`; a tile that was read has both of these even when they are empty, so a
// reader of the JSON can tell "none" from "not known".
QByteArray tiles_json(const TilesReport& report) {
    QJsonObject root;
    if (!report.folder_error.isEmpty()) {
        root[QStringLiteral("folder")] = report.folder;
        root[QStringLiteral("error")] = report.folder_error;
        return json_bytes(root);
    }
    QJsonArray tiles;
    for (const TileListing& t : report.tiles) {
        QJsonObject o;
        o[QStringLiteral("number")] = t.number;
        o[QStringLiteral("file")] = t.file;
        if (!t.error.isEmpty()) {
            o[QStringLiteral("error")] = t.error;
        } else {
            QJsonObject objects;
            for (const auto& [kind, count] : t.objects) objects[kind] = count;
            o[QStringLiteral("objects")] = objects;
            QJsonArray roads;
            for (const RoadEnd& e : t.roads.ends)
                roads.append(
                    QJsonObject{{QStringLiteral("edge"), edge_name(e.edge)}, {QStringLiteral("at"), rounded(e.at)}});
            o[QStringLiteral("roads")] = roads;
        }
        tiles.append(o);
    }
    root[QStringLiteral("tiles")] = tiles;
    return json_bytes(root);
}

int run_tiles(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser p(QStringLiteral("tiles"), kTool + QStringLiteral(" tiles FOLDER [--json]"),
                    CliText::tr("Lists the tile files of a scenery folder as the map window's palette finds\n"
                                "them (beside the map, in models/ and ../../models/, names in any case):\n"
                                "each file's objects by kind and where its roads leave its cell. Edges are\n"
                                "north (the row above on the map), east, south and west; a position along an\n"
                                "edge runs from 0 to 1, west to east or south to north. Exit code 1 when the\n"
                                "folder cannot be listed or a file does not read."));
    p.parser().addPositionalArgument(QStringLiteral("FOLDER"),
                                     CliText::tr("The scenery folder (the one that holds obj.bmp)."));
    p.parser().addOption(
        QCommandLineOption(QStringLiteral("json"), CliText::tr("Writes the list as one JSON object; an error too.")));
    if (auto done = p.parse(args, 1, out, err)) return *done;

    const TilesReport report = list_tiles(p.parser().positionalArguments().front());
    const bool json = p.parser().isSet(QStringLiteral("json"));
    // The folder error goes to the error stream in both modes. With --json it is also in the
    // object on the output stream, which therefore stays valid JSON; without it, the output stream
    // stays empty.
    if (!report.folder_error.isEmpty())
        err << kTool << ": " << QDir::toNativeSeparators(report.given) << ": " << report.folder_error << "\n";
    if (json)
        out << QString::fromUtf8(tiles_json(report));
    else if (report.folder_error.isEmpty())
        out << tiles_text(report);
    // One unreadable tile is enough for the problem code, even though the full list has been
    // written.
    return report.folder_error.isEmpty() && report.unreadable() == 0 ? kExitOk : kExitProblems;
}

}  // namespace cli
