// The texture map window: the map window with the texture settings.
#include "texture/texture_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Fully opaque, as whole pixel values are compared, opacity included.
constexpr QRgb kSwatch = 0xffff00ffu;

// Gives each test a fresh folder and a window that has not loaded anything yet. The dialogs are
// fakes: a test queues the files and answers first, then looks at what the window asked for.
class TextureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("texture.bmp"));
        // Cell (2, 2) holds 5, which has a swatch; the other cells hold 250, which has none. The
        // tests need both kinds.
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int c, int r) { return c == 2 && r == 2 ? 5 : 250; })));
        QImage swatch(64, 64, QImage::Format_RGB32);
        swatch.fill(kSwatch);
        // One swatch goes into the graphics folder and one next to the map, so a palette showing
        // both 5 and 200 has looked in both places.
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("graphics"))));
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("graphics/txt005.bmp")), "BMP"));
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt200.bmp")), "BMP"));
    }
    // Reads what the view has drawn, in pixels of the view and not in cells.
    QRgb screen(int x, int y) const { return w->view_widget()->surface().screen_image().pixel(x, y); }

    // The order of these members matters: the window is built with the dialogs, so they must come
    // before it, and they are destroyed after it.
    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    std::unique_ptr<MapWindow> w{make_texture_window(dialogs)};
};

TEST_F(TextureWindowTest, UsesItsOwnTextsAndMenus) {
    EXPECT_EQ(w->objectName(), QStringLiteral("txt_des"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Texture editor"));
    // Before a map is loaded the first button shows a full name; after loading, further down, it
    // shows just the number.
    EXPECT_EQ(w->palette_column()->button(0)->text(), QStringLiteral("txt000"));
    QStringList menus;
    for (QAction* a : w->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Tools"),
                                  QStringLiteral("&View")}));
    // Its empty view asks for what it edits.
    EXPECT_EQ(w->view_widget()->hint(), "Load a texture map: File > Load (Ctrl+O), or drop a texture.bmp here.");

    // Queued before the call, because the load takes its file name from the fake dialog at once.
    // The same goes for the save that follows.
    dialogs.files.push_back(map_path);
    w->load();
    dialogs.files.push_back(dir.filePath(QStringLiteral("out.bmp")));
    w->save_as();
    ASSERT_EQ(dialogs.file_specs.size(), 2u);
    EXPECT_EQ(dialogs.file_specs[0].title, QStringLiteral("Load your texture.bmp file"));
    EXPECT_EQ(dialogs.file_specs[1].title, QStringLiteral("Save your texture.bmp file"));
    for (const FileDialogSpec& s : dialogs.file_specs) {
        EXPECT_EQ(s.filter, QStringLiteral("Texture Files (*.bmp)|*.bmp"));
        EXPECT_EQ(s.file_name, QStringLiteral("texture.bmp"));
    }
    // The [*] is Qt's place for the mark of unsaved changes, and windowTitle() returns it as
    // written. The title names out.bmp, so saving under a new name moves the window to that file.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Contents of ") + dir.filePath(QStringLiteral("out.bmp")) + QStringLiteral("[*]"));
    EXPECT_EQ(w->palette_column()->button(0)->text(), QStringLiteral("000"));
    // 0 is the blank entry. 250 is not listed although most of the map holds it, since there is no
    // swatch for it.
    EXPECT_EQ(w->palette_column()->numbers(), (std::vector<int>{0, 5, 200}));
    EXPECT_EQ(w->palette_column()->button(5)->picture().pixel(20, 20), kSwatch);
}

TEST_F(TextureWindowTest, SwatchesCoverTheCellsOnlyAboveZoomSixteen) {
    ASSERT_TRUE(w->load_map(map_path, MapWindow::ViewAfterLoad::keep));  // origin 0
    for (const int zoom : {16, 17}) {
        SCOPED_TRACE(zoom);
        w->viewport().zoom = static_cast<std::int16_t>(zoom);
        w->redraw_view();
        // The middle of cell (2, 2), which works because the view starts at the map's corner: 2 x
        // 17 + 8 = 42 at zoom 17, and 40 at zoom 16.
        const bool covered = screen(2 * zoom + zoom / 2, 2 * zoom + zoom / 2) == kSwatch;
        EXPECT_EQ(covered, zoom == 17);
    }
    // A cell holding 250 (no swatch) picks the blank entry.
    w->view_pressed(kLeftButton, 1, 1);
    EXPECT_EQ(w->palette_column()->selected(), 0);
}

TEST_F(TextureWindowTest, DragsStartAtEveryZoomAndDropTheCaptionNumber) {
    ASSERT_TRUE(w->load_map(map_path, MapWindow::ViewAfterLoad::keep));  // origin 0
    std::vector<int> drags;
    // Takes the place of the real drag, which would wait for a mouse. The data is handed over to
    // this function, so it must delete it; -1 would show a drag that carries no palette number.
    w->run_drag = [&](QMimeData* m, const QImage&) {
        drags.push_back(w->palette_number(m).value_or(-1));
        delete m;
    };
    PaletteButton* b = w->palette_column()->button(200);
    const QPoint press(20, 20);
    // Five pixels past the distance at which Qt counts a movement as a drag, whatever that is set
    // to.
    const QPoint far(20, 20 + QApplication::startDragDistance() + 5);
    for (const int zoom : {8, 9}) {
        w->viewport().zoom = static_cast<std::int16_t>(zoom);
        QMouseEvent down(QEvent::MouseButtonPress, press, b->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(b, &down);
        // A move has no button of its own: the first button is none, and the second says that the
        // left one is still held down.
        QMouseEvent move(QEvent::MouseMove, far, b->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        // Ends the press, so the next zoom starts from a button that is up.
        QMouseEvent up(QEvent::MouseButtonRelease, far, b->mapToGlobal(far), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(b, &up);
    }
    // One drag for each zoom, both with the button's number; a move that started two drags would
    // make the list longer.
    EXPECT_EQ(drags, (std::vector<int>{200, 200}));
    // The test keeps the data and frees it itself; the drop is just lent a pointer.
    std::unique_ptr<QMimeData> mime(w->palette_mime(200));
    // The zoom is still 9 from the last pass of the loop: 31 / 9 = 3 and 40 / 9 = 4, rounded down.
    // At zoom 8 the same point would be in row 5.
    w->view_dropped(mime.get(), 31, 40);  // zoom 9: cell (3, 4)
    EXPECT_EQ(w->grid().at(3, 4), 200);
    std::unique_ptr<QMimeData> blank(w->palette_mime(0));
    // Dropping the blank entry clears the cell, rather than being ignored.
    w->view_dropped(blank.get(), 31, 40);
    EXPECT_EQ(w->grid().at(3, 4), 0);
}

TEST_F(TextureWindowTest, TheCloseQuestionAndSaveAsUseTheTextureTexts) {
    ASSERT_TRUE(w->load_map(map_path, MapWindow::ViewAfterLoad::keep));  // origin 0
    std::unique_ptr<QMimeData> mime(w->palette_mime(5));
    // Puts a 5 over the 250 in cell (0, 0). Without a change there would be no unsaved work to ask
    // about.
    w->view_dropped(mime.get(), 0, 0);
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    EXPECT_TRUE(w->confirm_close());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0],
              QStringLiteral("Groundloom|Do you want to save your work ?|texture.bmp has unsaved changes."));
    EXPECT_TRUE(dialogs.file_specs.empty()) << "Yes saves texture.bmp in place";

    const QString out = dir.filePath(QStringLiteral("saved.bmp"));
    dialogs.files.push_back(out);
    ASSERT_TRUE(w->save_as());
    // Still one dialog in total, the one from this save, as the save on closing did not open any.
    ASSERT_EQ(dialogs.file_specs.size(), 1u);
    EXPECT_EQ(dialogs.file_specs[0].title, QStringLiteral("Save your texture.bmp file"));
    EXPECT_EQ(dialogs.file_specs[0].filter, QStringLiteral("Texture Files (*.bmp)|*.bmp"));
    EXPECT_EQ(dialogs.file_specs[0].file_name, QStringLiteral("texture.bmp"));
    // The file saved on closing and the copy saved after it must both hold the change.
    for (const QString& path : {map_path, out}) {
        MapLoadResult saved = load_map_file(path);
        // Stops before the map is read through when the file did not load.
        ASSERT_TRUE(saved.map);
        CellGrid grid;
        read_map(*saved.map, grid);
        EXPECT_EQ(grid.at(0, 0), 5);
        EXPECT_EQ(grid.at(1, 0), 250);  // values without a swatch are written back unchanged
    }
}

}  // namespace
