// A map document without any window: what a Load, an edit, Undo and a Save
// tell its views, a change another program makes on disk, a file another
// document holds, and the work of a document that died brought back.
#include "document/map_document.h"
#include "recovery/recovery_file.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kWait = 5000;  // ms

// Each test gets its own folder with a 16 x 16 obj.bmp, `bytes` holding what was written there.
// The asker answers from `choices` and records each question in `asked`; with no choice queued, a
// question counts as cancelled.
class MapDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("obj.bmp"));
        // Cells hold only 0, 1 and 2, so a painted 5 or higher cannot be mistaken for the file's
        // own value.
        bytes = square_map(16, [](int c, int r) { return (c + r) % 3; });
        ASSERT_TRUE(write_bytes(path, bytes));
    }
    // A pointer, so that a test can end the document's life at a chosen point. A failed load is
    // reported but does not stop the test.
    std::unique_ptr<MapDocument> loaded() {
        auto doc = std::make_unique<MapDocument>(QStringLiteral("map_edit"));
        EXPECT_TRUE(doc->load(path, asker, QStringLiteral("Groundloom")).ok);
        return doc;
    }
    // One gesture writing `value` into cell (col, row).
    static void paint(MapDocument& doc, int col, int row, std::uint8_t value) {
        doc.journal().begin(QStringLiteral("Brush"));
        doc.journal().write(col, row, value);
        doc.journal().end();
    }

    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    FakeAsker asker;
};

TEST_F(MapDocumentTest, ALoadAndAnEditTellTheirViewsWhatChanged) {
    MapDocument doc(QStringLiteral("map_edit"));
    QSignalSpy loaded(&doc, &MapDocument::loaded);
    QSignalSpy cells(&doc, &MapDocument::cells_changed);
    QSignalSpy modified(&doc, &MapDocument::modified_changed);
    ASSERT_TRUE(doc.load(path, asker, QStringLiteral("Groundloom")).ok);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(doc.grid().at(2, 3), (2 + 3) % 3);
    // Of the column and row numbers 0 to 15, six leave remainder 0 and five each leave 1 and 2, so
    // the sum divides by 3 in 6*6 + 5*5 + 5*5 = 86 cells; 256 / 3 is 85 in whole numbers, plus 1.
    EXPECT_EQ(doc.usage().count(0), 16 * 16 / 3 + 1);

    paint(doc, 4, 5, 7);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0][0].toRect(), QRect(4, 5, 1, 1));
    ASSERT_EQ(modified.size(), 1);
    EXPECT_TRUE(modified[0][0].toBool());
    EXPECT_EQ(doc.usage().count(7), 1);

    ASSERT_TRUE(doc.journal().undo());
    EXPECT_EQ(doc.grid().at(4, 5), (4 + 5) % 3);
    EXPECT_EQ(cells.size(), 2);
    // Undo back to the state of the file counts as no unsaved work, and the views are told so.
    EXPECT_FALSE(doc.unsaved());
    EXPECT_FALSE(modified.back()[0].toBool());
    EXPECT_EQ(doc.usage().count(7), 0);
}

TEST_F(MapDocumentTest, ARefusedFileLeavesTheDocumentAsItWas) {
    std::unique_ptr<MapDocument> doc = loaded();
    paint(*doc, 1, 1, 9);
    const QString bad = dir.filePath(QStringLiteral("bad.bmp"));
    // Begins with a bitmap's two magic letters but holds no valid header, so it is refused for its
    // content, not for being missing.
    ASSERT_TRUE(write_bytes(bad, QByteArray("BM not a map")));
    QSignalSpy loaded_again(doc.get(), &MapDocument::loaded);
    const MapDocument::Loaded refused = doc->load(bad, asker, QStringLiteral("Groundloom"));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("bad.bmp: "))) << refused.error.toStdString();
    EXPECT_TRUE(loaded_again.isEmpty());
    EXPECT_EQ(doc->path(), QFileInfo(path).absoluteFilePath());
    // The edit survives a refused load, so reading the new file must succeed before anything of
    // the old document is given up.
    EXPECT_EQ(doc->grid().at(1, 1), 9);
    EXPECT_TRUE(doc->unsaved());
}

TEST_F(MapDocumentTest, ASaveKeepsEveryByteButTheCellsAndAnotherNameBecomesTheDocumentsFile) {
    std::unique_ptr<MapDocument> doc = loaded();
    paint(*doc, 0, 0, 5);
    QSignalSpy saved(doc.get(), &MapDocument::saved);
    ASSERT_TRUE(doc->save_to(path).ok);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_FALSE(doc->unsaved());
    QByteArray expected = bytes;
    // pixel_at gives the byte offset of a cell in the file, so the expected file differs from the
    // loaded one in this byte alone.
    expected[static_cast<int>(doc->map().pixel_at(0, 0))] = 5;
    EXPECT_EQ(read_bytes(path), expected);
    // Saved again unchanged: the same bytes.
    ASSERT_TRUE(doc->save_to(path).ok);
    EXPECT_EQ(read_bytes(path), expected);

    const QString copy = dir.filePath(QStringLiteral("copy.bmp"));
    ASSERT_TRUE(doc->save_to(copy).ok);
    EXPECT_EQ(doc->path(), QFileInfo(copy).absoluteFilePath());
    EXPECT_EQ(read_bytes(copy), expected);
    // The old file is free for another document, without a question.
    MapDocument other(QStringLiteral("map_edit"));
    // The move to copy.bmp must have let go of the lock on the old name; were it still held, this
    // load would ask.
    ASSERT_TRUE(other.load(path, asker, QStringLiteral("Groundloom")).ok);
    EXPECT_FALSE(other.read_only());
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(MapDocumentTest, AChangeOnDiskIsToldAndSaveAsksUntilTheUserKeepsTheirs) {
    std::unique_ptr<MapDocument> doc = loaded();
    QSignalSpy changed(doc.get(), &MapDocument::changed_on_disk);
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::clear);
    ASSERT_TRUE(write_bytes(path, square_map(16, [](int, int) { return 4; })));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }, kWait));
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::changed_on_disk);
    // Keeping ours accepts the disk's version as seen: the file still holds the other cells, but
    // the next save no longer asks.
    ASSERT_TRUE(doc->keep_mine());
    EXPECT_EQ(doc->check_save(), DocumentFile::SaveCheck::clear);

    // Read again: the new cells, no unsaved work, the view's place kept.
    QSignalSpy loaded(doc.get(), &MapDocument::loaded);
    bool reloading_told = false;
    // The flag has to be read inside the handler, while the signal is being sent; once reload()
    // returns it is false again.
    QObject::connect(doc.get(), &MapDocument::loaded, doc.get(), [&] { reloading_told = doc->reloading(); });
    ASSERT_TRUE(doc->reload(nullptr));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_TRUE(reloading_told);
    EXPECT_FALSE(doc->reloading());
    EXPECT_EQ(doc->grid().at(3, 3), 4);
}

TEST_F(MapDocumentTest, AFileAnotherDocumentHoldsOpensReadOnlyOrNotAtAll) {
    std::unique_ptr<MapDocument> first = loaded();
    MapDocument second(QStringLiteral("map_edit"));
    // No choice is queued, so the question is cancelled: the reason comes in `refusal`, and the
    // document stays empty.
    const MapDocument::Loaded cancelled = second.load(path, asker, QStringLiteral("Groundloom"));
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(cancelled.refusal, QStringLiteral("obj.bmp is open in another window"));
    EXPECT_TRUE(second.empty());

    // The choice must be queued before the load that asks. That load's question is the second one;
    // the first was the cancelled one.
    asker.choices.push_back(QStringLiteral("Open Read-Only"));
    QSignalSpy read_only(&second, &MapDocument::read_only_changed);
    ASSERT_TRUE(second.load(path, asker, QStringLiteral("Groundloom")).ok);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[1].text, QStringLiteral("obj.bmp is open in another window."));
    EXPECT_TRUE(second.read_only());
    EXPECT_EQ(read_only.size(), 1);
    paint(second, 0, 0, 9);
    // The stroke is dropped by a read-only document: the cell keeps its (0 + 0) % 3 = 0.
    EXPECT_EQ(second.grid().at(0, 0), 0);
    EXPECT_FALSE(second.unsaved());
    EXPECT_EQ(second.check_save(), DocumentFile::SaveCheck::read_only_here);
    EXPECT_FALSE(second.save_to(path).ok);
    EXPECT_EQ(read_bytes(path), bytes);
}

// The work of a document destroyed without closing (its program killed)
// comes back into the next document of the file: onto the file itself
// while it is unchanged, else onto the map the work began from; with no
// file and no lock when the file is gone, for Save As alone to write.
TEST_F(MapDocumentTest, TheWorkOfADocumentThatDiedComesBackAsOneStep) {
    using recovery_offer::RestoreKind;
    // What happens to the file between the death and the restore, and what the restore must make
    // of it. `check` is compared only where the document still has a file.
    struct Case {
        const char* name;
        std::function<bool()> after_kill;
        RestoreKind kind;
        DocumentFile::SaveCheck check;
    };
    const Case cases[] = {
        {"unchanged", [] { return true; }, RestoreKind::into_file, DocumentFile::SaveCheck::clear},
        {"changed since", [&] { return write_bytes(path, square_map(16, [](int, int) { return 1; })); },
         RestoreKind::over_changed_file, DocumentFile::SaveCheck::changed_on_disk},
        {"gone", [&] { return QFile::remove(path); }, RestoreKind::into_new, DocumentFile::SaveCheck::clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before may have changed or removed the file.
        ASSERT_TRUE(write_bytes(path, bytes));
        std::vector<std::uint8_t> killed;
        {
            std::unique_ptr<MapDocument> doc = loaded();
            paint(*doc, 2, 2, 8);
            paint(*doc, 9, 4, 6);
            ASSERT_FALSE(doc->recovery().file().isEmpty());
            EXPECT_TRUE(doc->orphans().empty());  // its document lives
            // Copied now, since the document is gone at the end of this block. It ends without
            // close(), which is what leaves the recovery file behind.
            killed = doc->grid().cells;
        }
        ASSERT_TRUE(c.after_kill());

        auto doc = std::make_unique<MapDocument>(QStringLiteral("map_edit"));
        const std::vector<recovery_store::Orphan> orphans =
            recovery_store::scan(recovery_store::folder(), path).orphans;
        ASSERT_EQ(orphans.size(), 1u);
        const std::optional<RecoveryContent> content = recovery_format::read(orphans[0].file, nullptr);
        ASSERT_TRUE(content);
        const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(orphans[0], *content);
        EXPECT_EQ(plan.kind, c.kind);
        const MapDocument::Restored restored =
            doc->restore(orphans[0], *content, plan, asker, QStringLiteral("Groundloom"));
        ASSERT_TRUE(restored.ok);
        EXPECT_EQ(restored.kind, c.kind);
        EXPECT_EQ(restored.replayed, 2);
        EXPECT_EQ(restored.lost, 0);
        // The same in all three cases. With the file changed to all 1s, cell (0, 0) still comes
        // back as 0, from the map the work began on.
        EXPECT_EQ(doc->grid().cells, killed);
        // Two strokes were replayed, but one Undo takes them both back.
        EXPECT_EQ(doc->journal().count(), 1);
        EXPECT_EQ(doc->journal().undo_name(), QStringLiteral("Restore (2 cells)"));
        EXPECT_TRUE(doc->unsaved());
        EXPECT_EQ(doc->name(), QStringLiteral("obj.bmp"));
        // The document's own recovery file carries the work on, in the old
        // one's place.
        EXPECT_FALSE(QFile::exists(orphans[0].file));
        EXPECT_FALSE(doc->recovery().file().isEmpty());
        if (c.kind == RestoreKind::into_new) {
            // No file, no lock: nothing is written where the work was done
            // until a name is chosen, and another document may take the path.
            EXPECT_TRUE(doc->path().isEmpty());
            EXPECT_FALSE(doc->read_only());
            doc->journal().undo();
            EXPECT_TRUE(doc->unsaved());  // back at a map no file holds
            doc->journal().redo();
            EXPECT_FALSE(QFile::exists(path));
            ASSERT_TRUE(write_bytes(path, bytes));
            // The temporary document lives only to the end of this statement, so its hold on the
            // path is gone before the save below.
            EXPECT_TRUE(loaded()->path() == path);
            const QString chosen = dir.filePath(QStringLiteral("chosen.bmp"));
            ASSERT_TRUE(doc->save_to(chosen).ok);
            EXPECT_EQ(doc->path(), chosen);
            EXPECT_FALSE(doc->unsaved());
            EXPECT_EQ(read_bytes(path), bytes);
        } else {
            EXPECT_EQ(doc->path(), path);
            EXPECT_EQ(doc->check_save(), c.check);
        }
        // A document destroyed without closing would leave its recovery file, and the next round
        // expects to find exactly one orphan.
        doc->close();
    }
}

}  // namespace
