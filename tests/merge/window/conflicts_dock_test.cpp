// The Conflicts dock through Qt's test events, over a bare grid and
// journal: rows of the review's regions, the Take buttons writing the
// cells as undo steps, Select Cells, and a read-only map.
#include "merge/window/conflicts_dock.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

struct Fixture {
    Fixture() : journal(grid) {
        // The conflict list has the same 16 x 16 size as the grid, so its rows and columns address
        // the same cells.
        grid.side = grid.width = grid.height = 16;
        conflicts.width = conflicts.height = 16;
        conflicts.runs = {{{1, 2, 2}, "\1\1", "\2\2", "\3\3"}, {{5, 9, 1}, "\0", "\7", "\x08"}};
        // The grid starts with ours in the conflicting cells, as a merged map does. Arguments are
        // column, row, value, while the spans above give the row first.
        grid.set(2, 1, 2);
        grid.set(3, 1, 2);
        grid.set(9, 5, 7);
    }
    // Must stay ahead of the journal: members are built in the order they are declared, and the
    // journal is built from the grid.
    CellGrid grid;
    EditJournal journal;
    MapConflicts conflicts;
};

class ConflictsDockTest : public ::testing::Test {
protected:
    // The review is built over the fixture's journal and the dock over the review. The window has
    // to be on screen before a test clicks, since rows are found by where they are drawn. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        review = std::make_unique<ConflictReview>(f.conflicts, f.journal);
        dock = new ConflictsDock(*review, &window);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(900, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        list = dock->findChild<QTreeWidget*>(QStringLiteral("conflict_list"));
        ASSERT_TRUE(list);
    }
    // Looks the button up by its object name. A name that no button has gives null, which the
    // callers use without checking.
    QPushButton* button(const char* name) { return dock->findChild<QPushButton*>(QLatin1String(name)); }
    QString summary() { return dock->findChild<QLabel*>(QStringLiteral("conflict_summary"))->text(); }
    void click_row(int row) {
        // The rectangle is in the viewport's coordinates, so the click must go to the viewport and
        // not to the list itself.
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    Fixture f;
    QMainWindow window;
    std::unique_ptr<ConflictReview> review;
    // A plain pointer, because the window is the dock's parent and deletes it.
    ConflictsDock* dock = nullptr;
    QTreeWidget* list = nullptr;
};

TEST_F(ConflictsDockTest, ShowsEachRegionWithItsThreeValues) {
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = list->topLevelItem(0);
    // Column 0 is the number of cells and column 1 the extent as column,row. Base, ours, theirs
    // and the state follow.
    EXPECT_EQ(first->text(0), QStringLiteral("2"));
    EXPECT_EQ(first->text(1), QStringLiteral("2,1 to 3,1"));
    EXPECT_EQ(first->text(2), QStringLiteral("1"));
    EXPECT_EQ(first->text(3), QStringLiteral("2"));
    EXPECT_EQ(first->text(4), QStringLiteral("3"));
    EXPECT_EQ(first->text(5), QStringLiteral("open"));
    EXPECT_EQ(summary(), QStringLiteral("2 of 2 regions open (3 cells)"));
    // The first region is current without any click, which is why the buttons are already enabled.
    EXPECT_EQ(dock->current_region(), 0);
    for (const char* name : {"take_ours", "take_theirs", "take_base", "take_all_base", "select_cells"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
}

TEST_F(ConflictsDockTest, TakeButtonsWriteTheCellsAsUndoSteps) {
    click_row(0);
    ASSERT_EQ(dock->current_region(), 0);
    // Region 0 covers two cells, and one press writes theirs to both of them in a single undo
    // step.
    QTest::mouseClick(button("take_theirs"), Qt::LeftButton);
    EXPECT_EQ(f.grid.at(2, 1), 3);
    EXPECT_EQ(f.grid.at(3, 1), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("Theirs"));
    EXPECT_EQ(summary(), QStringLiteral("1 of 2 regions open (1 cell)"));
    EXPECT_EQ(dock->current_region(), 1);  // on to the next open one
    EXPECT_EQ(f.journal.undo_name(), QStringLiteral("Take Theirs (2 cells)"));

    // Taking base for all also covers the region already settled: (2, 1) goes from theirs, 3, back
    // to 1.
    QTest::mouseClick(button("take_all_base"), Qt::LeftButton);
    EXPECT_EQ(f.grid.at(2, 1), 1);
    EXPECT_EQ(f.grid.at(9, 5), 0);
    EXPECT_EQ(summary(), QStringLiteral("0 of 2 regions open (0 cells)"));

    // One undo takes back both regions at once. The states follow the cells: region 0 returns to
    // Theirs from the earlier step, and region 1 is open again.
    ASSERT_TRUE(f.journal.undo());
    EXPECT_EQ(f.grid.at(9, 5), 7);
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("Theirs"));
    EXPECT_EQ(list->topLevelItem(1)->text(5), QStringLiteral("open"));
}

TEST_F(ConflictsDockTest, SelectCellsAsksForTheCurrentRegion) {
    QSignalSpy asked(dock, &ConflictsDock::select_requested);
    click_row(1);
    QTest::mouseClick(button("select_cells"), Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    // The signal carries the region's index. Taking it out empties the spy, so the count further
    // down starts again from zero.
    EXPECT_EQ(asked.takeFirst().at(0).toInt(), 1);
    // A double click on a row: its first click, then the second.
    const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    // The plain first click only makes the row current; the pair together asks once.
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.takeFirst().at(0).toInt(), 0);
    EXPECT_TRUE(review->selection(0).contains(3, 1));
}

TEST(ConflictsDock, AReadOnlyMapOffersNoTakeUntilItIsWritableAgain) {
    Fixture f;
    // Set before the review and the dock exist, so the buttons have to be right from the start and
    // not only after a change.
    f.journal.set_read_only(true);
    ConflictReview review(f.conflicts, f.journal);
    ConflictsDock dock(review);
    dock.show();
    ASSERT_EQ(dock.current_region(), 0);
    const char* const takes[] = {"take_ours",     "take_theirs",     "take_base",
                                 "take_all_ours", "take_all_theirs", "take_all_base"};
    for (const char* name : takes) EXPECT_FALSE(dock.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
    // Selecting writes no cell, so it stays available on a read-only map.
    EXPECT_TRUE(dock.findChild<QPushButton*>(QStringLiteral("select_cells"))->isEnabled());
    // Writable again (another editor let the map go): the window tells the dock.
    f.journal.set_read_only(false);
    dock.refresh();
    for (const char* name : takes) EXPECT_TRUE(dock.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
}

}  // namespace
