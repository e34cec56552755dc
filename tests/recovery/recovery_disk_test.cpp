// The recorder on a disk that fills up, and files written anew: what a
// restore gives is always a state the user had, or the offer says what was
// not kept; one piece of work is never in two files.
#include "hostile/hostile_support.h"
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "recovery/map_replay.h"
#include "recovery/recovery_offer.h"
#include "recovery/recovery_recorder.h"
#include "recovery/recovery_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>

namespace {

// A 512 x 512 map's journal whose steps go to a recorder, as a map
// window's do.
struct RecordedWork {
    CellGrid grid;
    EditJournal journal{grid};
    std::vector<std::uint8_t> base;
    std::unique_ptr<RecoveryRecorder> recorder;
    bool last_kept = true;

    explicit RecordedWork(const QString& folder) : recorder(std::make_unique<RecoveryRecorder>(folder)) {
        grid.side = grid.width = grid.height = 512;
        base = grid.cells;
        recorder->start_from(RecoveryHeader::Kind::map, "map_edit", "/scenery/obj.bmp", QByteArray(1000, 'm'));
        recorder->whole_cells = [this] { return difference_of(base, grid.cells); };
        journal.on_step = [this](const CellChange& change) { last_kept = recorder->record_cells(change); };
    }
    void rectangle(int col, int row, int side, std::uint8_t value) {
        journal.begin("Rectangle");
        for (int r = row; r < row + side; ++r) journal.write_span(static_cast<std::int16_t>(r), col, side, value);
        journal.end();
    }
    // Every cell of the map a value of its own: a step of 262,144 cells.
    void random_brush() {
        QRandomGenerator random(7);
        journal.begin("Brush");
        std::vector<std::uint8_t> row(512);
        for (int r = 0; r < 512; ++r) {
            for (auto& v : row) v = static_cast<std::uint8_t>(random.bounded(1, 256));
            journal.write_values(r, 0, row.data(), 512);
        }
        journal.end();
    }
    // What a restore of the recovery file gives, as the program killed now
    // would leave it.
    std::vector<std::uint8_t> restored(std::optional<RecoveryContent>* read = nullptr) const {
        std::optional<RecoveryContent> content = recovery_format::read(recorder->file());
        EXPECT_TRUE(content);
        std::vector<std::uint8_t> cells = base;
        if (content) {
            EXPECT_EQ(replay_cells(*content, cells), static_cast<int>(content->records.size()));
        }
        if (read) *read = std::move(content);
        return cells;
    }
};

struct FullDisk {
    const char* what;
    // Gives the folder on that disk; false (with the reason) when it
    // cannot be had here.
    std::function<bool(QString& folder, QString& why)> make;
    std::function<void()> fill;
    std::function<void()> free;
};

int recovery_files(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.recovery*")}, QDir::Files | QDir::Hidden).size();
}

// A: kept. The disk fills; B, the whole map, cannot be kept: the recorder
// stops and says so with the system's reason, and a kill then restores A
// and says the rest was not kept. Space comes back; C starts a fresh file
// with the whole work: a kill then restores A + B + C, exactly the cells
// the user saw.
void full_disk_sequence(const QString& folder, const std::function<void()>& fill, const std::function<void()>& free,
                        RecordedWork& work) {
    work.rectangle(10, 10, 20, 1);
    ASSERT_TRUE(work.last_kept) << work.recorder->error().toStdString();
    const std::vector<std::uint8_t> after_a = work.grid.cells;
    const QString file = work.recorder->file();

    fill();
    work.random_brush();
    EXPECT_FALSE(work.last_kept);
    EXPECT_TRUE(work.recorder->stopped());
    const QString told = work.recorder->stop_message();
    EXPECT_TRUE(told.startsWith("Unsaved work is no longer kept: the disk holding " + QDir::toNativeSeparators(folder) +
                                " is full (No space left on device)"))
        << told.toStdString();
    std::optional<RecoveryContent> read;
    EXPECT_EQ(work.restored(&read), after_a);
    ASSERT_TRUE(read && read->stopped);
    EXPECT_EQ(read->lost, 0);
    const recovery_store::Orphan orphan{file, read->header, {}, recovery_store::SourceNow::gone};
    const Question q =
        recovery_offer::question("Groundloom", orphan, *read, recovery_offer::plan_restore(orphan, *read), "map", 600);
    EXPECT_TRUE(q.detail.contains("were not kept (the disk holding")) << q.detail.toStdString();

    free();
    work.rectangle(100, 100, 5, 2);
    EXPECT_TRUE(work.last_kept) << work.recorder->error().toStdString();
    EXPECT_FALSE(work.recorder->stopped());
    EXPECT_TRUE(work.recorder->stop_message().isEmpty());
    EXPECT_EQ(work.recorder->file(), file);  // the stopped file, replaced whole
    EXPECT_EQ(recovery_files(folder), 1);
    EXPECT_EQ(work.restored(&read), work.grid.cells);
    EXPECT_FALSE(read->stopped);
    work.rectangle(200, 200, 3, 3);  // and it goes on step by step
    EXPECT_EQ(work.restored(), work.grid.cells);
}

TEST(RecoveryDisk, AStepThatCannotBeKeptStopsTheRecorderAndItStartsAgainWhole) {
    QTemporaryDir plain;
    hostile::SmallDisk disk(1024);
    bool failing = false;
    const FullDisk disks[] = {
        {"a tmpfs of 1 MiB, filled up",
         [&](QString& folder, QString& why) {
             folder = disk.path();
             why = QStringLiteral("no tmpfs can be mounted here (mounting needs root)");
             return disk.mounted();
         },
         [&] { disk.fill(QStringLiteral("filler")); },
         [&] { QFile::remove(disk.file_path(QStringLiteral("filler"))); }},
        {"taking blocks fails as on a full disk",
         [&](QString& folder, QString&) {
             folder = plain.path();
             return true;
         },
         [&] { failing = true; }, [&] { failing = false; }},
    };
    for (const FullDisk& d : disks) {
        SCOPED_TRACE(d.what);
        QString folder, why;
        if (!d.make(folder, why)) continue;  // told below
        RecordedWork work(folder);
        work.recorder->allocate = [&failing](int fd, off_t at, off_t length) {
            return failing ? ENOSPC : ::posix_fallocate(fd, at, length);
        };
        full_disk_sequence(folder, d.fill, d.free, work);
    }
    if (!disk.mounted())
        GTEST_SKIP() << "the tmpfs case was not run: no tmpfs can be mounted here (mounting needs root); the "
                        "full disk made by failing allocations was";
}

// Without whole_cells a stopped map recorder stays stopped: never a step
// on top of the one that was lost.
TEST(RecoveryDisk, AStoppedRecorderWithoutTheWholeWorkKeepsNoMoreSteps) {
    QTemporaryDir folder;
    RecordedWork work(folder.path());
    work.recorder->whole_cells = nullptr;
    bool failing = false;
    work.recorder->allocate = [&failing](int fd, off_t at, off_t length) {
        return failing ? EIO : ::posix_fallocate(fd, at, length);
    };
    work.rectangle(1, 1, 4, 5);
    const std::vector<std::uint8_t> after_a = work.grid.cells;
    failing = true;
    work.random_brush();
    EXPECT_TRUE(
        work.recorder->stop_message().startsWith("Unsaved work is no longer kept: could not write the "
                                                 "recovery file "))
        << work.recorder->stop_message().toStdString();
    EXPECT_TRUE(work.recorder->error().endsWith("Input/output error")) << work.recorder->error().toStdString();
    failing = false;
    work.rectangle(50, 50, 4, 6);
    EXPECT_FALSE(work.last_kept);
    EXPECT_FALSE(work.recorder->resume());
    EXPECT_EQ(work.restored(), after_a);
}

// A tile's records are whole definitions: a stopped tile recorder starts
// again by itself at the next one, which is then the file's only record.
TEST(RecoveryDisk, AStoppedTileRecorderStartsAgainWithItsNextDefinition) {
    QTemporaryDir folder;
    RecoveryRecorder recorder(folder.path());
    bool failing = false;
    recorder.allocate = [&failing](int fd, off_t at, off_t length) {
        return failing ? ENOSPC : ::posix_fallocate(fd, at, length);
    };
    recorder.start_from(RecoveryHeader::Kind::tile, "tile_edit", "/scenery/p001.def", "1\r\n");
    ASSERT_TRUE(recorder.record_definition("one"));
    failing = true;
    EXPECT_FALSE(recorder.record_definition(QByteArray(100 * 1024, 'x')));  // beyond the room taken
    EXPECT_TRUE(recorder.stopped());
    std::optional<RecoveryContent> read = recovery_format::read(recorder.file());
    ASSERT_TRUE(read && read->stopped);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].definition, QByteArray("one"));
    failing = false;
    ASSERT_TRUE(recorder.record_definition("three"));
    EXPECT_FALSE(recorder.stopped());
    read = recovery_format::read(recorder.file());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->stopped);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].definition, QByteArray("three"));
    EXPECT_EQ(recovery_files(folder.path()), 1);
}

// A file grown past compact_above is written anew under its own name, so
// that a power cut or a kill leaves one file of the work, never two; a
// restore's file names the orphan it carries on and removes it once it is
// itself on the disk.
TEST(RecoveryDisk, AFileWrittenAnewKeepsItsNameAndARestoreTakesTheOrphansPlace) {
    QTemporaryDir folder;
    RecordedWork work(folder.path());
    work.recorder->compact_above = 100 * 1024;
    work.rectangle(0, 0, 8, 1);
    const QString file = work.recorder->file();
    work.random_brush();
    ASSERT_TRUE(work.recorder->needs_compacting());
    ASSERT_TRUE(work.recorder->compact_cells(difference_of(work.base, work.grid.cells).change()));
    EXPECT_EQ(work.recorder->file(), file);
    EXPECT_EQ(recovery_files(folder.path()), 1);
    std::optional<RecoveryContent> read;
    EXPECT_EQ(work.restored(&read), work.grid.cells);
    EXPECT_EQ(read->records.size(), 1u);

    work.recorder.reset();  // killed: the work is an orphan
    const std::vector<recovery_store::Orphan> left = recovery_store::scan(folder.path()).orphans;
    ASSERT_EQ(left.size(), 1u);
    RecordedWork again(folder.path());
    again.recorder->carry_on_from(left[0].file);
    again.rectangle(3, 3, 2, 9);  // the Restore step
    EXPECT_FALSE(QFile::exists(left[0].file));
    EXPECT_EQ(recovery_format::read(again.recorder->file())->header.replaces, QFileInfo(left[0].file).fileName());
    EXPECT_EQ(recovery_files(folder.path()), 1);
}

}  // namespace
