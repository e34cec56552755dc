// The committed demo scenery is what the generator makes now.
#include "make-demo/demo_scenery.h"
#include "map/file/map_file.h"
#include "tile/tile_file.h"
#include "tile/tile_view.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString kDemo = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

QSet<QString> files_below(const QString& folder) {
    QSet<QString> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out.insert(QDir(folder).relativeFilePath(it.next()));
    return out;
}

TEST(DemoScenery, CommittedFilesEqualTheGeneratorsOutput) {
    QSet<QString> made;
    for (const DemoFile& f : demo_scenery_files()) {
        made.insert(f.path);
        QFile committed(kDemo + QLatin1Char('/') + f.path);
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << f.path.toStdString() << " is not committed";
        EXPECT_TRUE(committed.readAll() == f.bytes)
            << f.path.toStdString() << " differs: run groundloom-make-demo examples/demo and commit";
    }
    EXPECT_EQ(files_below(kDemo), made) << "examples/demo holds files the generator does not make";
}

TEST(DemoScenery, WritesEveryFileAndEveryFileReads) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(write_demo_scenery(dir.path() + "/nested/demo", &error)) << error.toStdString();
    for (const DemoFile& f : demo_scenery_files()) {
        const QString path = dir.path() + "/nested/demo/" + f.path;
        if (f.path.endsWith(QLatin1String(".def"))) {
            TileDefinition def;
            const auto read_error = read_tile_file(path, def);
            EXPECT_FALSE(read_error) << read_error->message().toStdString();
            EXPECT_GT(def.object_count, 0) << f.path.toStdString();
        } else {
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
    for (TileObjectKind k : {TileObjectKind::sphere, TileObjectKind::light, TileObjectKind::thermal,
                             TileObjectKind::smoke, TileObjectKind::array, TileObjectKind::road,
                             TileObjectKind::patch, TileObjectKind::other})
        EXPECT_TRUE(kinds.count(k) == 1) << static_cast<int>(k);
}

TEST(DemoScenery, WriteFailureNamesTheFile) {
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/models");  // a file where a folder must go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(write_demo_scenery(dir.path(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("models"))) << error.toStdString();
}

}  // namespace
