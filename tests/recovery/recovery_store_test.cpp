// Recovery files on disk: made at the first step, held while their writer
// lives, offered once it is gone, removed when the work is saved or
// dropped; and the lock that keeps a file to one editor.
#include "recovery/recovery_store.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_recorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

class RecoveryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QTemporaryDir scenery;
    QString source = scenery.filePath("obj.bmp");

    void write_source(const QByteArray& bytes) {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

// A one-cell step as the journal tells it.
bool record_one(RecoveryRecorder& recorder, std::uint8_t value) {
    const std::vector<std::uint8_t> runs{3, 1};
    const std::vector<std::uint8_t> none;
    return recorder.record_cells(CellChange{runs, 1, none, value});
}

TEST_F(RecoveryStoreTest, AFileIsOfferedOnlyOnceItsWriterIsGone) {
    write_source("map bytes");
    auto recorder = std::make_unique<RecoveryRecorder>(folder.path());
    recorder->start_from(RecoveryHeader::Kind::map, "map_edit", source, "map bytes");
    EXPECT_TRUE(files().isEmpty());  // nothing before the first step
    ASSERT_TRUE(record_one(*recorder, 5)) << recorder->error().toStdString();
    ASSERT_TRUE(record_one(*recorder, 6));
    EXPECT_EQ(files().size(), 1);
    EXPECT_TRUE(recovery_store::orphans(folder.path()).empty());  // its writer lives
    // What a kill now leaves: both steps, the room after them unused.
    const std::optional<RecoveryContent> live = recovery_format::read(recorder->file());
    ASSERT_TRUE(live);
    EXPECT_EQ(live->records.size(), 2u);
    EXPECT_EQ(live->lost, 0);
    EXPECT_GT(QFileInfo(recorder->file()).size(), 64 * 1024);

    const QString file = recorder->file();
    recorder.reset();                         // the window went without saving or dropping its work
    EXPECT_LT(QFileInfo(file).size(), 1024);  // the room is given back
    const auto orphans = recovery_store::orphans(folder.path(), source);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].header.source, source);
    EXPECT_TRUE(recovery_store::source_unchanged(orphans[0].header));
    const std::optional<RecoveryContent> content = recovery_format::read(orphans[0].file);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->base, QByteArray("map bytes"));
    ASSERT_EQ(content->records.size(), 2u);
    EXPECT_EQ(content->records[1].value, 6);
    EXPECT_TRUE(recovery_store::orphans(folder.path(), scenery.filePath("texture.bmp")).empty());

    // The source changed since, in content or in size, or is gone.
    for (const QByteArray& now : {QByteArray("map bytez"), QByteArray("map"), QByteArray()}) {
        if (now.isEmpty())
            QFile::remove(source);
        else
            write_source(now);
        EXPECT_FALSE(recovery_store::source_unchanged(orphans[0].header)) << now.toStdString();
    }
}

TEST_F(RecoveryStoreTest, SavingOrDroppingTheWorkRemovesItsFile) {
    RecoveryRecorder recorder(folder.path());
    recorder.start_from(RecoveryHeader::Kind::map, "map_edit", source, "v1");
    ASSERT_TRUE(record_one(recorder, 1));
    const QString first = recorder.file();
    // A Save: the work starts again from what was written.
    recorder.start_from(RecoveryHeader::Kind::map, "map_edit", source, "v2");
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(files().isEmpty());
    ASSERT_TRUE(record_one(recorder, 2));
    EXPECT_EQ(recovery_format::read(recorder.file())->base, QByteArray("v2"));
    // Undone back to the saved state, or dropped.
    recorder.discard();
    EXPECT_TRUE(files().isEmpty());
    recorder.sync();  // nothing open: nothing to do
}

TEST_F(RecoveryStoreTest, ATileFileKeepsOnlyItsNewestDefinitionOnceLarge) {
    RecoveryRecorder recorder(folder.path());
    qint64 now = 1'800'000'000'000;
    recorder.clock = [&] { return QDateTime::fromMSecsSinceEpoch(now += 500, Qt::UTC); };
    recorder.compact_above = 256 * 1024;
    recorder.start_from(RecoveryHeader::Kind::tile, "tile_edit", scenery.filePath("p001.def"), "1\n");
    const QByteArray big(40 * 1024, 'x');
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(recorder.record_definition(big + QByteArray::number(i)));
    EXPECT_EQ(files().size(), 1);
    const std::optional<RecoveryContent> content = recovery_format::read(recorder.file());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->base, QByteArray("1\n"));  // what the work started from
    EXPECT_EQ(content->records.back().definition, big + "19");
    EXPECT_LE(content->records.size(), 7u);  // written anew, not 20 of them
    EXPECT_EQ(content->last_change().toMSecsSinceEpoch(), now);
    EXPECT_TRUE(recovery_store::orphans(folder.path()).empty());  // still held after the rewrite
}

TEST_F(RecoveryStoreTest, AFileHasOneEditorAndADeadHoldersLockIsTakenOver) {
    write_source("x");
    const QString other_name = scenery.filePath("link.bmp");
    ASSERT_TRUE(QFile::link(source, other_name));
    EditLock first(folder.path());
    EditLock second(folder.path());
    ASSERT_TRUE(first.take(source));
    QString holder;
    EXPECT_FALSE(second.take(other_name, &holder));  // the same file by another name
    EXPECT_EQ(holder, "another window");
    EXPECT_TRUE(first.take(source));  // taken again by its holder: still held
    first.release();
    EXPECT_TRUE(second.take(source));
    second.release();

    // A process that took the lock and died without letting go.
    const pid_t child = fork();
    if (child == 0) {
        EditLock dying(folder.path());
        _exit(dying.take(source) ? 0 : 1);  // no destructor: the lock file stays
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(recovery_store::key_of(source) + ".lock")));
    EXPECT_TRUE(first.take(source));
}

TEST_F(RecoveryStoreTest, WithoutAFolderNothingIsKeptAndEditingGoesOn) {
    RecoveryRecorder recorder{QString()};
    recorder.start_from(RecoveryHeader::Kind::map, "map_edit", source, "x");
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(record_one(recorder, 1));
    EditLock lock{QString()};
    EXPECT_TRUE(lock.take(source));
    // A folder that cannot be written (a file stands where its parent
    // should be, which stops root too): the first step says why.
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    RecoveryRecorder closed(folder.filePath("plain/recovery"));
    closed.start_from(RecoveryHeader::Kind::map, "map_edit", source, "x");
    EXPECT_FALSE(record_one(closed, 1));
    EXPECT_TRUE(closed.error().contains("could not write the recovery file")) << closed.error().toStdString();
}

}  // namespace
