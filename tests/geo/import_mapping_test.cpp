// The import's mapping: the default one made from a scenery's own tiles and
// swatches, a mapping file's lines laid over it (and refused with their
// line and reason), and its text read back to the same.
#include "geo/import_mapping.h"
#include "geo/scenery_stock.h"
#include "geo_fixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace geo;

namespace {

const SceneryStock& demo_stock() {
    static const SceneryStock stock = read_scenery_stock(geo_fixture::kDemo);
    return stock;
}

const GroundClass& class_named(const ImportMapping& m, const char* name) {
    static const GroundClass none;
    const int i = m.class_index(QString::fromLatin1(name));
    return i < 0 ? none : m.classes[static_cast<std::size_t>(i)];
}

}  // namespace

TEST(ImportMapping, TheDefaultComesFromTheSceneryItself) {
    const ImportMapping m = default_mapping(demo_stock());
    // Ground classes on the swatch of the nearest mean colour: the demo's
    // meadow (1), farmland (2), forest (3), water (4), sand (6), paving (7).
    const struct {
        const char* name;
        int swatch;
    } expected[] = {{"grass", 1}, {"farmland", 2}, {"forest", 3}, {"water", 4}, {"sand", 6}, {"built-up", 7}};
    for (const auto& e : expected) EXPECT_EQ(class_named(m, e.name).swatch, e.swatch) << e.name;
    // Woods: tiles of spheres and nothing built; buildings: tiles of boxes.
    EXPECT_EQ(class_named(m, "forest").tiles, (std::vector<int>{9, 27, 28, 29}));
    EXPECT_EQ(class_named(m, "buildings").tiles, (std::vector<int>{4, 5, 6, 10, 30, 31}));
    // Road pieces: the family of one width that offers every set of
    // edges, not the wider taxiway (3).
    std::vector<int> roads{7, 8};
    for (int n = 14; n <= 26; ++n) roads.push_back(n);
    EXPECT_EQ(m.road_tiles, roads);
    EXPECT_EQ(m.photo_swatches, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(check_mapping(m, demo_stock()).isEmpty());

    // A scenery without swatches or tiles writes no class.
    QTemporaryDir empty;
    const ImportMapping bare = default_mapping(read_scenery_stock(empty.path()));
    EXPECT_FALSE(class_named(bare, "forest").swatch);
    EXPECT_TRUE(bare.road_tiles.empty());
}

TEST(ImportMapping, FeaturesFindTheirClassExactMatchesFirst) {
    const ImportMapping m = default_mapping(demo_stock());
    const FeatureClassifier classifier(m);
    const auto classify = [&](std::vector<std::pair<const char*, const char*>> tags, bool line) {
        std::vector<QString> values(static_cast<std::size_t>(classifier.keys().size()));
        for (const auto& [k, v] : tags) {
            const qsizetype i = classifier.keys().indexOf(QString::fromLatin1(k));
            if (i >= 0) values[static_cast<std::size_t>(i)] = QString::fromLatin1(v);
        }
        return classifier.classify(values, line);
    };
    EXPECT_EQ(classify({{"landuse", "forest"}}, false), m.class_index("forest"));
    EXPECT_EQ(classify({{"natural", "water"}}, false), m.class_index("water"));
    EXPECT_EQ(classify({{"building", "yes"}}, false), m.class_index("buildings"));
    EXPECT_EQ(classify({{"highway", "primary"}}, true), FeatureClassifier::kRoad);
    // A path is no road, though "highway=*" is one; a highway area is none.
    EXPECT_EQ(classify({{"highway", "footway"}}, true), FeatureClassifier::kLeftOut);
    EXPECT_EQ(classify({{"highway", "pedestrian"}}, false), FeatureClassifier::kLeftOut);
    // An area's tags on a line do not burn its outline; a river does.
    EXPECT_EQ(classify({{"landuse", "forest"}}, true), FeatureClassifier::kLeftOut);
    EXPECT_EQ(classify({{"waterway", "river"}}, true), m.class_index("water"));
    EXPECT_EQ(classify({{"amenity", "school"}}, false), FeatureClassifier::kLeftOut);
}

TEST(ImportMapping, AFileReplacesTheLinesItGivesAndTheTextReadsBackTheSame) {
    const ImportMapping base = default_mapping(demo_stock());
    const MappingRead read = override_mapping(base,
                                              "# mine\n"
                                              "class forest swatch 1 tiles 27   # darker woods\n"
                                              "class orchard swatch 2\n"
                                              "match landuse=orchard orchard\n"
                                              "match FCLASS=wald forest\n"
                                              "match landuse=forest -\n"
                                              "raster 10 -\n"
                                              "roads 7,8,14-22\n",
                                              QStringLiteral("mine.txt"), &demo_stock());
    ASSERT_TRUE(read.errors.isEmpty()) << read.errors.join('\n').toStdString();
    const ImportMapping& m = read.mapping;
    EXPECT_EQ(class_named(m, "forest"), (GroundClass{"forest", 1, {27}}));
    // A new class comes last: drawn over the others.
    EXPECT_EQ(m.classes.back(), (GroundClass{"orchard", 2, {}}));
    EXPECT_EQ(m.classes.size(), base.classes.size() + 1);
    // Its place in the file decides which match wins: the default line
    // for orchards is replaced, the new attribute added.
    const auto orchard = std::find_if(m.matches.begin(), m.matches.end(),
                                      [](const FeatureMatch& f) { return f.value == QLatin1String("orchard"); });
    ASSERT_NE(orchard, m.matches.end());
    EXPECT_EQ(orchard->target, QLatin1String("orchard"));
    EXPECT_EQ(m.matches.size(), base.matches.size() + 1);
    EXPECT_EQ(m.raster_class(10), -1);
    EXPECT_EQ(m.road_tiles.size(), 11u);

    const MappingRead again = override_mapping(ImportMapping{}, mapping_text(m), QStringLiteral("printed.txt"));
    ASSERT_TRUE(again.errors.isEmpty()) << again.errors.join('\n').toStdString();
    EXPECT_EQ(again.mapping, m);
}

TEST(ImportMapping, BadLinesAreRefusedWithTheirLineAndReason) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"clas forest swatch 3", "unknown line \"clas\""},
        {"class Forest swatch 3", "no class name"},
        {"class road swatch 3", "no class name"},
        {"class forest swatch three", "give one number from 1 to 200"},
        {"class forest swatch 3 colour green", "unknown word \"colour\""},
        {"class forest tiles 9,300", "numbers from 1 to 200"},
        {"class forest swatch 42", "swatch 42: the scenery has no swatch txt042.bmp"},
        {"class forest tiles 9,77", "tile 77: the scenery has no tile file p077.def"},
        {"match landuse forest", "no KEY=VALUE"},
        {"match landuse=forest forrest", "unknown class 'forrest'"},
        {"match landuse=forest forest both", "give match KEY=VALUE TARGET"},
        {"raster ten forest", "give raster VALUE TARGET"},
        {"raster 10 road", "a raster value cannot be a road"},
        {"roads 7,9", "tile 9: p009.def has no road"},
        {"photo 1-99", "swatch 8: the scenery has no swatch txt008.bmp"},
    };
    const ImportMapping base = default_mapping(demo_stock());
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("# a comment\n\n") + c.line + "\n";
        const MappingRead read = override_mapping(base, text, QStringLiteral("bad.txt"), &demo_stock());
        ASSERT_FALSE(read.errors.isEmpty()) << c.line;
        EXPECT_TRUE(read.errors.front().startsWith(QLatin1String("bad.txt:3: "))) << read.errors.front().toStdString();
        EXPECT_TRUE(read.errors.front().contains(QLatin1String(c.reason)))
            << c.line << ": " << read.errors.front().toStdString();
        EXPECT_EQ(read.mapping, base) << c.line;
    }
    const MappingRead twice = override_mapping(base, "class forest swatch 3\nclass forest swatch 2\n",
                                               QStringLiteral("twice.txt"), &demo_stock());
    ASSERT_EQ(twice.errors.size(), 1);
    EXPECT_EQ(twice.errors.front(), QLatin1String("twice.txt:2: repeats line 1"));
}

TEST(ImportMapping, NumberListsReadAndPrintAsRanges) {
    EXPECT_EQ(number_list_text({7, 8, 14, 15, 16, 17, 30}), QLatin1String("7,8,14-17,30"));
    EXPECT_EQ(number_list_text({}), QLatin1String("-"));
    EXPECT_EQ(parse_number_list(QStringLiteral("7,8,14-17,30"), 1, 200), (std::vector<int>{7, 8, 14, 15, 16, 17, 30}));
    for (const char* bad : {"", "7,", "17-14", "0", "201", "1-2-3", "x"})
        EXPECT_FALSE(parse_number_list(QString::fromLatin1(bad), 1, 200)) << bad;
}
