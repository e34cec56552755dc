// groundloom-cli check and the command line's usage errors.
#include "cli/cli_check.h"
#include "cli_fixture.h"

#include "hostile/hostile_support.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo's only problems are its broken road joins (cli_rules_test.cpp).
TEST(CliCheck, DemoSceneryHasNoFileProblems) {
    const CliRun run = run_tool({QStringLiteral("check"), kDemoFolder, QStringLiteral("--json")});
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Each broken road join counts as one problem, so equality here means nothing else in the demo
    // was counted. Comparing against the array's size, not a fixed number, keeps the test valid if
    // the demo's roads change.
    EXPECT_EQ(root["problems"].toInt(), root["broken_road_joins"].toArray().size()) << run.out.toStdString();
    EXPECT_TRUE(root["unreadable_files"].toArray().isEmpty());
    for (const QJsonValue& m : root["maps"].toArray()) EXPECT_TRUE(m.toObject()["missing"].toArray().isEmpty());
}

// obj.bmp uses 1 (p001.def, reads), 2 (p002.def, broken at line 2), 3 (no
// file, three cells, the first at column 2 of row 0) and 240 (never a file).
class BrokenScenery : public ::testing::Test {
protected:
    void SetUp() override {
        // Cells are filled row by row, four to a row: the 3s at indexes 2, 4 and 5 fall on column
        // 2 of row 0 and columns 0 and 1 of row 1, and 240 on column 2 of row 1.
        write_bytes(dir.filePath("obj.bmp"), map_bytes(4, {1, 2, 3, 0, 3, 3, 240}));
        write_tile(dir.filePath("p001.def"));
        write_bytes(dir.filePath("models/p002.def"), "1\r\nNoSpaceOnThisLine\r\n@\r\n");
    }
    // GoogleTest builds a new fixture for each test, so each gets its own folder, deleted with
    // everything in it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(BrokenScenery, TextNamesTheBrokenTileAndTheMissingOnes) {
    const CliRun run = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(run.code, 1);
    const QString& t = run.out;
    // The text report writes paths with the platform's own separators, so the expected path is
    // converted; the JSON report keeps forward slashes on every platform.
    EXPECT_TRUE(t.contains(QDir::toNativeSeparators(QStringLiteral("models/p002.def")) + ", line 2: "))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QLatin1String("value 3 has no tile file p003.def: 3 cells, the first at column 2, row 0")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QLatin1String("value 240 has no tile file"))) << t.toStdString();
    // The space after the number matters: without it, the search for value 2 just below would also
    // match "value 240 has no tile file" and fail.
    EXPECT_FALSE(t.contains(QLatin1String("value 1 "))) << t.toStdString();
    EXPECT_FALSE(t.contains(QLatin1String("value 2 "))) << "a broken file still exists: " << t.toStdString();
    EXPECT_TRUE(t.contains(QLatin1String("texture.bmp: not found"))) << t.toStdString();
    // The three are the missing values 3 and 240 and the broken p002.def. The absent texture.bmp
    // is mentioned but not counted, since the folder does have the other map.
    EXPECT_TRUE(t.contains(QLatin1String("3 problems found"))) << t.toStdString();
}

TEST_F(BrokenScenery, JsonCarriesTheSameFindings) {
    const CliRun run = run_tool({QStringLiteral("check"), dir.path(), QStringLiteral("--json")});
    EXPECT_EQ(run.code, 1);
    QJsonParseError parse_error;
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &parse_error).object();
    ASSERT_EQ(parse_error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(root["problems"].toInt(), 3);

    const QJsonObject obj = root["maps"].toArray().at(0).toObject();
    EXPECT_TRUE(obj["readable"].toBool());
    const QJsonArray missing = obj["missing"].toArray();
    // Missing tiles are grouped by value, not by cell: the three cells holding 3 make one entry
    // with a count of 3, and 240 makes the other.
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing[0].toObject()["value"].toInt(), 3);
    EXPECT_EQ(missing[0].toObject()["file"].toString(), QStringLiteral("p003.def"));
    EXPECT_EQ(missing[0].toObject()["count"].toInt(), 3);
    EXPECT_EQ(missing[0].toObject()["first_col"].toInt(), 2);
    EXPECT_EQ(missing[0].toObject()["first_row"].toInt(), 0);
    // No file name belongs to 240, so the entry carries null where value 3 has p003.def.
    EXPECT_TRUE(missing[1].toObject()["file"].isNull());

    const QJsonArray bad = root["unreadable_files"].toArray();
    ASSERT_EQ(bad.size(), 1);
    EXPECT_EQ(bad[0].toObject()["file"].toString(), QStringLiteral("models/p002.def"));
    EXPECT_EQ(bad[0].toObject()["line"].toInt(), 2);
    EXPECT_FALSE(bad[0].toObject()["reason"].toString().isEmpty());
}

// Upper-case and mixed-case names must be matched by the check itself where the file system tells
// case apart. The folder name is varied too, so the lookup of the subfolder is covered as well as
// that of the files.
TEST(CliCheck, MapsAndFilesAreFoundWhateverTheirCase) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("OBJ.BMP"), map_bytes(4, {1}));
    write_tile(dir.filePath("Models/P001.DEF"));
    const cli::CheckReport report = cli::check_scenery(dir.path());
    // The report has a place for both maps, the object map first and the texture map second, even
    // when one is absent. Only the object map exists here, and the problem count below still stays
    // at 0.
    ASSERT_EQ(report.maps.size(), 2u);
    EXPECT_TRUE(report.maps[0].readable);
    EXPECT_TRUE(report.maps[0].missing.empty());
    EXPECT_EQ(report.tile_files, 1);
    EXPECT_EQ(report.problems(), 0);
}

// Covers files that exist but do not read. One map and one swatch hold text instead of a picture,
// while the other map and swatch are good, which shows that one failure does not stop the rest
// from being checked.
TEST(CliCheck, UnreadableMapsAndSwatchesAreProblems) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("obj.bmp"), "not a picture");
    write_bytes(dir.filePath("texture.bmp"), map_bytes(4, {1, 2}));
    write_bytes(dir.filePath("txt001.bmp"), map_bytes(4, {}));
    write_bytes(dir.filePath("graphics/txt002.bmp"), "garbage");
    const cli::CheckReport report = cli::check_scenery(dir.path());
    EXPECT_FALSE(report.maps[0].readable);
    EXPECT_TRUE(report.maps[0].error.contains(QLatin1String("obj.bmp"))) << report.maps[0].error.toStdString();
    EXPECT_TRUE(report.maps[1].readable);
    // Value 2 is used by the map and its swatch is garbage, yet it is not missing, because the
    // file exists. It is listed among the bad files instead, so the same swatch is not counted
    // twice.
    EXPECT_TRUE(report.maps[1].missing.empty());
    ASSERT_EQ(report.bad_files.size(), 1u);
    EXPECT_EQ(report.bad_files[0].file, QStringLiteral("graphics/txt002.bmp"));
    // One for the unreadable obj.bmp and one for the garbage swatch.
    EXPECT_EQ(report.problems(), 2);
    const QString text = cli::check_text(report);
    EXPECT_TRUE(text.contains(QLatin1String("obj.bmp: does not read: "))) << text.toStdString();
}

TEST(CliCheck, ObjectLinesWithoutSevenNumbersAreWarnedWithTheirLine) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("obj.bmp"), map_bytes(4, {3, 4}));
    write_bytes(dir.filePath("p003.def"), " 2 \r\nA 1 2 3 4 5 6\r\nB 1 2 3 4 5 6 7\r\n@\r\n");
    // The name ends at the first space, so "Sphere" is counted as a value: with the seven numbers
    // after it that makes 8.
    write_bytes(dir.filePath("models/p004.def"), " 1 \r\nBig Sphere 1 2 3 4 5 6 7\r\n@\r\n");
    const CliRun run = run_tool({QStringLiteral("check"), dir.path()});
    // Warnings leave the exit code at 0; only problems raise it to 1.
    EXPECT_EQ(run.code, 0) << run.out.toStdString();
    // The line breaks at both ends of the expected text pin the warning to a whole line of its
    // own, starting with the file's path.
    EXPECT_TRUE(run.out.contains(QLatin1String("\np003.def:2: 6 numbers, 7 expected; the following values shift\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QDir::toNativeSeparators(QStringLiteral("models/p004.def")) +
                                 ":2: 8 numbers, 7 expected; the following values shift\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("no problems found, 2 warnings."))) << run.out.toStdString();

    const CliRun json = run_tool({QStringLiteral("check"), dir.path(), QStringLiteral("--json")});
    const QJsonArray warnings = QJsonDocument::fromJson(json.out.toUtf8()).object()["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[0].toObject()["file"].toString(), QStringLiteral("p003.def"));
    EXPECT_EQ(warnings[0].toObject()["line"].toInt(), 2);
}

// An object whose numbers would draw it far beyond its cell is named with
// its file and line: the pictures draw it within reach.
TEST(CliCheck, ObjectsThatReachTooFarAreWarnedWithTheirFileAndLine) {
    QTemporaryDir dir;
    // The tile on the bottom row: its road starts on the south edge, which
    // there leaves the map (an end nothing meets would be a problem).
    write_bytes(dir.filePath("obj.bmp"), map_bytes(4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
    write_bytes(dir.filePath("p003.def"),
                " 2 \r\nSphere 0.5 0.5 0 10 0 0 0\r\nRoad 0.5 0 1e20 1e30 62.83 1e38 4\r\n@\r\n");
    const CliRun run = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(run.code, 0) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QLatin1String("\np003.def:3: object 2 (Road): Z pos, S would draw it far beyond its cell; "
                                       "the pictures draw it cut back to a few tiles\n")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("no problems found, 1 warning."))) << run.out.toStdString();
}

// 200 swatches of the largest size (4096 x 4096 PNGs of a few dozen KB):
// check asks each only for its header, and so reads a part of each
// (decoding one takes a fifth of a second).
TEST(CliCheck, HugeSwatchesAreCheckedByTheirHeadersAlone) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("texture.bmp"), map_bytes(4, {1}));
    QImage picture(4096, 4096, QImage::Format_RGB32);
    picture.fill(qRgb(96, 140, 64));
    QByteArray png;
    // The buffer writes into png directly, so the picture is encoded once in memory and the same
    // bytes are then written out as all 200 files.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    for (int n = 1; n <= 200; ++n)
        write_bytes(dir.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'))), png);
    // Taken after the files are written, so that preparing them does not count towards what the
    // check reads.
    const auto before = hostile::bytes_read_by_process();
    const CliRun run = run_tool({QStringLiteral("check"), dir.path()});
    const auto after = hostile::bytes_read_by_process();
    EXPECT_EQ(run.code, 0) << run.out.toStdString();
    // All swatches in the folder are counted and checked, although the map uses only number 1.
    EXPECT_TRUE(run.out.contains(QLatin1String("0 tile files, 200 swatches; no problems found.")))
        << run.out.toStdString();
    // The counter may give no value, and then the limit is skipped and only the report is tested.
    // With a PNG of 40,000 bytes, for example, the files total 8,000,000 bytes and the check must
    // read fewer than 6,000,000.
    if (before && after) {
        // The headers and what a read ahead brings, well short of the files.
        EXPECT_LT(*after - *before, 200 * png.size() * 3 / 4) << "each swatch is " << png.size() << " bytes";
    }
}

// One absent map is tolerated, but a folder with neither is a problem. A folder that does not
// exist also exits with 1, the code for findings, not with 2 for a wrong command line, and its
// message goes to the normal output.
TEST(CliCheck, AFolderWithoutMapsOrMissingIsAProblem) {
    QTemporaryDir dir;
    EXPECT_EQ(run_tool({QStringLiteral("check"), dir.path()}).code, 1);
    const CliRun missing = run_tool({QStringLiteral("check"), dir.filePath("nowhere")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.out.contains(QLatin1String("no such folder"))) << missing.out.toStdString();
}

TEST(CliUsage, WrongCommandLinesExitWithTwo) {
    // The map and tile paths point into the demo, so that the refusals come from the arguments and
    // not from absent input.
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    const QString tile = kDemoFolder + QStringLiteral("/p001.def");
    const QString png = QDir::temp().filePath(QStringLiteral("groundloom-cli-never-written.png"));
    // Each case but the first few breaks one thing in an otherwise complete command. Zoom 128 is
    // refused for the size of the picture it would give: 32768 pixels at 128 a cell is 256 cells a
    // side.
    const std::vector<QStringList> cases = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "a", "b"},
        {"check", kDemoFolder, "--colour"},
        {"render", map},                       // no -o
        {"render", map, "-o", "picture.gif"},  // unknown format
        {"render", map, "-o", png, "--zoom", "0"},
        {"render", map, "-o", png, "--zoom", "129"},
        {"render", map, "-o", png, "--zoom", "nine"},
        {"render", map, "-o", png, "--origin", "3"},
        {"render", map, "-o", png, "--origin", "40000,0"},
        {"render", map, "-o", png, "--size", "0x10"},
        {"render", map, "-o", png, "--size", "wide"},
        {"render", map, "-o", png, "--zoom", "128"},  // 32768 pixels a side
        {"tile"},
        {"tile", "paint", tile, "-o", png},
        {"tile", "render", tile},
        {"tile", "render", tile, "-o", png, "--size", "-3x3"},
    };
    for (const QStringList& args : cases) {
        const CliRun run = run_tool(args);
        EXPECT_EQ(run.code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
    }
    // All cases with a valid output name share this path, so one look after the loop shows that no
    // refused command wrote a picture.
    EXPECT_FALSE(QFile::exists(png));
}

TEST(CliUsage, HelpAndVersionExitWithZero) {
    // The type is spelled out because a loop cannot deduce one from nested braces.
    for (const QStringList& args : std::vector<QStringList>{
             {"--help"}, {"-h"}, {"--version"}, {"render", "--help"}, {"tile", "--help"}, {"check", "--help"}}) {
        const CliRun run = run_tool(args);
        EXPECT_EQ(run.code, 0) << args.join(' ').toStdString();
        // Help that was asked for goes to the normal output, whereas usage errors go to the error
        // output.
        EXPECT_FALSE(run.out.isEmpty()) << args.join(' ').toStdString();
    }
    EXPECT_TRUE(run_tool({"render", "--help"}).out.contains(QLatin1String("--zoom")));
}

}  // namespace
