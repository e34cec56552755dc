// Saving map files: a save keeps every byte it does not own, writes each cell
// to its own pixel, and a save that fails leaves the target untouched.
#include "map/file/map_file.h"
#include "support/map_file_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using map_fixture::map_image;
using map_fixture::picture;
using map_fixture::pixel;

namespace {

// An unreadable file and an empty file both give an empty array, so callers check that the write
// succeeded before they rely on comparing bytes.
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A refused file is reported but does not stop the caller, which then works on an empty MapFile.
// ASSERT_TRUE cannot be used here because it needs a function returning void.
MapFile parsed(const QByteArray& bytes) {
    MapLoadResult r = parse_map_file(bytes, "obj.bmp");
    EXPECT_TRUE(r.map) << r.error.toStdString();
    return r.map.value_or(MapFile{});
}

// make is a function rather than a finished BmpSpec, so a large picture exists only while a test
// is using it.
struct Layout {
    const char* label;
    std::function<BmpSpec()> make;
};

// The labels double as keys: the edit test finds its layout by label text, so renaming one here
// means renaming it there as well. Between them the entries vary row padding, row order, header
// size, table length and the bytes around the pixels.
const Layout kLayouts[] = {
    {"4x4", [] { return picture(4, 4); }},
    {"1024x1024", [] { return picture(1024, 1024); }},
    {"301x257 padded", [] { return picture(301, 257); }},
    {"512x256", [] { return picture(512, 256); }},
    {"top-down 300x200",
     [] {
         BmpSpec s = picture(300, 200);
         s.top_down = true;
         return s;
     }},
    {"12-byte header",
     [] {
         BmpSpec s = picture(16, 16);
         s.core_header = true;
         return s;
     }},
    {"16 colours, gap and trailing bytes",
     [] {
         // A 16-entry table ends at byte 14 + 40 + 64 = 118, and the gap moves the pixels on to
         // byte 124. A save that assumed a full table, or that packed the parts together, would
         // put its bytes in the wrong place.
         BmpSpec s = picture(64, 64);
         s.colour_count = 16;
         s.gap_before_pixels = 6;
         s.trailing = "kept after the pixels";
         return s;
     }},
};

// The grid is written back unedited, so any difference in the output comes from the save itself.
// One save creates a new file and the other replaces the file that was loaded.
TEST(MapFileSave, SaveRightAfterLoadIsByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.label);
        const QString path = dir.filePath("obj.bmp");
        const QString copy = dir.filePath("copy.bmp");
        ASSERT_TRUE(write_bmp_file(path, layout.make()));
        const QByteArray original = file_bytes(path);

        const MapLoadResult loaded = load_map_file(path);
        ASSERT_TRUE(loaded.map) << loaded.error.toStdString();
        CellGrid grid;
        read_map(*loaded.map, grid);

        QString error;
        EXPECT_TRUE(write_map(copy, *loaded.map, grid, &error)) << error.toStdString();
        EXPECT_TRUE(write_map(path, *loaded.map, grid, &error)) << error.toStdString();
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both arrays,
        // more than a megabyte for the 1024x1024 layout.
        EXPECT_TRUE(file_bytes(copy) == original);
        EXPECT_TRUE(file_bytes(path) == original);
    }
}

// Edits are checked against the platform's own BMP reader, so that the byte a
// cell lands in is not worked out by the code under test.
TEST(MapFileSave, AnEditInsideThePictureChangesExactlyItsPixel) {
    // Most of the cells sit on an edge, where a wrong stride or row order shows up first. In the
    // 301x257 picture the square is 256 wide, so (255, 255) is its last cell although the picture
    // goes on. The top-down picture has 200 rows, which makes row 199 its last.
    const struct {
        const char* layout;
        int col, row;
    } edits[] = {
        {"301x257 padded", 0, 0},       {"301x257 padded", 255, 255},
        {"301x257 padded", 17, 200},    {"top-down 300x200", 5, 0},
        {"top-down 300x200", 255, 199}, {"512x256", 511, 255},
        {"12-byte header", 15, 3},      {"16 colours, gap and trailing bytes", 63, 0},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(testing::Message() << e.layout << " cell (" << e.col << ", " << e.row << ")");
        // The labels are compared as QByteArray because == on two const char pointers would
        // compare addresses, not text.
        const auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                         [&](const Layout& l) { return QByteArray(l.label) == e.layout; });
        ASSERT_NE(layout, std::end(kLayouts));
        const QByteArray original = make_bmp(layout->make());
        const MapFile map = parsed(original);
        CellGrid grid;
        read_map(map, grid);
        // XOR with a non-zero constant cannot give back the same value, so the edit is sure to
        // change the byte and the count of 1 below is exact.
        const std::uint8_t value = static_cast<std::uint8_t>(pixel(e.col, e.row) ^ 0x5a);
        grid.set(e.col, e.row, value);

        const QByteArray saved = map_bytes_with_grid(map, grid);
        // The loop below indexes both arrays by the size of the saved one, so a length mismatch
        // has to stop the test here.
        ASSERT_EQ(saved.size(), original.size());
        int changed = 0;
        for (qsizetype i = 0; i < saved.size(); ++i) changed += saved[i] != original[i];
        EXPECT_EQ(changed, 1);

        const QImage image = QImage::fromData(saved, "BMP");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelIndex(e.col, e.row), value);
        // A second pixel of the same row must keep its value: column 0, or column 1 when column 0
        // is the one edited.
        EXPECT_EQ(image.pixelIndex(e.col == 0 ? 1 : 0, e.row), pixel(e.col == 0 ? 1 : 0, e.row));
    }
}

TEST(MapFileSave, CellsOutsideThePictureOrTheSquareAreNeverWritten) {
    const struct {
        int width, height;
        int col, row;
    } edits[] = {
        {300, 300, 256, 0},      // in the picture, right of the 256 square
        {300, 300, 0, 256},      // in the picture, below the square
        {512, 256, 0, 300},      // in the square, below the picture
        {256, 256, 1023, 1023},  // far outside both
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(testing::Message() << e.width << "x" << e.height << " cell (" << e.col << ", " << e.row << ")");
        const QByteArray original = make_bmp(picture(e.width, e.height));
        const MapFile map = parsed(original);
        CellGrid grid;
        read_map(map, grid);
        // The grid takes values beyond its side, so the edit really is stored and it is up to the
        // save to leave it out. Inverting all bits guarantees that the stored value differs from
        // what pixel() gives for that place.
        grid.set(e.col, e.row, static_cast<std::uint8_t>(pixel(e.col, e.row) ^ 0xff));
        // The whole file is compared, so a stray cell that landed in row padding or in another
        // row's pixels would be caught too.
        EXPECT_TRUE(map_bytes_with_grid(map, grid) == original);
    }
}

TEST(MapFileSave, SavedEditsShowInTheReloadedPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obj.bmp");
    ASSERT_TRUE(write_bmp_file(path, picture(256, 256)));
    MapLoadResult loaded = load_map_file(path);
    ASSERT_TRUE(loaded.map);
    CellGrid grid;
    read_map(*loaded.map, grid);
    grid.set(10, 20, 200);

    QString error;
    ASSERT_TRUE(write_map(path, *loaded.map, grid, &error)) << error.toStdString();
    // Reading the file again replaces the map held in memory, so the checks below see what reached
    // the disk rather than the grid that was edited.
    loaded = load_map_file(path);
    ASSERT_TRUE(loaded.map);
    EXPECT_EQ(map_image(*loaded.map).pixelIndex(10, 20), 200);
    CellGrid again;
    read_map(*loaded.map, again);
    // The picture check covers one pixel. This one covers the full grid, so the edit must not have
    // disturbed any other cell.
    EXPECT_TRUE(again.cells == grid.cells);
}

// Write failures are made with a save file that refuses its bytes, because
// a read-only folder does not stop a privileged test runner.
class RefusingSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    // QIODevice::write() hands its bytes to writeData(), and -1 is its sign of failure. Opening
    // still works as usual, so the failure comes in the middle of a save, and the text set here is
    // what write_map has to pass on in brackets.
    qint64 writeData(const char*, qint64) override {
        setErrorString("no space left on device");
        return -1;
    }
};

TEST(MapFileSave, AFailedSaveLeavesTheTargetAsItWasAndSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("obj.bmp");
    const QByteArray before = "the file that was there before";
    {
        // The inner scope closes the file, which flushes its bytes to disk before the first save
        // is tried.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    const MapFile map = parsed(make_bmp(picture(16, 16)));
    CellGrid grid;
    read_map(map, grid);

    const SaveFileFactory refusing = [](const QString& p) { return std::make_unique<RefusingSaveFile>(p); };
    const struct {
        const char* label;
        QString path;
        MapFile map;
        SaveFileFactory factory;
        // Only the start is compared, because what follows an open bracket, as in the missing
        // folder case, is the system's own wording and differs between platforms.
        QString error_start;
    } cases[] = {
        {"device refuses the bytes", target, map, refusing, "obj.bmp: cannot be written (no space left on device)"},
        {"no output file", target, map, [](const QString&) { return std::unique_ptr<QSaveFile>(); },
         "obj.bmp: cannot be written"},
        {"nothing loaded", target, MapFile{}, {}, "obj.bmp: no map is loaded, nothing to save"},
        {"folder missing", dir.filePath("missing/obj.bmp"), map, {}, "obj.bmp: cannot be written ("},
        {"target is a folder",
         dir.filePath("folder.bmp"),
         map,
         {},
         "folder.bmp is a folder, not a file: nothing written"},
    };
    // All cases share one folder and one target, so damage done by one case would also show in
    // those after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QString error;
        EXPECT_FALSE(write_map(c.path, c.map, grid, &error, c.factory));
        EXPECT_TRUE(error.startsWith(c.error_start)) << error.toStdString();
        // Checked even for the cases that aim elsewhere: a failed save to another path must not
        // touch this file either.
        EXPECT_TRUE(file_bytes(target) == before);
        // The missing folder must not be created on the way to a failure, and a folder with the
        // target's name must not be replaced by a file.
        EXPECT_FALSE(QFile::exists(dir.filePath("missing/obj.bmp")));
        EXPECT_TRUE(QFileInfo(dir.filePath("folder.bmp")).isDir());
    }
    // No temporary file is left behind either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"obj.bmp"});
}

}  // namespace
