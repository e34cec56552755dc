// The flood by spans against the flood it replaced, on random maps: the
// Fill writes the same cells as the same undo step, the region is the same
// cells (within a selection too), and the magic wand selects the same.
#include "map/tools/cell_edits.h"
#include "map/tools/wand_tool.h"
#include "support/former_flood.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

CellPos at(int col, int row) { return CellPos{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)}; }

struct Map {
    int width, height;
    int values;     // cells hold 1 .. values
    double clumps;  // chance that a cell copies its left or upper neighbour
    unsigned seed;
};

// A map of `m.width` x `m.height` cells: clumps and threads of a few values,
// so that regions wind, touch only at corners and enclose one another.
std::unique_ptr<CellGrid> random_map(const Map& m) {
    auto grid = std::make_unique<CellGrid>();
    int side = 1;
    while (side * 2 <= std::min(m.width, CellGrid::kSize)) side *= 2;
    grid->side = static_cast<std::int16_t>(side);
    grid->width = static_cast<std::int16_t>(m.width);
    grid->height = static_cast<std::int16_t>(m.height);
    std::mt19937 rng(m.seed);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> value(1, m.values);
    for (int r = 0; r < CellGrid::kSize; ++r)
        for (int c = 0; c < CellGrid::kSize; ++c) {
            std::uint8_t v = static_cast<std::uint8_t>(value(rng));
            if (chance(rng) < m.clumps)
                v = chance(rng) < 0.5 && c > 0 ? grid->at(c - 1, r) : r > 0 ? grid->at(c, r - 1) : v;
            grid->set(c, r, v);
        }
    return grid;
}

std::vector<std::uint8_t> painted(const std::vector<QRect>& runs) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize, 0);
    for (const QRect& run : runs)
        for (int c = run.left(); c <= run.right(); ++c)
            ++cells[static_cast<std::size_t>(run.top()) * CellGrid::kSize + c];
    return cells;
}

const Map kMaps[] = {
    {37, 29, 2, 0.3, 1},                                                       // the picture wider than its square
    {64, 64, 3, 0.5, 2},     {300, 200, 2, 0.2, 3},  {1024, 1024, 2, 0.4, 4},  // to the grid's last column and row
    {1024, 1024, 4, 0.7, 5}, {1024, 700, 2, 0.0, 6},
};

std::vector<CellPos> starts(const CellGrid& grid, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<CellPos> out{at(0, 0), at(grid.editable_columns() - 1, grid.editable_rows() - 1)};
    for (int i = 0; i < 6; ++i)
        out.push_back(at(static_cast<int>(rng() % static_cast<unsigned>(grid.editable_columns())),
                         static_cast<int>(rng() % static_cast<unsigned>(grid.editable_rows()))));
    return out;
}

TEST(FloodReference, FillWritesTheSameCellsAsTheSameStep) {
    for (const Map& m : kMaps) {
        const std::unique_ptr<CellGrid> map = random_map(m);
        for (const CellPos start : starts(*map, m.seed)) {
            SCOPED_TRACE(testing::Message() << m.width << "x" << m.height << " from " << start.col << "," << start.row);
            // A value of the map (the same value as the start's once in a
            // while: nothing changes) and one it does not hold.
            for (const std::uint8_t value : {std::uint8_t(1), std::uint8_t(9)}) {
                CellGrid now = *map, then = *map;
                EditJournal journal(now), former_journal(then);
                journal.begin(QStringLiteral("Fill"));
                former_journal.begin(QStringLiteral("Fill"));
                EXPECT_EQ(flood_fill(journal, now, start, value),
                          former::flood_fill(former_journal, then, start, value));
                EXPECT_EQ(journal.end(), former_journal.end());
                ASSERT_EQ(now.cells, then.cells);
                ASSERT_EQ(journal.count(), former_journal.count());
                if (journal.count() == 0) continue;
                EXPECT_EQ(journal.undo_name(), former_journal.undo_name());
                EXPECT_EQ(journal.step_cells(0), former_journal.step_cells(0));
                journal.undo();
                EXPECT_EQ(now.cells, map->cells);
            }
        }
    }
}

TEST(FloodReference, RegionAndWandAreTheFormerOnes) {
    for (const Map& m : kMaps) {
        const std::unique_ptr<CellGrid> map = random_map(m);
        // A selection of a few rectangles, for the region within it and
        // for the wand's Add and Remove.
        CellSelection within;
        std::mt19937 rng(m.seed + 100);
        for (int i = 0; i < 4; ++i) {
            const int c = static_cast<int>(rng() % static_cast<unsigned>(map->editable_columns()));
            const int r = static_cast<int>(rng() % static_cast<unsigned>(map->editable_rows()));
            within.select_rect(QRect(c, r, 1 + static_cast<int>(rng() % 200), 1 + static_cast<int>(rng() % 200)),
                               SelectMode::Add);
        }
        for (const CellPos start : starts(*map, m.seed)) {
            SCOPED_TRACE(testing::Message() << m.width << "x" << m.height << " from " << start.col << "," << start.row);
            EXPECT_EQ(painted(flood_region(*map, start)), painted(former::flood_region(*map, start)));
            EXPECT_EQ(painted(flood_region(*map, start, &within)), painted(former::flood_region(*map, start, &within)));
            for (const SelectMode mode : {SelectMode::Replace, SelectMode::Add, SelectMode::Remove}) {
                CellSelection then = within;
                EditJournal journal(*map);
                Viewport view;
                ToolContext context{*map, journal, view, 0};
                context.selection = within;
                select_like(context, start, false, mode);
                former::select_region(then, *map, start, mode);
                EXPECT_EQ(context.selection.count(), then.count());
                EXPECT_EQ(context.selection.bounds(), then.bounds());
                EXPECT_TRUE(context.selection == then);
            }
        }
    }
}

}  // namespace
