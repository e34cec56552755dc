// Unsaved work in a map window comes back after the program died: each step
// is kept on disk as it is made, a window destroyed without closing (as a
// killed program's are) leaves it, and the next window to load the file is
// offered it. Saving, dropping or undoing the work removes it.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "recovery/recovery_file.h"
#include "recovery/recovery_store.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "ui/warning_bar.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

MapWindowConfig swatch_config() {
    MapWindowConfig c = scenery_map_config();
    c.palette_source = swatch_palette_source();
    return c;
}

class MapRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        map_path = dir.filePath("obj.bmp");
        map_bytes = square_map(32, [](int c, int r) { return (c + r) % 3; });
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        for (int i = 1; i <= 9; ++i) {
            QImage swatch(8, 8, QImage::Format_RGB32);
            swatch.fill(qRgb(20 * i, 0, 0));
            ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt%1.bmp").arg(i, 3, 10, QLatin1Char('0'))), "BMP"));
        }
    }

    // A window on the map whose recovery files are stamped 10:42 today.
    std::unique_ptr<MapWindow> open_window() {
        auto w = std::make_unique<MapWindow>(swatch_config(), dialogs);
        w->recovery().clock = [] { return QDateTime(QDate::currentDate(), QTime(10, 42)).toUTC(); };
        EXPECT_TRUE(w->load_map(map_path, MapWindow::ViewAfterLoad::keep));
        return w;
    }
    // Drops palette entry `value` on cell (col, row) at zoom 2.
    static void drop(MapWindow& w, int value, int col, int row) {
        std::unique_ptr<QMimeData> mime(w.palette_mime(value));
        w.view_dropped(mime.get(), col * 2 + 1, row * 2 + 1);
    }
    // A brush stroke of entry `value` along row `row`.
    static void stroke(MapWindow& w, int value, int row) {
        w.palette_entry_clicked(value);
        w.choose_tool(ToolKind::Brush);
        w.view_pressed(kLeftButton, 1, row * 2 + 1);
        for (int c = 0; c < 20; ++c) w.view_moved(kLeftButton, c * 2 + 1, row * 2 + 1);
        w.view_released(kLeftButton, 39, row * 2 + 1);
    }
    std::vector<recovery_store::Orphan> orphans() const {
        return recovery_store::orphans(recovery_store::folder(), map_path);
    }

    QTemporaryDir dir;
    QString map_path;
    QByteArray map_bytes;
    FakeDialogs dialogs;
};

TEST_F(MapRecoveryTest, WorkOfAWindowThatDiedIsRestoredAsOneStep) {
    std::vector<std::uint8_t> before_kill;
    {
        std::unique_ptr<MapWindow> w = open_window();
        drop(*w, 7, 3, 4);
        stroke(*w, 5, 10);
        drop(*w, 9, 30, 30);
        w->undo();  // the last drop is undone: not part of the work
        ASSERT_FALSE(w->recovery_file().isEmpty());
        EXPECT_TRUE(orphans().empty());  // its window lives
        before_kill = w->grid().cells;
    }  // destroyed without closing, as a killed program's window is

    ASSERT_EQ(orphans().size(), 1u);
    dialogs.choices.push_back("Restore");
    std::unique_ptr<MapWindow> w = open_window();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    const Question& q = dialogs.asked[0];
    EXPECT_EQ(q.text, "obj.bmp has unsaved changes from 10:42 that were not saved. Restore them?");
    EXPECT_EQ(q.buttons, (QStringList{"Restore", "Discard", "Later"}));
    EXPECT_TRUE(q.detail.contains("one step that Undo takes back")) << q.detail.toStdString();

    EXPECT_EQ(w->grid().cells, before_kill);
    EXPECT_TRUE(w->journal().unsaved());
    EXPECT_EQ(w->journal().count(), 1);
    EXPECT_TRUE(w->journal().undo_name().startsWith("Restore (")) << w->journal().undo_name().toStdString();
    EXPECT_TRUE(w->warning_bar()->text_of("recovery").contains("Restored 4 unsaved changes of obj.bmp"))
        << w->warning_bar()->text_of("recovery").toStdString();
    // The old file is gone; this window keeps the restored work in its own.
    EXPECT_TRUE(orphans().empty());
    EXPECT_FALSE(w->recovery_file().isEmpty());
    // Undo compares with the file as saved, which is back at the saved state.
    w->undo();
    EXPECT_EQ(read_bytes(map_path), map_bytes);
    EXPECT_EQ(w->grid().at(3, 4), (3 + 4) % 3);
    EXPECT_TRUE(w->recovery_file().isEmpty());
}

TEST_F(MapRecoveryTest, ALongSessionsFileIsWrittenAnewWithItsWorkInOneStep) {
    std::vector<std::uint8_t> before_kill;
    {
        std::unique_ptr<MapWindow> w = open_window();
        w->recovery().compact_above = 3000;  // the map file's copy and a few steps
        for (int i = 0; i < 40; ++i) {
            drop(*w, 1 + i % 9, i % 32, (i * 7) % 32);
            if (i % 10 == 9) w->undo();
        }
        before_kill = w->grid().cells;
    }
    const auto left = recovery_format::read(orphans().at(0).file);
    ASSERT_TRUE(left);
    EXPECT_LT(left->records.size(), 40u);  // written anew on the way
    dialogs.choices.push_back("Restore");
    std::unique_ptr<MapWindow> w = open_window();
    EXPECT_EQ(w->grid().cells, before_kill);
}

TEST_F(MapRecoveryTest, AFileCutInItsLastStepRestoresTheStepsBefore) {
    std::vector<std::uint8_t> after_two;
    {
        std::unique_ptr<MapWindow> w = open_window();
        drop(*w, 7, 3, 4);
        drop(*w, 8, 5, 6);
        after_two = w->grid().cells;
        stroke(*w, 5, 10);
        // The kill came while the stroke's record was being written.
        const QString file = w->recovery_file();
        w.reset();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - 5));
    }
    dialogs.choices.push_back("Restore");
    std::unique_ptr<MapWindow> w = open_window();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].detail.contains("The last change was cut short and is lost."));
    EXPECT_EQ(w->grid().cells, after_two);
    EXPECT_TRUE(w->warning_bar()->text_of("recovery").contains("1 change was cut short"))
        << w->warning_bar()->text_of("recovery").toStdString();
}

TEST_F(MapRecoveryTest, WorkOnAFileChangedSinceComesBackOnTheMapItWasMadeOn) {
    std::vector<std::uint8_t> before_kill;
    {
        std::unique_ptr<MapWindow> w = open_window();
        drop(*w, 7, 3, 4);
        before_kill = w->grid().cells;
    }
    // Another program rewrites the map meanwhile.
    const QByteArray theirs = square_map(32, [](int, int) { return 2; });
    ASSERT_TRUE(write_bytes(map_path, theirs));

    dialogs.choices.push_back("Restore");
    std::unique_ptr<MapWindow> w = open_window();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].detail.contains("was changed since")) << dialogs.asked[0].detail.toStdString();
    EXPECT_EQ(w->grid().cells, before_kill);
    EXPECT_TRUE(w->warning_bar()->text_of("recovery").contains("Save As… writes them elsewhere"));
    // Unsaved even when undone: the map it shows is on disk no more; Save
    // asks before replacing the other program's file.
    w->undo();
    EXPECT_TRUE(w->journal().unsaved());
    EXPECT_FALSE(w->recovery_file().isEmpty());
    dialogs.asked.clear();
    dialogs.choices.push_back("Cancel");
    EXPECT_FALSE(w->save());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains("was changed by another program"))
        << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(read_bytes(map_path), theirs);
}

TEST_F(MapRecoveryTest, WhatEndsTheWorkRemovesItsRecoveryFile) {
    const struct {
        const char* name;
        std::function<void(MapWindow&)> end;
        bool kept;
    } cases[] = {
        {"Save", [](MapWindow& w) { EXPECT_TRUE(w.save()); }, false},
        {"closed, not saved",
         [this](MapWindow& w) {
             dialogs.answers.push_back(Dialogs::Answer::No);
             w.show();
             EXPECT_TRUE(w.close());
         },
         false},
        {"undone back to the saved state", [](MapWindow& w) { w.undo(); }, false},
        {"another map loaded without saving",
         [this](MapWindow& w) {
             const QString other = dir.filePath("other.bmp");
             ASSERT_TRUE(write_bytes(other, map_bytes));
             EXPECT_TRUE(w.load_map(other));
         },
         false},
        {"the window destroyed", [](MapWindow&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        {
            std::unique_ptr<MapWindow> w = open_window();
            drop(*w, 7, 3, 4);
            ASSERT_FALSE(w->recovery_file().isEmpty());
            c.end(*w);
        }
        EXPECT_EQ(orphans().size(), c.kept ? 1u : 0u);
        for (const auto& o : orphans()) QFile::remove(o.file);
    }
}

TEST_F(MapRecoveryTest, DiscardRemovesTheWorkAndLaterKeepsIt) {
    {
        std::unique_ptr<MapWindow> w = open_window();
        drop(*w, 7, 3, 4);
    }
    for (const QString answer : {"Later", "Discard"}) {
        SCOPED_TRACE(answer.toStdString());
        dialogs.asked.clear();
        dialogs.choices.push_back(answer);
        std::unique_ptr<MapWindow> w = open_window();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(w->grid().at(3, 4), (3 + 4) % 3);  // nothing restored
        EXPECT_FALSE(w->journal().unsaved());
        w.reset();
        EXPECT_EQ(orphans().size(), answer == "Later" ? 1u : 0u);
    }
}

TEST_F(MapRecoveryTest, AReadOnlyWindowWritesOnlyACopyElsewhere) {
    std::unique_ptr<MapWindow> first = open_window();
    dialogs.choices.push_back("Open Read-Only");
    std::unique_ptr<MapWindow> second = open_window();
    ASSERT_TRUE(second->read_only());
    EXPECT_TRUE(second->windowTitle().contains("(read-only)"));
    drop(*second, 7, 3, 4);
    EXPECT_EQ(second->journal().count(), 0);
    dialogs.asked.clear();
    dialogs.choices.push_back("Cancel");
    EXPECT_FALSE(second->save());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "obj.bmp is open read-only here: it was not replaced.");

    // Save As to another name: that file is this window's to edit.
    const QString copy = dir.filePath("copy.bmp");
    dialogs.files.push_back(copy);
    EXPECT_TRUE(second->save_as());
    EXPECT_FALSE(second->read_only());
    drop(*second, 7, 3, 4);
    EXPECT_EQ(second->grid().at(3, 4), 7);
    EXPECT_FALSE(second->recovery_file().isEmpty());

    // Cancel leaves a window as it was; a closed window lets go of its file.
    auto third = std::make_unique<MapWindow>(swatch_config(), dialogs);
    dialogs.choices.push_back("Cancel");
    EXPECT_FALSE(third->load_map(copy));
    EXPECT_TRUE(third->map_path().isEmpty());
    first->close_without_question();
    EXPECT_TRUE(third->load_map(map_path));
    EXPECT_FALSE(third->read_only());
}

// What the bar says of the window's lock: who holds the file, why no lock
// could be had (shown read-only, or edited by the user's choice), and what
// was found in the lock's place and replaced.
TEST_F(MapRecoveryTest, TheBarSaysWhoHoldsTheFileOrWhyNoLockCouldBeHad) {
    const QByteArray data_home = qgetenv("XDG_DATA_HOME");
    // A file where the data folder should be: no recovery folder, so no
    // lock, can be made.
    const QString no_folder = dir.filePath("not-a-folder");
    ASSERT_TRUE(write_bytes(no_folder, "x"));
    std::unique_ptr<MapWindow> holder;
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* choice;
        bool read_only;
        const char* says;
    };
    const Case cases[] = {
        {"held by another window", [&] { holder = open_window(); }, "Open Read-Only", true,
         "obj.bmp is open in another window: this window shows it read-only. Save As… writes a copy"},
        {"no lock to be had, opened read-only", [&] { qputenv("XDG_DATA_HOME", no_folder.toLocal8Bit()); },
         "Open Read-Only", true,
         "obj.bmp cannot be locked for editing: there is no folder to keep locks in. This window shows it "
         "read-only."},
        {"no lock to be had, edited anyway", [&] { qputenv("XDG_DATA_HOME", no_folder.toLocal8Bit()); }, "Edit Anyway",
         false,
         "obj.bmp is edited without a lock (there is no folder to keep locks in): another window or program could "
         "change it at the same time."},
        {"a lock that holds no lock",
         [&] {
             QFile lock(QDir(recovery_store::folder()).filePath(recovery_store::key_of(map_path) + ".lock"));
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             ASSERT_EQ(lock.write("garbage"), 7);
             ASSERT_TRUE(lock.flush());
             ASSERT_TRUE(
                 lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
         },
         nullptr, false, "The lock of obj.bmp ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        if (c.choice) dialogs.choices.push_back(c.choice);
        std::unique_ptr<MapWindow> w = open_window();
        qputenv("XDG_DATA_HOME", data_home);
        holder.reset();
        EXPECT_EQ(w->read_only(), c.read_only);
        const QString told = w->warning_bar()->text_of("read_only");
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.says))) << told.toStdString();
        if (!c.choice) {
            EXPECT_TRUE(told.endsWith("was a file of something else, not a lock: it was replaced."))
                << told.toStdString();
        }
        w->close_without_question();
    }
}

}  // namespace
