// Reading map files: which pixel lands in which cell for every layout a map
// file may have, and which files are refused with what reason.
#include "map/file/map_file.h"
#include "support/map_file_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using map_fixture::map_image;
using map_fixture::picture;
using map_fixture::pixel;

namespace {

// In the cases below, side is the largest power of two that does not exceed the picture's longer
// side: 5x3 gives 4, 256x300 gives 256 and 512x256 gives 512. The picture may therefore be wider
// than the square, or lower than it.
struct ReadCase {
    const char* label;
    std::function<BmpSpec()> make;
    int side;
    qint64 pixel_offset;
    // BMP rows are padded to a multiple of four bytes, so a width of 301 gives 304 and a width of
    // 5 gives 8.
    int row_stride;
    int table_entries;  // colour table entries the file really holds
};

// The spec is taken by value, so the change is made to a copy and the result can be returned from
// a one-line lambda.
BmpSpec with(BmpSpec spec, const std::function<void(BmpSpec&)>& change) {
    change(spec);
    return spec;
}

// The usual pixel offset is 14 bytes of file header, 40 of info header and 256 entries of 4 bytes,
// 1078 in all. The 12-byte header has 3-byte entries, hence 14 + 12 + 768 = 794. Expected values
// are written out as numbers or sums instead of being taken from the spec, so an error in the
// layout arithmetic cannot hide on both sides.
const ReadCase kReadCases[] = {
    {"4x4", [] { return picture(4, 4); }, 4, 1078, 4, 256},
    {"256x256", [] { return picture(256, 256); }, 256, 1078, 256, 256},
    {"1024x1024", [] { return picture(1024, 1024); }, 1024, 1078, 1024, 256},
    {"300x300 keeps the lower power of two", [] { return picture(300, 300); }, 256, 1078, 300, 256},
    {"301x257 has padded rows", [] { return picture(301, 257); }, 256, 1078, 304, 256},
    {"5x3 tiny", [] { return picture(5, 3); }, 4, 1078, 8, 256},
    {"512x256 wider than high", [] { return picture(512, 256); }, 512, 1078, 512, 256},
    {"256x300 higher than wide", [] { return picture(256, 300); }, 256, 1078, 256, 256},
    {"top-down 300x200", [] { return with(picture(300, 200), [](BmpSpec& s) { s.top_down = true; }); }, 256, 1078, 300,
     256},
    {"12-byte header", [] { return with(picture(16, 16), [](BmpSpec& s) { s.core_header = true; }); }, 16,
     14 + 12 + 256 * 3, 16, 256},
    {"16-entry colour table", [] { return with(picture(32, 32), [](BmpSpec& s) { s.colour_count = 16; }); }, 32,
     14 + 40 + 16 * 4, 32, 16},
    {"16-byte OS/2 header", [] { return with(picture(16, 16), [](BmpSpec& s) { s.info_size = 16; }); }, 16,
     14 + 16 + 256 * 4, 16, 256},
    {"16-byte OS/2 header, table as long as the room before the pixels",
     [] {
         // A 16-byte header ends before the field for the number of colours, so the table's length
         // has to follow from the space it has. Here the headers end at byte 30 and the pixels
         // start at 94, which leaves 64 bytes, or 16 entries of 4.
         return with(picture(16, 16), [](BmpSpec& s) {
             s.info_size = 16;
             s.colour_count = 16;
         });
     },
     16, 14 + 16 + 16 * 4, 16, 16},
    {"64-byte OS/2 header, 16-entry table",
     [] {
         // This header is long enough to hold a colour count. The table starts at byte 78 and its
         // 16 entries end at 142, where the pixels begin.
         return with(picture(16, 16), [](BmpSpec& s) {
             s.info_size = 64;
             s.colour_count = 16;
         });
     },
     16, 14 + 64 + 16 * 4, 16, 16},
    {"52-byte header", [] { return with(picture(8, 8), [](BmpSpec& s) { s.info_size = 52; }); }, 8, 14 + 52 + 1024, 8,
     256},
    {"56-byte header", [] { return with(picture(8, 8), [](BmpSpec& s) { s.info_size = 56; }); }, 8, 14 + 56 + 1024, 8,
     256},
    {"108-byte header", [] { return with(picture(8, 8), [](BmpSpec& s) { s.info_size = 108; }); }, 8, 14 + 108 + 1024,
     8, 256},
    {"124-byte header", [] { return with(picture(8, 8), [](BmpSpec& s) { s.info_size = 124; }); }, 8, 14 + 124 + 1024,
     8, 256},
    {"colour count 0 means 256", [] { return with(picture(8, 8), [](BmpSpec& s) { s.colours_used = 0; }); }, 8, 1078, 8,
     256},
    {"gap before pixels and bytes after them",
     [] {
         // The table still ends at 1078 and the gap puts the pixels at 1088. They take 64 bytes,
         // so the trailing text starts at 1152, and the reader must neither take it for pixels nor
         // drop it.
         return with(picture(8, 8), [](BmpSpec& s) {
             s.gap_before_pixels = 10;
             s.trailing = "tail bytes";
         });
     },
     8, 1088, 8, 256},
};

class MapFileRead : public ::testing::TestWithParam<ReadCase> {};

// Each layout goes through the full chain: parse, read into a grid, turn into an image, write
// back. The geometry is checked first, since a wrong offset or stride explains the wrong cells
// that would follow.
TEST_P(MapFileRead, CellsAreThePicturesPixelsCountedFromTheTop) {
    const ReadCase& c = GetParam();
    const BmpSpec spec = c.make();
    const QByteArray bytes = make_bmp(spec);

    const MapLoadResult loaded = parse_map_file(bytes, "obj.bmp");
    ASSERT_TRUE(loaded.map) << loaded.error.toStdString();
    const MapFile& map = *loaded.map;
    EXPECT_EQ(map.side(), c.side);
    EXPECT_EQ(map.width, spec.width);
    EXPECT_EQ(map.height, spec.height);
    EXPECT_EQ(map.top_down, spec.top_down);
    EXPECT_EQ(map.pixel_offset, c.pixel_offset);
    EXPECT_EQ(map.row_stride, c.row_stride);

    CellGrid grid;
    grid.set(1023, 1023, 99);  // left from an earlier map: a read empties it
    read_map(map, grid);
    EXPECT_EQ(grid.side, c.side);
    // Cells take their values from the overlap of square and picture. For 300x200 the side is 256,
    // which gives 256 columns and 200 rows, and rows 200 to 255 of the square must be 0.
    const int cols = std::min(c.side, spec.width);
    const int rows = std::min(c.side, spec.height);
    int wrong = 0;
    // The loop covers the whole storage and not just the side, so the 99 placed in the far corner
    // is found if the read leaves it there.
    for (int r = 0; r < CellGrid::kSize; ++r)
        for (int col = 0; col < CellGrid::kSize; ++col) {
            const int expected = col < cols && r < rows ? pixel(col, r) : 0;
            // The counter goes up only on a mismatch, and only the first three are printed.
            // Without that limit a shifted picture could report up to a million cells.
            if (grid.at(col, r) != expected && ++wrong <= 3)
                ADD_FAILURE() << "cell (" << col << ", " << r << ") is " << int(grid.at(col, r)) << ", expected "
                              << expected;
        }
    EXPECT_EQ(wrong, 0);

    // The whole bitmap, with a 256-entry table whose missing entries are
    // black.
    ASSERT_EQ(map.colour_table.size(), 256);
    // A short table is filled up to 256 entries. With 16 entries in the file, indices 16 to 255
    // must be opaque black, so any pixel byte has a colour to look up.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(map.colour_table[i], i < c.table_entries ? bmp_default_colour(i) : qRgb(0, 0, 0)) << "entry " << i;
    const QImage image = map_image(map);
    // pixelIndex() works only on images with a colour table, and the loops below rely on the size,
    // so both must hold before going on.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.size(), QSize(spec.width, spec.height));
    EXPECT_EQ(image.colorTable(), map.colour_table);
    wrong = 0;
    // Here the full picture counts, including what the grid cannot show: columns 256 to 299 of a
    // 300-wide picture are checked only in this loop.
    for (int r = 0; r < spec.height; ++r)
        for (int col = 0; col < spec.width; ++col) wrong += image.pixelIndex(col, r) != pixel(col, r);
    EXPECT_EQ(wrong, 0);

    // Writing the grid back unchanged gives the very same bytes.
    EXPECT_TRUE(map_bytes_with_grid(map, grid) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapFileRead, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique. "16-byte OS/2 header" becomes
                             // "16_byte_OS_2_header", so two labels that differ only in
                             // punctuation would clash.
                             QString name = QString::fromLatin1(info.param.label);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

// make returns raw bytes instead of a spec, because several cases cut or overwrite a finished file
// in ways a spec does not describe.
struct RefuseCase {
    const char* label;
    std::function<QByteArray()> make;
    const char* reason;
};

// The base picture is 16x16 with a full table, 1078 + 256 = 1334 bytes. That total returns in
// several of the expected messages.
QByteArray bmp_with(const std::function<void(BmpSpec&)>& change) { return make_bmp(with(picture(16, 16), change)); }

// Overwrites one 32-bit field and leaves the rest of the file as it was, so the field contradicts
// its surroundings. In a BMP, byte 10 holds the pixel data offset and byte 14 the size of the info
// header.
QByteArray patched(int at, std::uint32_t value) {
    QByteArray bytes = make_bmp(picture(16, 16));
    map_fixture::put32(bytes, at, value);
    return bytes;
}

// The cases also settle which complaint wins. A header size larger than the file counts as
// truncated, while a size of 20 or 41 that would fit is unsupported. The 1024x1024 case needs 1078
// + 1048576 = 1049654 bytes, and the message must give that figure although only 2000 are there.
const RefuseCase kRefuseCases[] = {
    {"24 bits per pixel", [] { return bmp_with([](BmpSpec& s) { s.bits_per_pixel = 24; }); },
     "not an 8-bit BMP (24 bits per pixel)"},
    {"12-byte header, 4 bits per pixel",
     [] {
         return bmp_with([](BmpSpec& s) {
             s.core_header = true;
             s.bits_per_pixel = 4;
         });
     },
     "not an 8-bit BMP (4 bits per pixel)"},
    {"RLE8", [] { return bmp_with([](BmpSpec& s) { s.compression = 1; }); }, "compressed BMP (RLE8) is not supported"},
    {"bit fields", [] { return bmp_with([](BmpSpec& s) { s.compression = 3; }); },
     "compressed BMP (bit fields) is not supported"},
    {"2048 wide", [] { return make_bmp(picture(2048, 4)); }, "width 2048 is outside 1 to 1024"},
    {"0 wide", [] { return make_bmp(picture(0, 4)); }, "width 0 is outside 1 to 1024"},
    {"0 high", [] { return make_bmp(picture(4, 0)); }, "height 0 is outside 1 to 1024"},
    {"top-down 2048 high", [] { return make_bmp(with(picture(4, 2048), [](BmpSpec& s) { s.top_down = true; })); },
     "height 2048 is outside 1 to 1024"},
    {"truncated by one byte",
     [] {
         // The last byte belongs to the last stored row, so even one missing byte makes the pixel
         // data incomplete.
         QByteArray b = make_bmp(picture(16, 16));
         b.chop(1);
         return b;
     },
     "truncated (pixel data needs 1334 bytes, file has 1333)"},
    {"1024x1024 claimed in 2000 bytes", [] { return make_bmp(picture(1024, 1024)).left(2000); },
     "truncated (pixel data needs 1049654 bytes, file has 2000)"},
    {"offset past the end", [] { return patched(10, 1334); },
     "pixel data offset 1334 lies past the end of the file (1334 bytes)"},
    {"offset at 4 GiB - 1", [] { return patched(10, 0xffffffffu); }, "pixel data offset 4294967295 lies past the end"},
    {"offset inside the headers", [] { return patched(10, 20); }, "pixel data offset 20 lies inside the headers"},
    {"header size near 4 GiB", [] { return patched(14, 0xfffffff0u); }, "truncated BMP header"},
    {"header size 20", [] { return patched(14, 20); }, "unsupported BMP header (20 bytes)"},
    {"header size 41", [] { return patched(14, 41); }, "unsupported BMP header (41 bytes)"},
    {"header size 64 claimed in a file of 40",
     [] {
         // The claimed header would end at 14 + 64 = 78, and a 256-entry table after it at 1102.
         // The pixels still start at 1078, so the two overlap and the file is refused although the
         // size 64 is itself a supported one.
         QByteArray b = make_bmp(picture(16, 16));
         map_fixture::put32(b, 14, 64);
         return b;
     },
     "pixel data offset 1078 lies inside the colour table (256 entries, up to byte 1102)"},
    {"offset into the colour table", [] { return patched(10, 54 + 100); },
     "pixel data offset 154 lies inside the colour table (256 entries, up to byte 1078)"},
    {"offset into a 16-entry colour table",
     [] {
         QByteArray b = bmp_with([](BmpSpec& s) { s.colour_count = 16; });
         // The table runs from byte 54 to 118, so an offset of 54 + 32 = 86 falls in its middle.
         // The limit must follow the real number of entries, as the message shows.
         map_fixture::put32(b, 10, 54 + 32);
         return b;
     },
     "pixel data offset 86 lies inside the colour table (16 entries, up to byte 118)"},
    {"colour table of 300 entries", [] { return bmp_with([](BmpSpec& s) { s.colours_used = 300; }); },
     "colour table of 300 entries (at most 256)"},
    {"not a BMP", [] { return QByteArray("PK\x03\x04 not a picture at all, just some bytes"); }, "not a BMP file"},
    {"empty", [] { return QByteArray(); }, "not a BMP file"},
    {"file header only", [] { return make_bmp(picture(16, 16)).left(16); }, "truncated BMP header"},
    {"header cut inside the info header", [] { return make_bmp(picture(16, 16)).left(30); }, "truncated BMP header"},
};

class MapFileRefuse : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(MapFileRefuse, NamesTheFileAndTheReason) {
    const RefuseCase& c = GetParam();
    const MapLoadResult loaded = parse_map_file(c.make(), "obj.bmp");
    EXPECT_FALSE(loaded.map);
    // The name comes from the second argument of parse_map_file, and the message must open with it
    // so that a user can tell which file was refused.
    EXPECT_TRUE(loaded.error.startsWith("obj.bmp: ")) << loaded.error.toStdString();
    // A substring is enough, so a case may give only the part of the message that matters, as the
    // 4 GiB offset does.
    EXPECT_TRUE(loaded.error.contains(QString::fromLatin1(c.reason))) << loaded.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BadFiles, MapFileRefuse, ::testing::ValuesIn(kRefuseCases),
                         [](const ::testing::TestParamInfo<RefuseCase>& info) {
                             QString name = QString::fromLatin1(info.param.label);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

TEST(MapFileLoad, ReadsTheFileOnDiskAndRefusesWhatIsNoMapFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("obj.bmp");
    const BmpSpec spec = picture(300, 300);
    ASSERT_TRUE(write_bmp_file(good, spec));
    const MapLoadResult loaded = load_map_file(good);
    ASSERT_TRUE(loaded.map) << loaded.error.toStdString();
    // The map keeps the file's bytes exactly as read. The save tests depend on this, since what is
    // not a cell can only be written back from there.
    EXPECT_TRUE(loaded.map->bytes == make_bmp(spec));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    // A file far beyond any map's size, made sparse so the test stays quick:
    // it is refused on its size, without being read.
    const QString huge = dir.filePath("huge.bmp");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file begins with a complete map that would load by itself, so its size is the only
        // ground for refusing it.
        f.write(make_bmp(spec));
        // 1 << 30 is 1073741824 bytes, 64 times the 16777216 allowed, and both figures must appear
        // in the message.
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }

    const struct {
        QString path;
        QString error;
    } refused[] = {
        {dir.filePath("missing.bmp"), "missing.bmp: file not found"},
        {dir.filePath("folder.bmp"), "folder.bmp: not a file (a folder)"},
        {huge, "huge.bmp: file too large (1073741824 bytes; a map file is at most 16777216 bytes)"},
    };
    for (const auto& r : refused) {
        const MapLoadResult result = load_map_file(r.path);
        EXPECT_FALSE(result.map) << r.path.toStdString();
        // The whole message is compared here. It holds the bare file name, not the temporary
        // folder's path.
        EXPECT_EQ(result.error, r.error);
    }
}

TEST(MapFileRead, NothingLoadedGivesAnEmptyGridAndNoPicture) {
    CellGrid grid;
    // The grid starts with a side and a value of its own, so the zeros expected below can only
    // come from read_map clearing it.
    grid.side = 256;
    grid.set(3, 4, 7);
    read_map(MapFile{}, grid);
    EXPECT_EQ(grid.side, 0);
    EXPECT_EQ(grid.at(3, 4), 0);
    EXPECT_TRUE(map_image(MapFile{}).isNull());
    // An empty result means there is nothing to save, in line with the null image above; neither
    // call may fail on a map without bytes.
    EXPECT_TRUE(map_bytes_with_grid(MapFile{}, grid).isEmpty());
}

}  // namespace
