// Diffs of maps and tile files: what changed, the regions changed cells
// form, the picture and the text form git shows.
#include "merge/cell_regions.h"
#include "merge/diff_picture.h"
#include "merge/map_diff.h"
#include "merge/merge_fixture.h"
#include "merge/text_form.h"
#include "merge/tile_diff.h"

#include <gtest/gtest.h>

namespace {

// 8 x 4 cells of 1, with `edits` (column, row, value) applied.
BmpSpec edited(std::initializer_list<std::array<int, 3>> edits) {
    // The cells lie row by row in rows of 8, so column 2 of row 1 is byte 1 * 8 + 2 = 10.
    QByteArray cells(32, '\1');
    for (const auto& [c, r, v] : edits) cells[r * 8 + c] = static_cast<char>(v);
    return spec_of(8, 4, cells);
}

TEST(MapDiff, ChangedCellsByRegionAndByValuePair) {
    // Three of the edits touch along sides at the top left; the fourth stands alone in the bottom
    // row. Values group differently from regions: 5 appears in both regions, 7 in one cell.
    const MapDiff d = diff_maps(map_of(edited({})), map_of(edited({{0, 0, 5}, {1, 0, 5}, {1, 1, 7}, {6, 3, 5}})));
    EXPECT_FALSE(d.equal());
    EXPECT_EQ(d.changed_cells(), 4);
    ASSERT_EQ(d.regions.size(), 2u);
    // The box is 2 x 2 but holds only 3 changed cells, since (0, 1) kept its value. Bounds enclose
    // a region and do not count it.
    EXPECT_EQ(d.regions[0].bounds, QRect(0, 0, 2, 2));
    EXPECT_EQ(d.regions[0].cells, 3);
    EXPECT_EQ(d.regions[1].bounds, QRect(6, 3, 1, 1));
    ASSERT_EQ(d.values.size(), 2u);
    EXPECT_EQ(d.values[0].from, 1);
    EXPECT_EQ(d.values[0].to, 5);
    EXPECT_EQ(d.values[0].cells, 3);
    // Built from two corners, both inside the rectangle: it spans 7 columns and 4 rows, across
    // both regions, because a value pair is gathered over the whole map.
    EXPECT_EQ(d.values[0].bounds, QRect(QPoint(0, 0), QPoint(6, 3)));
    EXPECT_EQ(d.values[1].to, 7);
    EXPECT_TRUE(d.colours.empty());
    EXPECT_FALSE(d.other_bytes);
}

TEST(MapDiff, WhatElseOfTheFileDiffers) {
    const BmpSpec plain = edited({});
    BmpSpec colours = plain;
    colours.colours = {qRgb(1, 2, 3)};
    BmpSpec top_down = plain;
    top_down.top_down = true;
    BmpSpec longer = plain;
    longer.trailing = "x";
    BmpSpec wider = spec_of(16, 4, QByteArray(64, '\1'));
    struct Case {
        const char* what;
        BmpSpec other;
        bool colours, other_bytes, same_size;
    };
    // Each case departs from the plain map in one respect, so its flags show which part of the
    // diff reports it. A new size sets neither the colours nor the other bytes.
    const Case cases[] = {
        {"the same map", plain, false, false, true},
        {"a colour", colours, true, false, true},
        {"rows stored the other way", top_down, false, true, true},
        {"bytes after the pixels", longer, false, true, true},
        {"another size", wider, false, true, false},
    };
    for (const Case& c : cases) {
        const MapDiff d = diff_maps(map_of(plain), map_of(c.other));
        EXPECT_EQ(!d.colours.empty(), c.colours) << c.what;
        EXPECT_EQ(d.other_bytes, c.other_bytes) << c.what;
        EXPECT_EQ(d.same_size(), c.same_size) << c.what;
        // No cell is listed even for the wider map, which has 32 more cells: a change of size is
        // told by same_size() alone.
        EXPECT_TRUE(d.changed.empty()) << c.what;
        // Equality needs all of these to agree; an empty cell list is not enough.
        EXPECT_EQ(d.equal(), !c.colours && !c.other_bytes && c.same_size) << c.what;
    }
    const MapDiff d = diff_maps(map_of(plain), map_of(colours));
    EXPECT_EQ(d.colours[0].index, 0);
    EXPECT_EQ(d.colours[0].to, qRgb(1, 2, 3));
}

TEST(CellRegions, CellsJoinAlongSidesAndOnlyWithTheirKey) {
    // ##..#
    // .##.#
    // ...#.    the lone cell at (3, 2) touches the others only at corners
    const CellSpans spans{{0, 0, 2}, {0, 4, 1}, {1, 1, 2}, {1, 4, 1}, {2, 3, 1}};
    // Spans are row, column, count. The first two rows join because both hold column 1; column 4
    // forms a second region over two rows.
    const auto plain = connected_regions(spans);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].spans, (CellSpans{{0, 0, 2}, {1, 1, 2}}));
    EXPECT_EQ(plain[1].bounds, QRect(4, 0, 1, 2));
    EXPECT_EQ(plain[2].cells, 1);
    // Split by key: a run of two keys in one row, keys agreeing down a column.
    const CellSpans split{{0, 0, 2}, {0, 2, 2}, {1, 0, 1}, {1, 3, 1}};
    // One key for each span, in the same order. In row 0 the spans meet between columns 1 and 2
    // but have keys 1 and 2, so they stay apart; each is joined by the span below it that shares
    // its key.
    const auto keyed = connected_regions(split, {1, 2, 1, 2});
    ASSERT_EQ(keyed.size(), 2u);
    EXPECT_EQ(keyed[0].spans, (CellSpans{{0, 0, 2}, {1, 0, 1}}));
    EXPECT_EQ(keyed[0].key, 1u);
    EXPECT_EQ(keyed[1].spans, (CellSpans{{0, 2, 2}, {1, 3, 1}}));
}

TileDefinition tile(std::initializer_list<std::pair<const char*, float>> objects) {
    TileDefinition def;
    for (const auto& [name, x] : objects) {
        // Rows count from 1, so the counter is raised first and its new value is the row to fill.
        TileObject& o = def.row(++def.object_count);
        o.name = name;
        o.x_pos = x;
        o.s = 1;
    }
    return def;
}

TEST(TileDiff, ObjectsAddedRemovedChangedAndReordered) {
    TileDefinition second = tile({{"Light", 3}, {"Sphere", 1.5f}, {"Tree", 4}});
    // Row 2 is Sphere in this tile, which now differs from the first tile in X and in Sz.
    second.row(2).sz = 2;
    const TileDiff d = diff_tiles(tile({{"Sphere", 1}, {"Box", 2}, {"Light", 3}}), second);
    // Removed objects are given by their row in the first tile, added ones by their row in the
    // second: Box was row 2, Tree is row 3.
    EXPECT_EQ(d.removed, std::vector<int>{2});
    EXPECT_EQ(d.added, std::vector<int>{3});
    ASSERT_EQ(d.changed.size(), 1u);
    EXPECT_EQ(d.changed[0].first_row, 1);
    EXPECT_EQ(d.changed[0].second_row, 2);
    // Column 1 is X pos (1 became 1.5) and column 7 is Sz (0 became 2). Moving from row 1 to row 2
    // is no changed column; it shows in `reordered`, as Light now comes before Sphere.
    EXPECT_EQ(d.changed[0].columns, (std::vector<int>{1, 7}));
    EXPECT_TRUE(d.reordered);
    EXPECT_TRUE(diff_tiles(second, second).equal());
}

TEST(DiffPicture, TheMapDimmedWithChangedCellsMarked) {
    // The length keeps the zero bytes. The top row is 0 1 0 0, the bottom row 0 0 0 1.
    BmpSpec spec = spec_of(4, 2, QByteArray("\0\1\0\0\0\0\0\1", 8));
    spec.colours = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    const QImage picture = diff_picture(map_of(spec), CellSpans{{1, 2, 2}});
    ASSERT_EQ(picture.size(), QSize(4, 2));
    // Dimming squeezes the range: black rises to 48 and white falls to 133, which leaves a third
    // of the contrast.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(48, 48, 48));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(133, 133, 133));
    EXPECT_EQ(picture.pixel(2, 1), kChangedCellColour);
    // This cell holds 1 and its neighbour 0, yet both get the same mark, so the mark replaces the
    // map's colour and is not blended with it.
    EXPECT_EQ(picture.pixel(3, 1), kChangedCellColour);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(48, 48, 48));
}

TEST(TextForm, OneLineARowOfCellsAndOneAnObject) {
    const QByteArray map = text_form(parse_scenery_file(make_bmp(edited({{2, 1, 9}, {3, 1, 9}})), "t.bmp"));
    const QList<QByteArray> lines = map.split('\n');
    // The pixels start after 14 + 40 bytes of headers and 256 colours of 4 bytes, 1078 in all; 32
    // cells bring the file to 1110.
    EXPECT_EQ(lines[0], "map 8 x 4, rows stored bottom-up, pixels at byte 1078, 1110 bytes");
    EXPECT_EQ(lines[1], "colour 0 #0000ff");  // the writer's default table
    EXPECT_EQ(lines[257], "row 0: 1*8");
    EXPECT_EQ(lines[258], "row 1: 1*2 9*2 1*4");
    // A changed cell changes its row's line alone.
    const QByteArray other = text_form(parse_scenery_file(make_bmp(edited({{2, 1, 9}, {3, 1, 9}, {0, 3, 4}})), "t"));
    const QList<QByteArray> other_lines = other.split('\n');
    ASSERT_EQ(other_lines.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i] == other_lines[i], i != 260) << i;

    // "-.5" comes out as "-0.5": numbers are written anew from their values, and the closing "@"
    // line has no line of its own.
    const QByteArray def = "2\r\nSphere -.5 1 0 10 0 0 0\r\nBox 1 2 3 4 5 6 7\r\n@\r\n";
    EXPECT_EQ(text_form(parse_scenery_file(def, "p001.def")),
              "tile, 2 objects\n"
              "1 Sphere: X pos -0.5, Y pos 1, Z pos 0, S 10, Sx 0, Sy 0, Sz 0\n"
              "2 Box: X pos 1, Y pos 2, Z pos 3, S 4, Sx 5, Sy 6, Sz 7\n");

    BmpSpec rgb = spec_of(2, 2, {});
    rgb.bits_per_pixel = 24;
    rgb.colour_count = 0;
    const QByteArray picture = text_form(parse_scenery_file(make_bmp(rgb), "txt001.bmp"));
    // The 70 bytes are 54 of headers and two rows of 6 bytes padded to 8. The comparison stops
    // before the digest.
    EXPECT_TRUE(
        picture.startsWith("picture, no map: txt001.bmp: not an 8-bit BMP (24 bits per pixel)\n70 bytes, "
                           "SHA-1 "))
        << picture.toStdString();
}

}  // namespace
