// The tile editor's unsaved work comes back after the program died, a tile
// file has one editor at a time, and a cancelled question leaves the file
// list showing the file the window holds.
#include "recovery/recovery_store.h"
#include "tile/tile_edit_window.h"
#include "tile_edit_test_support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include <fcntl.h>

using namespace tile_edit_test;

namespace {

TileDefinition read_tile(const QString& path) {
    TileDefinition def;
    EXPECT_FALSE(read_tile_file(path, def));
    return def;
}

class TileRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        p003 = write_def(dir, "p003.def", numbered(2));
        p007 = write_def(dir, "p007.def", numbered(3));
    }
    std::unique_ptr<TileEditWindow> open_window(const QString& path) {
        auto w = std::make_unique<TileEditWindow>(dialogs, nullptr);
        w->recovery().clock = [] { return QDateTime(QDate::currentDate(), QTime(9, 5)).toUTC(); };
        EXPECT_TRUE(w->open_file(path));
        return w;
    }
    static QLineEdit* field(TileEditWindow& w, int i) {
        return w.findChild<QLineEdit*>(TileEditWindow::field_object_name(i));
    }
    std::vector<recovery_store::Orphan> orphans(const QString& path) const {
        return recovery_store::orphans(recovery_store::folder(), path);
    }

    QTemporaryDir dir;
    QString p003, p007;
    ScriptedDialogs dialogs;
};

TEST_F(TileRecoveryTest, WorkOfAWindowThatDiedIsRestoredAsOneStep) {
    TileDefinition before_kill;
    {
        std::unique_ptr<TileEditWindow> w = open_window(p003);
        w->add_object(TileObjectKind::sphere);
        // Keystrokes merge into one step: the last one is kept too.
        field(*w, 0)->setText("Dome");
        field(*w, 0)->setText("Dome2");
        before_kill = w->model().definition();
        EXPECT_TRUE(orphans(p003).empty());
    }  // destroyed without closing

    ASSERT_EQ(orphans(p003).size(), 1u);
    dialogs.choices.push_back(0);  // Restore
    std::unique_ptr<TileEditWindow> w = open_window(p003);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "p003.def has unsaved changes from 09:05 that were not saved. Restore them?");
    EXPECT_TRUE(same_objects(w->model().definition(), before_kill));
    EXPECT_EQ(w->model().definition().row(3).name, QByteArray("Dome2"));
    EXPECT_TRUE(w->model().unsaved());
    EXPECT_EQ(w->model().history().count(), 1);
    EXPECT_TRUE(orphans(p003).empty());
    // Saving ends the work: no recovery file is left.
    EXPECT_TRUE(w->save());
    EXPECT_TRUE(w->recovery_file().isEmpty());
    EXPECT_TRUE(same_objects(read_tile(p003), before_kill));
}

TEST_F(TileRecoveryTest, WorkOnAFileChangedSinceComesBackUnsaved) {
    {
        std::unique_ptr<TileEditWindow> w = open_window(p003);
        w->add_object(TileObjectKind::light);
    }
    write_def(dir, "p003.def", numbered(5));  // another program's version
    dialogs.choices.push_back(0);
    std::unique_ptr<TileEditWindow> w = open_window(p003);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].detail.contains("was changed since")) << dialogs.asked[0].detail.toStdString();
    EXPECT_EQ(w->model().object_count(), 3);  // the two it began from, and the light
    // Undone, it is the tile as it was, which is on disk no more.
    w->findChild<QAction*>("undo")->trigger();
    EXPECT_EQ(w->model().object_count(), 2);
    EXPECT_TRUE(w->model().unsaved());
    // Save asks before replacing the other program's file.
    dialogs.choices.push_back(2);  // Cancel
    EXPECT_FALSE(w->save());
    EXPECT_TRUE(dialogs.asked.back().text.contains("was changed by another program"))
        << dialogs.asked.back().text.toStdString();
    EXPECT_EQ(read_tile(p003).object_count, 5);
}

TEST_F(TileRecoveryTest, ASecondWindowShowsTheFileReadOnly) {
    std::unique_ptr<TileEditWindow> first = open_window(p003);
    dialogs.choices.push_back(0);  // Open Read-Only
    std::unique_ptr<TileEditWindow> second = open_window(p003);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "p003.def is open in another window.");
    ASSERT_TRUE(second->read_only());
    EXPECT_EQ(second->statusBar()->currentMessage(),
              "p003.def is open in another window: this window shows it read-only. Save As… writes a copy.");
    EXPECT_TRUE(second->windowTitle().contains("(read-only)"));
    second->add_object(TileObjectKind::sphere);
    EXPECT_EQ(second->model().object_count(), 2);
    EXPECT_TRUE(field(*second, 1)->isReadOnly());
    dialogs.choices.push_back(1);  // Cancel
    EXPECT_FALSE(second->save());
    EXPECT_EQ(dialogs.asked.back().text, "p003.def is open read-only here: it was not replaced.");
    // Cancel: the window keeps what it showed.
    dialogs.choices.push_back(1);
    auto third = std::make_unique<TileEditWindow>(dialogs, nullptr);
    EXPECT_FALSE(third->open_file(p003));
    EXPECT_TRUE(third->model().current_path().isEmpty());
    // The first window closed, the file is free.
    first->close();
    EXPECT_TRUE(third->open_file(p003));
    EXPECT_FALSE(third->read_only());
}

TEST_F(TileRecoveryTest, ACancelledQuestionLeavesTheListOnTheOpenFile) {
    std::unique_ptr<TileEditWindow> w = open_window(p007);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->add_object(TileObjectKind::sphere);
    auto* list = w->findChild<QListWidget*>("file_list");
    const auto click = [&](const QString& name) {
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    };
    dialogs.answers.push_back(Dialogs::Answer::Cancel);
    click("p003.def");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(w->model().current_path(), p007);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "p007.def");
    EXPECT_TRUE(w->windowTitle().contains("p007.def"));
    // A file that does not read: the same.
    QFile broken(dir.filePath("p009.def"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a tile\n");
    broken.close();
    w->show_folder(dir.path());
    dialogs.answers.push_back(Dialogs::Answer::No);
    click("p009.def");
    EXPECT_EQ(list->currentItem()->text(), "p007.def");
    EXPECT_TRUE(w->statusBar()->currentMessage().contains("p009.def"))
        << w->statusBar()->currentMessage().toStdString();
}

// A step that cannot be kept is told in the status bar, with the reason,
// until the work is kept again (at the sync timer's next try).
TEST_F(TileRecoveryTest, WorkNotKeptIsToldUntilItIsKeptAgain) {
    std::unique_ptr<TileEditWindow> w = open_window(p003);
    bool failing = true;
    w->recovery().allocate = [&failing](int fd, off_t at, off_t length) {
        return failing ? ENOSPC : ::posix_fallocate(fd, at, length);
    };
    w->add_object(TileObjectKind::sphere);
    ASSERT_TRUE(w->recovery().stopped());
    QLabel* told = w->recovery_stopped_label();
    EXPECT_FALSE(told->isHidden());
    EXPECT_TRUE(told->text().startsWith("Unsaved work is no longer kept: the disk holding "))
        << told->text().toStdString();
    EXPECT_TRUE(told->text().endsWith("is full (No space left on device).")) << told->text().toStdString();
    failing = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return told->isHidden(); }, 5000));
    EXPECT_FALSE(w->recovery().stopped());
    const std::optional<RecoveryContent> kept = recovery_format::read(w->recovery_file());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->records.size(), 1u);
    EXPECT_EQ(kept->records[0].definition, tile_file_bytes(w->model().definition()));
}

}  // namespace
