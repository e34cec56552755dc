// groundloom-cli rules and check's road joins and rule cells: the same bytes
// as the editor's model for the same seed, what it refuses with the maps
// unchanged, the demo's broken road joins found and mended.
#include "cli/cli_check.h"
#include "cli_fixture.h"
#include "map/tools/brush_tool.h"
#include "rules/cell_marks.h"
#include "rules/live_rules.h"
#include "rules/marks_file.h"
#include "rules/rule_apply.h"
#include "rules/rules_file.h"
#include "tile/tile_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The rules that make() writes into a scenery folder, chosen so that each condition shows in the
// maps. Forest covers rows 0 to 31 and the road is row 30, so "not near 1 road" leaves Trees rows
// 0 to 28, less the house and the zone. Lights names no zone, but within one cell of row 30 it
// cannot reach the zone's rows 0 to 9. The checks on tree counts, on the empty zone and on the
// "place" line edited later lean on these numbers.
const QByteArray kRules = QByteArrayLiteral(
    "groundloom-rules 1\n"
    "seed 3\n"
    "zone 1 Keep out\n"
    "rule Trees\n ground 3\n not near 1 road\n not zone 1\n place 1*2 2 3\n density 0.6\n"
    "rule Lights\n near 1 road\n place 5\n density 0.3\n");

// A scenery of 64 x 64 cells: tiles 1 to 5 (spheres) and 10 (a road from
// west to east), swatches 1 and 3; meadow (1) with forest (3) in the
// north half, a road along row 30, a house (4) at (5, 5); zone 1 over
// columns 50 to 63 of rows 0 to 9.
class RulesScenery : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        make(dir.path());
    }
    // Static and given its folder, so that a test can make a second, identical scenery for the
    // editor's model beside the one the command line works on. Both then start from the same
    // bytes, and a difference afterwards comes from how the rules were applied.
    static void make(const QString& folder) {
        for (int n = 1; n <= 5; ++n) write_tile(QStringLiteral("%1/p00%2.def").arg(folder).arg(n));
        TileDefinition road;
        road.object_count = 1;
        // Starts at (0, 0.5) with heading 0 and length 1, so it crosses the tile from the middle
        // of the west edge to the middle of the east edge. EditorModel enters the same two ends by
        // hand in its road table; change one and the other must follow.
        road.row(1) = TileObject{"Road", 0, 0.5f, 1, 160, 0, 0, 0};
        ASSERT_TRUE(write_tile_file(folder + QStringLiteral("/p010.def"), road, nullptr));
        for (int n : {1, 3}) write_bytes(QStringLiteral("%1/txt00%2.bmp").arg(folder).arg(n), map_bytes(4, {n}));
        write_bytes(folder + QStringLiteral("/obj.bmp"), square_map(64, [](int c, int r) {
                        // The row is tested first, so the road runs unbroken from column 0 to 63.
                        // The house at (5, 5) stands on forest ground outside the zone, where
                        // Trees could otherwise place something.
                        return r == 30 ? 10 : (c == 5 && r == 5) ? 4 : 0;
                    }));
        write_bytes(folder + QStringLiteral("/texture.bmp"), square_map(64, [](int, int r) { return r < 32 ? 3 : 1; }));
        write_bytes(folder + QStringLiteral("/scenery.rules"), kRules);
        // The mark grid is written empty: the file says nothing of the house or the road, and the
        // tests still expect both to be kept.
        CellGrid marks, zones;
        for (int r = 0; r < 10; ++r)
            for (int c = 50; c < 64; ++c) zones.set(c, r, 1);
        write_bytes(folder + QStringLiteral("/obj.marks"), rules::marks_file_bytes(marks, zones, 64, 64));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    CliRun rules(QStringList more = {}) const { return run_tool(QStringList{"rules", dir.path()} + more); }

    QTemporaryDir dir;
};

// The editor's model: both maps loaded, the marks beside them, the rules
// applied to the whole map, then a stroke of forest painted in the texture
// map with the rules applied live to what it reaches, and both saved.
struct EditorModel {
    // Takes the seed from the test, not from the rules file, as --seed does on the command line.
    // The marks are read first and then fitted to the object map, before the engine is built and
    // any rule is applied. A false result from read_marks_file means that it read the file.
    explicit EditorModel(const QString& folder, std::uint32_t seed) : folder(folder) {
        object_file = *load_map_file(folder + "/obj.bmp").map;
        ground_file = *load_map_file(folder + "/texture.bmp").map;
        read_map(object_file, *objects);
        read_map(ground_file, *ground);
        EXPECT_FALSE(rules::read_marks_file(folder + "/obj.marks", 64, 64, *marks, *zones));
        rules::fit_marks(*objects, *marks);
        const rules::RulesRead read = rules::read_rules_file(folder + "/scenery.rules");
        // The table is filled by hand instead of from the tile files. Tile 10 is the only road
        // piece of the scenery, so one entry is enough for "near 1 road" to find row 30.
        roads.set(10, RoadPiece{{RoadEnd{Edge::West, 0.5f, 160}, RoadEnd{Edge::East, 0.5f, 160}}},
                  QStringLiteral("p010"));
        engine = std::make_unique<rules::RuleEngine>(*read.rules, roads, seed);
    }
    // Works out the changes for the whole map first, then writes them through both journals, each
    // with a step open, so that the objects and the marks that go with them change together. The
    // rules do not write the ground, so its journal gets no step here.
    void apply_all() {
        object_journal.begin(QStringLiteral("Apply Rules"));
        mark_journal.begin(QStringLiteral("Apply Rules"));
        rules::write_rule_changes(rules::whole_map_changes(*engine, cells.inputs()), object_journal, mark_journal);
        object_journal.end();
        mark_journal.end();
    }
    // The stroke goes through the real brush tool with value 3, forest. Each changed rectangle
    // that the ground journal reports goes to the live rules, which write objects and marks
    // through the journals held in cells; that is why those two have a step open around the whole
    // stroke.
    void paint_forest(CellPos from, CellPos to) {
        Viewport view;
        ToolContext texture(*ground, ground_journal, view, 3);
        rules::LiveRules live(*engine, cells);
        ground_journal.on_changed = [&](const QRect& r) { live.apply(r); };
        BrushTool brush(texture);
        brush.set_size(9);
        // One step of all three maps, as the scenery's documents make it.
        object_journal.begin(QStringLiteral("Brush"));
        mark_journal.begin(QStringLiteral("Brush"));
        brush.press(ToolPointer{0, 0, from});
        ground_journal.flush();
        brush.move(ToolPointer{0, 0, to});
        ground_journal.flush();
        brush.release(ToolPointer{0, 0, to});
        object_journal.end();
        mark_journal.end();
        // The callback holds a reference to live, which ends with this method. Left in place, the
        // next change of the ground would call into a destroyed object.
        ground_journal.on_changed = nullptr;
    }
    void save(const QString& to) const {
        QString error;
        ASSERT_TRUE(write_map(to + "/obj.bmp", object_file, *objects, &error)) << error.toStdString();
        ASSERT_TRUE(write_map(to + "/texture.bmp", ground_file, *ground, &error)) << error.toStdString();
        ASSERT_TRUE(write_bytes(to + "/obj.marks", rules::marks_file_bytes(*marks, *zones, 64, 64)));
    }

    QString folder;
    MapFile object_file, ground_file;
    // Members are initialised in the order they are declared. The journals below dereference these
    // grids and cells takes both grids and journals, so the grids must come first, then the
    // journals, then cells.
    std::unique_ptr<CellGrid> objects = std::make_unique<CellGrid>(), ground = std::make_unique<CellGrid>(),
                              marks = std::make_unique<CellGrid>(), zones = std::make_unique<CellGrid>();
    EditJournal object_journal{*objects}, ground_journal{*ground}, mark_journal{*marks};
    rules::SceneryCells cells{*objects, object_journal, *ground, ground_journal, *marks, mark_journal, zones.get()};
    RoadTable roads;
    std::unique_ptr<rules::RuleEngine> engine;
};

// The editor gets there in two steps, the whole map and then a live stroke, while the command line
// applies the rules once to the finished ground. Equal bytes in obj.bmp and obj.marks show that
// the result depends on the seed and the final maps, not on the order of the edits.
TEST_F(RulesScenery, GivesTheSameFilesAsTheEditorForTheSameSeed) {
    QTemporaryDir editor_dir;
    make(editor_dir.path());
    EditorModel editor(editor_dir.path(), 9);
    editor.apply_all();
    editor.paint_forest(CellPos{10, 40}, CellPos{40, 45});
    editor.save(editor_dir.path());
    // The command line gets the painted ground, and its own unapplied map.
    ASSERT_TRUE(QFile::remove(path("texture.bmp")));
    // QFile::copy does not overwrite an existing file, hence the removal just before.
    ASSERT_TRUE(QFile::copy(editor_dir.filePath("texture.bmp"), path("texture.bmp")));
    const CliRun run = rules({"--seed", "9"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("rule \"Trees\": "))) << run.out.toStdString();
    EXPECT_EQ(read_bytes(path("obj.bmp")), read_bytes(editor_dir.filePath("obj.bmp")));
    EXPECT_EQ(read_bytes(path("obj.marks")), read_bytes(editor_dir.filePath("obj.marks")));
    // The stroke grew trees on the meadow it turned into forest.
    const MapFile written = *load_map_file(path("obj.bmp")).map;
    CellGrid grid;
    read_map(written, grid);
    int trees = 0;
    // The bounds are the stroke's ends widened by 4 cells, half of the brush of 9: rows 40 - 4 =
    // 36 to 45 + 4 = 49, columns 10 - 4 = 6 to 40 + 4 = 44. All of this was meadow before, where
    // Trees places nothing, so a tile from 1 to 3 found here comes from the stroke.
    for (int r = 36; r < 50; ++r)
        for (int c = 6; c < 45; ++c) trees += grid.at(c, r) >= 1 && grid.at(c, r) <= 3 ? 1 : 0;
    EXPECT_GT(trees, 100);
    // Applied again: nothing to change.
    const QByteArray before = read_bytes(path("obj.bmp"));
    EXPECT_TRUE(rules({"--seed", "9"}).out.contains(QLatin1String("Nothing to change")));
    EXPECT_EQ(read_bytes(path("obj.bmp")), before);
}

TEST_F(RulesScenery, KeepsTheAuthorsCellsTheRoadsAndTheZone) {
    // A cell of the forest set empty by hand.
    CellGrid marks, zones;
    ASSERT_FALSE(rules::read_marks_file(path("obj.marks"), 64, 64, marks, zones));
    // Row 20 is forest, column 20 is outside the zone and the road is ten rows away, so Trees may
    // place here. Only the hand mark keeps the cell empty.
    marks.set(20, 20, rules::kMarkHand);
    write_bytes(path("obj.marks"), rules::marks_file_bytes(marks, zones, 64, 64));
    ASSERT_EQ(rules().code, 0);
    CellGrid grid;
    read_map(*load_map_file(path("obj.bmp")).map, grid);
    EXPECT_EQ(grid.at(20, 20), 0);
    EXPECT_EQ(grid.at(5, 5), 4);
    for (int c = 0; c < 64; ++c) EXPECT_EQ(grid.at(c, 30), 10);
    // Two different reasons keep the zone empty: Trees excludes it by "not zone 1", and Lights
    // needs a road within one cell, while the nearest is on row 30.
    for (int r = 0; r < 10; ++r)
        for (int c = 50; c < 64; ++c) EXPECT_EQ(grid.at(c, r), 0) << c << "," << r;
}

// Exit code 0 and a line for each rule, as in a real run, but both files must keep their bytes.
// The marks are compared too, since a run that wrote only those would change what later runs treat
// as the author's cells.
TEST_F(RulesScenery, ADryRunSaysWhatItWouldChangeAndWritesNothing) {
    const QByteArray map = read_bytes(path("obj.bmp"));
    const QByteArray marks = read_bytes(path("obj.marks"));
    const CliRun run = rules({"--dry-run"});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.out.contains(QLatin1String("rule \"Trees\": "))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("rule \"Lights\": "))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("nothing written (--dry-run)"))) << run.out.toStdString();
    EXPECT_EQ(read_bytes(path("obj.bmp")), map);
    EXPECT_EQ(read_bytes(path("obj.marks")), marks);
}

struct BadInput {
    const char* name;
    const char* file;  // written over
    // A null array means that the file is removed instead of written over, which is how the
    // no_rules_file case is made.
    QByteArray bytes;
    const char* message;
};

// googletest finds this overload by argument lookup and uses it to print the parameter; without it
// a failure would show the struct as raw bytes.
void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

class RulesRefuse : public RulesScenery, public ::testing::WithParamInterface<BadInput> {};

TEST_P(RulesRefuse, AndTheMapsStayAsTheyWere) {
    const BadInput& b = GetParam();
    if (b.bytes.isNull())
        ASSERT_TRUE(QFile::remove(path(b.file)));
    else
        write_bytes(path(b.file), b.bytes);
    // Read after the bad input is in place, because that input may be obj.marks itself. The
    // damaged file too must come through the refused run byte for byte.
    const QByteArray map = read_bytes(path("obj.bmp"));
    const QByteArray marks = read_bytes(path("obj.marks"));
    const CliRun run = rules();
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(b.message))) << run.err.toStdString();
    EXPECT_EQ(read_bytes(path("obj.bmp")), map);
    EXPECT_EQ(read_bytes(path("obj.marks")), marks);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, RulesRefuse,
    ::testing::Values(BadInput{"radius_beyond_limit", "scenery.rules",
                               "groundloom-rules 1\nrule R\n near 12 road\n place 1\n",
                               "scenery.rules, line 3: a radius of 12 cells is beyond the 8"},
                      BadInput{"malformed", "scenery.rules", "groundloom-rules 1\nrule R\n plant 1\n",
                               "scenery.rules, line 3: \"plant 1\" is no condition"},
                      BadInput{"missing_tile", "scenery.rules", "groundloom-rules 1\nrule R\n place 77\n",
                               "scenery.rules, line 3: tile 77 has no tile file p077.def"},
                      BadInput{"missing_swatch", "scenery.rules", "groundloom-rules 1\nmaterial M\n ground 9\n",
                               "scenery.rules, line 3: texture 9 has no swatch txt009.bmp"},
                      BadInput{"no_rules_file", "scenery.rules", QByteArray(), "no scenery.rules in this folder"},
                      BadInput{"damaged_marks", "obj.marks", "GLMARKS1\x40\x00", "obj.marks: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliCheckRoads, TheDemoHasItsBrokenRoadJoinsAndNothingElse) {
    const CliRun run = run_tool({QStringLiteral("check"), kDemoFolder});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains(QLatin1String("57 problems found"))) << run.out.toStdString();
    // The same 57 as the total above, so every problem found is a road join and no other kind
    // hides in the count.
    EXPECT_EQ(run.out.count(QLatin1String("has no end to meet it")), 57);
    EXPECT_TRUE(
        run.out.contains(QLatin1String("obj.bmp: column 100, row 119: p014's road ends on its south edge, "
                                       "where column 100, row 120 (p007) has no end to meet it")))
        << run.out.toStdString();
    const CliRun json = run_tool({QStringLiteral("check"), kDemoFolder, QStringLiteral("--json")});
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray joins = root["broken_road_joins"].toArray();
    ASSERT_EQ(joins.size(), 57);
    EXPECT_EQ(joins[0].toObject()["edge"].toString(), QStringLiteral("west"));
    EXPECT_EQ(root["problems"].toInt(), 57);
}

TEST(CliCheckRoads, FixMendsEveryBrokenJoinOfTheDemo) {
    QTemporaryDir dir;
    for (const QString& name : QDir(kDemoFolder).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(kDemoFolder + "/" + name, dir.filePath(name)));
        // QFile::copy carries the permissions over, so a read-only demo folder would give copies
        // that --fix cannot write.
        QFile(dir.filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const char* sub : {"models", "graphics"}) {
        QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        for (const QString& name : QDir(kDemoFolder + "/" + sub).entryList(QDir::Files))
            ASSERT_TRUE(
                QFile::copy(kDemoFolder + "/" + sub + "/" + name, dir.filePath(QString::fromLatin1(sub) + "/" + name)));
    }
    const QByteArray before = read_bytes(dir.filePath("obj.bmp"));
    const CliRun fix = run_tool({QStringLiteral("check"), dir.path(), QStringLiteral("--fix")});
    EXPECT_EQ(fix.code, 0) << fix.out.toStdString();
    // Fewer cells than ends, because one new piece can meet several neighbours. Column 100, row
    // 120 held p007 and becomes 21, with ends east, west and north; its north end now meets the
    // road of p014 in row 119.
    EXPECT_TRUE(fix.out.contains(QLatin1String("obj.bmp: mended 57 road ends by changing 30 cells; obj.bmp written")))
        << fix.out.toStdString();
    const CliRun again = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(again.code, 0) << again.out.toStdString();
    // Junctions where the streets meet, bends at the town's corners, a dead
    // end where a road stopped; every other byte as it was.
    CellGrid grid;
    read_map(*load_map_file(dir.filePath("obj.bmp")).map, grid);
    EXPECT_EQ(grid.at(100, 120), 21);  // east, west and north
    EXPECT_EQ(grid.at(55, 55), 22);    // a crossing
    EXPECT_EQ(grid.at(40, 40), 16);    // a bend east and south
    EXPECT_EQ(grid.at(140, 86), 25);   // ends to the south
    const QByteArray after = read_bytes(dir.filePath("obj.bmp"));
    ASSERT_EQ(after.size(), before.size());
    int differ = 0;
    // A cell is one byte of the map, so 30 changed cells must be exactly 30 differing bytes. One
    // more would mean that the header or an untouched cell was rewritten.
    for (qsizetype i = 0; i < after.size(); ++i) differ += after[i] != before[i] ? 1 : 0;
    EXPECT_EQ(differ, 30);
    // The mended cells are the author's: no rule changes them.
    CellGrid marks, zones;
    ASSERT_FALSE(rules::read_marks_file(dir.filePath("obj.marks"), 256, 256, marks, zones));
    EXPECT_EQ(marks.at(100, 120), rules::kMarkHand);
}

TEST(CliCheckRoads, AFixThatCannotWriteSaysSoAndChangesNothing) {
    QTemporaryDir dir;
    write_tile(dir.filePath("p001.def"));
    TileDefinition road;
    road.object_count = 1;
    road.row(1) = TileObject{"Road", 0, 0.5f, 1, 160, 0, 0, 0};
    ASSERT_TRUE(write_tile_file(dir.filePath("p002.def"), road, nullptr));
    // Starts in the middle and heads west for half a tile. This is the piece that could mend
    // column 1, row 1, so --fix has a change to make and gets as far as writing.
    road.row(1) = TileObject{"Road", 0.5f, 0.5f, 0.5f, 160, 3.14159265f, 0, 0};  // ends to the west
    ASSERT_TRUE(write_tile_file(dir.filePath("p003.def"), road, nullptr));
    // Four cells a row, so the fifth and sixth values are columns 0 and 1 of row 1. The road of
    // column 1 runs east into the empty column 2, which is the broken join.
    write_bytes(dir.filePath("obj.bmp"), map_bytes(4, {0, 0, 0, 0, 2, 2, 0, 0}));
    QFile::setPermissions(dir.filePath("obj.bmp"), QFile::ReadOwner);
    const QByteArray before = read_bytes(dir.filePath("obj.bmp"));
    const CliRun run = run_tool({QStringLiteral("check"), dir.path(), QStringLiteral("--fix")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains(QLatin1String("--fix: "))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("column 1, row 1: p002's road ends on its east edge")))
        << run.out.toStdString();
    EXPECT_EQ(read_bytes(dir.filePath("obj.bmp")), before);
    // The marks must not get ahead of the map: a mark file left behind would call cells the
    // author's that were never mended.
    EXPECT_FALSE(QFile::exists(dir.filePath("obj.marks")));
}

TEST(CliCheckRoads, ADamagedMarkFileIsToldAndNotWrittenOver) {
    QTemporaryDir dir;
    TileDefinition road;
    road.object_count = 1;
    road.row(1) = TileObject{"Road", 0, 0.5f, 1, 160, 0, 0, 0};
    ASSERT_TRUE(write_tile_file(dir.filePath("p002.def"), road, nullptr));
    write_bytes(dir.filePath("obj.bmp"), map_bytes(4, {0, 0, 0, 0, 2, 2, 0, 0}));
    // Mending also marks the changed cells as set by hand, which needs the mark file. When it does
    // not read, --fix leaves both files alone and still lists the broken join.
    write_bytes(dir.filePath("obj.marks"), "GLMARKS1 damaged");
    const QByteArray map = read_bytes(dir.filePath("obj.bmp"));
    const CliRun run = run_tool({QStringLiteral("check"), dir.path(), QStringLiteral("--fix")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains(QLatin1String("obj.marks: "))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("--fix: nothing mended: obj.marks does not read")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("column 1, row 1: p002's road ends on its east edge")))
        << run.out.toStdString();
    EXPECT_EQ(read_bytes(dir.filePath("obj.bmp")), map);
    EXPECT_EQ(read_bytes(dir.filePath("obj.marks")), QByteArray("GLMARKS1 damaged"));
}

// Goes through the states of one folder in order: rules never applied (a warning, exit code 0),
// applied (0), edited since (1), unreadable (1). The first two zeros also show that a road running
// off the map at columns 0 and 63 is no broken join.
TEST_F(RulesScenery, CheckFindsRuleCellsThatNoLongerFollowTheirRules) {
    // Never applied: the rules would place, which is only a warning.
    const CliRun fresh = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(fresh.code, 0) << fresh.out.toStdString();
    EXPECT_TRUE(fresh.out.contains(QLatin1String("warning: the rules would place objects on")))
        << fresh.out.toStdString();
    ASSERT_EQ(rules().code, 0);
    // Neither this run nor the one before is given a seed, so both must come to the same one;
    // otherwise cells placed a moment ago would count as out of date.
    EXPECT_EQ(run_tool({QStringLiteral("check"), dir.path()}).code, 0);
    // The rules edited by hand since: their cells are out of date.
    QByteArray edited = kRules;
    // Trees that hold tile 1 or 3 can no longer come from this rule, so the map no longer agrees
    // with the rules file.
    edited.replace("place 1*2 2 3", "place 2");
    write_bytes(path("scenery.rules"), edited);
    const CliRun stale = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(stale.code, 1);
    EXPECT_TRUE(stale.out.contains(QLatin1String("the rules made no longer follow their rules")))
        << stale.out.toStdString();
    // A rules file that does not read is a problem of its own.
    write_bytes(path("scenery.rules"), "groundloom-rules 1\nrule R\n");
    const CliRun broken = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(broken.code, 1);
    EXPECT_TRUE(broken.out.contains(QLatin1String("scenery.rules, line 2: rule \"R\" places nothing")))
        << broken.out.toStdString();
}

}  // namespace
