/*
 * Turns the words of an import command line into a geo::ImportRequest, runs the import and tells
 * the user what came of it. run_import checks the options one after another and leaves at the
 * first bad one, before the scenery or the data is looked at. From there control either prints the
 * mapping and ends, or goes through geo::run_import, geo::write_import and report, in that order,
 * each step needing the one before to have succeeded. Errors and warnings go to err, while the
 * mapping and the closing summary go to out, so either can be redirected alone.
 */
#include "cli/cli_import.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "geo/geo_import.h"
#include "merge/conflict_sidecar.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cmath>

namespace cli {

namespace {

QString usage() {
    return kTool + QStringLiteral(
                       " import SCENERY DATA... [--bounds W,S,E,N] [--side N] [--cell-size M]"
                       " [--mapping FILE] [--print-mapping] [--seed N]");
}

// Reads "W,S,E,N" in degrees, and is empty unless exactly four numbers within the limits are
// given. Spaces around a number are trimmed, so "10, 50, 11, 51" reads, while "10,50,11" has three
// parts and does not.
std::optional<geo::LonLatBounds> parse_bounds(const QString& text) {
    // The split keeps empty parts, so "10,,11,51" still counts four and is refused below, when the
    // empty part does not read as a number.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v[i])) return std::nullopt;
    }
    const geo::LonLatBounds b{v[0], v[1], v[2], v[3]};
    if (!b.valid() || b.west < -180 || b.east > 180 || b.south < -90 || b.north > 90) return std::nullopt;
    return b;
}

// Writes a count with the digit grouping of the default locale: 1234567 becomes "1,234,567" in
// English. It serves the counts put in through %1 and the like; those marked %Ln are formatted by
// tr itself.
QString number(long long n) { return QLocale().toString(n); }

// Prints the summary of an import from its result alone. Its first line says the import was made,
// so it may be called only once the result has been written.
void report(const geo::ImportResult& r, QTextStream& out) {
    const QLocale locale;
    out << CliText::tr("Imported into %1").arg(QDir::toNativeSeparators(r.folder)) << "\n";
    out << CliText::tr("Georeference: %1, cells of %2 m, cell (0, 0) from %3 E %4 N%5")
               .arg(r.georef.crs, locale.toString(r.georef.cell_size, 'f', 2), locale.toString(r.georef.west, 'f', 0),
                    locale.toString(r.georef.north, 'f', 0), r.georef_new ? CliText::tr(" (new)") : QString())
        << "\n";
    // Left out when the import covered the whole map. QRect's right() and bottom() are the last
    // column and row inside, so an area at column 10, row 20, 5 wide and 4 high prints columns 10
    // to 14 and rows 20 to 23.
    if (r.area != QRect(0, 0, r.side, r.side))
        out << CliText::tr("Area: columns %1 to %2, rows %3 to %4")
                   .arg(r.area.left())
                   .arg(r.area.right())
                   .arg(r.area.top())
                   .arg(r.area.bottom())
            << "\n";
    for (const geo::SourceOutcome& s : r.sources) {
        // For a vector source the counts are features, split into ground, roads and left out. For
        // the other kinds the same field, ground, is printed as a number of cells, so the two must
        // not be added up.
        if (s.kind == QLatin1String("vector"))
            out << CliText::tr("%1: %2 features near the scenery: %3 ground, %4 roads, %5 left out")
                       .arg(s.name, number(s.read), number(s.ground), number(s.roads), number(s.left_out))
                << "\n";
        else
            out << CliText::tr("%1 (%2): %Ln cells classified", nullptr, plural_count(s.ground)).arg(s.name, s.kind)
                << "\n";
    }
    // class_cells and the mapping's classes share one index: entry i counts the cells of class i.
    // Classes that got no cell are skipped, and when none got one the Ground line below is
    // dropped.
    QStringList classes;
    for (std::size_t i = 0; i < r.class_cells.size(); ++i)
        if (r.class_cells[i])
            classes << QStringLiteral("%1 %2").arg(r.mapping.classes[i].name, number(r.class_cells[i]));
    // The list holds pointers because a braced list of the outcomes themselves would copy both,
    // conflict runs included.
    for (const geo::MapOutcome* m : {&r.texture, &r.objects}) {
        out << QStringLiteral("%1: ").arg(m->name) << (m->created ? CliText::tr("new, ") : QString())
            << CliText::tr("%Ln cells changed", nullptr, plural_count(m->changed));
        if (m->kept) out << CliText::tr(", %1 changed by hand kept").arg(number(m->kept));
        out << "\n";
    }
    if (!classes.isEmpty()) out << CliText::tr("Ground: %1").arg(classes.join(QStringLiteral(", "))) << "\n";
    out << CliText::tr("Roads: %1 laid on %Ln cells", nullptr, plural_count(r.road_cells)).arg(number(r.roads)) << "\n";
    if (r.rules.rules)
        out << CliText::tr("Objects: %Ln cells placed by the rules of %1%2", nullptr, plural_count(r.rules.placed))
                   .arg(QFileInfo(r.rules.rules_path).fileName(),
                        r.rules.made ? CliText::tr(" (made from the mapping)") : QString())
            << "\n";
    // Conflicts come after all the totals, one line for each map that has them; a map without
    // conflicts prints nothing.
    for (const geo::MapOutcome* m : {&r.texture, &r.objects}) {
        if (m->conflicts.runs.empty()) continue;
        // The first few cells; the conflict list beside the map has them all.
        QStringList cells;
        // A run is a stretch of cells in one row, written out cell by cell: column 5, row 7,
        // length 3 gives "5,7 6,7 7,7". Once 20 cells are listed the inner loop adds nothing for
        // the remaining runs.
        for (const CellConflictRun& run : m->conflicts.runs)
            for (int i = 0; i < run.span.length && cells.size() < 20; ++i)
                cells << QStringLiteral("%1,%2").arg(run.span.col + i).arg(run.span.row);
        // The total comes from the conflicts and not from the shortened list. With 25 conflicting
        // cells, 20 are listed and the difference gives "and 5 more"; that text is built before it
        // is appended, so it does not count itself.
        const long long count = m->conflicts.cells();
        if (count > cells.size()) cells << CliText::tr("and %1 more").arg(number(count - cells.size()));
        out << CliText::tr(
                   "%1: %Ln conflicts (changed by hand and by the import; kept as yours, listed in %2 for review): "
                   "%3",
                   nullptr, plural_count(count))
                   .arg(m->name, QFileInfo(sidecar_path(m->path)).fileName(), cells.join(QStringLiteral(" ")))
            << "\n";
    }
}

}  // namespace

// Returns kExitOk after a written import or a printed mapping, kExitProblems when reading,
// checking or writing fails, and the usage error's code when an option or argument is wrong. The
// request is filled step by step, and options not given leave their fields unset for the import to
// decide.
int run_import(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandParser cp(QStringLiteral("import"), usage(),
                     CliText::tr("Imports geodata into the scenery folder SCENERY: land use and land cover\n"
                                 "polygons onto the texture map by class, roads onto the object map as the Road\n"
                                 "tool lays them, land-cover rasters by a table of their classes, and aerial\n"
                                 "photos by the swatch whose mean colour is nearest. DATA is any file GDAL\n"
                                 "reads: OpenStreetMap .osm and .pbf, GeoJSON, Shapefile, GeoPackage, GeoTIFF.\n"
                                 "A folder without maps gets both, tied to the Earth over the data (the\n"
                                 "world file and coordinate system beside them, which GIS programs read).\n"
                                 "Objects come from the scenery's rules (scenery.rules; a scenery without\n"
                                 "one gets rules made from the mapping: each class's tiles on its ground).\n"
                                 "The import records what it wrote in groundloom-import.json; the next\n"
                                 "import keeps every cell changed by hand since, and lists the cells both\n"
                                 "changed. Nothing is written when a file does not read or a check fails.\n"
                                 "Exit codes: 0 imported, 1 a file did not read or a check failed (nothing\n"
                                 "written), 2 a wrong command line."));
    QCommandLineParser& p = cp.parser();
    const QCommandLineOption bounds(QStringLiteral("bounds"),
                                    CliText::tr("Longitudes and latitudes (WGS 84) to import within; for new maps the "
                                                "square they are made over (default: the data's extent)."),
                                    QStringLiteral("W,S,E,N"));
    const QCommandLineOption side(QStringLiteral("side"),
                                  CliText::tr("New maps' cells a side: a power of two, 16 to 1024 (default 1024)."),
                                  QStringLiteral("N"));
    const QCommandLineOption cell_size(
        QStringLiteral("cell-size"),
        CliText::tr("New maps' cell size in metres (default: the square over the bounds divided by the side)."),
        QStringLiteral("M"));
    const QCommandLineOption mapping(QStringLiteral("mapping"),
                                     CliText::tr("Lines that replace lines of the default mapping."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption print_mapping(QStringLiteral("print-mapping"),
                                           CliText::tr("Writes the mapping the import would use, and nothing else."));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  CliText::tr("The seed of the rules that place the objects (default: the rules file's "
                                              "own), so that every run places the same."),
                                  QStringLiteral("N"));
    p.addPositionalArgument(QStringLiteral("SCENERY"),
                            CliText::tr("The scenery folder (its tiles and swatches, maps or not)."));
    p.addPositionalArgument(QStringLiteral("DATA..."), CliText::tr("The data files; none with --print-mapping."));
    p.addOptions({bounds, side, cell_size, mapping, print_mapping, seed});
    // A value here is an exit code and ends the run; without one, p holds the parsed words that
    // the rest of the function reads.
    if (auto done = cp.parse(args, -1, out, err)) return *done;
    const auto usage_error = [&](const QString& message, QTextStream& to) { return cp.usage_error(message, to); };
    const QStringList positional = p.positionalArguments();
    geo::ImportRequest request;
    if (positional.isEmpty()) return usage_error(CliText::tr("give the SCENERY folder and the DATA files"), err);
    request.scenery = positional.front();
    // With SCENERY alone, mid(1) is an empty list and not an error, so the next test has to catch
    // the lack of data. --print-mapping is let through because it needs none.
    request.data = positional.mid(1);
    if (request.data.isEmpty() && !p.isSet(print_mapping))
        return usage_error(CliText::tr("give at least one DATA file"), err);
    if (p.isSet(bounds)) {
        request.bounds = parse_bounds(p.value(bounds));
        if (!request.bounds)
            return usage_error(
                CliText::tr("--bounds %1: give WEST,SOUTH,EAST,NORTH in degrees, west below east and south below "
                            "north")
                    .arg(p.value(bounds)),
                err);
    }
    if (p.isSet(side)) {
        // A power of two has a single bit set, so it shares no bit with the number below it: 512 &
        // 511 is 0, but 768 & 767 is 512 and is refused. The lower limit matters too, since 0
        // would pass the bit test. The empty value is tested first because the bit test
        // dereferences it.
        request.side = parse_int(p.value(side), 16, CellGrid::kSize);
        if (!request.side || (*request.side & (*request.side - 1)) != 0)
            return usage_error(CliText::tr("--side %1: give a power of two from 16 to 1024").arg(p.value(side)), err);
    }
    if (p.isSet(cell_size)) {
        bool ok = false;
        const double m = p.value(cell_size).toDouble(&ok);
        if (!ok || !(m > 0) || m > 100000)
            return usage_error(
                CliText::tr("--cell-size %1: give metres, more than 0 and at most 100000").arg(p.value(cell_size)),
                err);
        request.cell_size = m;
    }
    if (p.isSet(seed)) {
        bool ok = false;
        // Read in 64 bits and compared before the cast: 4294967296 is refused, where a bare cast
        // to 32 bits would turn it into seed 0.
        const qulonglong n = p.value(seed).trimmed().toULongLong(&ok);
        if (!ok || n > 0xffffffffull)
            return usage_error(CliText::tr("--seed %1: give a whole number from 0 to 4294967295").arg(p.value(seed)),
                               err);
        request.seed = static_cast<std::uint32_t>(n);
    }
    // An empty string when --mapping is not given.
    request.mapping_file = p.value(mapping);

    if (p.isSet(print_mapping)) {
        const geo::SceneryStock stock = geo::read_scenery_stock(request.scenery);
        const geo::MappingRead read = geo::import_mapping_for(request, stock);
        // The mapping is checked against the scenery's stock only if it read without errors. Any
        // problem ends the run before the first byte goes to out, so a redirected output never
        // holds a mapping that failed the check.
        QStringList problems = read.errors;
        if (problems.isEmpty()) problems = geo::check_mapping(read.mapping, stock);
        for (const QString& e : problems) err << kTool << ": " << e << "\n";
        if (!problems.isEmpty()) return kExitProblems;
        out << QString::fromUtf8(geo::mapping_text(read.mapping));
        return kExitOk;
    }

    // Errors are printed whether or not there is a result, but the missing result is what ends the
    // run. Everything below may therefore dereference run.result.
    const geo::ImportRun run = geo::run_import(request);
    for (const QString& e : run.errors) err << kTool << ": " << e << "\n";
    if (!run.result) {
        err << kTool << ": " << CliText::tr("nothing written") << "\n";
        return kExitProblems;
    }
    for (const QString& w : run.result->warnings) err << kTool << ": " << CliText::tr("warning: %1").arg(w) << "\n";
    // Roads that lack a piece only warn, and the import is still written. The inner text takes the
    // count and the reason, the outer one puts the warning mark before it.
    if (run.result->short_roads)
        err << kTool << ": "
            << CliText::tr("warning: %1")
                   .arg(CliText::tr("%Ln roads lack a piece: %1", nullptr, plural_count(run.result->short_roads))
                            .arg(run.result->shortfall))
            << "\n";
    QString error;
    QStringList warnings;
    // The report follows the write because it claims the import is done. Warnings from the write
    // are shown only when it succeeded; a failure prints its error and ends the run.
    if (!geo::write_import(*run.result, &error, &warnings)) {
        err << kTool << ": " << error << "\n";
        return kExitProblems;
    }
    for (const QString& w : warnings) err << kTool << ": " << CliText::tr("warning: %1").arg(w) << "\n";
    report(*run.result, out);
    return kExitOk;
}

}  // namespace cli
