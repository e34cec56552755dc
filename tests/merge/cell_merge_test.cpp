// The three-way cell merge against a cell-by-cell reading of its rule, on
// random maps whose widths are no multiple of eight as well, with rows
// stored bottom-up and the result written over ours; and the span sets it
// reports.
#include "merge/cell_merge.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Maps {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> base, ours, theirs;
};

CellPlane plane(const std::vector<std::uint8_t>& cells, int width, int height, bool bottom_up) {
    if (!bottom_up) return CellPlane{cells.data(), width, height, width};
    return CellPlane{cells.data() + static_cast<std::size_t>(height - 1) * width, width, height, -width};
}

MutableCellPlane plane(std::vector<std::uint8_t>& cells, int width, int height, bool bottom_up) {
    const CellPlane p = plane(static_cast<const std::vector<std::uint8_t>&>(cells), width, height, bottom_up);
    return MutableCellPlane{const_cast<std::uint8_t*>(p.cells), width, height, p.stride};
}

// Whether `spans` are well formed and hold exactly the cells for which
// `wanted(b, o, t)` holds, read cell by cell (rows counted from the top
// also when stored bottom-up). Well-formed spans of one set of cells are
// the same spans.
template <typename F>
bool holds_exactly(const CellSpans& spans, const Maps& m, bool bottom_up, F wanted) {
    if (!cell_spans::well_formed(spans, m.width, m.height)) return false;
    std::vector<std::uint8_t> held(m.base.size(), 0);
    for (const CellSpan& s : spans) {
        const int stored = bottom_up ? m.height - 1 - s.row : s.row;
        std::fill_n(held.begin() + static_cast<std::ptrdiff_t>(stored) * m.width + s.col, s.length, 1);
    }
    bool same = true;
    for (std::size_t i = 0; i < held.size(); ++i) same &= held[i] == wanted(m.base[i], m.ours[i], m.theirs[i]);
    return same;
}

// A fast generator of random bits (splitmix64): the test draws millions.
struct Bits {
    std::uint64_t state;
    std::uint64_t operator()() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
};

// Random maps with random edits on each side; `disjoint`: no cell edited by
// both. Edited cells always get a new value; where both sides edit a cell,
// a quarter of the time the same one.
Maps random_maps(Bits& rng, bool disjoint) {
    Maps m;
    m.width = 16 + static_cast<int>(rng() % 49);
    m.height = 16 + static_cast<int>(rng() % 49);
    const std::size_t n = static_cast<std::size_t>(m.width) * m.height;
    // Up to 60 % of the cells edited on each side, in 1/64 steps.
    const std::uint64_t share = rng() % 39;
    m.base.resize(n);
    m.ours.resize(n);
    m.theirs.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t bits = rng();
        // Few values, so that runs of one value happen.
        const auto b = static_cast<std::uint8_t>(bits & 7);
        const bool o = ((bits >> 8) & 63) < share;
        const bool t = ((bits >> 14) & 63) < share && !(disjoint && o);
        const bool same = o && ((bits >> 20) & 3) == 0;
        m.base[i] = b;
        m.ours[i] = o ? static_cast<std::uint8_t>(b ^ ((bits >> 24) | 1)) : b;
        m.theirs[i] = !t ? b : same ? m.ours[i] : static_cast<std::uint8_t>(b ^ ((bits >> 32) | 1));
    }
    return m;
}

TEST(CellMerge, RandomEditSetsMergeToTheRuleAndReportTheirCells) {
    Bits rng{20261220};
    // 10,000 pairs of edit sets: half of them disjoint, half overlapping.
    for (int round = 0; round < 5000; ++round) {
        for (const bool disjoint : {true, false}) {
            Maps m = random_maps(rng, disjoint);
            const bool bottom_up = round % 3 == 0;
            const bool over_ours = round % 2 == 0;
            std::vector<std::uint8_t> expected(m.base.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = m.ours[i] != m.base[i] ? m.ours[i] : m.theirs[i];
            std::vector<std::uint8_t> out(m.base.size(), 0xee);
            const Maps before = m;
            std::vector<std::uint8_t>& target = over_ours ? m.ours : out;
            const auto result = merge_cells(plane(before.base, m.width, m.height, bottom_up),
                                            plane(over_ours ? m.ours : before.ours, m.width, m.height, bottom_up),
                                            plane(before.theirs, m.width, m.height, bottom_up),
                                            plane(target, m.width, m.height, bottom_up));
            ASSERT_TRUE(result);
            ASSERT_EQ(target, expected) << "round " << round << (disjoint ? " disjoint" : " overlapping");
            using V = std::uint8_t;
            ASSERT_TRUE(holds_exactly(result->ours, before, bottom_up, [](V b, V o, V) { return o != b; }))
                << "round " << round;
            ASSERT_TRUE(holds_exactly(result->theirs, before, bottom_up, [](V b, V, V t) { return t != b; }))
                << "round " << round;
            ASSERT_TRUE(holds_exactly(result->conflicts, before, bottom_up,
                                      [](V b, V o, V t) { return o != b && t != b && o != t; }))
                << "round " << round;
            if (disjoint) {
                ASSERT_TRUE(result->clean());
            }
        }
    }
}

TEST(CellMerge, PlanesOfDifferentSizesAreRefused) {
    const std::vector<std::uint8_t> a(64), b(72);
    std::vector<std::uint8_t> out(64);
    const CellPlane eight{a.data(), 8, 8, 8};
    const CellPlane nine{b.data(), 8, 9, 8};
    EXPECT_FALSE(merge_cells(eight, eight, nine, MutableCellPlane{out.data(), 8, 8, 8}));
    EXPECT_FALSE(merge_cells(eight, eight, eight, MutableCellPlane{out.data(), 8, 7, 8}));
    EXPECT_TRUE(merge_cells(eight, eight, eight, MutableCellPlane{out.data(), 8, 8, 8}));
}

TEST(CellMerge, GridPlanesCoverTheEditableCells) {
    CellGrid base, ours, theirs;
    for (CellGrid* g : {&base, &ours, &theirs}) {
        g->side = 64;
        g->width = 100;
        g->height = 40;
    }
    ours.set(3, 2, 9);
    theirs.set(63, 39, 4);
    theirs.set(70, 5, 4);  // outside the square: no cell of the map
    CellGrid out = ours;
    const auto result = merge_cells(grid_plane(base), grid_plane(ours), grid_plane(theirs), grid_plane(out));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ours, (CellSpans{{2, 3, 1}}));
    EXPECT_EQ(result->theirs, (CellSpans{{39, 63, 1}}));
    EXPECT_EQ(out.at(63, 39), 4);
    EXPECT_EQ(out.at(70, 5), 0);
}

TEST(CellSpans, WithoutTakesAwayTheOtherSetsCells) {
    const CellSpans a{{0, 0, 10}, {1, 4, 4}, {3, 0, 2}};
    const CellSpans b{{0, 2, 2}, {0, 6, 1}, {0, 9, 5}, {1, 0, 5}, {2, 0, 9}};
    EXPECT_EQ(cell_spans::without(a, b), (CellSpans{{0, 0, 2}, {0, 4, 2}, {0, 7, 2}, {1, 5, 3}, {3, 0, 2}}));
    EXPECT_EQ(cell_spans::without(a, {}), a);
    EXPECT_TRUE(cell_spans::without({}, b).empty());
    EXPECT_EQ(cell_spans::count(a), 16);
    EXPECT_EQ(cell_spans::bounds(a), QRect(QPoint(0, 0), QPoint(9, 3)));
}

}  // namespace
