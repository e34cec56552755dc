// The committed demo scenery is what the generator makes now.
#include "make-demo/demo_scenery.h"
#include "map/file/map_file.h"
#include "rules/marks_file.h"
#include "rules/rules_file.h"
#include "rules/scenery_rules.h"
#include "tile/road_connections.h"
#include "tile/tile_file.h"
#include "tile/tile_view.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// The macro has to expand to a string literal, since it is joined to the next literal at compile
// time. The path leads into the source tree, so the result does not depend on the directory the
// test is run from.
const QString kDemo = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

// Paths come back relative to the folder, with forward slashes, so they compare directly with
// DemoFile::path. Folders themselves are not listed, and a folder that does not exist gives an
// empty set.
QSet<QString> files_below(const QString& folder) {
    QSet<QString> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out.insert(QDir(folder).relativeFilePath(it.next()));
    return out;
}

// Checks both directions: the loop finds files missing or different on disk, and the set
// comparison after it finds files on disk that nothing generates.
TEST(DemoScenery, CommittedFilesEqualTheGeneratorsOutput) {
    QSet<QString> made;
    for (const DemoFile& f : demo_scenery_files()) {
        made.insert(f.path);
        QFile committed(kDemo + QLatin1Char('/') + f.path);
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << f.path.toStdString() << " is not committed";
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the bytes of a
        // whole bitmap.
        EXPECT_TRUE(committed.readAll() == f.bytes)
            << f.path.toStdString() << " differs: run groundloom-make-demo examples/demo and commit";
    }
    EXPECT_EQ(files_below(kDemo), made) << "examples/demo holds files the generator does not make";
}

TEST(DemoScenery, FilesOfEarlierVersionsKeepTheirBytes) {
    // The first 16 hex digits of each file's SHA-256 as first shipped:
    // sceneries made from the demo must keep matching it.
    const std::map<QString, QByteArray> shipped = {
        {"graphics/txt006.bmp", "b086604203654272"},
        {"graphics/txt007.bmp", "e79b4d31be94d988"},
        {"models/p011.def", "17557707c72aec29"},
        {"models/p012.def", "82b73bd65c958f47"},
        {"models/p013.def", "c5aa51c9832d3a88"},
        {"obj.bmp", "f692d8e471d5164f"},
        {"p001.def", "c1f86742955a0440"},
        {"p002.def", "9561a01649517df0"},
        {"p003.def", "6b21c65891c027df"},
        {"p004.def", "a38b57fc35ab7d5c"},
        {"p005.def", "ef32cea090c19674"},
        {"p006.def", "882c9cba5096be01"},
        {"p007.def", "092e1aa85f10096c"},
        {"p008.def", "efca392f5edf376e"},
        {"p009.def", "cf0c3bd1683ea1a2"},
        {"p010.def", "2c6129c7a88a71b6"},
        {"p014.def", "e252c459742849fe"},
        {"texture.bmp", "af81596dd13cf4dd"},
        {"txt001.bmp", "0e723d34d6c22d93"},
        {"txt002.bmp", "54a5f1ae3cd75884"},
        {"txt003.bmp", "c24990770d65cb69"},
        {"txt004.bmp", "835188bb75540f32"},
        {"txt005.bmp", "4eead686d80fe89b"},
    };
    std::map<QString, QByteArray> made;
    // Sixteen hex digits are the first 8 bytes of the digest, in lower case as toHex() writes
    // them, so the table's entries must be lower case too.
    for (const DemoFile& f : demo_scenery_files())
        made[f.path] = QCryptographicHash::hash(f.bytes, QCryptographicHash::Sha256).toHex().left(16);
    // The loop runs over the table, not over what is made: a new demo file passes without an entry
    // here, while a dropped or altered old one fails.
    for (const auto& [path, hash] : shipped) {
        // Looked up with count() first, because made[path] would insert an empty hash for a
        // missing file.
        ASSERT_TRUE(made.count(path)) << path.toStdString() << " is no longer made";
        EXPECT_EQ(made[path], hash) << path.toStdString() << " changed";
    }
}

TEST(DemoScenery, RoadPiecesForEveryWayARoadLeavesACell) {
    // Every set of edges has a tile, each road meeting its edges' middles,
    // so the Road tool joins any path; and there are several woods and
    // houses for the random brush.
    std::map<EdgeSet, std::vector<QString>> by_edges;
    int woods = 0, houses = 0;
    for (const DemoFile& f : demo_scenery_files()) {
        if (!f.path.endsWith(QLatin1String(".def"))) continue;
        TileDefinition def;
        ASSERT_FALSE(parse_tile_bytes(f.bytes, f.path, def));
        const RoadPiece piece = tile_road_piece(def);
        // Tiles without a road stay out of the map.
        if (!piece.empty()) by_edges[piece.edges()].push_back(f.path);
        // Positions run along an edge with 0.5 as its middle: 0.495 passes, 0.52 does not.
        for (const RoadEnd& end : piece.ends) EXPECT_NEAR(end.at, 0.5, 0.01) << f.path.toStdString();
        // Rows count from 1, so an empty tile must not be asked for its first; its empty name
        // matches none of the words below.
        const QByteArray first = def.object_count > 0 ? def.row(1).name : QByteArray();
        if (first.contains("Sphere") && !first.contains("Apple")) ++woods;
        if (first.contains("House") || first.contains("Cottage") || first.contains("Farm")) ++houses;
    }
    // Each edge is one bit, so 1 to 15 are all the non-empty sets of four edges; 5, for example,
    // is the two edges with bits 1 and 4. A set no tile has gets an empty list from the lookup and
    // fails.
    for (int edges = 1; edges < 16; ++edges)
        EXPECT_FALSE(by_edges[static_cast<EdgeSet>(edges)].empty())
            << "no tile joins " << edges_text(static_cast<EdgeSet>(edges)).toStdString();
    EXPECT_GE(woods, 3);
    EXPECT_GE(houses, 2);
}

TEST(DemoScenery, WritesEveryFileAndEveryFileReads) {
    QTemporaryDir dir;
    QString error;
    // Neither nested nor demo exists yet, so the writer has to create both levels.
    ASSERT_TRUE(write_demo_scenery(dir.path() + "/nested/demo", &error)) << error.toStdString();
    for (const DemoFile& f : demo_scenery_files()) {
        const QString path = dir.path() + "/nested/demo/" + f.path;
        if (f.path.endsWith(QLatin1String(".def"))) {
            TileDefinition def;
            const auto read_error = read_tile_file(path, def);
            EXPECT_FALSE(read_error) << read_error->message().toStdString();
            EXPECT_GT(def.object_count, 0) << f.path.toStdString();
        } else if (f.path == rules::kRulesFileName) {
            // Takes the folder, unlike the other readers here, which take the file's path.
            const rules::SceneryRules read = rules::read_scenery_rules(dir.path() + "/nested/demo");
            EXPECT_TRUE(read.rules) << read.error.toStdString();
        } else if (f.path == rules::kMarksFileName) {
            auto marks = std::make_unique<CellGrid>(), zones = std::make_unique<CellGrid>();
            const auto marks_error = rules::read_marks_file(path, 256, 256, *marks, *zones);
            EXPECT_FALSE(marks_error) << marks_error->toStdString();
        } else {
            // Whatever is not a tile, the rules or the marks must load as a map, so a new type of
            // demo file needs its own branch above.
            const MapLoadResult map = load_map_file(path);
            EXPECT_TRUE(map.map) << map.error.toStdString();
        }
    }
}

TEST(DemoScenery, TilesCoverEveryObjectKind) {
    std::set<TileObjectKind> kinds;
    for (const DemoFile& f : demo_scenery_files()) {
        if (!f.path.endsWith(QLatin1String(".def"))) continue;
        TileDefinition def;
        ASSERT_FALSE(parse_tile_bytes(f.bytes, f.path, def));
        for (int i = 1; i <= def.object_count; ++i) kinds.insert(object_kind(def.row(i).name));
    }
    // This list is kept by hand: a kind added to the enum is not demanded of the demo until it is
    // named here.
    for (TileObjectKind k :
         {TileObjectKind::sphere, TileObjectKind::light, TileObjectKind::thermal, TileObjectKind::smoke,
          TileObjectKind::array, TileObjectKind::road, TileObjectKind::patch, TileObjectKind::other})
        EXPECT_TRUE(kinds.count(k) == 1) << static_cast<int>(k);
}

TEST(DemoScenery, WriteFailureNamesTheFile) {
    QTemporaryDir dir;
    // The demo has files under models/, and that folder cannot be created while a plain file holds
    // its name.
    QFile blocker(dir.path() + "/models");  // a file where a folder must go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(write_demo_scenery(dir.path(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("models"))) << error.toStdString();
}

}  // namespace
