// A tile document without any window: a read, a step and a save told to
// its views, a file that does not read leaving the document on its file
// (and that file's lock), and the work of a document that died brought back.
#include "document/tile_document.h"
#include "recovery/recovery_file.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TileDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("p003.def"));
        ASSERT_TRUE(write_tile(path, 20));
    }
    std::unique_ptr<TileDocument> opened() {
        auto doc = std::make_unique<TileDocument>();
        EXPECT_TRUE(doc->open(path, asker, QStringLiteral("Groundloom")).ok);
        return doc;
    }
    static TileDefinition read_tile(const QString& path) {
        TileDefinition def;
        EXPECT_FALSE(read_tile_file(path, def));
        return def;
    }

    QTemporaryDir dir;
    QString path;
    FakeAsker asker;
};

TEST_F(TileDocumentTest, AStepAndASaveAreToldAndTheFileHoldsTheDefinition) {
    TileDocument doc;
    QSignalSpy opened(&doc, &TileDocument::opened);
    QSignalSpy modified(&doc, &TileDocument::modified_changed);
    QSignalSpy saved(&doc, &TileDocument::saved);
    ASSERT_TRUE(doc.open(path, asker, QStringLiteral("Groundloom")).ok);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(doc.model().object_count(), 1);

    doc.model().add(TileObjectKind::light);
    ASSERT_EQ(modified.size(), 1);
    EXPECT_TRUE(modified[0][0].toBool());
    const QString copy = dir.filePath(QStringLiteral("p004.def"));
    TileEditModel::Changes changes = TileEditModel::None;
    ASSERT_TRUE(doc.save_to(copy, &changes).ok);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(doc.path(), QFileInfo(copy).absoluteFilePath());
    EXPECT_FALSE(doc.unsaved());
    EXPECT_EQ(read_tile(copy).object_count, 2);
    EXPECT_EQ(read_tile(path).object_count, 1);
    // The old file is free, the new one held.
    TileDocument other;
    EXPECT_TRUE(other.open(path, asker, QStringLiteral("Groundloom")).ok);
    EXPECT_FALSE(other.open(copy, asker, QStringLiteral("Groundloom")).ok);
    EXPECT_EQ(asker.asked.size(), 1u);
}

TEST_F(TileDocumentTest, AFileThatDoesNotReadLeavesTheDocumentOnItsFileAndItsLock) {
    std::unique_ptr<TileDocument> doc = opened();
    const QString bad = dir.filePath(QStringLiteral("bad.def"));
    ASSERT_TRUE(write_bytes(bad, QByteArray("not a tile\n")));
    const TileDocument::Opened refused = doc->open(bad, asker, QStringLiteral("Groundloom"));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("bad.def"))) << refused.error.toStdString();
    EXPECT_EQ(doc->path(), QFileInfo(path).absoluteFilePath());
    // Its own file, no longer readable, read again: the document keeps
    // what it showed, and the file's lock.
    ASSERT_TRUE(write_bytes(path, QByteArray("not a tile either\n")));
    EXPECT_FALSE(doc->open(path, asker, QStringLiteral("Groundloom")).ok);
    EXPECT_EQ(doc->model().object_count(), 1);
    TileDocument other;
    const TileDocument::Opened held = other.open(path, asker, QStringLiteral("Groundloom"));
    EXPECT_FALSE(held.ok);
    EXPECT_EQ(held.refusal, QStringLiteral("p003.def is open in another window"));
}

// Back onto the file while it is there, else as a tile with no file that
// only a save under a chosen name writes.
TEST_F(TileDocumentTest, TheWorkOfADocumentThatDiedComesBackAsOneStep) {
    using recovery_offer::RestoreKind;
    for (const RestoreKind kind : {RestoreKind::into_file, RestoreKind::into_new}) {
        SCOPED_TRACE(kind == RestoreKind::into_file ? "into the file" : "the file gone");
        ASSERT_TRUE(write_tile(path, 20));
        TileDefinition killed;
        {
            std::unique_ptr<TileDocument> doc = opened();
            doc->model().add(TileObjectKind::sphere);
            doc->model().edit_field(0, QStringLiteral("Dome"));
            ASSERT_FALSE(doc->recovery().file().isEmpty());
            killed = doc->model().definition();
        }  // destroyed without closing, as a killed program's documents are
        if (kind == RestoreKind::into_new) {
            ASSERT_TRUE(QFile::remove(path));
        }
        auto doc = std::make_unique<TileDocument>();
        const std::vector<recovery_store::Orphan> orphans =
            recovery_store::scan(recovery_store::folder(), path).orphans;
        ASSERT_EQ(orphans.size(), 1u);
        const std::optional<RecoveryContent> content = recovery_format::read(orphans[0].file, nullptr);
        ASSERT_TRUE(content);
        const TileDocument::Restored restored =
            doc->restore(orphans[0], *content, recovery_offer::plan_restore(orphans[0], *content), asker,
                         QStringLiteral("Groundloom"));
        ASSERT_TRUE(restored.ok);
        EXPECT_EQ(restored.kind, kind);
        EXPECT_EQ(doc->model().definition().object_count, killed.object_count);
        EXPECT_EQ(doc->model().definition().row(2).name, QByteArray("Dome"));
        EXPECT_EQ(doc->model().history().count(), 1);
        EXPECT_TRUE(doc->unsaved());
        EXPECT_FALSE(QFile::exists(orphans[0].file));
        EXPECT_FALSE(doc->recovery().file().isEmpty());
        if (kind == RestoreKind::into_new) {
            EXPECT_TRUE(doc->path().isEmpty());
            EXPECT_EQ(doc->name(), QStringLiteral("p003.def"));
            const QString chosen = dir.filePath(QStringLiteral("p004.def"));
            ASSERT_TRUE(doc->save_to(chosen, nullptr).ok);
            EXPECT_EQ(doc->path(), chosen);
            EXPECT_FALSE(QFile::exists(path));
        }
        doc->close();
    }
}

}  // namespace
