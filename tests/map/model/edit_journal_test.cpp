/*
 * Drives an edit journal over a cell grid and checks the grid, the recorded steps and the
 * callbacks against each other. A gesture runs from begin through any number of writes to end,
 * which turns the net change into one step; undo and redo then move over whole steps. The first
 * tests place single cells and follow the undo limit and the saved state, and the later ones cover
 * whole gestures, how a step is stored and journals linked to each other. Grid and journal share
 * state: each write lands in the grid at once, so expected values are read straight from the grid.
 * Where the journal's own records are tested, they are compared with copies of the grid taken
 * before and after the gesture.
 */
#include "map/model/edit_journal.h"

#include "map/model/cell_runs.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A blank 256 x 256 map with its journal. The grid must stay declared before the journal, since
// members are constructed in that order and the journal is built on the grid. The sizes are set
// after the journal exists, so it has to read them when it writes, not when it is constructed.
class EditJournalTest : public ::testing::Test {
protected:
    EditJournalTest() { grid.side = grid.width = grid.height = 256; }
    CellGrid grid;
    EditJournal journal{grid};
};

TEST_F(EditJournalTest, PlacementWritesAndJournalsTheReplacedValue) {
    grid.set(3, 4, 7);
    ASSERT_TRUE(journal.place(3, 4, 0));  // the blank entry clears the cell
    EXPECT_EQ(grid.at(3, 4), 0);
    // An entry lists column, row, new value and old value: here 0 was written over 7.
    EXPECT_EQ(journal.step_cells(0), (std::vector<JournalEntry>{JournalEntry{3, 4, 0, 7}}));
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Place (1 cell)"));
    EXPECT_TRUE(journal.undo());
    EXPECT_EQ(grid.at(3, 4), 7);
    EXPECT_FALSE(journal.undo());  // one drop, two undos: the second does nothing
    EXPECT_EQ(grid.at(3, 4), 7);
}

TEST_F(EditJournalTest, UndoesEveryOneOfTheLastTenThousandDrops) {
    const int drops = EditJournal::kUndoLimit + 2500;
    // The column and row are the remainder and quotient of i by 256, so no cell is hit twice, and
    // the values run from 1 to 200, so each drop really changes its blank cell.
    for (int i = 0; i < drops; ++i)
        ASSERT_TRUE(journal.place(i % 256, i / 256, static_cast<std::uint8_t>(1 + i % 200)));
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
    // The last drop is i = 12499: column 211, row 48, value 1 + 99 = 100. Redo has to reach the
    // newest step, not stop short of it.
    EXPECT_EQ(grid.at((drops - 1) % 256, (drops - 1) / 256), 1 + (drops - 1) % 200);
}

TEST_F(EditJournalTest, NewDropEndsTheRedoHistory) {
    journal.place(1, 1, 10);  // A
    journal.place(2, 2, 20);  // B
    journal.undo();
    journal.undo();
    // Both undone drops lie ahead of the current position here, so the new one has to discard two
    // steps, not just the next.
    journal.place(3, 3, 30);  // C
    EXPECT_FALSE(journal.can_redo());
    EXPECT_FALSE(journal.redo());
    EXPECT_EQ(grid.at(2, 2), 0);  // B never comes back
    EXPECT_EQ(grid.at(1, 1), 0);
    EXPECT_EQ(grid.at(3, 3), 30);
}

// Column 0, row 0 is a real position, so a step there must not be taken for an empty one.
TEST_F(EditJournalTest, DropOnCellZeroRedoesLikeAnyOther) {
    journal.place(0, 0, 9);
    journal.undo();
    EXPECT_EQ(grid.at(0, 0), 0);
    EXPECT_TRUE(journal.redo());
    EXPECT_EQ(grid.at(0, 0), 9);
}

TEST_F(EditJournalTest, DropOutsideTheLoadedSquareChangesNothing) {
    // The first four lie one cell beyond each edge of the 256 square. (1023, 1023) exists in the
    // grid's storage but outside the loaded square, (1024, 5) is outside the storage too, and the
    // last pair is at the limits of a 16-bit coordinate.
    const std::pair<int, int> outside[] = {{-1, 0},      {0, -1},   {256, 0},       {0, 256},
                                           {1023, 1023}, {1024, 5}, {-32768, 32767}};
    for (const auto& c : outside) {
        EXPECT_FALSE(journal.place(c.first, c.second, 5)) << c.first << "," << c.second;
    }
    EXPECT_EQ(journal.count(), 0);
    EXPECT_FALSE(journal.unsaved());
    EXPECT_EQ(grid.at(1023, 1023), 0);
    EXPECT_TRUE(journal.place(255, 255, 5));
}

// Being unsaved depends on where the journal stands relative to the saved step, not on whether
// something was edited since. That is why undoing past the save makes the work unsaved again, and
// redoing up to it makes it clean.
TEST_F(EditJournalTest, CleanStateFollowsSaveAndUndo) {
    EXPECT_FALSE(journal.unsaved());
    journal.place(1, 1, 1);
    EXPECT_TRUE(journal.unsaved());
    journal.undo();
    EXPECT_FALSE(journal.unsaved());  // back to the loaded state
    journal.place(1, 1, 2);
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
    // Exactly as many drops as the journal holds, 200 to a row. A full journal must not be
    // mistaken for one standing at its loaded state.
    for (int i = 0; i < EditJournal::kUndoLimit; ++i) journal.place(i % 200, i / 200, 3);
    EXPECT_TRUE(journal.unsaved());
    EXPECT_TRUE(journal.can_undo());
}

TEST_F(EditJournalTest, ClearForgetsEverythingAndCountsAsSaved) {
    grid.set(0, 0, 4);
    journal.place(5, 5, 1);
    journal.place(6, 6, 1);
    journal.undo();
    journal.clear();
    EXPECT_FALSE(journal.unsaved());
    EXPECT_FALSE(journal.undo());
    EXPECT_FALSE(journal.redo());
    // Clearing drops the history but not the cells: the drop still in place stays, as does the
    // value set directly on the grid, while the undone drop at (6, 6) can no longer be redone.
    EXPECT_EQ(grid.at(5, 5), 1);
    EXPECT_EQ(grid.at(0, 0), 4);
}

// ---- gestures ----------------------------------------------------------------

TEST_F(EditJournalTest, AGestureIsOneNamedStepOfTheCellsItChanged) {
    grid.set(5, 5, 9);
    journal.begin(QStringLiteral("Brush"));
    // The argument orders differ: write_span takes the row first, then the first column, the
    // length and the value, while write takes column, row and value. This span covers columns 3 to
    // 6 of row 5, and the return value counts the cells that changed.
    EXPECT_EQ(journal.write_span(5, 3, 4, 9), 4);  // (5, 5) already holds 9
    EXPECT_TRUE(journal.write(4, 5, 2));           // written twice: one change
    EXPECT_TRUE(journal.write(10, 6, 9));
    EXPECT_FALSE(journal.can_undo());  // a step only once the gesture ends
    EXPECT_EQ(journal.end(), QRect(QPoint(3, 5), QPoint(10, 6)));
    ASSERT_EQ(journal.count(), 1);
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Brush (4 cells)"));
    // The cells come in row order, whatever the order of writing. For (4, 5) the old value is 0,
    // held before the gesture, and not the 9 written in between, so one undo restores it fully.
    EXPECT_EQ(journal.step_cells(0),
              (std::vector<JournalEntry>{{3, 5, 9, 0}, {4, 5, 2, 0}, {6, 5, 9, 0}, {10, 6, 9, 0}}));
    ASSERT_TRUE(journal.undo());
    for (const int c : {3, 4, 6}) EXPECT_EQ(grid.at(c, 5), 0) << c;
    EXPECT_EQ(grid.at(5, 5), 9);
    EXPECT_EQ(grid.at(10, 6), 0);
    EXPECT_EQ(journal.redo_name(), QStringLiteral("Brush (4 cells)"));
    ASSERT_TRUE(journal.redo());
    EXPECT_EQ(grid.at(3, 5), 9);
    EXPECT_EQ(grid.at(4, 5), 2);
    EXPECT_EQ(grid.at(10, 6), 9);
}

TEST_F(EditJournalTest, AGestureThatChangesNothingMakesNoStep) {
    grid.set(1, 1, 4);
    journal.place(2, 2, 3);
    journal.begin(QStringLiteral("Fill"));
    journal.write(1, 1, 4);  // the value it holds
    journal.write(2, 2, 8);
    journal.write(2, 2, 3);   // and back
    journal.write(-1, 0, 1);  // not editable
    // What counts is the net change between the start and the end of the gesture. (2, 2) went from
    // 3 to 8 and back to 3, so it leaves neither a cell in the step nor a rectangle to return.
    EXPECT_TRUE(journal.end().isEmpty());
    EXPECT_EQ(journal.count(), 1);
    EXPECT_EQ(journal.undo_name(), QStringLiteral("Place (1 cell)"));
    journal.begin(QStringLiteral("Fill"));
    EXPECT_TRUE(journal.end().isEmpty());
    EXPECT_EQ(journal.count(), 1);
}

TEST_F(EditJournalTest, OnlyCellsInsideThePictureAndItsSquareAreWritten) {
    // A 300 x 200 picture: its square is 256, its rows end at 199.
    grid.width = 300;
    grid.height = 200;
    journal.begin(QStringLiteral("Rectangle"));
    EXPECT_EQ(journal.write_span(199, 250, 20, 6), 6);  // columns 250..255
    EXPECT_EQ(journal.write_span(200, 0, 10, 6), 0);    // below the picture
    // Six cells from column -4 are columns -4 to 1, of which two are on the map.
    EXPECT_EQ(journal.write_span(5, -4, 6, 6), 2);      // columns 0 and 1
    EXPECT_FALSE(journal.write(256, 0, 6));
    const std::uint8_t values[] = {1, 2, 3, 4};
    // The values stay matched to their columns when the row is cut: 1 goes to column 254, 2 to
    // column 255, and 3 and 4 are dropped.
    EXPECT_EQ(journal.write_values(0, 254, values, 4), 2);
    EXPECT_EQ(journal.end(), QRect(QPoint(0, 0), QPoint(255, 199)));
    EXPECT_EQ(grid.at(256, 199), 0);
    EXPECT_EQ(grid.at(0, 200), 0);
    EXPECT_EQ(grid.at(254, 0), 1);
    EXPECT_EQ(grid.at(255, 0), 2);
    // 6 cells in row 199, 2 in row 5 and 2 in row 0.
    EXPECT_EQ(journal.step_cells(0).size(), 10u);
}

// Without an open gesture there is no step to record the old value in, so a write must leave the
// grid alone. An end without a begin returns an empty rectangle.
TEST_F(EditJournalTest, WritesOutsideAGestureAreRefused) {
    EXPECT_FALSE(journal.write(1, 1, 1));
    EXPECT_EQ(journal.write_span(1, 1, 5, 1), 0);
    EXPECT_EQ(grid.at(1, 1), 0);
    EXPECT_TRUE(journal.end().isEmpty());
}

TEST_F(EditJournalTest, ReportsTheRectanglesOfCellsWrittenAndRestored) {
    std::vector<QRect> reports;
    journal.on_changed = [&](const QRect& cells) { reports.push_back(cells); };
    journal.begin(QStringLiteral("Brush"));
    journal.write(4, 4, 1);
    journal.write_span(6, 2, 3, 1);
    journal.flush();
    journal.flush();  // nothing new: no report
    journal.write(9, 1, 1);
    journal.end();  // reports what the last flush did not
    journal.undo();
    journal.redo();
    // The first flush joins (4, 4) with columns 2 to 4 of row 6. The end reports just (9, 1),
    // written since then. Undo and redo each report the step's whole bounds, because flushes do
    // not divide a step.
    const std::vector<QRect> expected{QRect(QPoint(2, 4), QPoint(4, 6)), QRect(9, 1, 1, 1),
                                      QRect(QPoint(2, 1), QPoint(9, 6)), QRect(QPoint(2, 1), QPoint(9, 6))};
    EXPECT_EQ(reports, expected);
}

TEST_F(EditJournalTest, UndoAndRedoEndAGestureStillOpen) {
    journal.begin(QStringLiteral("Brush"));
    journal.write(3, 3, 5);
    // The open gesture first becomes a step, and that step is then undone. Otherwise the undo
    // would act on an older step while new cells lay unrecorded in the grid.
    EXPECT_TRUE(journal.undo());
    EXPECT_EQ(grid.at(3, 3), 0);
    EXPECT_FALSE(journal.in_gesture());
    EXPECT_EQ(journal.redo_name(), QStringLiteral("Brush (1 cell)"));
}

TEST(EditJournalStepNames, CountCellsWithGroupedDigits) {
    const struct {
        long long cells;
        const char* name;
    } cases[] = {
        {1, "Fill (1 cell)"}, {2, "Fill (2 cells)"}, {3412, "Fill (3,412 cells)"}, {1048576, "Fill (1,048,576 cells)"}};
    for (const auto& c : cases)
        EXPECT_EQ(EditJournal::step_name(QStringLiteral("Fill"), c.cells), QLatin1String(c.name));
}

// A step keeps a few bytes per changed cell, however the cells lie.
// A step of each kind of gesture against the cells it changed, read cell by
// cell: the step's cells, what on_step is told as it is made and on Undo,
// and the grids Undo and Redo give back.
TEST(EditJournalSteps, HoldExactlyTheCellsTheGestureChanged) {
    auto grid = std::make_unique<CellGrid>();
    grid->side = grid->width = grid->height = 1024;
    QRandomGenerator random(5);
    // The upper bound is exclusive, so cells start as 1, 2 or 3. The later gestures that write 6,
    // 7, 8 or 9 therefore meet few cells already holding their value.
    for (auto& v : grid->cells) v = static_cast<std::uint8_t>(random.bounded(1, 4));
    EditJournal journal(*grid);
    // What on_step was told last, cell by cell: (cell, value).
    std::vector<std::pair<std::size_t, int>> told;
    // Unpacks a reported change into cells. The runs give positions counted along the rows of the
    // grid, and k counts changed cells across all runs. An empty list of values means one value
    // for the whole change; otherwise values[k] belongs to the k-th changed cell, not to a grid
    // position.
    journal.on_step = [&](const CellChange& change) {
        told.clear();
        std::size_t k = 0;
        ASSERT_TRUE(cell_runs::for_each_run(change.runs, grid->cells.size(), [&](std::size_t at, std::uint32_t n) {
            for (std::uint32_t i = 0; i < n; ++i, ++k)
                told.emplace_back(at + i, change.values.empty() ? change.value : change.values[k]);
        }));
        EXPECT_EQ(k, change.cells);
    };
    const struct {
        const char* what;
        std::function<void()> gesture;
    } cases[] = {
        {"scattered cells, old and new values mixed, some written their own value",
         [&] {
             for (int i = 0; i < 5000; ++i)
                 journal.write(random.bounded(1024), random.bounded(1024),
                               static_cast<std::uint8_t>(random.bounded(1, 6)));
         }},
        {"a region of one old value, a row mask at a time",
         [&] {
             for (int r = 0; r < 1024; ++r) {
                 row_bits::Word bits[row_bits::kWords];
                 // The mask is taken from the row before write_bits alters it, and marks the cells
                 // that hold 2. They all share one old value and one new value.
                 row_bits::equal_bits(grid->cells.data() + r * CellGrid::kSize, 2, 1024, bits);
                 journal.write_bits(r, bits, 9);
             }
         }},
        {"runs across the ends of rows, and one ending a row before a row left alone",
         [&] {
             // With 1024 cells to a row, column 1023 of row 109 is directly followed by column 0
             // of row 110. Between the end of row 200 and the start of row 202 lies one whole
             // untouched row. The last write is the final cell of the grid.
             for (int r = 100; r < 110; ++r) journal.write_span(r, 1000, 24, 8);
             journal.write_span(110, 0, 5, 8);
             journal.write_span(200, 1020, 4, 8);
             journal.write_span(202, 0, 3, 8);
             journal.write_span(1023, 1023, 1, 8);
         }},
        {"cells far apart",
         [&] {
             for (const auto& [c, r] : {std::pair{0, 0}, {130, 0}, {3, 700}, {900, 701}, {1023, 1023}})
                 journal.write(c, r, 7);
         }},
        {"cells written twice, some back to what they held",
         [&] {
             for (int c = 0; c < 300; ++c) {
                 const std::uint8_t old = grid->at(c, 5);
                 journal.write(c, 5, 6);
                 // Of the 300 cells, the 100 whose column is a multiple of 3 keep the new value;
                 // the other 200 return to the old one and must not appear in the step.
                 if (c % 3) journal.write(c, 5, old);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing copies of the grid gives the expected cells without relying on the journal.
        // The cases run on the same grid, each starting from what the one before left.
        const std::vector<std::uint8_t> before = grid->cells;
        journal.begin(QStringLiteral("Gesture"));
        c.gesture();
        journal.end();
        const std::vector<std::uint8_t> after = grid->cells;
        std::vector<JournalEntry> changed;
        std::vector<std::pair<std::size_t, int>> made, undone;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (before[i] == after[i]) continue;
            changed.push_back(JournalEntry{static_cast<std::int16_t>(i % CellGrid::kSize),
                                           static_cast<std::int16_t>(i / CellGrid::kSize), after[i], before[i]});
            made.emplace_back(i, after[i]);
            undone.emplace_back(i, before[i]);
        }
        ASSERT_FALSE(changed.empty());
        EXPECT_EQ(journal.step_cells(journal.count() - 1), changed);
        EXPECT_EQ(told, made);
        journal.undo();
        // On undo the listener is told the values put back, so it can follow the grid by applying
        // each change as it comes.
        EXPECT_EQ(told, undone);
        EXPECT_TRUE(grid->cells == before);
        journal.redo();
        EXPECT_EQ(told, made);
        EXPECT_TRUE(grid->cells == after);
    }
}

TEST(EditJournalMemory, AStepHoldsAFewBytesPerChangedCell) {
    auto grid = std::make_unique<CellGrid>();
    grid->side = grid->width = grid->height = 1024;
    EditJournal journal(*grid);
    QRandomGenerator random(3);
    const struct {
        const char* what;
        std::function<void()> gesture;
        double most;
    } cases[] = {
        {"every cell one value",
         [&] {
             for (int r = 0; r < 1024; ++r) journal.write_span(r, 0, 1024, 9);
         },
         1.1},
        {"every cell its own value",
         [&] {
             std::vector<std::uint8_t> row(1024);
             for (int r = 0; r < 1024; ++r) {
                 // The values run from 1 to 255 and never 0, so each cell of the blank grid
                 // changes and counts in the average.
                 for (auto& v : row) v = static_cast<std::uint8_t>(random.bounded(1, 256));
                 journal.write_values(r, 0, row.data(), 1024);
             }
         },
         2.2},
        {"a diagonal line",
         [&] {
             for (int i = 0; i < 1024; ++i) journal.write(i, i, 77);
         },
         4.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.begin(QStringLiteral("Gesture"));
        c.gesture();
        journal.end();
        const int last = journal.count() - 1;
        const double cells = static_cast<double>(journal.step_cells(last).size());
        // The limit is an average over the changed cells: the diagonal's 1024 cells may take at
        // most 4608 bytes. Its cells do not adjoin, so the cost of storing positions is shared by
        // fewer cells and the limit is higher.
        EXPECT_LE(static_cast<double>(journal.step_bytes(last)) / cells, c.most);
        journal.undo();
        journal.redo();
        journal.undo();
        EXPECT_TRUE(std::all_of(grid->cells.begin(), grid->cells.end(), [](std::uint8_t v) { return v == 0; }));
        // The last undo left the grid blank, and clearing also drops the step still waiting for
        // redo, so the next case starts afresh.
        journal.clear();
    }
}

// Journals that go together: a rider's cells are part of its host's steps,
// a partner's gesture opens and ends with the journal's, joined, and a
// joint gesture takes in one already open.
class JournalsTogether : public ::testing::Test {
protected:
    JournalsTogether() {
        for (CellGrid* g : {&a, &b, &c}) g->side = g->width = g->height = 64;
    }
    CellGrid a, b, c;
    // Each journal writes to its own grid. The links between them are made in the tests, so they
    // begin independent.
    EditJournal host{a}, other{b}, rider{c};
};

TEST_F(JournalsTogether, ARidersCellsArePartOfItsHostsStep) {
    // The second argument is the layer under which on_step reports the rider's cells; the host's
    // own are reported as layer 0.
    host.carry(rider, 1);
    std::vector<std::pair<int, std::size_t>> steps;  // layer, cells
    host.on_step = [&](const CellChange& change) { steps.emplace_back(change.layer, change.cells); };
    std::vector<QRect> rider_reports;
    rider.on_changed = [&](const QRect& r) { rider_reports.push_back(r); };

    host.begin(QStringLiteral("Brush"));
    EXPECT_TRUE(rider.in_gesture());
    host.write_span(2, 0, 3, 5);
    rider.write_span(2, 0, 4, 255);
    host.end();
    EXPECT_FALSE(rider.in_gesture());
    ASSERT_EQ(host.count(), 1);
    // The name counts the host's 3 cells and leaves out the rider's 4.
    EXPECT_EQ(host.undo_name(), QStringLiteral("Brush (3 cells)"));
    EXPECT_EQ(steps, (std::vector<std::pair<int, std::size_t>>{{0, 3}, {1, 4}}));
    EXPECT_EQ(rider_reports, std::vector<QRect>{QRect(0, 2, 4, 1)});

    ASSERT_TRUE(host.undo());
    EXPECT_EQ(a.at(0, 2), 0);
    EXPECT_EQ(c.at(3, 2), 0);
    ASSERT_TRUE(host.redo());
    EXPECT_EQ(a.at(2, 2), 5);
    EXPECT_EQ(c.at(3, 2), 255);
    // One report each for the end of the gesture, the undo and the redo. The rider reports through
    // its own callback even when the host is the one called.
    EXPECT_EQ(rider_reports.size(), 3u);

    // A gesture of the rider alone is its host's, and a step of it.
    rider.begin(QStringLiteral("Zone"));
    EXPECT_TRUE(host.in_gesture());
    rider.write_span(9, 0, 7, 2);
    rider.end();
    EXPECT_FALSE(host.in_gesture());
    ASSERT_EQ(host.count(), 2);
    // The host changed no cell in this gesture, so the name counts the rider's 7 instead.
    EXPECT_EQ(host.undo_name(), QStringLiteral("Zone (7 cells)"));
    ASSERT_TRUE(host.undo());
    EXPECT_EQ(c.at(6, 9), 0);
    host.clear();
    EXPECT_FALSE(rider.in_gesture());
}

TEST_F(JournalsTogether, WritesAreToldAsTheyAreWritten) {
    std::vector<std::tuple<int, int, int, bool>> told;
    // The last column is inclusive. The mask is null when the whole span was written; when it is
    // given, columns between first and last may have been left out.
    host.on_written = [&](int row, int first, int last, const row_bits::Word* bits) {
        told.emplace_back(row, first, last, bits != nullptr);
    };
    row_bits::Word bits[row_bits::kWords] = {};
    // Bit n of the first word stands for column n, so columns 4 and 6 are written and 5 is not,
    // though the reported span is 4 to 6.
    bits[0] = (row_bits::Word{1} << 4) | (row_bits::Word{1} << 6);
    host.begin(QStringLiteral("Fill"));
    host.write(1, 1, 3);
    host.write_span(2, -2, 5, 3);  // cut to the map
    host.write_bits(3, bits, 3);
    host.end();
    EXPECT_EQ(told,
              (std::vector<std::tuple<int, int, int, bool>>{{1, 1, 1, false}, {2, 0, 2, false}, {3, 4, 6, true}}));
}

TEST_F(JournalsTogether, APartnersGestureIsJoinedAndEndsWithIt) {
    host.keep_in_step(&other);
    // What the host's writes bring into the partner, written as they are told,
    // the last of them at the gesture's end.
    host.on_changed = [&](const QRect& r) {
        // Undo and redo call this as well, but with no gesture open. The check keeps them from
        // writing to the partner, whose cells are restored by the joined step itself.
        if (host.in_gesture()) other.write(r.left(), r.top(), 9);
    };
    host.begin(QStringLiteral("Brush"));
    EXPECT_TRUE(other.in_gesture());
    host.write(1, 1, 4);
    host.flush();
    host.write(2, 2, 4);
    // The cell (2, 2) is reported only now. The partner's gesture must still be open during that
    // last report, or its write would be refused.
    host.end();
    EXPECT_FALSE(other.in_gesture());
    EXPECT_EQ(b.at(1, 1), 9);
    EXPECT_EQ(b.at(2, 2), 9);
    ASSERT_EQ(other.count(), 1);
    EXPECT_EQ(other.undo_name(), QStringLiteral("Brush (2 cells)"));
    // One step: undone from the partner, it takes back both.
    ASSERT_TRUE(other.undo());
    EXPECT_EQ(a.at(1, 1), 0);
    EXPECT_EQ(b.at(2, 2), 0);
    ASSERT_TRUE(host.redo());
    EXPECT_EQ(b.at(1, 1), 9);
    // A gesture of the partner alone brings nothing.
    other.place(5, 5, 1);
    // The link runs one way: the host's gesture opens the partner's, but the partner's does not
    // open the host's, unlike a rider's.
    EXPECT_EQ(host.count(), 1);
}

TEST_F(JournalsTogether, AJointGestureTakesInOneOpenAlready) {
    host.carry(rider, 1);
    host.begin(QStringLiteral("Brush"));  // a tool's own gesture
    host.write(0, 0, 1);
    {
        // Joins the host's open gesture instead of starting a second one, and opens the others.
        // The end of this block ends the gesture for all three, so the object's lifetime sets the
        // extent of the step.
        JointGesture material({&host, &other, &rider}, QStringLiteral("Brush"));
        other.write(0, 0, 2);
        rider.write(0, 0, 255);
        // One inside it joins the same step.
        JointGesture inner({&host, &other}, QStringLiteral("Road"));
        // Ending the inner gesture closes nothing, because the outer one still holds the journals
        // open.
        inner.end();
        EXPECT_TRUE(other.in_gesture());
    }
    EXPECT_FALSE(host.in_gesture());
    EXPECT_FALSE(other.in_gesture());
    host.end();  // the tool ends it again: nothing more
    ASSERT_EQ(host.count(), 1);
    ASSERT_EQ(other.count(), 1);
    // No lasting link was made between these two journals. Being in the same joint gesture is what
    // lets an undo from one take back the other's cells, and the rider's with them.
    ASSERT_TRUE(other.undo());
    EXPECT_EQ(a.at(0, 0), 0);
    EXPECT_EQ(c.at(0, 0), 0);
    EXPECT_FALSE(host.can_undo());
}

}  // namespace
