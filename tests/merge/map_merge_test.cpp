// Map files merged three ways: the cells in either row order and with row
// padding, each part of the file outside the cells, what refuses a merge;
// and the file-level rules above it (a file one side alone changed is
// taken whole, files that are no maps or tile files).
#include "merge/map_merge.h"
#include "merge/file_merge.h"
#include "merge/merge_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the cells through pixel_at(), so the result runs from the top row down without padding,
// whatever the stored row order. Cell (c, r) is at r * width + c, the same indexing the tests use
// for their inputs.
QByteArray cells_of(const QByteArray& file) {
    const MapFile map = map_of(file);
    QByteArray out;
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) out += map.bytes[map.pixel_at(c, r)];
    return out;
}

TEST(MapMerge, CellsMergeInEitherRowOrderAndWithPaddedRows) {
    // 6 x 3 cells: rows of 8 stored bytes, two of them padding.
    const QByteArray base(
        "\1\1\1\1\1\1"
        "\2\2\2\2\2\2"
        "\3\3\3\3\3\3",
        18);
    // Indices count cells in rows of 6: 7 is column 1 of row 1, and 16 is column 4 of row 2.
    QByteArray ours = base, theirs = base;
    ours[0] = 9;    // ours alone
    theirs[5] = 8;  // theirs alone
    ours[7] = 5;    // both, alike
    theirs[7] = 5;
    ours[16] = 6;  // both, differently: ours kept
    theirs[16] = 7;
    QByteArray expected = base;
    expected[0] = 9;
    expected[5] = 8;
    expected[7] = 5;
    expected[16] = 6;
    // The same cells are stored both ways, and the expected result and spans stay the same: rows
    // are counted from the top, not in stored order.
    for (const bool top_down : {false, true}) {
        BmpSpec b = spec_of(6, 3, base), o = spec_of(6, 3, ours), t = spec_of(6, 3, theirs);
        b.top_down = o.top_down = t.top_down = top_down;
        const MapMergeResult r = merge_maps(map_of(make_bmp(b)), map_of(make_bmp(o)), map_of(make_bmp(t)));
        ASSERT_FALSE(r.refused()) << r.error.toStdString();
        EXPECT_EQ(cells_of(r.bytes), expected) << (top_down ? "top-down" : "bottom-up");
        EXPECT_EQ(r.bytes.size(), make_bmp(b).size());
        // A side's spans list what it changed against the base, so the cell changed alike and the
        // conflicting one appear in both lists. A conflict is told by its run below, not by this
        // overlap.
        EXPECT_EQ(r.cells.ours, (CellSpans{{0, 0, 1}, {1, 1, 1}, {2, 4, 1}}));
        EXPECT_EQ(r.cells.theirs, (CellSpans{{0, 5, 1}, {1, 1, 1}, {2, 4, 1}}));
        ASSERT_EQ(r.conflicts.runs.size(), 1u);
        // The run holds the base value 3, ours 6 and theirs 7, while the merged map itself holds
        // 6.
        EXPECT_EQ(r.conflicts.runs[0], (CellConflictRun{{2, 4, 1}, "\3", "\6", "\7"}));
        EXPECT_EQ(r.conflicts.width, 6);
        EXPECT_EQ(r.conflicts.height, 3);
    }
}

// Each part of a file outside its cells, changed by one side, by both
// alike, and by both differently.
TEST(MapMerge, EveryOtherPartOfTheFileIsTakenFromTheSideThatAloneChangedIt) {
    // Six cells a row leave two padding bytes in each stored row of 8, and the trailing text gives
    // the file bytes after its pixels, so all four parts exist.
    BmpSpec spec = spec_of(6, 2, QByteArray(12, '\4'));
    spec.trailing = QByteArray("tail", 4);
    const QByteArray base = make_bmp(spec);
    // File header, info header and 256 colours of 4 bytes: the pixels start at byte 1078.
    const int pixels = 14 + 40 + 256 * 4;
    struct Part {
        const char* what;
        int at;  // a byte of that part
    };
    // The two stored rows take 16 bytes, so pixels + 16 is the first byte of "tail" and + 1 the
    // second. The colour byte belongs to entry 7 of the table.
    const Part parts[] = {
        {"the headers", 38},  // horizontal resolution
        {"the colour table", 14 + 40 + 4 * 7},
        {"the row padding", pixels + 6},  // after the 6 cells of the bottom row
        {"the bytes after the pixels", pixels + 16 + 1},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.what);
        QByteArray changed = base;
        // XOR with a number other than zero is sure to change the byte whatever it held. The
        // second number below differs from this one, so the two changes also differ from each
        // other.
        changed[p.at] = static_cast<char>(changed[p.at] ^ 0x5a);
        QByteArray other = base;
        other[p.at] = static_cast<char>(other[p.at] ^ 0x33);
        QByteArray theirs_cells = base;  // theirs also paints a cell, so both sides changed the file
        theirs_cells[pixels] = 9;
        QByteArray changed_and_cell = changed;
        changed_and_cell[pixels] = 9;

        // Theirs alone changed the part: taken, with both sides' cells.
        QByteArray ours_cell = base;
        // The first cell of the second stored row, away from the cell theirs paints, so that the
        // cells merge without a conflict and only the part under test decides.
        ours_cell[pixels + 8] = 7;
        MapMergeResult r = merge_maps(map_of(base), map_of(ours_cell), map_of(changed_and_cell));
        ASSERT_FALSE(r.refused()) << r.error.toStdString();
        EXPECT_EQ(r.bytes[p.at], changed[p.at]);
        EXPECT_EQ(r.bytes[pixels], 9);
        EXPECT_EQ(r.bytes[pixels + 8], 7);
        // Ours alone.
        r = merge_maps(map_of(base), map_of(changed), map_of(theirs_cells));
        ASSERT_FALSE(r.refused());
        EXPECT_EQ(r.bytes[p.at], changed[p.at]);
        // Both alike.
        r = merge_maps(map_of(base), map_of(changed), map_of(changed_and_cell));
        ASSERT_FALSE(r.refused());
        EXPECT_EQ(r.bytes[p.at], changed[p.at]);
        // Both differently: refused, naming the part.
        r = merge_maps(map_of(base), map_of(changed), map_of(other));
        // Bytes outside the cells have no conflict list to go to, so two different changes there
        // refuse the whole merge instead of keeping ours.
        ASSERT_TRUE(r.refused());
        EXPECT_TRUE(r.error.contains(QLatin1String(p.what))) << r.error.toStdString();
    }
}

TEST(MapMerge, MapsOfOtherSizesOrLayoutsAreRefused) {
    const QByteArray base = make_bmp(spec_of(8, 8, QByteArray(64, '\1')));
    BmpSpec top_down = spec_of(8, 8, QByteArray(64, '\1'));
    top_down.top_down = true;
    BmpSpec shorter_table = spec_of(8, 8, QByteArray(64, '\1'));
    shorter_table.colour_count = 16;
    // Another width, another row order and a shorter colour table. The cells all hold 1, so
    // nothing but size and layout can cause the refusal.
    const QByteArray others[] = {make_bmp(spec_of(16, 8, QByteArray(128, '\1'))), make_bmp(top_down),
                                 make_bmp(shorter_table)};
    for (const QByteArray& other : others) {
        // The odd file is tried as the base and as theirs, so comparing ours with theirs alone
        // would not be enough: in the first arrangement those two are equal.
        for (const bool other_is_base : {false, true}) {
            const MapMergeResult r = other_is_base ? merge_maps(map_of(other), map_of(base), map_of(base))
                                                   : merge_maps(map_of(base), map_of(base), map_of(other));
            ASSERT_TRUE(r.refused());
            EXPECT_TRUE(r.error.contains(QLatin1String("differ in size or layout"))) << r.error.toStdString();
        }
    }
    const MapMergeResult r = merge_maps(map_of(base), map_of(base), map_of(others[0]));
    EXPECT_TRUE(r.error.contains(QLatin1String("ours 8 x 8"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QLatin1String("theirs 16 x 8"))) << r.error.toStdString();
}

const QByteArray kTile = "1\r\nSphere .5 .5 0 1 0 0 0\r\n@\r\nclosing\r\n";

TEST(FileMerge, AFileOnlyOneSideChangedIsThatSidesWholeFile) {
    const QByteArray base = make_bmp(spec_of(4, 4, QByteArray(16, '\1')));
    // Bytes that are neither a map nor a tile file. That they come through as a clean result shows
    // the whole-file rule is settled without needing the content to parse.
    const QByteArray garbage("no map, no tile", 15);
    struct Case {
        const char* what;
        QByteArray base, ours, theirs, expected;
    };
    // Equal sides win even without a base, which is empty in the last case. The name passed for
    // all of them ends in .bmp, also for the tile.
    const Case cases[] = {
        {"theirs alone", base, base, garbage, garbage},
        {"ours alone", base, garbage, base, garbage},
        {"both alike", base, garbage, garbage, garbage},
        {"a new file on both sides alike", QByteArray(), kTile, kTile, kTile},
    };
    for (const Case& c : cases) {
        const FileMerge m = merge_files(c.base, c.ours, c.theirs, QStringLiteral("obj.bmp"));
        EXPECT_EQ(m.outcome, FileMerge::Outcome::clean) << c.what;
        EXPECT_EQ(m.bytes, c.expected) << c.what;
        EXPECT_TRUE(m.sidecar.isEmpty()) << c.what;
    }
}

TEST(FileMerge, FilesThatAreNoMapsOrTilesOrOfTwoKindsAreRefused) {
    const QByteArray map = make_bmp(spec_of(4, 4, QByteArray(16, '\1')));
    QByteArray map2 = map;
    // The last byte is a cell, as rows of 4 need no padding. The change keeps ours different from
    // the base; otherwise theirs would be taken whole and no refusal would come.
    map2[map2.size() - 1] = 2;
    BmpSpec rgb = spec_of(4, 4, {});
    rgb.bits_per_pixel = 24;
    rgb.colour_count = 0;
    const QByteArray picture = make_bmp(rgb);
    QByteArray picture2 = picture;
    picture2[picture2.size() - 1] = 1;
    const QByteArray tile2 = "1\r\nSphere .5 .5 0 2 0 0 0\r\n@\r\n";
    struct Case {
        QByteArray base, ours, theirs;
        const char* reason;
    };
    const Case cases[] = {
        {picture, picture2, map, "the base: not an 8-bit BMP (24 bits per pixel)"},
        {map, map2, kTile, "the base is a map, ours a map, theirs a tile file"},
        {kTile, tile2, "2\r\nSphere", "theirs, line 2: object line 1 holds neither a space nor a tab"},
    };
    for (const Case& c : cases) {
        const FileMerge m = merge_files(c.base, c.ours, c.theirs, QStringLiteral("obj.bmp"));
        EXPECT_EQ(m.outcome, FileMerge::Outcome::refused);
        // A refusal hands back no bytes, so there is no half-merged file to write.
        EXPECT_TRUE(m.bytes.isEmpty());
        EXPECT_TRUE(m.error.contains(QLatin1String(c.reason))) << m.error.toStdString();
    }
}

TEST(FileMerge, AMapWithConflictsComesWithItsConflictList) {
    const QByteArray base = make_bmp(spec_of(4, 4, QByteArray(16, '\1')));
    // Ours changes cells 0, 1 and 15, theirs cells 1 and 13. They meet only in cell 1, where ours
    // has 2 and theirs 4.
    const QByteArray ours = make_bmp(spec_of(4, 4, QByteArray("\2\2\1\1\1\1\1\1\1\1\1\1\1\1\1\3", 16)));
    const QByteArray theirs = make_bmp(spec_of(4, 4, QByteArray("\1\4\1\1\1\1\1\1\1\1\1\1\1\5\1\1", 16)));
    const FileMerge m = merge_files(base, ours, theirs, QStringLiteral("obj.bmp"));
    EXPECT_EQ(m.outcome, FileMerge::Outcome::conflicts);
    EXPECT_TRUE(m.map);
    EXPECT_EQ(m.conflicts, 1);
    // The conflicting cell counts for ours, whose value it keeps: cells 0, 1 and 15 make 3. Theirs
    // is left with cell 13.
    EXPECT_EQ(m.from_ours, 3);
    EXPECT_EQ(m.from_theirs, 1);
    EXPECT_EQ(cells_of(m.bytes), QByteArray("\2\2\1\1\1\1\1\1\1\1\1\1\1\5\1\3", 16));
    EXPECT_TRUE(m.sidecar.contains("\"file\":\"obj.bmp\""));
    // Values are two hex digits a cell, and the position is that of cell 1 counted from the top
    // left.
    EXPECT_TRUE(m.sidecar.contains("{\"base\":\"01\",\"col\":1,\"ours\":\"02\",\"row\":0,\"theirs\":\"04\"}"))
        << m.sidecar.toStdString();
}

}  // namespace
