// File > Load and File > Save of a map window, with scripted dialogs and
// scenery folders made in temporary directories.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "tile/thumbnail.h"
#include "ui/surface_widget.h"

#include <QApplication>
#include <QSaveFile>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <gtest/gtest.h>

namespace {

// Fixture for loading and saving through a real window: a temporary scenery folder holds the map
// and one tile, and scripted dialogs stand in for the user. Tests queue replies in `dialogs.files`
// and `dialogs.answers` before the call that needs them, then read back what was asked from
// `file_specs`.
class MapFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("obj.bmp"));
        // Values run from 0 to 6 and differ between neighbours, so a shifted or flipped read shows
        // up. The cells the tests edit hold something other than 1 beforehand: (2, 2) holds 34 % 7
        // = 6, (3, 0) holds 3 and (4, 4) holds 68 % 7 = 5.
        map_bytes = square_map(16, [](int c, int r) { return (c + 16 * r) % 7; });
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def"))));
    }
    QString status() const { return w.statusBar()->currentMessage(); }
    // Drops entry `number` on the middle of cell (col, row), wherever the
    // view shows it.
    void drop(int number, int col, int row) {
        std::unique_ptr<QMimeData> mime(w.palette_mime(number));
        // Goes through the current viewport because a load may have fitted the map to the view;
        // fixed pixel positions would then hit other cells.
        const QRectF cell(cells_on_view(QRect(col, row, 1, 1), w.viewport()));
        w.view_dropped(mime.get(), cell.center().x(), cell.center().y());
    }

    QTemporaryDir dir;
    QString map_path;
    QByteArray map_bytes;
    // Declared before the window, which is built with it, so it is also destroyed after the
    // window.
    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(MapFilesTest, LoadAsksWithTheObjectMapTextsAndReadsTheCells) {
    // Values a load has to replace; with the start view left as it was, a missing reset could go
    // unnoticed.
    w.viewport().zoom = 5;
    w.viewport().origin_col = 3;
    w.viewport().drag_cols = 2;
    dialogs.files.push_back(map_path);
    w.load();

    ASSERT_EQ(dialogs.file_specs.size(), 1u);
    const FileDialogSpec& spec = dialogs.file_specs[0];
    EXPECT_EQ(spec.kind, FileDialogSpec::Kind::Open);
    EXPECT_EQ(spec.title, QStringLiteral("Load your obj.bmp file"));
    EXPECT_EQ(spec.filter, QStringLiteral("Object Files (*.bmp)|*.bmp"));
    EXPECT_EQ(spec.file_name, QStringLiteral("obj.bmp"));

    // Qt keeps the "[*]" placeholder in windowTitle() and shows a mark there only while the window
    // is modified.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contents of ") + map_path + QStringLiteral("[*]"));
    EXPECT_EQ(w.grid().side, 16);
    // Cell (5, 2) holds (5 + 16 * 2) % 7 = 37 % 7 = 2; swapped axes would give (2 + 16 * 5) % 7 =
    // 5.
    EXPECT_EQ(w.grid().at(5, 2), (5 + 32) % 7);
    EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0, 1}));
    // The new map is fitted to the view, the drag offsets dropped.
    Viewport fitted;
    // The expected view is computed from a fresh Viewport and the widget's real size, so the test
    // does not depend on a particular window size.
    fit_map(fitted, QSizeF(w.view_widget()->size()), 16, 16);
    EXPECT_EQ(w.viewport().zoom, fitted.zoom);
    EXPECT_EQ(w.viewport().origin_col, fitted.origin_col);
    EXPECT_EQ(w.viewport().drag_cols, 0);
    EXPECT_FALSE(w.journal().unsaved());
    // The next dialog starts in the map's folder.
    w.load();
    EXPECT_EQ(QDir(dialogs.file_specs.back().directory), QDir(dir.path()));
}

TEST_F(MapFilesTest, RefusedOrCancelledLoadChangesNothing) {
    ASSERT_TRUE(w.load_map(map_path));
    // An unsaved edit makes each later load ask its question first, and gives the checks something
    // to lose.
    drop(1, 2, 2);
    ASSERT_TRUE(w.journal().unsaved());
    const QString caption = w.windowTitle();

    BmpSpec deep;
    deep.width = 16;
    deep.height = 16;
    deep.bits_per_pixel = 24;
    QByteArray truncated = square_map(16, [](int, int) { return 1; });
    // One byte short of a complete file, so only the length is wrong.
    truncated.chop(1);
    const struct {
        const char* name;
        QByteArray bytes;  // empty: the file does not exist
    } cases[] = {
        {"missing.bmp", {}},
        {"deep.bmp", make_bmp(deep)},
        {"short.bmp", truncated},
        {"text.bmp", QByteArray("not a picture at all")},
    };
    QTemporaryDir other;
    // A different tile number here would reveal a palette rebuilt from the refused map's folder.
    ASSERT_TRUE(write_tile(other.filePath(QStringLiteral("p009.def"))));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = other.filePath(QLatin1String(c.name));
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(write_bytes(path, c.bytes));
        }
        // Needed in every round: a refused load leaves the edit unsaved, so the next one asks
        // again.
        dialogs.answers.push_back(Dialogs::Answer::No);  // the edits may go
        dialogs.files.push_back(path);
        w.load();
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_EQ(w.grid().at(2, 2), 1);
        EXPECT_EQ(w.grid().side, 16);
        EXPECT_TRUE(w.journal().unsaved());
        EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0, 1}));
        EXPECT_TRUE(status().contains(QLatin1String(c.name))) << status().toStdString();
    }
    // Menus passing under the pointer do not wipe the reason.
    const QString reason = status();
    // Qt sends an empty status tip when the pointer leaves a menu entry that has one; shown as it
    // is, it would clear the message.
    QStatusTipEvent empty_tip{QString()};
    QApplication::sendEvent(&w, &empty_tip);
    EXPECT_EQ(status(), reason);
    // Cancelling the dialog leaves everything too.
    dialogs.answers.push_back(Dialogs::Answer::No);
    // No file is queued, which counts as a cancelled dialog. The No before it permits dropping the
    // edits, yet they must survive because no map replaces them.
    w.load();
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(w.journal().unsaved());
}

TEST_F(MapFilesTest, SaveAfterLoadWritesTheSameBytesAndEditsLandInTheirPixel) {
    ASSERT_TRUE(w.load_map(map_path));
    const QString copy = dir.filePath(QStringLiteral("copy.bmp"));
    dialogs.files.push_back(copy);
    w.save_as();
    ASSERT_EQ(dialogs.file_specs.size(), 1u);
    EXPECT_EQ(dialogs.file_specs[0].kind, FileDialogSpec::Kind::Save);
    EXPECT_EQ(dialogs.file_specs[0].title, QStringLiteral("Save your obj.bmp file"));
    EXPECT_EQ(dialogs.file_specs[0].filter, QStringLiteral("Object Files (*.bmp)|*.bmp"));
    EXPECT_EQ(dialogs.file_specs[0].file_name, QStringLiteral("obj.bmp"));
    EXPECT_EQ(read_bytes(copy), map_bytes);

    drop(1, 3, 0);  // top row: the last row stored in a bottom-up file
    ASSERT_TRUE(w.journal().unsaved());
    ASSERT_TRUE(w.save_map(map_path));
    const QByteArray saved = read_bytes(map_path);
    // Must stop the test on a mismatch, since the loop below indexes both arrays by the saved
    // size.
    ASSERT_EQ(saved.size(), map_bytes.size());
    const MapFile loaded = *load_map_file(map_path).map;
    // Offset of the cell's byte in the file, which lets the loop demand that headers, colour table
    // and all other pixels are unchanged.
    const qint64 at = loaded.pixel_at(3, 0);
    for (qint64 i = 0; i < saved.size(); ++i)
        if (i != at) {
            ASSERT_EQ(saved[i], map_bytes[i]) << i;
        }
    EXPECT_EQ(saved[at], 1);
    EXPECT_FALSE(w.journal().unsaved());
    // The caption names the file saved last.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contents of ") + map_path + QStringLiteral("[*]"));
}

TEST_F(MapFilesTest, SaveBeforeAnyLoadAsksNothingAndSaysSo) {
    w.save();
    EXPECT_TRUE(dialogs.file_specs.empty());
    EXPECT_FALSE(status().isEmpty());
}

TEST_F(MapFilesTest, FailedSaveLeavesTheTargetAndKeepsTheEditsUnsaved) {
    ASSERT_TRUE(w.load_map(map_path));
    drop(1, 4, 4);
    w.save_file_factory = [](const QString& path) {
        // A file that cannot be opened: the target's folder does not exist.
        return std::make_unique<QSaveFile>(path + QStringLiteral("/missing/x"));
    };
    EXPECT_FALSE(w.save());
    // Reads the real target, not the redirected path.
    EXPECT_EQ(read_bytes(map_path), map_bytes);
    EXPECT_TRUE(w.journal().unsaved());
    EXPECT_TRUE(status().contains(QStringLiteral("obj.bmp"))) << status().toStdString();
}

TEST_F(MapFilesTest, PaletteIsFoundAroundTheMapWhateverTheCurrentFolder) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(write_tile(elsewhere.filePath(QStringLiteral("p002.def"))));
    // The current folder belongs to the whole process, so it is put back before any assertion on
    // the load can leave the test early.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // Kept in a variable instead of asserted here, because a failing ASSERT would return before
    // the folder is restored.
    const bool loaded = w.load_map(map_path);
    const QString after = QDir::currentPath();
    QDir::setCurrent(before);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0, 1}));
    EXPECT_EQ(QDir(after), QDir(elsewhere.path()));  // Load leaves it alone
}

TEST_F(MapFilesTest, TooltipsNameTheFilesAndTheReasonOfAnUnreadableOne) {
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("p002.def")), QByteArray("x\r\n")));
    ASSERT_TRUE(w.load_map(map_path));
    PaletteColumn* column = w.palette_column();
    ASSERT_EQ(column->numbers(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(column->button(1)->toolTip().contains(QStringLiteral("p001.def")));
    const QString bad = column->button(2)->toolTip();
    EXPECT_TRUE(bad.contains(QStringLiteral("p002.def")));
    // The tooltip must exceed the 8 characters of the name by more than 20, which leaves room for
    // a reason without fixing its wording.
    EXPECT_GT(bad.size(), QStringLiteral("p002.def").size() + 20) << bad.toStdString();
    EXPECT_EQ(column->button(2)->picture(), unreadable_picture());
    EXPECT_NE(column->button(1)->picture(), unreadable_picture());
}

TEST_F(MapFilesTest, ASecondLoadReplacesThePalette) {
    // A tile in a subfolder of the scenery counts as well, hence entry 50 below.
    ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("models/p050.def"))));
    ASSERT_TRUE(w.load_map(map_path));
    EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0, 1, 50}));
    QTemporaryDir other;
    const QString other_map = other.filePath(QStringLiteral("obj.bmp"));
    // Every cell holds 50, yet the new palette has no entry 50: entries come from the tile files
    // found, not from cell values. With no tiles here, only the blank entry 0 remains.
    ASSERT_TRUE(write_bytes(other_map, square_map(8, [](int, int) { return 50; })));
    ASSERT_TRUE(w.load_map(other_map));
    EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0}));
    EXPECT_EQ(w.palette_column()->button(0)->text(), QStringLiteral("p000"));
}

}  // namespace
