// The editor's unsaved work on a disk that fills up, through its window: a
// step that cannot be kept puts the recorder's reason on the warning bar,
// which goes once the work is kept again; the program killed at either
// moment, the next start restores exactly a state the user had: the last
// one kept (and says what was not) or the last one shown.
#include "app/scenery_editor.h"
#include "hostile_support.h"
#include "recovery/recovery_store.h"
#include "support/map_window_fixture.h"
#include "ui/warning_bar.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTest>

#include <cerrno>
#include <functional>

#include <fcntl.h>

namespace {

constexpr int kSide = 256;

// One step: the rectangle from (col, row), `side` cells a side, of `value`.
void rectangle(MapDocument& doc, int col, int row, int side, std::uint8_t value) {
    doc.journal().begin(QStringLiteral("Rectangle"));
    for (int r = row; r < row + side; ++r) doc.journal().write_span(static_cast<std::int16_t>(r), col, side, value);
    doc.journal().end();
}

// One step giving every cell a value of its own, as a random brush over
// the whole map does.
void random_brush(MapDocument& doc) {
    QRandomGenerator random(7);
    std::vector<std::uint8_t> row(kSide);
    doc.journal().begin(QStringLiteral("Brush"));
    for (int r = 0; r < kSide; ++r) {
        for (auto& v : row) v = static_cast<std::uint8_t>(random.bounded(1, 256));
        doc.journal().write_values(r, 0, row.data(), kSide);
    }
    doc.journal().end();
}

// While alive, the user's data folder (and with it the recovery folder) is
// `folder`.
class DataHome {
public:
    explicit DataHome(const QString& folder) : m_before(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", m_before); }

private:
    QByteArray m_before;
};

TEST(FullDiskWindow, TheBarSaysWorkIsNotKeptAndARestoreIsAStateTheUserHad) {
    QTemporaryDir scenery;
    const QString obj = scenery.filePath("obj.bmp");
    ASSERT_TRUE(write_bytes(obj, square_map(kSide, [](int, int) { return 0; })));
    hostile::SmallDisk disk(1024);
    bool failing = false;
    struct Disk {
        const char* what;
        QString data_home;  // empty: the test's own
        std::function<void()> fill;
        std::function<void()> free;
    };
    std::vector<Disk> disks{
        {"taking blocks fails as on a full disk", {}, [&] { failing = true; }, [&] { failing = false; }}};
    if (disk.mounted())
        disks.push_back({"a tmpfs of 1 MiB, filled up", disk.path(), [&] { ASSERT_TRUE(disk.fill("filler")); },
                         [&] { QFile::remove(disk.file_path("filler")); }});
    for (const Disk& d : disks) {
        for (const bool killed_while_stopped : {true, false}) {
            SCOPED_TRACE(d.what);
            SCOPED_TRACE(killed_while_stopped ? "killed while the work is not kept" : "killed once it is kept again");
            const DataHome home(d.data_home.isEmpty() ? QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) : d.data_home);
            const QString folder = recovery_store::folder();
            ASSERT_FALSE(folder.isEmpty());
            std::vector<std::uint8_t> last_state;
            {
                FakeDialogs dialogs;
                SceneryEditor editor{dialogs};
                MapWindow& w = editor.map_window();
                ASSERT_TRUE(w.load_map(obj));
                w.recovery().allocate = [&failing](int fd, off_t at, off_t length) {
                    return failing ? ENOSPC : ::posix_fallocate(fd, at, length);
                };
                rectangle(w.document(), 10, 10, 20, 1);  // A: kept
                ASSERT_FALSE(w.recovery().stopped());
                last_state = w.grid().cells;

                d.fill();
                random_brush(w.document());  // B: not kept
                const QString told = w.warning_bar()->text_of("recovery_stopped");
                EXPECT_TRUE(told.startsWith("Unsaved work is no longer kept: the disk holding " +
                                            QDir::toNativeSeparators(folder) + " is full (No space left on device)"))
                    << told.toStdString();
                if (!killed_while_stopped) {
                    // Space comes back: the work is kept whole again at the
                    // sync timer's next try, and the row goes.
                    d.free();
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.warning_bar()->has_topic("recovery_stopped"); }, 5000));
                    rectangle(w.document(), 100, 100, 5, 2);  // C
                    last_state = w.grid().cells;
                }
            }  // killed: gone without closing
            d.free();

            FakeDialogs dialogs;
            dialogs.choices = {"Restore"};
            SceneryEditor editor{dialogs};
            editor.offer_recovered_work();
            ASSERT_EQ(dialogs.asked.size(), 1u);
            EXPECT_EQ(dialogs.asked[0].detail.contains("were not kept (the disk holding"), killed_while_stopped)
                << dialogs.asked[0].detail.toStdString();
            EXPECT_EQ(editor.map_window().map_path(), obj);
            EXPECT_TRUE(editor.map_window().grid().cells == last_state);
            editor.map_window().close_without_question();
            EXPECT_TRUE(recovery_store::scan(folder).orphans.empty());
        }
    }
    if (!disk.mounted())
        GTEST_SKIP() << "the tmpfs case was not run: no tmpfs can be mounted here (mounting needs root); the "
                        "full disk made by failing allocations was";
}

}  // namespace
