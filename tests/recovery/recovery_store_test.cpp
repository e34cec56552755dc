// Recovery files on disk: made at the first step, held while their writer
// lives, offered once it is gone, removed when the work is saved or
// dropped; and the lock that keeps a file to one editor.
#include "recovery/recovery_store.h"
#include "hostile/hostile_support.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_offer.h"
#include "recovery/recovery_recorder.h"
#include "support/bmp_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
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

// A small map file's bytes.
QByteArray small_map(int side) {
    BmpSpec spec;
    spec.width = spec.height = side;
    return make_bmp(spec);
}

TEST_F(RecoveryStoreTest, AFileIsOfferedOnlyOnceItsWriterIsGone) {
    const QByteArray map = small_map(8);
    write_source(map);
    auto recorder = std::make_unique<RecoveryRecorder>(folder.path());
    recorder->start_from(RecoveryHeader::Kind::map, "map_edit", source, map);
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
    recorder.reset();                                      // the window went without saving or dropping its work
    EXPECT_LT(QFileInfo(file).size(), map.size() + 1024);  // the room is given back
    const auto orphans = recovery_store::orphans(folder.path(), source);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].header.source, source);
    EXPECT_TRUE(recovery_store::source_unchanged(orphans[0].header));
    const std::optional<RecoveryContent> content = recovery_format::read(orphans[0].file);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->base, map);
    ASSERT_EQ(content->records.size(), 2u);
    EXPECT_EQ(content->records[1].value, 6);
    EXPECT_TRUE(recovery_store::orphans(folder.path(), scenery.filePath("texture.bmp")).empty());

    // The source changed since, in content or in size, or is gone.
    QByteArray other = map;
    other[other.size() - 1] = 9;
    for (const QByteArray& now : {other, map.left(60), QByteArray()}) {
        if (now.isEmpty())
            QFile::remove(source);
        else
            write_source(now);
        EXPECT_FALSE(recovery_store::source_unchanged(orphans[0].header)) << now.size();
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

// Puts `path`'s times an hour back: a lock file as a crash or another
// program left it, not one being written this moment.
void age(const QString& path) {
    const struct timespec hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), hour_ago, AT_SYMLINK_NOFOLLOW);
}

// Whatever holds a lock's name that is no lock of a live program is told
// and replaced, and a link is never followed or written through: the file
// stays editable.
TEST_F(RecoveryStoreTest, ANameThatHoldsNoLockIsReplacedAndLinksAreNeverFollowed) {
    write_source("x");
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("precious");
    const QString lock_name = QDir(folder.path()).filePath(recovery_store::key_of(source) + ".lock");
    const struct {
        const char* what;
        std::function<bool()> make;
        const char* told;
    } cases[] = {
        {"an empty file", [&] { return hostile::write_file(lock_name, ""); }, "was an empty file, not a lock"},
        {"garbage", [&] { return hostile::write_file(lock_name, "\x01\x02 no lock\n"); },
         "was a file of something else, not a lock"},
        {"a link to a file", [&] { return QFile::link(target, lock_name); }, "was a link, not a lock"},
        {"a dangling link", [&] { return QFile::link(elsewhere.filePath("gone"), lock_name); },
         "was a link, not a lock"},
        {"a link to a folder", [&] { return QFile::link(elsewhere.path(), lock_name); }, "was a link, not a lock"},
        {"a link to /proc/kmsg", [&] { return QFile::link("/proc/kmsg", lock_name); }, "was a link, not a lock"},
        {"an empty folder", [&] { return QDir().mkdir(lock_name); }, "was a folder, not a lock"},
        {"a folder with a file in it",
         [&] { return QDir().mkdir(lock_name) && hostile::write_file(lock_name + "/inside", "y"); },
         "was a folder, not a lock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(hostile::write_file(target, "keep me"));
        ASSERT_TRUE(c.make());
        age(lock_name);
        EditLock lock(folder.path());
        const EditLock::Attempt attempt = lock.try_take(source);
        EXPECT_TRUE(attempt.taken()) << attempt.why.toStdString();
        EXPECT_TRUE(lock.notice().contains(QLatin1String(c.told))) << lock.notice().toStdString();
        EXPECT_TRUE(lock.notice().startsWith("The lock of obj.bmp (")) << lock.notice().toStdString();
        EXPECT_EQ(hostile::file_bytes(target), QByteArray("keep me"));
        EXPECT_FALSE(QFileInfo(lock_name).isSymLink());
        EditLock second(folder.path());
        EXPECT_EQ(second.try_take(source).outcome, EditLock::Attempt::Outcome::held);  // a real lock now
        lock.release();
        for (const QString& aside : QDir(folder.path()).entryList({"*.set-aside-*"}, QDir::Dirs))
            QDir(folder.filePath(aside)).removeRecursively();
    }
    // A lock being written this moment by another program is left to it.
    ASSERT_TRUE(hostile::write_file(lock_name, ""));
    EditLock lock(folder.path());
    EXPECT_EQ(lock.try_take(source).outcome, EditLock::Attempt::Outcome::held);
    EXPECT_TRUE(lock.notice().isEmpty());
}

// Where no lock can be had (a folder this user may not write), the caller
// is told why, and the question offers read-only or an explicit Edit
// Anyway; a Save As to another file still goes ahead unlocked.
TEST_F(RecoveryStoreTest, WhereNoLockCanBeHadTheUserChoosesReadOnlyOrEditingAnyway) {
    write_source("x");
    QTemporaryDir locks;
    hostile::open_folder_in(locks);  // readable by anyone, writable by its owner alone
    hostile::ActingAsNobody nobody;
    ASSERT_TRUE(nobody.permissions_apply());
    EditLock lock(locks.path());
    const EditLock::Attempt attempt = lock.try_take(source);
    EXPECT_EQ(attempt.outcome, EditLock::Attempt::Outcome::unavailable);
    EXPECT_EQ(attempt.why,
              "the folder " + QDir::toNativeSeparators(locks.path()) + " cannot be written (Permission denied)");
    EXPECT_TRUE(lock.take(source));

    // Answers with the button of a caption, and keeps what it was asked.
    struct Choosing : Asker {
        QString choice;
        std::vector<Question> asked;
        int ask(const Question& q) override {
            asked.push_back(q);
            return static_cast<int>(q.buttons.indexOf(choice));
        }
    };
    for (const char* choice : {"Open Read-Only", "Edit Anyway", "Cancel"}) {
        SCOPED_TRACE(choice);
        Choosing asker;
        asker.choice = QString::fromLatin1(choice);
        EditLock held(locks.path()), taken(locks.path());
        bool read_only = false;
        QString refusal;
        const bool open = recovery_offer::lock_or_ask(asker, "Groundloom", source, held, taken, read_only, &refusal);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, "obj.bmp cannot be locked for editing: " + attempt.why + ".");
        EXPECT_EQ(asker.asked[0].buttons, (QStringList{"Open Read-Only", "Edit Anyway", "Cancel"}));
        EXPECT_EQ(open, QLatin1String(choice) != QLatin1String("Cancel"));
        EXPECT_EQ(read_only, QLatin1String(choice) == QLatin1String("Open Read-Only"));
        EXPECT_EQ(refusal.isEmpty(), open);
    }
}

// The recovery folder's mode is set on a real folder of the user's, never
// on what a link in its place points to.
TEST(RecoveryFolder, ItsModeIsSetOnlyOnARealFolderOfOurs) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(data).filePath("recovery");
    ASSERT_FALSE(recovery_store::folder().isEmpty());
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
    EXPECT_EQ(recovery_store::folder(), path);
    EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::ReadOther, 0);  // made private again

    QTemporaryDir shared;
    hostile::open_folder_in(shared);
    const QFileDevice::Permissions before = QFileInfo(shared.path()).permissions();
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(QFile::link(shared.path(), path));
    EXPECT_EQ(recovery_store::folder(), path);
    EXPECT_EQ(QFileInfo(shared.path()).permissions(), before);
    QFile::remove(path);
    EXPECT_EQ(recovery_store::folder(), path);  // made anew, a real folder
    EXPECT_FALSE(QFileInfo(path).isSymLink());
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
