// The marks and zones an object map keeps beside it (obj.marks): loaded
// and saved with the map, changed only inside the map's own steps, a
// refused or changed file never replaced without a word, and brought back
// with the map's cells after the program died.
#include "document/map_document.h"
#include "recovery/recovery_file.h"
#include "rules/marks_file.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

class MarkLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map = dir.filePath(QStringLiteral("obj.bmp"));
        marks_file = dir.filePath(QStringLiteral("obj.marks"));
        ASSERT_TRUE(write_bytes(map, square_map(8, [](int c, int) { return c == 0 ? 9 : 0; })));
    }
    // An obj.marks of the 8 x 8 map: the rules' tile 9 down column 0, zone
    // 1 over the bottom row.
    static QByteArray some_marks() {
        CellGrid marks, zones;
        for (int r = 0; r < 8; ++r) marks.set(0, r, 9);
        for (int c = 0; c < 8; ++c) zones.set(c, 7, 1);
        return rules::marks_file_bytes(marks, zones, 8, 8);
    }
    std::unique_ptr<MapDocument> loaded(const QString& path) {
        auto doc = std::make_unique<MapDocument>(QStringLiteral("map_edit"), MapDocument::Beside::marks);
        EXPECT_TRUE(doc->load(path, asker, kTitle).ok);
        return doc;
    }
    // The author's mark on cell (col, row) with the tile written there, as
    // one step of the map.
    static void hand(MapDocument& doc, int col, int row, std::uint8_t tile) {
        doc.journal().begin(QStringLiteral("Brush"));
        doc.journal().write(col, row, tile);
        doc.marks()->mark_journal().write(col, row, 255);
        doc.journal().end();
    }

    QTemporaryDir dir;
    QString map, marks_file;
    FakeAsker asker;
};

TEST_F(MarkLayersTest, TheyAreLoadedAndSavedWithTheObjectMapAndChangeInItsSteps) {
    ASSERT_TRUE(write_bytes(marks_file, some_marks()));
    std::unique_ptr<MapDocument> doc = loaded(map);
    const MarkLayers& layers = *doc->marks();
    EXPECT_TRUE(layers.error().isEmpty());
    EXPECT_EQ(layers.marks().at(0, 3), 9);
    EXPECT_EQ(layers.zones().at(5, 7), 1);

    // A zone stroke alone is a step of the map, undone and saved with it.
    doc->marks()->zone_journal().begin(QStringLiteral("Zone"));
    doc->marks()->zone_journal().write_span(0, 0, 8, 2);
    doc->marks()->zone_journal().end();
    EXPECT_TRUE(doc->unsaved());
    ASSERT_EQ(doc->journal().count(), 1);
    ASSERT_TRUE(doc->journal().undo());
    EXPECT_EQ(layers.zones().at(3, 0), 0);
    EXPECT_FALSE(doc->unsaved());
    hand(*doc, 4, 4, 30);
    ASSERT_TRUE(doc->save_to(doc->path()).ok);
    CellGrid marks, zones;
    ASSERT_FALSE(rules::read_marks_file(marks_file, 8, 8, marks, zones));
    EXPECT_EQ(marks.at(4, 4), 255);
    EXPECT_EQ(marks.at(0, 1), 9);
    EXPECT_EQ(zones.at(0, 7), 1);

    // Saved again unchanged, the file keeps every byte and its time.
    const QDateTime written = QFileInfo(marks_file).lastModified();
    const QByteArray bytes = read_bytes(marks_file);
    ASSERT_TRUE(doc->save_to(doc->path()).ok);
    EXPECT_EQ(read_bytes(marks_file), bytes);
    EXPECT_EQ(QFileInfo(marks_file).lastModified(), written);
}

TEST_F(MarkLayersTest, AFileIsWrittenOnlyWhereOneIsOrTheLayersHoldSomething) {
    std::unique_ptr<MapDocument> doc = loaded(map);
    doc->journal().place(3, 3, 4);  // no mark
    ASSERT_TRUE(doc->save_to(doc->path()).ok);
    EXPECT_FALSE(QFileInfo::exists(marks_file));
    hand(*doc, 3, 3, 5);
    ASSERT_TRUE(doc->save_to(doc->path()).ok);
    EXPECT_TRUE(QFileInfo::exists(marks_file));

    // A map of another name keeps nothing beside it.
    const QString other = dir.filePath(QStringLiteral("draft.bmp"));
    ASSERT_TRUE(write_bytes(other, square_map(8, [](int, int) { return 0; })));
    std::unique_ptr<MapDocument> draft = loaded(other);
    EXPECT_FALSE(draft->marks()->active());
    hand(*draft, 1, 1, 5);
    EXPECT_EQ(draft->marks()->marks().at(1, 1), 0);
    EXPECT_EQ(draft->grid().at(1, 1), 5);
}

TEST_F(MarkLayersTest, ARefusedFileIsToldAndNeverReplaced) {
    QByteArray damaged = some_marks();
    damaged[20] = static_cast<char>(damaged[20] ^ 0x55);
    ASSERT_TRUE(write_bytes(marks_file, damaged));
    std::unique_ptr<MapDocument> doc = loaded(map);
    EXPECT_TRUE(doc->marks()->error().startsWith(QStringLiteral("obj.marks: "))) << doc->marks()->error().toStdString();
    EXPECT_EQ(doc->marks()->marks().at(0, 0), 0);
    hand(*doc, 2, 2, 5);
    ASSERT_TRUE(doc->save_to(doc->path()).ok);
    EXPECT_EQ(read_bytes(marks_file), damaged);
    EXPECT_EQ(doc->grid().at(2, 2), 5);
}

TEST_F(MarkLayersTest, AFileAnotherProgramChangedIsAskedAboutBeforeItIsReplaced) {
    ASSERT_TRUE(write_bytes(marks_file, some_marks()));
    std::unique_ptr<MapDocument> doc = loaded(map);
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::clear);
    CellGrid marks, zones;
    const QByteArray theirs = rules::marks_file_bytes(marks, zones, 8, 8);
    ASSERT_TRUE(write_bytes(marks_file, theirs));
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::changed_on_disk);
    ASSERT_TRUE(doc->keep_mine());
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::clear);
}

TEST_F(MarkLayersTest, TheyComeBackWithTheCellsOfADocumentThatDied) {
    // Step by step, or the recovery file written anew with the work whole
    // at every step.
    for (const qint64 compact_above : {qint64{1} << 30, qint64{0}}) {
        SCOPED_TRACE(compact_above);
        ASSERT_TRUE(write_bytes(marks_file, some_marks()));
        std::vector<std::uint8_t> killed_marks, killed_zones, killed_cells;
        {
            std::unique_ptr<MapDocument> doc = loaded(map);
            doc->recovery().compact_above = compact_above;
            doc->journal().place(6, 6, 3);  // the map alone first
            hand(*doc, 5, 5, 30);
            doc->marks()->zone_journal().begin(QStringLiteral("Zone"));
            doc->marks()->zone_journal().write_span(7, 0, 4, 0);
            doc->marks()->zone_journal().end();
            killed_marks = doc->marks()->marks().cells;
            killed_zones = doc->marks()->zones().cells;
            killed_cells = doc->grid().cells;
        }
        std::unique_ptr<MapDocument> doc = loaded(map);
        const std::vector<recovery_store::Orphan> orphans = doc->orphans();
        ASSERT_EQ(orphans.size(), 1u);
        const std::optional<RecoveryContent> content = recovery_format::read(orphans[0].file, nullptr);
        ASSERT_TRUE(content);
        const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(orphans[0], *content);
        ASSERT_TRUE(doc->restore(orphans[0], *content, plan, asker, kTitle).ok);
        EXPECT_EQ(doc->grid().cells, killed_cells);
        EXPECT_EQ(doc->marks()->marks().cells, killed_marks);
        EXPECT_EQ(doc->marks()->zones().cells, killed_zones);
        EXPECT_EQ(doc->journal().count(), 1);
        // The restored marks are the one step's too.
        ASSERT_TRUE(doc->journal().undo());
        EXPECT_EQ(doc->marks()->marks().at(5, 5), 0);
        EXPECT_EQ(doc->marks()->zones().at(0, 7), 1);
        doc->close();
    }
}

}  // namespace
