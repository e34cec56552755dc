// The counts of cells by value follow every gesture, Undo and Redo from
// the journal's reports alone, and agree with counting the map again.
#include "map/model/cell_usage.h"
#include "map/model/edit_journal.h"
#include "map/tools/cell_edits.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

std::array<long long, 256> counted_again(const CellGrid& grid) {
    CellUsage fresh;
    fresh.recount(grid);
    return fresh.counts();
}

TEST(CellUsage, CountsOnlyEditableCells) {
    CellGrid grid;
    grid.side = 64;
    grid.width = 100;  // a picture wider than its square: 64 editable columns
    grid.height = 40;
    grid.set(10, 10, 7);
    grid.set(70, 10, 7);  // outside the square: not counted
    CellUsage usage;
    usage.recount(grid);
    EXPECT_EQ(usage.total(), 64 * 40);
    EXPECT_EQ(usage.count(7), 1);
    EXPECT_EQ(usage.count(0), 64 * 40 - 1);
    EXPECT_EQ(usage.count(-1), 0);
    EXPECT_EQ(usage.count(256), 0);
}

TEST(CellUsage, FollowsGesturesUndoAndRedoFromTheReportedRectangles) {
    CellGrid grid;
    grid.side = grid.width = grid.height = 256;
    EditJournal journal(grid);
    CellUsage usage;
    usage.recount(grid);
    journal.on_changed = [&](const QRect& cells) { usage.update(grid, cells); };

    QRandomGenerator random(22);
    const auto value = [&] { return static_cast<std::uint8_t>(random.bounded(6)); };
    const auto cell = [&] {
        return CellPos{static_cast<std::int16_t>(random.bounded(256)), static_cast<std::int16_t>(random.bounded(256))};
    };
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        switch (step % 6) {
            case 0:
                journal.begin("Rectangle");
                fill_rect(journal, cells_between(cell(), cell()), value());
                journal.end();
                break;
            case 1:
                journal.begin("Brush");
                paint_line(journal, cell(), cell(), 1 + random.bounded(15), value());
                journal.flush();  // a report in the middle of a stroke
                paint_line(journal, cell(), cell(), 3, value());
                journal.end();
                break;
            case 2:
                journal.begin("Fill");
                flood_fill(journal, grid, cell(), value());
                journal.end();
                break;
            case 3:
                journal.begin("Replace");
                replace_value(journal, grid, value(), value());
                journal.end();
                break;
            case 4:
                journal.undo();
                journal.undo();
                break;
            case 5:
                journal.redo();
                break;
        }
        ASSERT_EQ(usage.counts(), counted_again(grid));
    }
    // A Load of another size is counted afresh.
    grid.side = grid.width = grid.height = 32;
    usage.update(grid, QRect(0, 0, 1, 1));
    EXPECT_EQ(usage.counts(), counted_again(grid));
    EXPECT_EQ(usage.total(), 32 * 32);
}

}  // namespace
