// Writes the seed inputs of the fuzz targets: small maps, tile files and
// pasted cell blocks of every shape the readers accept, plus a few they must
// refuse.
// Usage: fuzz_make_seeds <fuzz folder>   (writes corpus/<target>/seed_*)
#include "map/model/cell_block_codec.h"
#include "map/model/edit_journal.h"
#include "merge/conflict_sidecar.h"
#include "recovery/recovery_file.h"
#include "rules/marks_file.h"
#include "tile/tile_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdio>

namespace {

// Builds each seed in memory and hands it to one save function, which puts it in the corpus folder
// of its target. Maps are put together byte by byte. Most other accepted seeds come from the
// program's own encoders, while damaged ones are patched, cut short or typed by hand. The main
// function goes through the targets in turn, creating a target's folder before saving into it. A
// failed save does not end the run: the remaining seeds are still tried and the exit code tells of
// the failure.
void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
// Writes straight through the data pointer with no bounds check, so the array must already reach
// at least four bytes past the given position.
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// An 8-bit BMP of width x height (negative: rows stored top-down) with a
// colour table of `colours` entries; pixel (x, y) holds (x * 7 + y * 3).
QByteArray bmp(int width, int height, int colours = 256, int info_size = 40) {
    const int rows = height < 0 ? -height : height;
    // BMP rows are padded to a multiple of four bytes: a width of 6 gives (6 + 3) / 4 * 4 = 8, a
    // width of 8 stays 8.
    const int stride = (width + 3) / 4 * 4;
    // Pixels follow the 14-byte file header, the info header and four bytes per colour. With the
    // defaults that is 14 + 40 + 1024 = 1078, so an 8x8 map takes 1142 bytes.
    const int offset = 14 + info_size + colours * 4;
    // Zero filling matters: row padding, the fourth byte of each colour and the header fields not
    // set below are left as they are here.
    QByteArray b(offset + stride * rows, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, quint32(b.size()));
    put32(b, 10, quint32(offset));
    put32(b, 14, quint32(info_size));
    put32(b, 18, quint32(width));
    // A negative height is kept in two's complement, which is how a BMP says its rows run from the
    // top; the row count above has already lost the sign.
    put32(b, 22, quint32(height));
    put16(b, 26, 1);
    put16(b, 28, 8);
    put32(b, 34, quint32(stride * rows));
    // In a BMP with 8 bits per pixel, a colour count of 0 stands for the full 256.
    put32(b, 46, colours == 256 ? 0u : quint32(colours));
    // Must come after the header fields. With a 16-byte info header the table starts at byte 30,
    // so the fields at 34 and 46 fall inside it, and this loop writes the colours over them.
    for (int i = 0; i < colours; ++i) {
        b[14 + info_size + i * 4] = char(i);
        b[14 + info_size + i * 4 + 1] = char(255 - i);
        b[14 + info_size + i * 4 + 2] = char(i / 2);
    }
    // Only the pixels are written, not the padding. The mask wraps large sums: pixel (31, 31)
    // gives 217 + 93 = 310, stored as 54.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) b[offset + y * stride + x] = char((x * 7 + y * 3) & 0xff);
    return b;
}

TileObject object(const char* name, float x, float y, float z, float s, float sx, float sy, float sz) {
    return TileObject{name, x, y, z, s, sx, sy, sz};
}

QByteArray def_of(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    // Rows count from 1, so raising the count first yields both the row to fill and the new total.
    // An empty list adds no rows.
    for (const TileObject& o : objects) def.row(++def.object_count) = o;
    return tile_file_bytes(def);
}

bool save(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure just like a file that does not open. An existing seed of
    // the same name is overwritten.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <fuzz folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString maps = root.filePath(QStringLiteral("corpus/map_reader_fuzz"));
    const QString tiles = root.filePath(QStringLiteral("corpus/tile_reader_fuzz"));
    const QString cells = root.filePath(QStringLiteral("corpus/cell_block_fuzz"));
    // The results of mkpath are not looked at; if a folder could not be made, the saves into it
    // fail and report it.
    QDir().mkpath(maps);
    QDir().mkpath(tiles);
    QDir().mkpath(cells);
    // Collected with &=, which does not short-circuit as && would, so each save runs even after an
    // earlier one has failed.
    bool ok = true;

    ok &= save(maps + "/seed_4x4.bmp", bmp(4, 4));
    ok &= save(maps + "/seed_8x8.bmp", bmp(8, 8));
    ok &= save(maps + "/seed_16x16.bmp", bmp(16, 16));
    ok &= save(maps + "/seed_32x32_16_colours.bmp", bmp(32, 32, 16));
    ok &= save(maps + "/seed_8x8_top_down.bmp", bmp(8, -8));
    ok &= save(maps + "/seed_6x6_padded_rows.bmp", bmp(6, 6));
    ok &= save(maps + "/seed_12x8_wide.bmp", bmp(12, 8));
    ok &= save(maps + "/seed_8x8_v5_header.bmp", bmp(8, 8, 256, 124));
    ok &= save(maps + "/seed_8x8_os2_short_header.bmp", bmp(8, 8, 256, 16));
    ok &= save(maps + "/seed_8x8_os2_long_header.bmp", bmp(8, 8, 16, 64));
    ok &= save(maps + "/seed_1x1.bmp", bmp(1, 1, 2));
    // 600 bytes end inside the colour table, while the header still places the pixels at 1078.
    ok &= save(maps + "/seed_truncated.bmp", bmp(16, 16).left(600));
    {
        QByteArray b = bmp(4, 4);
        put16(b, 28, 24);  // 24 bits per pixel: refused
        ok &= save(maps + "/seed_24_bit.bmp", b);
        b = bmp(4, 4);
        put32(b, 30, 1);  // run-length compressed: refused
        ok &= save(maps + "/seed_rle.bmp", b);
    }

    ok &= save(tiles + "/seed_empty.def", def_of({}));
    ok &= save(tiles + "/seed_two.def",
               def_of({object("Sphere", 0.5f, 0.25f, 0, 10, 0, 0, 0), object("Light", -0.1f, 1.5f, 2, 0, 0, 0, 0)}));
    ok &= save(
        tiles + "/seed_kinds.def",
        def_of({object("Thermal", 0.2f, 0.3f, 0, 1, 0, 0, 0), object("Smoke", 0.7f, 0.3f, 0, 1, 0, 0, 0),
                object("Array", 0.5f, 0.5f, 0, 1, 0, 0, 512), object("Road", 0.1f, 0.1f, 1, 8, 0.5f, 1, 0),
                object("Patch", 0.9f, 0.9f, 0.5f, 4, 3.1f, -2, 0), object("Hangar", 0.5f, 0.8f, 0.1f, 1, 20, 10, 30)}));
    ok &= save(tiles + "/seed_numbers.def",
               def_of({object("Sphere", 0.123456789f, 12345678.0f, 1e-6f, -0.25f, 1e20f, -3e-20f, 0.5f)}));
    ok &= save(tiles + "/seed_tabs.def", QByteArray(" 1 \r\nRoad\t0.5\t0.5\t1\t8\t0\t0\t0\r\n@\r\n"));
    ok &= save(tiles + "/seed_line_feeds.def",
               QByteArray(" 2 \nSphere 0.5  0.5  0  20  0  0  0 \nLight 0.1 0.2 0 0 0 0 0\n@\n"));
    ok &= save(tiles + "/seed_commas.def", QByteArray("1,\r\nSphere 0.5,0.5,0,20,0,0,0\r\n@\r\n"));
    ok &= save(tiles + "/seed_count_too_big.def", QByteArray(" 3 \r\nSphere 0.5  0.5  0  20  0  0  0 \r\n@\r\n"));
    ok &= save(tiles + "/seed_name_with_space.def",
               QByteArray(" 2 \r\nBig Sphere 0.5 0.5 0 20 0 0 0\r\nLight 1 2 3 4 5 6 7\r\n@\r\n"));

    const auto block = [](int width, int height) {
        CellBlock b{width, height, {}, {}};
        // Values wrap at 256: cell 20 gives 261, stored as 5, and cell 59 gives 768, stored as 0.
        // The 32x32 block therefore holds zeros too.
        for (int i = 0; i < width * height; ++i) b.cells.push_back(static_cast<std::uint8_t>(i * 13 + 1));
        return encode_cell_block(b);
    };
    ok &= save(cells + "/seed_1x1", block(1, 1));
    ok &= save(cells + "/seed_3x2", block(3, 2));
    ok &= save(cells + "/seed_1x40", block(1, 40));
    ok &= save(cells + "/seed_32x32", block(32, 32));
    // The tag takes 8 bytes and the two 16-bit sides 4, so 20 bytes leave room for only 8 of the
    // 16 values.
    ok &= save(cells + "/seed_values_missing", block(4, 4).left(20));
    // Seeds written when "GLCELLS2" was no tag yet keep their names and bytes.
    ok &= save(cells + "/seed_other_tag", QByteArray("GLCELLS2\x01\x00\x01\x00\x07", 13));
    // The length is given because the bytes include zeros; without it the array would end at the
    // first one.
    ok &= save(cells + "/seed_unknown_tag", QByteArray("GLCELLS9\x01\x00\x01\x00\x07", 13));
    const auto masked = [](int width, int height) {
        CellBlock b{width, height, {}, {}};
        for (int i = 0; i < width * height; ++i) {
            // Leaves out cells 1, 4, 7 and so on: the middle column of the 3x3 block, but a
            // pattern that shifts from row to row in the 17x5 one.
            b.mask.push_back(i % 3 != 1 ? 1 : 0);
            // Reads the mask entry just pushed, so the mask has to grow first. Cells left out hold
            // 0, but so does kept cell 59 of the 17x5 block; only the mask tells them apart.
            b.cells.push_back(b.mask.back() ? static_cast<std::uint8_t>(i * 13 + 1) : 0);
        }
        return encode_cell_block(b);
    };
    ok &= save(cells + "/seed_masked_3x3", masked(3, 3));
    ok &= save(cells + "/seed_masked_17x5", masked(17, 5));
    // Keeps the 12 leading bytes and 16 more, one per cell.
    ok &= save(cells + "/seed_masked_mask_missing", masked(4, 4).left(12 + 16));

    // Recovery files: a map's with steps of one value and of many, cut in
    // its last step, with unused room after its steps; a tile's.
    const QString recoveries = root.filePath(QStringLiteral("corpus/recovery_reader_fuzz"));
    QDir().mkpath(recoveries);
    const auto recovery = [](RecoveryHeader::Kind kind, const QByteArray& base) {
        RecoveryHeader h;
        h.kind = kind;
        h.window = kind == RecoveryHeader::Kind::map ? QStringLiteral("map_edit") : QStringLiteral("tile_edit");
        h.source = kind == RecoveryHeader::Kind::map ? QStringLiteral("/scenery/obj.bmp")
                                                     : QStringLiteral("/scenery/p001.def");
        // Size and checksum are taken from the same bytes that are appended below, so the header
        // agrees with the copy it precedes.
        h.source_size = base.size();
        h.source_crc32 = recovery_format::crc32_of(base);
        // A fixed time instead of the clock, so that running the tool again does not change the
        // seeds.
        h.started = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
        return recovery_format::file_start(h, base.size()) + base;
    };
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(1'800'000'060'000, Qt::UTC);
    // Pairs of cells to skip and cells to change: skip 3, change 4 (3-6), then from 7 skip 60,
    // change 2 (67-68). The lengths add up to the 6 given in both steps below.
    const std::vector<std::uint8_t> runs{3, 4, 60, 2};  // cells 3-6 and 67-68
    const std::vector<std::uint8_t> none, six{1, 2, 3, 4, 5, 6};
    const QByteArray map_file = recovery(RecoveryHeader::Kind::map, bmp(8, 8)) +
                                recovery_format::cells_record(CellChange{runs, 6, none, 9}, made) +
                                recovery_format::cells_record(CellChange{runs, 6, six, 0}, made);
    ok &= save(recoveries + "/seed_map_two_steps", map_file);
    ok &= save(recoveries + "/seed_map_cut_in_last_step", map_file.left(map_file.size() - 4));
    ok &= save(recoveries + "/seed_map_unused_room", map_file + QByteArray(64, '\0'));
    ok &= save(recoveries + "/seed_map_stopped",
               map_file + recovery_format::stop_record(QStringLiteral("the disk holding /home is full"), made, 256) +
                   QByteArray(200, '\0'));
    ok &= save(recoveries + "/seed_tile",
               recovery(RecoveryHeader::Kind::tile, def_of({})) +
                   recovery_format::definition_record(def_of({object("Sphere", 0.5f, 0.25f, 0, 10, 0, 0, 0)}), made));

    // Rules files: every statement, limits at their edge, a few refused.
    const QString rules = root.filePath(QStringLiteral("corpus/rules_file_fuzz"));
    QDir().mkpath(rules);
    ok &= save(rules + "/seed_every_statement",
               "# materials and rules\ngroundloom-rules 1\nseed 7\nzone 1 Airfield\nzone 2 Pond\n"
               "material Woods\n ground 3*2, 5\n objects 9*3 27 28\n density 85%\n"
               "material Street\r\n ground 5\r\n road 7 8 14-26\r\n"
               "rule Trees\n ground 3 5\n not zone 1\n not near 1 road\n at least 3 within 1 ground 3\n"
               " at most 0 within 2 object empty 4\n near 3 outside\n near 1 zone 2\n place 9 27*2 28\n"
               " density .6\nrule Lights\n not ground 4\n place 7\n off\n");
    // 288 is 17 x 17 - 1: the square reaching 8 cells each way, less its middle cell.
    ok &=
        save(rules + "/seed_radius_8", "groundloom-rules 1\nrule R\n at least 288 within 8 ground 0-255\n place 200\n");
    ok &= save(rules + "/seed_radius_9", "groundloom-rules 1\nrule R\n near 9 road\n place 1\n");
    ok &= save(rules + "/seed_no_header", "rule R\n place 1\n");
    ok &= save(rules + "/seed_places_nothing", "groundloom-rules 1\nrule R\n ground 1\n");

    // Mark files: marks of every kind and zones, an empty map, a damaged one.
    const QString marks = root.filePath(QStringLiteral("corpus/marks_file_fuzz"));
    QDir().mkpath(marks);
    CellGrid mark_layer, zone_layer;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) {
            // The first test wins: column 1, row 6 gets 255 because 1 + 6 is 7, though 1 * 6 also
            // leaves 1 when divided by 5. Column 1, row 1 gets 9.
            mark_layer.set(c, r, (c + r) % 7 == 0 ? 255 : (c * r) % 5 == 1 ? 9 : 0);
            zone_layer.set(c, r, c < 10 ? 1 : 0);
        }
    const QByteArray some = rules::marks_file_bytes(mark_layer, zone_layer, 30, 20);
    ok &= save(marks + "/seed_30x20", some);
    ok &= save(marks + "/seed_empty_64x64", rules::marks_file_bytes(CellGrid(), CellGrid(), 64, 64));
    ok &= save(marks + "/seed_cut_short", some.left(some.size() - 7));
    // Conflict lists of a merged map: runs of one and of many cells, one
    // touching the map's last column, a tile file's list (refused).
    const QString lists = root.filePath(QStringLiteral("corpus/conflict_list_fuzz"));
    QDir().mkpath(lists);
    MapConflicts conflicts;
    conflicts.width = 16;
    conflicts.height = 8;
    // Each run is row, first column and length, then one byte per cell for base, ours and theirs,
    // which differ from one another in every cell. The lone zero needs its explicit length, or the
    // array would be empty and no longer match its run.
    conflicts.runs = {{{0, 3, 3}, "\1\1\2", "\3\3\3", "\4\5\5"},
                      {{1, 3, 1}, "\1", "\3", "\4"},
                      {{7, 15, 1}, QByteArray("\0", 1), "\xff", "\x80"}};
    ok &= save(lists + "/seed_map", map_sidecar_bytes(QStringLiteral("obj.bmp"), conflicts));
    ok &= save(lists + "/seed_no_runs", map_sidecar_bytes(QStringLiteral("obj.bmp"), MapConflicts{4, 4, {}}));
    ok &= save(lists + "/seed_tile",
               tile_sidecar_bytes(QStringLiteral("p001.def"),
                                  {TileConflict{TileConflict::Kind::number, "Sphere", 1, 4, 5, 6, 7}}));

    // Three versions of a file, as file_merge_fuzz takes them: two 16-bit
    // lengths, then base, ours and theirs.
    const QString merges = root.filePath(QStringLiteral("corpus/file_merge_fuzz"));
    QDir().mkpath(merges);
    const auto three = [](const QByteArray& base, const QByteArray& ours, const QByteArray& theirs) {
        QByteArray out(4, '\0');
        // Lengths are stored in 16 bits, so base and ours must stay below 65536 bytes; an 8x8 map
        // has 1142. Theirs needs no length, being whatever is left.
        put16(out, 0, quint16(base.size()));
        put16(out, 2, quint16(ours.size()));
        return out + base + ours + theirs;
    };
    const auto painted = [](QByteArray map, int at, char value) {
        // The last 64 bytes are the pixels of an 8x8 map, so this fits only that size, with a
        // position of 0 to 63. The map is taken by value, leaving the caller's as it was.
        map[map.size() - 64 + at] = value;
        return map;
    };
    const QByteArray map = bmp(8, 8);
    // The two sides change different cells, 3 and 40, whereas the next seed has both change cell
    // 3, to 9 and to 7.
    ok &= save(merges + "/seed_maps_clean", three(map, painted(map, 3, 9), painted(map, 40, 7)));
    ok &= save(merges + "/seed_maps_conflict", three(map, painted(map, 3, 9), painted(map, 3, 7)));
    ok &= save(merges + "/seed_maps_top_down", three(bmp(8, -8), painted(bmp(8, -8), 1, 2), painted(bmp(8, -8), 9, 2)));
    const TileObject sphere = object("Sphere", 0.5f, 0.25f, 0, 10, 0, 0, 0);
    const TileObject light = object("Light", -0.1f, 1.5f, 2, 0, 0, 0, 0);
    // Ours only swaps the two rows; theirs keeps the order and changes one number of the light
    // from 2 to 3.
    ok &= save(merges + "/seed_tiles", three(def_of({sphere, light}), def_of({light, sphere}),
                                             def_of({sphere, object("Light", -0.1f, 1.5f, 3, 0, 0, 0, 0)})));
    return ok ? 0 : 1;
}
