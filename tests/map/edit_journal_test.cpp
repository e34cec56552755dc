/*
 * Places values on a grid through the edit journal and checks that undo, redo and the unsaved
 * state follow. The journal writes to the fixture's own grid, so the tests read results straight
 * from its cells, while a direct grid.set leaves no entry to undo. Undo and redo move a position
 * through the entries, and whether work is unsaved depends on where that position stands against
 * the last save.
 */
#include "map/edit_journal.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class EditJournalTest : public ::testing::Test {
protected:
    // This body runs after the journal is built on the grid, so the side is set later than that;
    // grid has to stay declared first.
    EditJournalTest() { grid.side = 256; }
    CellGrid grid;
    EditJournal journal{grid};
};

TEST_F(EditJournalTest, PlacementWritesAndJournalsTheReplacedValue) {
    grid.set(3, 4, 7);
    ASSERT_TRUE(journal.place(3, 4, 0));  // the blank entry clears the cell
    EXPECT_EQ(grid.at(3, 4), 0);
    // The order is column, row, new value, replaced value; undo writes the last one back.
    EXPECT_EQ(journal.entry(0), (JournalEntry{3, 4, 0, 7}));
    EXPECT_TRUE(journal.undo());
    EXPECT_EQ(grid.at(3, 4), 7);
    EXPECT_FALSE(journal.undo());  // one drop, two undos: the second does nothing
    EXPECT_EQ(grid.at(3, 4), 7);
}

TEST_F(EditJournalTest, UndoesEveryOneOfTheLastTenThousandDrops) {
    const int drops = EditJournal::kUndoLimit + 2500;
    // The 12500 drops end at (211, 48). Values run from 1 to 200, so an undone cell, back at 0,
    // never looks like a placed one.
    for (int i = 0; i < drops; ++i) ASSERT_TRUE(journal.place(i % 256, i / 256, static_cast<std::uint8_t>(1 + i % 200)));
    EXPECT_EQ(journal.count(), EditJournal::kUndoLimit);
    int undone = 0;
    while (journal.undo()) ++undone;
    EXPECT_EQ(undone, EditJournal::kUndoLimit);
    // Every drop hit its own cell: the first 2500 fell off the journal and
    // stay, the last 10000 are all undone.
    for (int i = 0; i < drops; ++i) {
        const int expected = i < 2500 ? 1 + i % 200 : 0;
        ASSERT_EQ(grid.at(i % 256, i / 256), expected) << i;
    }
    while (journal.redo()) {}
    EXPECT_EQ(grid.at((drops - 1) % 256, (drops - 1) / 256), 1 + (drops - 1) % 200);
}

TEST_F(EditJournalTest, NewDropEndsTheRedoHistory) {
    journal.place(1, 1, 10);  // A
    journal.place(2, 2, 20);  // B
    journal.undo();
    journal.undo();
    // C takes A's place in the history, and B behind it has to go too, or a redo would write 20
    // into (2, 2).
    journal.place(3, 3, 30);  // C
    EXPECT_FALSE(journal.can_redo());
    EXPECT_FALSE(journal.redo());
    EXPECT_EQ(grid.at(2, 2), 0);  // B never comes back
    EXPECT_EQ(grid.at(1, 1), 0);
    EXPECT_EQ(grid.at(3, 3), 30);
}

TEST_F(EditJournalTest, DropOnCellZeroRedoesLikeAnyOther) {
    journal.place(0, 0, 9);
    journal.undo();
    EXPECT_EQ(grid.at(0, 0), 0);
    EXPECT_TRUE(journal.redo());
    EXPECT_EQ(grid.at(0, 0), 9);
}

TEST_F(EditJournalTest, DropOutsideTheLoadedSquareChangesNothing) {
    // The bound is the side of 256, so 255 is the last index taken on either axis.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {256, 0}, {0, 256}, {1023, 1023}, {1024, 5}, {-32768, 32767}};
    for (const auto& c : outside) {
        EXPECT_FALSE(journal.place(c.first, c.second, 5)) << c.first << "," << c.second;
    }
    EXPECT_EQ(journal.count(), 0);
    EXPECT_FALSE(journal.unsaved());
    EXPECT_EQ(grid.at(1023, 1023), 0);
    EXPECT_TRUE(journal.place(255, 255, 5));
}

TEST_F(EditJournalTest, CleanStateFollowsSaveAndUndo) {
    EXPECT_FALSE(journal.unsaved());
    journal.place(1, 1, 1);
    EXPECT_TRUE(journal.unsaved());
    journal.undo();
    EXPECT_FALSE(journal.unsaved());  // back to the loaded state
    journal.place(1, 1, 2);
    // The save is marked at position 1. The next drop moves to 2, one undo returns to 1 and a
    // second goes to 0, so only the middle one counts as saved.
    journal.mark_saved();
    EXPECT_FALSE(journal.unsaved());
    journal.place(2, 2, 3);
    EXPECT_TRUE(journal.unsaved());
    journal.undo();
    EXPECT_FALSE(journal.unsaved());  // back to the saved state
    journal.undo();
    EXPECT_TRUE(journal.unsaved());  // before the save
    journal.redo();
    EXPECT_FALSE(journal.unsaved());
}

TEST_F(EditJournalTest, AfterTenThousandDropsWorkIsStillUnsaved) {
    for (int i = 0; i < EditJournal::kUndoLimit; ++i) journal.place(i % 200, i / 200, 3);
    EXPECT_TRUE(journal.unsaved());
    EXPECT_TRUE(journal.can_undo());
}

TEST_F(EditJournalTest, ClearForgetsEverythingAndCountsAsSaved) {
    grid.set(0, 0, 4);
    journal.place(5, 5, 1);
    journal.place(6, 6, 1);
    journal.undo();
    // One entry is applied and one waits for redo; both go, while the grid keeps the 1 at (5, 5).
    journal.clear();
    EXPECT_FALSE(journal.unsaved());
    EXPECT_FALSE(journal.undo());
    EXPECT_FALSE(journal.redo());
    EXPECT_EQ(grid.at(5, 5), 1);
    EXPECT_EQ(grid.at(0, 0), 4);
}

}  // namespace
