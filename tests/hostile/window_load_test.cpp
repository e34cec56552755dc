// Opening a hostile file in a window that holds work: the file is refused,
// the status bar says which file and why, and nothing the window held
// changes (map, grid, edits and caption; the tile editor's definition).
#include "app/scenery_map_config.h"
#include "hostile_support.h"
#include "map/window/map_window.h"
#include "support/map_file_fixtures.h"
#include "support/map_window_fixture.h"
#include "tile/tile_edit_window.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace hostile;

// The shift runs in 64 bits. The result, 1073741824, is the byte count that the refusal of the map
// file quotes.
constexpr qint64 kGiB = qint64(1) << 30;

// A single window goes through all the cases, so a refusal that damaged its state would also show
// in the cases after it.
TEST(HostileLoad, AMapWindowWithEditsKeepsThemWhenAFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("obj.bmp");
    ASSERT_TRUE(write_file(good, make_bmp(map_fixture::picture(16, 16))));
    ASSERT_TRUE(write_tile(dir.filePath("p003.def")));
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    ASSERT_TRUE(window.load_map(good, MapWindow::ViewAfterLoad::keep));
    // At zoom 16 a cell is 16 view units wide, so the drop below at 2 * 16 + 3 = 35 lands 3 units
    // inside column 2 and row 2.
    window.viewport().zoom = 16;
    std::unique_ptr<QMimeData> mime(window.palette_mime(3));
    window.view_dropped(mime.get(), 2 * 16 + 3, 2 * 16 + 3);
    ASSERT_EQ(window.grid().at(2, 2), 3);

    // These are copies taken after the drop, so they include the edit. Taken before it, they could
    // not show that a refusal had thrown the edit away.
    const std::vector<std::uint8_t> cells = window.grid().cells;
    const QByteArray held = window.map_file().bytes;
    const QString caption = window.windowTitle();

    // The refused file has the same name as the good one but its own folder. The good file stays
    // intact on disk, and only the full path can tell which of the two the window holds.
    QDir().mkpath(dir.filePath("lies"));
    const QString lie = dir.filePath("lies/obj.bmp");
    BmpSpec big;
    big.width = 1024;
    big.height = 1024;
    // The order matters, because each case works on what the one before left at the same path: the
    // folder case first removes the gigabyte file, the next removes that folder, and the pipe
    // needs the name to be free. A blocking open of a pipe without a writer would hang, so that
    // case also needs the refusal to come first.
    const struct {
        const char* label;
        std::function<bool()> make;
        const char* message;
    } cases[] = {
        {"1024 x 1024 claimed in 100 bytes", [&] { return write_file(lie, make_bmp(big).left(100)); },
         "obj.bmp: pixel data offset 1078 lies past the end of the file (100 bytes)"},
        {"a gigabyte", [&] { return write_sparse_file(lie, make_bmp(big).left(1078), kGiB); },
         "obj.bmp: file too large (1073741824 bytes; a map file is at most 16777216 bytes)"},
        {"a folder", [&] { return QFile::remove(lie) && QDir().mkdir(lie); }, "obj.bmp: not a file (a folder)"},
        {"nothing there", [&] { return QDir(lie).removeRecursively(); }, "obj.bmp: file not found"},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lie).constData(), 0644) == 0; },
         "obj.bmp: not a file (a FIFO)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A case that could not be set up ends the test, since the later ones build on it.
        ASSERT_TRUE(c.make());
        // The edits may go, says the user; the refused file keeps them anyway.
        dialogs.answers.push_back(Dialogs::Answer::No);
        // The scripted dialogs need one answer and one file for each round.
        dialogs.files.push_back(lie);
        window.load();
        EXPECT_EQ(window.statusBar()->currentMessage(), c.message);
        EXPECT_TRUE(window.grid().cells == cells);
        EXPECT_TRUE(window.map_file().bytes == held);
        EXPECT_TRUE(window.journal().unsaved());
        EXPECT_EQ(window.windowTitle(), caption);
        EXPECT_EQ(window.map_path(), QFileInfo(good).absoluteFilePath());
    }
}

TEST(HostileLoad, TheTileEditorKeepsItsDefinitionWhenAFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(write_tile(dir.filePath("p001.def")));
    ASSERT_TRUE(write_file(dir.filePath("p002.def"), " 200 \r\n" + sphere_lines(10)));
    // One line of 10485760 digits, ten times the limit of 1048576 bytes.
    ASSERT_TRUE(write_file(dir.filePath("p003.def"), " 1 \r\nRoad " + QByteArray(10 * 1024 * 1024, '7') + "\r\n"));
    ASSERT_TRUE(write_sparse_file(dir.filePath("p004.def"), " 1 \r\nSphere ", kGiB));

    FakeDialogs dialogs;
    TileEditWindow window(dialogs, nullptr);
    dialogs.files.push_back(dir.filePath("p001.def"));
    window.open();
    auto* files = window.findChild<QListWidget*>("file_list");
    ASSERT_NE(files, nullptr);
    // A failed ASSERT leaves only this lambda, not the test, and it compiles only while the lambda
    // returns nothing.
    const auto select = [&](const QString& name) {
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // The list reads the file it comes to, as the arrow keys make it.
        files->setCurrentItem(found.front());
    };
    select("p001.def");
    ASSERT_EQ(window.model().definition().object_count, 1);
    // A copy, so that it keeps the rows of p001.def whatever the model does later.
    const TileDefinition held = window.model().definition();
    const QString current = window.model().current_path();

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"p002.def", "p002.def, line 12: the file ends after 10 of its 200 object lines"},
        {"p003.def", "p003.def: the file is larger than 1048576 bytes, too large for a tile definition"},
        {"p004.def", "p004.def: the file is larger than 1048576 bytes, too large for a tile definition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        select(c.file);
        EXPECT_TRUE(window.statusBar()->currentMessage().contains(c.message))
            << window.statusBar()->currentMessage().toStdString();
        EXPECT_EQ(window.model().definition().object_count, held.object_count);
        EXPECT_TRUE(window.model().definition().rows == held.rows);
        EXPECT_EQ(window.model().current_path(), current);
        // Nothing was edited here, so a refusal must not mark the definition as changed either.
        EXPECT_FALSE(window.model().unsaved());
    }
}

}  // namespace
