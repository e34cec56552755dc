// The editor's start over a recovery folder of crafted files: sources of
// /proc that would fill memory or block, a sparse 64 GiB file with a whole
// header, sources that are gone or are no map, a FIFO and a link. The start
// ends, offers none of them to be put back where it names, and writes
// nothing to any path they name.
#include "app/scenery_editor.h"
#include "hostile_support.h"
#include "map/model/edit_journal.h"
#include "recovery/recovery_store.h"
#include "support/map_window_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QByteArray recovery_of(const QString& source, const QByteArray& base) {
    RecoveryHeader h;
    h.window = QStringLiteral("map_edit");
    h.source = source;
    h.source_size = base.size();
    h.source_crc32 = recovery_format::crc32_of(base);
    h.started = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
    const std::vector<std::uint8_t> runs{3, 1}, none;
    return recovery_format::file_start(h, base.size()) + base +
           recovery_format::cells_record(CellChange{runs, 1, none, 7}, h.started);
}

TEST(CraftedStart, TheStartOffersNoCraftedFileAndWritesNothingItNames) {
    QTemporaryDir scenery;
    const QString folder = recovery_store::folder();
    ASSERT_FALSE(folder.isEmpty());
    const QByteArray map = square_map(8, [](int, int) { return 1; });
    const QString gone = scenery.filePath("gone/obj.bmp");
    const QString notes = scenery.filePath("notes.txt");
    ASSERT_TRUE(hostile::write_file(notes, "not a map"));
    int n = 0;
    const auto stage = [&](const QString& source, const QByteArray& bytes) {
        const QString path = QDir(folder).filePath(
            QStringLiteral("%1-1800000000000-%2.recovery").arg(recovery_store::key_of(source)).arg(++n));
        EXPECT_TRUE(hostile::write_file(path, bytes));
        return path;
    };
    for (const QString& source : {QStringLiteral("/proc/self/pagemap"), QStringLiteral("/proc/kmsg"), gone, notes})
        stage(source, recovery_of(source, map));
    const QString huge = stage(notes, QByteArray());
    ASSERT_TRUE(hostile::write_sparse_file(huge, recovery_of(notes, map), qint64(64) << 30));
    const QString fifo = QDir(folder).filePath(recovery_store::key_of(notes) + "-1-99.recovery");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/proc/kmsg", QDir(folder).filePath(recovery_store::key_of(notes) + "-1-98.recovery")));

    FakeDialogs dialogs;
    dialogs.choices = {"Restore", "Restore", "Restore", "Restore", "Restore", "Restore", "Restore"};
    {
        SceneryEditor editor{dialogs};
        MapWindow& w = editor.map_window();
        const auto before = hostile::bytes_read_by_process();
        editor.offer_recovered_work();
        const auto after = hostile::bytes_read_by_process();
        if (before && after) {
            EXPECT_LT(*after - *before, 1024 * 1024);
        }
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_TRUE(w.map_path().isEmpty());
        EXPECT_FALSE(w.journal().unsaved());
    }
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_EQ(hostile::file_bytes(notes), QByteArray("not a map"));
    // The work stays for a view that restores it into a new map.
    EXPECT_EQ(recovery_store::scan(folder).orphans.size(), 4u);
    QDir(folder).removeRecursively();
}

}  // namespace
