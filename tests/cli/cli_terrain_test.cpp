// groundloom-cli tiles (objects and road ends of a folder's tile files) and
// the terrain edits: --road joined as the Road tool joins it, A|B|C values
// with --seed.
#include "cli_fixture.h"
#include "tile/tile_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Headings in these tiles are in radians and y grows northwards: 0 is east, kPi / 2 north, kPi
// west and -kPi / 2 south. Map rows grow southwards, so the north edge of a tile faces the row
// above it.
constexpr float kPi = 3.14159265f;

// A road from (x, y) heading `heading` radians for `length`, turning by
// `turn` along the way.
TileObject road(float x, float y, float length, float heading, float turn = 0) {
    return TileObject{"Road", x, y, length, 160, heading, turn, 0};
}

// Fills the rows from index 0 and counts the objects as it goes, so the count always matches what
// was filled in. The parent folder is made first, which the tile in models/ needs.
bool write_tile(const QString& path, std::initializer_list<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[static_cast<std::size_t>(def.object_count++)] = o;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write_tile_file(path, def, nullptr);
}

// Road pieces 1 to 9 beside the map (digits, so that maps read as text):
// 1 east-west, 2 north-south, 3 bend west-south, 4 bend north-east,
// 5 to 8 ends east, west, north, south, 9 junction north-east-west; and a
// tile of no road in models/, an unreadable one.
class CliTerrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The length of a quarter circle of radius 0.5 drawn as ten chords. Each chord spans pi /
        // 20 and is 2 * 0.5 * sin(pi / 40) long, about 0.0785, so the bend is about 0.785 in all.
        // With another length the bends would miss the middle of the edge and not meet the
        // straight pieces.
        const float bend = static_cast<float>(10 * 2 * 0.5 * std::sin(3.14159265358979 / 40));
        const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
        ASSERT_TRUE(write_tile(at("p001.def"), {road(0, 0.5f, 1, 0), TileObject{"Sphere", 0.2f, 0.2f, 0, 5, 0, 0, 0}}));
        ASSERT_TRUE(write_tile(at("p002.def"), {road(0.5f, 0, 1, kPi / 2)}));
        // Enters at (0, 0.5) going east and turns right by a quarter to leave at (0.5, 0), the
        // south edge. The first chord lies half a step, pi / 40, off the edge's normal, hence the
        // heading of -kPi / 40 instead of 0.
        ASSERT_TRUE(write_tile(at("p003.def"), {road(0, 0.5f, bend, -kPi / 40, -kPi / 2)}));
        ASSERT_TRUE(write_tile(at("p004.def"), {road(0.5f, 1, bend, -kPi / 2 + kPi / 40, kPi / 2)}));
        ASSERT_TRUE(write_tile(at("p005.def"), {road(0.5f, 0.5f, 0.5f, 0)}));
        ASSERT_TRUE(write_tile(at("p006.def"), {road(0.5f, 0.5f, 0.5f, kPi)}));
        ASSERT_TRUE(write_tile(at("p007.def"), {road(0.5f, 0.5f, 0.5f, kPi / 2)}));
        ASSERT_TRUE(write_tile(at("p008.def"), {road(0.5f, 0.5f, 0.5f, -kPi / 2)}));
        // A through road and a stub from the middle to the north make the junction. The street
        // light is there for the listing, which counts it as a light beside the two roads.
        ASSERT_TRUE(write_tile(at("p009.def"), {road(0, 0.5f, 1, 0), road(0.5f, 0.5f, 0.5f, kPi / 2),
                                                TileObject{"StreetLight", 0.7f, 0.7f, 0.1f, 0, 0, 0, 0}}));
        ASSERT_TRUE(write_tile(at("models/p011.def"), {TileObject{"TarPatch", 0, 0.5f, 1, 100, 0, 0, 0}}));
        // Announces two objects but holds a single line, so it does not read. The capitals in its
        // name check that tile files are found whatever their case.
        ASSERT_TRUE(write_bytes(at("P010.DEF"), QByteArray(" 2 \r\nRoad 1 2 3\r\n")));
        map = at("obj.bmp");
        out = at("out.bmp");
    }

    // An 8 x 8 map drawn as text rows ('.' 0, digits themselves).
    static QByteArray text_map(const std::vector<std::string>& rows) {
        // Cells beyond the given text count as '.', so seven rows leave row 7 empty and
        // text_map({}) is a map of zeros.
        return square_map(8, [&](int c, int r) {
            const char ch =
                r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) ? rows[r][c] : '.';
            return ch == '.' ? 0 : ch - '0';
        });
    }

    QTemporaryDir dir;
    QString map;
    QString out;
};

TEST_F(CliTerrainTest, TilesListsObjectsByKindAndRoadEnds) {
    const CliRun run = run_tool({QStringLiteral("tiles"), dir.path()});
    EXPECT_EQ(run.code, 1);  // one file does not read
    // Tiles come in order of number, with the one in models/ among them, and edges always in the
    // order north, east, south, west, whichever end a road starts from. An unreadable file gets
    // its own line and turns the exit code to 1, but does not stop the listing.
    EXPECT_EQ(run.out.toStdString(),
              "001 p001.def: road 1, sphere 1; roads leave east at 0.5, west at 0.5\n"
              "002 p002.def: road 1; roads leave north at 0.5, south at 0.5\n"
              "003 p003.def: road 1; roads leave south at 0.5, west at 0.5\n"
              "004 p004.def: road 1; roads leave north at 0.5, east at 0.5\n"
              "005 p005.def: road 1; roads leave east at 0.5\n"
              "006 p006.def: road 1; roads leave west at 0.5\n"
              "007 p007.def: road 1; roads leave north at 0.5\n"
              "008 p008.def: road 1; roads leave south at 0.5\n"
              "009 p009.def: light 1, road 2; roads leave north at 0.5, east at 0.5, west at 0.5\n"
              "010 P010.DEF: does not read: P010.DEF, line 3: the file ends after 1 of its 2 object lines\n"
              "011 models/p011.def: patch 1\n"
              "11 tile files, 1 unreadable.\n");
}

TEST_F(CliTerrainTest, TilesAsJson) {
    // Without the unreadable file the run ends with 0. Pieces 3 to 9 go as well to keep the
    // expected text short; 1, 2 and 11 remain, the last showing that a tile without roads still
    // has an empty "roads" list.
    QDir(dir.path()).remove(QStringLiteral("P010.DEF"));
    for (int n = 3; n <= 9; ++n) QDir(dir.path()).remove(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0')));
    const CliRun run = run_tool({QStringLiteral("tiles"), dir.path(), QStringLiteral("--json")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), R"({
    "format_version": 1,
    "tiles": [
        {
            "file": "p001.def",
            "number": 1,
            "objects": {
                "road": 1,
                "sphere": 1
            },
            "roads": [
                {
                    "at": 0.5,
                    "edge": "east"
                },
                {
                    "at": 0.5,
                    "edge": "west"
                }
            ]
        },
        {
            "file": "p002.def",
            "number": 2,
            "objects": {
                "road": 1
            },
            "roads": [
                {
                    "at": 0.5,
                    "edge": "north"
                },
                {
                    "at": 0.5,
                    "edge": "south"
                }
            ]
        },
        {
            "file": "models/p011.def",
            "number": 11,
            "objects": {
                "patch": 1
            },
            "roads": [
            ]
        }
    ]
}
)");
}

TEST_F(CliTerrainTest, TilesOfAFolderThatIsNoneFails) {
    const CliRun run = run_tool({QStringLiteral("tiles"), dir.filePath(QStringLiteral("nowhere"))});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("nowhere: no such folder"))) << run.err.toStdString();
    // No folder at all is a wrong command line and gives 2, while a folder that does not exist is
    // a failed run and gives 1.
    EXPECT_EQ(run_tool({QStringLiteral("tiles")}).code, 2);
}

TEST_F(CliTerrainTest, RoadsJoinAsTheToolJoinsThem) {
    ASSERT_TRUE(write_bytes(
        map, text_map({"........", "........", "........", "........", "........", "........", "11111111"})));
    const CliRun run = run_tool({QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--road"),
                                 QStringLiteral("1,1,5,1,5,4"),       // two pieces of a polyline
                                 QStringLiteral("--road=2,3,2,5")});  // ends beside the old road
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The first road starts with an east end (5) at (1, 1), bends west-south (3) at (5, 1) and
    // stops with a north end (7) at (5, 4). The second stops at (2, 5), right above the old road,
    // so it gets a straight piece (2) there and the old cell at (2, 6) turns from 1 into the
    // junction 9.
    EXPECT_EQ(read_bytes(out),
              text_map({"........", ".51113..", ".....2..", "..8..2..", "..2..7..", "..2.....", "11911111"}));
}

TEST_F(CliTerrainTest, AMissingPieceIsWarnedAboutAndTheClosestUsed) {
    ASSERT_TRUE(write_bytes(
        map, text_map({"........", "........", "........", "........", "........", "........", "11111111"})));
    const CliRun run = run_tool(
        {QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--road"), QStringLiteral("7,3,7,6")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The corner at (7, 6) has the old road to its west and the new one to its north. The bends in
    // the folder are west-south and north-east, so p009 is used, which has both ends needed and
    // one to the east besides. This is a warning only: the map is written and the exit code stays
    // 0.
    EXPECT_EQ(run.err.toStdString(),
              "groundloom-cli: warning: --road 7,3,7,6: no tile joins north and west: used p009 (north, east, west)\n");
    EXPECT_EQ(read_bytes(out),
              text_map({"........", "........", "........", ".......8", ".......2", ".......2", "11111119"}));
}

TEST_F(CliTerrainTest, RandomValuesAreRepeatableWithASeed) {
    ASSERT_TRUE(write_bytes(map, text_map({})));
    const auto paint = [&](const QString& seed) {
        const CliRun run =
            run_tool({QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--rect"),
                      QStringLiteral("0,0,8,4=1|2|2"), QStringLiteral("--line=0,5,7,5=7|8"), QStringLiteral("--flood"),
                      QStringLiteral("0,7=3|4"), QStringLiteral("--seed"), seed});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        return read_bytes(out);
    };
    const QByteArray first = paint(QStringLiteral("7"));
    EXPECT_EQ(paint(QStringLiteral("7")), first);
    // The seeds pick values for 32 + 8 + 16 = 56 cells, so two different seeds giving the same map
    // by chance is next to impossible.
    EXPECT_NE(paint(QStringLiteral("8")), first);
    // Every cell holds a value of its edit's set; row 4, cut off from the
    // flood by the line, stays 0.
    const MapLoadResult loaded = load_map_file(out);
    ASSERT_TRUE(loaded.map);
    CellGrid grid;
    read_map(*loaded.map, grid);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const std::set<int> allowed = r < 4    ? std::set<int>{1, 2}
                                          : r == 4 ? std::set<int>{0}
                                          : r == 5 ? std::set<int>{7, 8}
                                                   : std::set<int>{3, 4};
            EXPECT_TRUE(allowed.count(grid.at(c, r))) << c << "," << r << " holds " << int(grid.at(c, r));
        }
    // An empty choice on either side of the bar and a value above 255 are refused as wrong command
    // lines, with exit code 2. The runs below add that --replace takes no choice of values and
    // that a seed must be a number.
    for (const char* bad : {"0,0,1,1=1|", "0,0,1,1=1|256", "0,0,1,1=|2"})
        EXPECT_EQ(run_tool({QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--rect"),
                            QString::fromLatin1(bad)})
                      .code,
                  2)
            << bad;
    EXPECT_EQ(run_tool({QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--replace"),
                        QStringLiteral("1=2|3")})
                  .code,
              2);
    EXPECT_EQ(run_tool({QStringLiteral("edit"), map, QStringLiteral("-o"), out, QStringLiteral("--rect=0,0,1,1=1"),
                        QStringLiteral("--seed"), QStringLiteral("x")})
                  .code,
              2);
}

}  // namespace
