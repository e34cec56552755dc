// The review of a merged map's conflicts: regions by their three values,
// Take Ours / Theirs / Base through the journal as undo steps that carry
// the decision, the cells to select, and the conflict list a save leaves.
#include "merge/conflict_review.h"
#include "merge/conflict_sidecar.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A 16 x 8 map of 1s merged with conflicts: an L of three cells (base 1,
// ours 2, theirs 3) beside which a cell of other values touches, and a
// lone cell further on.
struct Merged {
    // Fills the grid directly and not through the journal, so the tests start with no undo steps
    // and can count their own from 0.
    Merged() : journal(grid) {
        grid.side = 16;
        grid.width = 16;
        grid.height = 8;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 16; ++c) grid.set(c, r, 1);
        conflicts.width = 16;
        conflicts.height = 8;
        // A span is row, column, length, followed by one byte per cell for base, ours and theirs.
        // In the first run, columns 2 to 4 of row 1, the last cell (4, 1) has 1, 4, 5 where its
        // neighbours have 1, 2, 3.
        conflicts.runs = {
            {{1, 2, 3}, "\1\1\1", "\2\2\4", "\3\3\5"}, {{2, 2, 1}, "\1", "\2", "\3"}, {{6, 10, 1}, "\1", "\7", "\x09"}};
        // Conflicted cells hold our value until decided, so (4, 1) starts as 4 and (10, 6) as 7.
        for (const CellConflictRun& run : conflicts.runs)
            for (int i = 0; i < run.span.length; ++i)
                grid.set(run.span.col + i, run.span.row, static_cast<std::uint8_t>(run.ours[i]));
    }
    // Must stay above `journal`, which is constructed with it.
    CellGrid grid;
    EditJournal journal;
    MapConflicts conflicts;
};

TEST(ConflictReview, RegionsAreTouchingCellsOfTheSameThreeValues) {
    Merged m;
    const std::vector<ConflictRegion> regions = conflict_regions(m.conflicts);
    ASSERT_EQ(regions.size(), 3u);
    // The run of three in row 1 is cut after column 3, where the values change, and the cell below
    // at (2, 2) joins from the next run.
    EXPECT_EQ(regions[0].spans, (CellSpans{{1, 2, 2}, {2, 2, 1}}));
    // Columns 2 to 3 and rows 1 to 2: a box of four cells around a region of three.
    EXPECT_EQ(regions[0].bounds, QRect(2, 1, 2, 2));
    EXPECT_EQ(regions[0].cells, 3);
    EXPECT_EQ((std::array{regions[0].base, regions[0].ours, regions[0].theirs}),
              (std::array<std::uint8_t, 3>{1, 2, 3}));
    // Touches (3, 1) but differs in ours and theirs, so it is a region of its own.
    EXPECT_EQ(regions[1].spans, (CellSpans{{1, 4, 1}}));
    EXPECT_EQ(regions[1].theirs, 5);
    EXPECT_EQ(regions[2].ours, 7);
}

TEST(ConflictReview, ATakeIsOneUndoStepThatCarriesItsDecision) {
    Merged m;
    ConflictReview review(m.conflicts, m.journal);
    QSignalSpy changed(&review, &ConflictReview::changed);
    // Three cells are written as one step, so a single undo brings back both their values and the
    // open state of the region.
    ASSERT_TRUE(review.take(0, MergeSide::theirs));
    EXPECT_EQ(m.grid.at(2, 1), 3);
    EXPECT_EQ(m.grid.at(3, 1), 3);
    EXPECT_EQ(m.grid.at(2, 2), 3);
    EXPECT_EQ(m.grid.at(4, 1), 4);  // another region: untouched
    EXPECT_EQ(review.regions()[0].taken, MergeSide::theirs);
    EXPECT_EQ(review.open_count(), 2);
    EXPECT_EQ(m.journal.count(), 1);
    EXPECT_EQ(m.journal.undo_name(), QStringLiteral("Take Theirs (3 cells)"));
    EXPECT_TRUE(m.journal.unsaved());
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(m.journal.undo());
    EXPECT_EQ(m.grid.at(2, 1), 2);
    EXPECT_FALSE(review.regions()[0].taken);
    ASSERT_TRUE(m.journal.redo());
    EXPECT_EQ(m.grid.at(2, 2), 3);
    EXPECT_EQ(review.regions()[0].taken, MergeSide::theirs);

    // Taking ours changes no cell, and still decides the region.
    ASSERT_TRUE(review.take(2, MergeSide::ours));
    EXPECT_EQ(review.regions()[2].taken, MergeSide::ours);
    // The take of ours counts as a step although it wrote no new value; without one, undo could
    // not reopen the region.
    EXPECT_EQ(m.journal.count(), 2);
    EXPECT_EQ(m.grid.at(10, 6), 7);

    ASSERT_TRUE(review.take_all(MergeSide::base));
    // All regions count, also those decided before: 3 + 1 + 1 = 5 cells.
    EXPECT_EQ(m.journal.undo_name(), QStringLiteral("Take Base for All (5 cells)"));
    for (const auto& [c, r] : {std::pair{2, 1}, {3, 1}, {4, 1}, {2, 2}, {10, 6}}) EXPECT_EQ(m.grid.at(c, r), 1);
    EXPECT_EQ(review.open_count(), 0);
    ASSERT_TRUE(m.journal.undo());  // back to the decisions before it
    EXPECT_EQ(review.regions()[0].taken, MergeSide::theirs);
    EXPECT_FALSE(review.regions()[1].taken);
    EXPECT_EQ(m.grid.at(4, 1), 4);
}

TEST(ConflictReview, AGestureLeftOpenKeepsItsOwnStepAndAReadOnlyMapTakesNothing) {
    Merged m;
    ConflictReview review(m.conflicts, m.journal);
    // The gesture is begun and never ended. The take has to close it first, or the brush cell and
    // the decision would be undone together.
    m.journal.begin(QStringLiteral("Brush"));
    m.journal.write(0, 0, 9);
    ASSERT_TRUE(review.take(1, MergeSide::theirs));
    // One step for the brush and one for the take.
    EXPECT_EQ(m.journal.count(), 2);
    EXPECT_EQ(m.journal.undo_name(), QStringLiteral("Take Theirs (1 cell)"));

    Merged read_only;
    read_only.journal.set_read_only(true);
    ConflictReview locked(read_only.conflicts, read_only.journal);
    EXPECT_FALSE(locked.take(0, MergeSide::theirs));
    EXPECT_FALSE(locked.take_all(MergeSide::base));
    // Index 7 is past the three regions and is refused as well.
    EXPECT_FALSE(locked.take(7, MergeSide::base));
    EXPECT_EQ(read_only.grid.at(2, 1), 2);
    EXPECT_EQ(locked.open_count(), 3);
    EXPECT_EQ(read_only.journal.count(), 0);
}

TEST(ConflictReview, SelectionsHoldTheRegionsCells) {
    Merged m;
    ConflictReview review(m.conflicts, m.journal);
    const CellSelection first = review.selection(0);
    EXPECT_EQ(first.count(), 3);
    EXPECT_TRUE(first.contains(2, 2));
    EXPECT_FALSE(first.contains(4, 1));
    // Taking ours leaves the cells as they are but decides the region, so 5 - 3 = 2 cells stay
    // open.
    review.take(0, MergeSide::ours);
    const CellSelection open = review.open_selection();
    EXPECT_EQ(open.count(), 2);
    EXPECT_TRUE(open.contains(4, 1));
    EXPECT_TRUE(open.contains(10, 6));
    // One past the last region gives an empty selection.
    EXPECT_TRUE(review.selection(3).empty());
}

TEST(ConflictReview, ASaveListsTheOpenRegionsAloneAndRemovesTheListWhenNoneIsLeft) {
    Merged m;
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("obj.bmp"));
    // The map itself is not written in this test; its path serves to place the list beside it.
    const QString list = sidecar_path(map);
    ConflictReview review(m.conflicts, m.journal);
    review.take(0, MergeSide::theirs);
    QString error;
    ASSERT_TRUE(review.save_sidecar(map, &error)) << error.toStdString();
    const SidecarRead read = read_map_sidecar(list);
    ASSERT_TRUE(read.conflicts) << read.error.toStdString();
    // Copied for its size; the runs are then replaced by the two open regions. The first run
    // shrinks to its cell at column 4, with that cell's bytes alone.
    MapConflicts expected = m.conflicts;
    expected.runs = {{{1, 4, 1}, "\1", "\4", "\5"}, {{6, 10, 1}, "\1", "\7", "\x09"}};
    EXPECT_EQ(*read.conflicts, expected);

    review.take_all(MergeSide::ours);
    ASSERT_TRUE(review.save_sidecar(map, &error));
    // With no region open the old list has to go, or the next load would bring back conflicts
    // already decided.
    EXPECT_FALSE(QFile::exists(list));
    // Undone after the save: the next save lists the regions again.
    m.journal.undo();
    ASSERT_TRUE(review.save_sidecar(map, &error));
    EXPECT_EQ(read_map_sidecar(list).conflicts, expected);
}

TEST(ConflictReview, AMapsReviewComesFromTheListBesideItIfAnyAndIfItFits) {
    Merged m;
    QTemporaryDir dir;
    const QString map = dir.filePath(QStringLiteral("obj.bmp"));
    QString error = QStringLiteral("left from before");
    // No list is no error: there is no review, and the text left from before is cleared. This is
    // how a caller tells a missing list from a bad one.
    EXPECT_FALSE(review_for(map, m.grid, m.journal, &error));
    EXPECT_TRUE(error.isEmpty());

    // The file is closed when `f` goes out of scope, so the bytes are on disk before review_for
    // reads them.
    auto write_list = [&](const QByteArray& bytes) {
        QFile f(sidecar_path(map));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write_list(map_sidecar_bytes(QStringLiteral("obj.bmp"), m.conflicts));
    const auto review = review_for(map, m.grid, m.journal, &error);
    ASSERT_TRUE(review) << error.toStdString();
    EXPECT_EQ(review->regions().size(), 3u);

    MapConflicts wider = m.conflicts;
    // The runs would still fit in 32 columns; the size alone makes the list one for another map.
    wider.width = 32;
    write_list(map_sidecar_bytes(QStringLiteral("obj.bmp"), wider));
    EXPECT_FALSE(review_for(map, m.grid, m.journal, &error));
    EXPECT_EQ(error, QStringLiteral("obj.bmp.conflicts: the conflict list is for a map of 32 x 8 cells, this map has "
                                    "16 x 8"));
    write_list("{");
    EXPECT_FALSE(review_for(map, m.grid, m.journal, &error));
    // Compares the start alone, which leaves the detail after it free to change.
    EXPECT_TRUE(error.startsWith(QStringLiteral("obj.bmp.conflicts: not a conflict list"))) << error.toStdString();
}

}  // namespace
