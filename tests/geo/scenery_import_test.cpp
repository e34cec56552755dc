// An import into a scenery the editor has open: it reads the maps as their
// documents hold them (unsaved work counts as the author's), goes through
// their journals as one step of both maps, lists the cells both changed
// for the map's review, and is refused, nothing written, when a document
// changed after the import read it.
#include "geo/scenery_import.h"
#include "geo_fixtures.h"
#include "rules/cell_marks.h"
#include "rules/marks_file.h"
#include "rules/scenery/live_scenery.h"
#include "support/fake_asker.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace geo;
using namespace geo_fixture;

namespace {

constexpr double kWest = 1.500, kSouth = 42.500;

class SceneryImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        copy_demo_stock(dir.path());
        // A first import makes the maps; the editor then opens them.
        ASSERT_TRUE(write_file(path("forest.geojson"), geojson({{"\"landuse\":\"forest\"", "Polygon",
                                                                 box(kWest, kSouth, kWest + 0.006, kSouth + 0.006)}})));
        ImportRequest first;
        first.scenery = dir.path();
        first.data = {path("forest.geojson")};
        first.side = 32;
        ImportRun run = run_import(first);
        ASSERT_TRUE(run.result) << run.errors.join('\n').toStdString();
        QString error;
        ASSERT_TRUE(write_import(*run.result, &error)) << error.toStdString();
        ASSERT_TRUE(scenery.load(scenery.objects(), path("obj.bmp"), asker, QStringLiteral("Groundloom")).ok);
        ASSERT_FALSE(scenery.textures().empty());
        ASSERT_TRUE(
            write_file(path("lake.geojson"),
                       geojson({{"\"natural\":\"water\"", "Polygon", box(kWest, kSouth, kWest + 0.003, kSouth + 0.003)},
                                {"\"highway\":\"primary\"", "LineString", "[[1.5,42.5045],[1.506,42.5045]]"}})));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The second import, read from the documents as they are now.
    std::unique_ptr<ImportResult> lake() {
        ImportRequest request;
        request.scenery = dir.path();
        request.data = {path("lake.geojson")};
        hold_scenery_maps(scenery, request);
        EXPECT_TRUE(request.texture_held && request.objects_held);
        ImportRun run = run_import(request);
        EXPECT_TRUE(run.result) << run.errors.join('\n').toStdString();
        return std::move(run.result);
    }
    static void paint(MapDocument& map, int col, int row, std::uint8_t value) {
        map.journal().begin(QStringLiteral("Brush"));
        map.journal().write(col, row, value);
        map.journal().end();
    }

    QTemporaryDir dir;
    FakeAsker asker;
    Scenery scenery;
};

TEST_F(SceneryImportTest, UnsavedWorkIsTheAuthorsAndTheImportIsOneStepOfBothMaps) {
    const std::unique_ptr<ImportResult> probe = lake();
    ASSERT_TRUE(probe);
    // A cell of the lake, painted by hand and not saved.
    const CellGrid& imported = *probe->texture.cells;
    std::optional<CellPos> lake_cell;
    for (int row = 0; row < 32 && !lake_cell; ++row)
        for (int col = 0; col < 32 && !lake_cell; ++col)
            if (imported.at(col, row) != scenery.textures().grid().at(col, row))
                lake_cell = CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
    ASSERT_TRUE(lake_cell);
    // A value neither the last import nor this one gives the cell.
    std::uint8_t by_hand = 1;
    while (by_hand == imported.at(lake_cell->col, lake_cell->row) ||
           by_hand == scenery.textures().grid().at(lake_cell->col, lake_cell->row))
        ++by_hand;
    paint(scenery.textures(), lake_cell->col, lake_cell->row, by_hand);
    const CellGrid texture_before = scenery.textures().grid();
    const CellGrid objects_before = scenery.objects().grid();
    const QByteArray obj_on_disk = file_bytes(path("obj.bmp"));
    const QByteArray record_before = file_bytes(path("groundloom-import.json"));

    const std::unique_ptr<ImportResult> result = lake();
    ASSERT_TRUE(result);
    QString error;
    const std::optional<SceneryImported> done =
        apply_scenery_import(*result, scenery, QStringLiteral("Import"), &error);
    ASSERT_TRUE(done) << error.toStdString();
    EXPECT_TRUE(done->written.isEmpty());
    EXPECT_EQ(scenery.textures().grid().at(lake_cell->col, lake_cell->row), by_hand);
    EXPECT_NE(scenery.textures().grid().cells, texture_before.cells);
    EXPECT_NE(scenery.objects().grid().cells, objects_before.cells);
    // The maps are the author's to save; the record and the conflicts are
    // written beside them, and the texture map's review shows the cell.
    EXPECT_EQ(file_bytes(path("obj.bmp")), obj_on_disk);
    EXPECT_NE(file_bytes(path("groundloom-import.json")), record_before);
    ASSERT_NE(scenery.textures().review(), nullptr);
    EXPECT_GT(scenery.textures().review()->open_count(), 0);

    ASSERT_TRUE(scenery.objects().journal().undo());
    EXPECT_EQ(scenery.textures().grid().cells, texture_before.cells);
    EXPECT_EQ(scenery.objects().grid().cells, objects_before.cells);
}

TEST_F(SceneryImportTest, TheImportsMarksGoIntoTheDocumentWithItsCellsAndTheLiveRulesStandAside) {
    rules::LiveScenery live(scenery);
    ASSERT_TRUE(live.live()) << live.not_live_reason().toStdString();
    MapDocument& objects = scenery.objects();
    const MarkLayers& layers = *objects.marks();
    const std::unique_ptr<ImportResult> probe = lake();
    ASSERT_TRUE(probe);
    // A house placed by hand, not saved, on a cell the import changes.
    std::optional<CellPos> house;
    for (int row = 0; row < 32 && !house; ++row)
        for (int col = 0; col < 32 && !house; ++col)
            if (probe->objects.cells->at(col, row) != objects.grid().at(col, row))
                house = CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
    ASSERT_TRUE(house);
    const std::uint8_t by_hand = probe->objects.cells->at(house->col, house->row) == 9 ? 10 : 9;
    paint(objects, house->col, house->row, by_hand);
    ASSERT_EQ(layers.marks().at(house->col, house->row), rules::kMarkHand);
    const CellGrid objects_before = objects.grid();
    const CellGrid marks_before = layers.marks();
    const QByteArray marks_on_disk = file_bytes(path("obj.marks"));

    const std::unique_ptr<ImportResult> result = lake();
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->rules.marks_held);
    QString error;
    ASSERT_TRUE(apply_scenery_import(*result, scenery, QStringLiteral("Import"), &error)) << error.toStdString();
    // The document holds the import's cells and marks, no more: the rules
    // did not run again, and no cell of it is the author's but the house.
    EXPECT_EQ(objects.grid().cells, result->objects.cells->cells);
    EXPECT_EQ(layers.marks().cells, result->rules.marks->cells);
    EXPECT_EQ(layers.zones().cells, result->rules.zones->cells);
    EXPECT_EQ(objects.grid().at(house->col, house->row), by_hand);
    long long imported = 0;
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            if (objects.grid().at(col, row) == objects_before.at(col, row)) continue;
            ++imported;
            EXPECT_NE(rules::cell_owner(layers.marks().at(col, row), objects.grid().at(col, row)), rules::Owner::hand)
                << col << "," << row;
        }
    EXPECT_GT(imported, 0);
    EXPECT_EQ(layers.marks().at(house->col, house->row), rules::kMarkHand);
    EXPECT_EQ(file_bytes(path("obj.marks")), marks_on_disk);

    // Undo takes back the marks with the cells; Redo brings both.
    ASSERT_TRUE(objects.journal().undo());
    EXPECT_EQ(objects.grid().cells, objects_before.cells);
    EXPECT_EQ(layers.marks().cells, marks_before.cells);
    ASSERT_TRUE(objects.journal().redo());
    EXPECT_EQ(layers.marks().cells, result->rules.marks->cells);

    // Save writes obj.marks, nothing having changed it under the document.
    EXPECT_EQ(objects.check_save(), DocumentFile::SaveCheck::clear);
    ASSERT_TRUE(objects.save_to(objects.path()).ok);
    CellGrid saved_marks, saved_zones;
    ASSERT_FALSE(rules::parse_marks(file_bytes(path("obj.marks")), 32, 32, saved_marks, saved_zones));
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col)
            ASSERT_EQ(saved_marks.at(col, row), result->rules.marks->at(col, row)) << col << "," << row;
}

TEST_F(SceneryImportTest, ADocumentChangedSinceTheImportReadItRefusesItNothingWritten) {
    const struct Case {
        const char* what;
        std::function<void(Scenery&)> change;
        const char* reason;
    } cases[] = {
        {"painted", [](Scenery& s) { paint(s.objects(), 0, 0, 7); }, "changed in the editor"},
        {"zoned",
         [](Scenery& s) {
             s.objects().journal().begin(QStringLiteral("Zone"));
             s.objects().marks()->zone_journal().write(0, 0, 1);
             s.objects().journal().end();
         },
         "obj.marks changed in the editor"},
        // Last: the texture map stays closed.
        {"closed", [](Scenery& s) { s.textures().unload(); }, "no longer open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<ImportResult> result = lake();
        ASSERT_TRUE(result);
        c.change(scenery);
        const auto files = folder_files(dir.path());
        const CellGrid objects = scenery.objects().grid();
        QString error;
        EXPECT_FALSE(apply_scenery_import(*result, scenery, QStringLiteral("Import"), &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_EQ(folder_files(dir.path()), files);
        EXPECT_EQ(scenery.objects().grid().cells, objects.cells);
    }
}

}  // namespace
