// Files that lie about their size or are far too big: every one is refused
// with a message naming the file and the reason, without reading more of it
// than the refusal needs.
#include "hostile_support.h"
#include "map/file/map_file.h"
#include "support/bmp_writer.h"
#include "tile/thumbnail.h"
#include "tile/tile_file.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

using hostile::bytes_read_by_process;
using hostile::write_file;
using hostile::write_sparse_file;

constexpr qint64 kGiB = qint64(1) << 30;
// A refusal may read the header and a little more, never megabytes.
constexpr qint64 kReadAllowance = 256 * 1024;

QByteArray map_bmp(int width, int height) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    return make_bmp(spec);
}

void put32(QByteArray& bytes, int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); }
void put16(QByteArray& bytes, int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); }

// A small valid map with some header fields replaced.
QByteArray patched_map(const std::function<void(QByteArray&)>& patch) {
    QByteArray b = map_bmp(8, 8);
    patch(b);
    return b;
}

// Loads the map at `path`, expecting a refusal "<name>: ...<reason_part>...",
// and returns the bytes read meanwhile (or -1 where the system does not tell).
qint64 expect_map_refused(const QString& path, const QString& name, const QString& reason_part) {
    const auto before = bytes_read_by_process();
    const MapLoadResult result = load_map_file(path);
    const auto after = bytes_read_by_process();
    EXPECT_FALSE(result.map.has_value());
    EXPECT_TRUE(result.error.startsWith(name + ": ")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(reason_part, Qt::CaseInsensitive))
        << result.error.toStdString() << " lacks " << reason_part.toStdString();
    return before && after ? *after - *before : -1;
}

TEST(LyingMap, HeadersThatLieOrOverflowAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* label;
        QByteArray bytes;
        QString reason_part;
    } cases[] = {
        {"claims 1024 x 1024 in 100 bytes", map_bmp(1024, 1024).left(100), "past the end of the file (100 bytes)"},
        {"claims 1024 x 1024 in the header and the colours only", map_bmp(1024, 1024).left(1100), "truncated"},
        {"width x stride overflows 32 bits", patched_map([](QByteArray& b) {
             put32(b, 18, 0x7fffffff);
             put32(b, 22, 0x7fffffff);
         }),
         "width"},
        {"65536 x 65536 wraps to 0 in 32 bits", patched_map([](QByteArray& b) {
             put32(b, 18, 65536);
             put32(b, 22, 65536);
         }),
         "width"},
        {"height is the most negative number", patched_map([](QByteArray& b) { put32(b, 22, 0x80000000u); }), "height"},
        {"negative width", patched_map([](QByteArray& b) { put32(b, 18, 0xfffffff8u); }), "width"},
        {"pixel offset near 4 GiB", patched_map([](QByteArray& b) { put32(b, 10, 0xfffffff0u); }), "offset"},
        {"pixel offset a little before the end of the file",
         patched_map([](QByteArray& b) { put32(b, 10, quint32(b.size() - 4)); }), "truncated"},
        {"header size near 4 GiB", patched_map([](QByteArray& b) { put32(b, 14, 0xfffffff0u); }), "header"},
        {"colour count near 4 GiB", patched_map([](QByteArray& b) { put32(b, 46, 0xffffffffu); }), "colour"},
        {"16 bits per pixel", patched_map([](QByteArray& b) { put16(b, 28, 16); }), "8-bit"},
        {"empty file", QByteArray(), "not a BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir.filePath("obj.bmp");
        ASSERT_TRUE(write_file(path, c.bytes));
        expect_map_refused(path, "obj.bmp", c.reason_part);
        // The bytes alone (as a map already in memory) are refused alike.
        const MapLoadResult parsed = parse_map_file(c.bytes, "obj.bmp");
        EXPECT_FALSE(parsed.map.has_value());
        EXPECT_TRUE(parsed.error.contains(c.reason_part, Qt::CaseInsensitive)) << parsed.error.toStdString();
    }
}

TEST(LyingMap, AGigabyteMapIsRefusedFromItsSizeWithoutBeingRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obj.bmp");
    // A sound 1024 x 1024 header, then a gigabyte of (sparse) zeros.
    ASSERT_TRUE(write_sparse_file(path, map_bmp(1024, 1024).left(1078), kGiB));
    ASSERT_EQ(QFileInfo(path).size(), kGiB);
    const qint64 read = expect_map_refused(path, "obj.bmp", "too large");
    if (read >= 0) {
        EXPECT_LT(read, kReadAllowance);
    }
}

TEST(LyingTile, CountsAndSizesThatLieAreRefusedWithTheirReasonAndLine) {
    const QByteArray ten_lines = hostile::sphere_lines(10);
    const struct {
        const char* label;
        QByteArray bytes;
        QString message_part;
    } cases[] = {
        {"count 200 over ten lines", " 200 \r\n" + ten_lines, "p001.def, line 12: the file ends after 10 of its 200"},
        {"count 200 over ten lines and the end mark", " 200 \r\n" + ten_lines + "@\r\n",
         "p001.def, line 12: object line 11 holds neither a space nor a tab"},
        {"count 201", " 201 \r\n" + ten_lines, "p001.def, line 1: the object count 201 is outside 0 to 200"},
        {"negative count", "-1 \r\n" + ten_lines, "line 1: the object count -1 is outside"},
        {"count beyond 16 bits", " 70000 \r\n" + ten_lines, "line 1: the object count 70000 is outside"},
        {"count beyond any number", " 1E+300 \r\n" + ten_lines, "line 1: the object count 1E+300 is outside"},
        {"ten megabytes on one line", " 1 \r\nRoad " + QByteArray(10 * 1024 * 1024, '7') + "\r\n@\r\n",
         "p001.def: the file is larger than"},
        {"a number beyond the single range", " 1 \r\nSphere 1E+39 0 0 0 0 0 0 \r\n", "line 2: the number \"1E+39\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TileDefinition def;
        def.object_count = 1;
        def.row(1).name = "Kept";
        const TileDefinition before = def;
        const auto error = parse_tile_bytes(c.bytes, "p001.def", def);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->message().contains(c.message_part)) << error->message().toStdString();
        EXPECT_EQ(def.object_count, before.object_count);
        EXPECT_TRUE(def.rows == before.rows);
    }
}

// Reading and drawing a tile file that is far too large: refused from its
// size, the big part never read, the thumbnail the "unreadable" picture.
TEST(LyingTile, HugeFilesAreRefusedFromTheirSizeWithoutBeingRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gigabyte = dir.filePath("p001.def");
    ASSERT_TRUE(write_sparse_file(gigabyte, " 1 \r\nSphere ", kGiB));
    const QString long_line = dir.filePath("p002.def");
    ASSERT_TRUE(write_file(long_line, " 1 \r\nRoad " + QByteArray(10 * 1024 * 1024, '7') + "\r\n@\r\n"));

    for (const QString& path : {gigabyte, long_line}) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(name.toStdString());
        TileDefinition def;
        const auto before = bytes_read_by_process();
        const auto error = read_tile_file(path, def);
        const TileThumbnail thumb = draw_tile(path);
        const auto after = bytes_read_by_process();

        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message(), name + ": the file is larger than 1048576 bytes, too large for a tile definition");
        EXPECT_EQ(def.object_count, 0);
        EXPECT_FALSE(thumb.ok());
        EXPECT_EQ(thumb.error, error->message());
        EXPECT_TRUE(thumb.picture == unreadable_picture());
        if (before && after) {
            EXPECT_LT(*after - *before, kReadAllowance);
        }
    }
}

// A named pipe (or another special file) where a map or tile file should be
// is refused at once: opening it would wait for a writer that never comes.
TEST(LyingFiles, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("p001.def");
    hostile::NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());

    TileDefinition def;
    const auto tile_error = read_tile_file(path, def);
    const TileThumbnail thumb = draw_tile(path);
    const MapLoadResult map = load_map_file(path);

    EXPECT_FALSE(pipe.reader_was_stuck());
    ASSERT_TRUE(tile_error.has_value());
    EXPECT_EQ(tile_error->message(), "p001.def: not a file (a FIFO)");
    EXPECT_EQ(thumb.error, "p001.def: not a file (a FIFO)");
    EXPECT_FALSE(map.map.has_value());
    EXPECT_EQ(map.error, "p001.def: not a file (a FIFO)");
}

}  // namespace
