// groundloom-cli import: its command line, the mapping it prints, what it
// reports of an import and of a re-import over hand work, and its refusals.
#include "../geo/geo_fixtures.h"
#include "cli_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace geo_fixture;

namespace {

// A forest area and a primary road crossing it from west to east, reaching 0.0005 degrees beyond
// it on both sides: one ground feature and one road, the counts that the import report is checked
// for.
const QByteArray kForest = geojson({{"\"landuse\":\"forest\"", "Polygon", box(1.500, 42.500, 1.504, 42.504)},
                                    {"\"highway\":\"primary\"", "LineString", "[[1.4995,42.502],[1.5045,42.5021]]"}});

}  // namespace

TEST(CliImport, AWrongCommandLineIsTold) {
    // Neither the folder nor a.osm exists, so each message must come from checking the command
    // line before any file is read. Among the limits, 100 lies in the range of --side but is no
    // power of two, while 2048 is a power of two above 1024. In "3,2,1,4" the west edge 3 lies
    // east of the east edge 1.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{}, "give the SCENERY folder and the DATA files"},
        {{"folder"}, "give at least one DATA file"},
        {{"folder", "a.osm", "--bounds", "1,2,3"}, "--bounds 1,2,3: give WEST,SOUTH,EAST,NORTH"},
        {{"folder", "a.osm", "--bounds", "3,2,1,4"}, "west below east"},
        {{"folder", "a.osm", "--side", "100"}, "--side 100: give a power of two from 16 to 1024"},
        {{"folder", "a.osm", "--side", "2048"}, "--side 2048"},
        {{"folder", "a.osm", "--cell-size", "0"}, "--cell-size 0: give metres"},
        {{"folder", "a.osm", "--seed", "-1"}, "--seed -1: give a whole number"},
        {{"folder", "a.osm", "--frobnicate"}, "Unknown option 'frobnicate'"},
    };
    for (const auto& c : cases) {
        const CliRun run = run_tool(QStringList{"import"} + c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("Usage: groundloom-cli import SCENERY DATA..."))) << c.message;
    }
    const CliRun help = run_tool({"import", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("--print-mapping")));
}

TEST(CliImport, PrintMappingWritesTheMappingAndNothingElse) {
    QTemporaryDir dir;
    copy_demo_stock(dir.path());
    const auto before = folder_files(dir.path());
    // No DATA file is given: printing the mapping needs the scenery folder only.
    const CliRun run = run_tool({"import", dir.path(), "--print-mapping"});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("\nclass forest swatch 3 tiles 9,27-29\n"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("\nroads 7,8,14-26\n"))) << run.out.toStdString();
    EXPECT_EQ(folder_files(dir.path()), before);

    // The first line is valid and the second names swatch 99, so the error must carry line number
    // 2. The exit code is 1 and not 2, since the command line is right and the file's content is
    // not. Nothing of the mapping may be printed before the error.
    ASSERT_TRUE(write_file(dir.filePath("mine.txt"), "class forest swatch 1\nphoto 1,2,99\n"));
    const CliRun mine = run_tool({"import", dir.path(), "--print-mapping", "--mapping", dir.filePath("mine.txt")});
    EXPECT_EQ(mine.code, 1);
    EXPECT_TRUE(mine.err.contains(QLatin1String("mine.txt:2: photo: swatch 99"))) << mine.err.toStdString();
    EXPECT_TRUE(mine.out.isEmpty());
}

TEST(CliImport, ReportsWhatItWroteAndOnASecondImportTheHandWorkKept) {
    QTemporaryDir dir;
    copy_demo_stock(dir.path());
    const QString data = dir.filePath("place.geojson");
    ASSERT_TRUE(write_file(data, kForest));
    // A side of 64 gives 64 x 64 = 4,096 cells, the number that the hand work is counted against
    // further down.
    const CliRun first = run_tool({"import", dir.path(), data, "--side", "64", "--seed", "7"});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    // The zone follows from the data: longitude 1.5 east lies in UTM zone 31, which spans 0 to 6
    // degrees east, and north of the equator that zone is EPSG:32631.
    EXPECT_TRUE(first.out.contains(QLatin1String("Georeference: EPSG:32631"))) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QLatin1String("place.geojson: 2 features near the scenery: 1 ground, 1 roads")))
        << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QLatin1String("Ground: forest "))) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QLatin1String("Roads: 1 laid on "))) << first.out.toStdString();
    // The roads join: check finds nothing.
    const CliRun check = run_tool({"check", dir.path()});
    EXPECT_EQ(check.code, 0) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains(QLatin1String("no problems found"))) << check.out.toStdString();

    // A hand edit over the forest, then the forest on another swatch.
    const CliRun edit =
        run_tool({"edit", dir.filePath("texture.bmp"), "-o", dir.filePath("texture.bmp"), "--rect", "0,0,64,64=5"});
    ASSERT_EQ(edit.code, 0) << edit.err.toStdString();
    // The default mapping puts forest on swatch 3. Moving it to swatch 1 makes the import want new
    // values in cells that the hand edit changed too, and those become the conflicts. The hand
    // values win, so 0 cells change.
    ASSERT_TRUE(write_file(dir.filePath("mapping.txt"), "class forest swatch 1\n"));
    const CliRun second = run_tool({"import", dir.path(), data, "--mapping", dir.filePath("mapping.txt")});
    // Conflicts do not make an import fail: it exits with 0, unlike merge, which exits with 1.
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String("texture.bmp: 0 cells changed, 4,096 changed by hand kept")))
        << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String("texture.bmp: "))) << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String(
        "conflicts (changed by hand and by the import; kept as yours, listed in texture.bmp.conflicts for review): ")))
        << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QLatin1String("more"))) << second.out.toStdString();

    // While that list waits for its review, an import that finds
    // conflicts again (forests moved once more) writes nothing; the same
    // import again finds none, the hand work standing as it was.
    ASSERT_TRUE(write_file(dir.filePath("again.txt"), "class forest swatch 2\n"));
    const auto before = folder_files(dir.path());
    // With the mapping unchanged, the import brings nothing new since the last one, so there is no
    // conflict and the waiting list does not block it. The newline straight after "kept" in the
    // expected text shows that the report line ends there.
    const CliRun same = run_tool({"import", dir.path(), data, "--mapping", dir.filePath("mapping.txt")});
    EXPECT_EQ(same.code, 0) << same.err.toStdString();
    EXPECT_TRUE(same.out.contains(QLatin1String("texture.bmp: 0 cells changed, 4,096 changed by hand kept\n")))
        << same.out.toStdString();
    EXPECT_EQ(folder_files(dir.path()).value("texture.bmp"), before.value("texture.bmp"));
    // Taken afresh after the repeated import, of which only texture.bmp was compared, so that the
    // third import is measured against the folder as it stands just before it runs.
    const auto unchanged = folder_files(dir.path());
    // Swatch 2 differs both from the last import's 1 and from the hand edit's 5, so conflicts
    // arise again. Going on would replace a list that is still to be reviewed, so the whole import
    // is refused.
    const CliRun third = run_tool({"import", dir.path(), data, "--mapping", dir.filePath("again.txt")});
    EXPECT_EQ(third.code, 1);
    EXPECT_TRUE(third.err.contains(QLatin1String("texture.bmp.conflicts holds conflicts still to review")))
        << third.err.toStdString();
    EXPECT_EQ(folder_files(dir.path()), unchanged);
}

TEST(CliImport, ABadFileIsToldAndNothingIsWritten) {
    QTemporaryDir dir;
    copy_demo_stock(dir.path());
    // The XML breaks off inside an attribute, so the file opens but cannot be parsed.
    ASSERT_TRUE(write_file(dir.filePath("junk.osm"), "<osm><node id="));
    const auto before = folder_files(dir.path());
    const CliRun run = run_tool({"import", dir.path(), dir.filePath("junk.osm")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("groundloom-cli: junk.osm: "))) << run.err.toStdString();
    // The closing line must be the last one, after the message that names the file. The folder
    // comparison below holds the tool to that promise.
    EXPECT_TRUE(run.err.endsWith(QLatin1String("groundloom-cli: nothing written\n"))) << run.err.toStdString();
    EXPECT_EQ(folder_files(dir.path()), before);
}
