// Editing in a map window: pick, pan and zoom on the view, palette drags,
// the drop with its preview, Undo and Redo, and the close question.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kTileMark = 0xffff00ff;  // a colour no map cell has here

// The scenery window's settings with solid-colour swatches as palette
// pictures, so that a placed picture is easy to find on screen.
MapWindowConfig marked_config() {
    MapWindowConfig c = scenery_map_config();
    c.palette_source = swatch_palette_source();
    return c;
}

bool write_swatch(const QString& path, QRgb colour) {
    QImage swatch(16, 16, QImage::Format_RGB32);
    swatch.fill(colour);
    return swatch.save(path, "BMP");
}

class MapEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("obj.bmp"));
        // Cell (c, r) holds 7 on the diagonal, 250 at (1, 0), 0 elsewhere.
        map_bytes = square_map(32, [](int c, int r) { return c == r ? 7 : (c == 1 && r == 0 ? 250 : 0); });
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        ASSERT_TRUE(write_swatch(dir.filePath(QStringLiteral("txt003.bmp")), kTileMark));
        ASSERT_TRUE(write_swatch(dir.filePath(QStringLiteral("txt007.bmp")), 0xff00ffffu));
        ASSERT_TRUE(w.load_map(map_path, MapWindow::ViewAfterLoad::keep));  // at the start view: zoom 2, origin 0
    }
    QString status() const { return w.statusBar()->currentMessage(); }
    std::unique_ptr<QMimeData> mime(int number) { return std::unique_ptr<QMimeData>(w.palette_mime(number)); }
    QRgb screen(int x, int y) const { return w.view_widget()->surface().screen_image().pixel(x, y); }

    QTemporaryDir dir;
    QString map_path;
    QByteArray map_bytes;
    FakeDialogs dialogs;
    MapWindow w{marked_config(), dialogs};
};

TEST_F(MapEditTest, DropAtZoomTenLandsOnThePreviewedCell) {
    w.viewport().zoom = 10;
    w.redraw_view();
    const struct {
        double x;
        int col;
    } cases[] = {{14, 1}, {19, 1}, {21, 2}, {35, 3}};  // the cell under the pointer
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        w.view_drag_moved(mime(3).get(), c.x, 41);
        // The preview sits on screen only, on the cell a drop would hit.
        EXPECT_EQ(screen(c.col * 10 + 5, 45), kTileMark);
        EXPECT_NE(w.view_widget()->surface().kept_image().pixel(c.col * 10 + 5, 45), kTileMark);
        w.view_dropped(mime(3).get(), c.x, 41);
        EXPECT_EQ(w.grid().at(c.col, 4), 3);
        EXPECT_EQ(w.view_widget()->surface().kept_image().pixel(c.col * 10 + 5, 45), kTileMark);
        ASSERT_TRUE(w.journal().can_undo());
        w.undo();
    }
}

TEST_F(MapEditTest, DragLeaveRemovesThePreview) {
    w.viewport().zoom = 10;
    w.redraw_view();
    w.view_drag_moved(mime(3).get(), 55, 55);  // cell (5, 5)
    ASSERT_EQ(screen(55, 55), kTileMark);
    w.view_drag_left();
    EXPECT_NE(screen(55, 55), kTileMark);
}

TEST_F(MapEditTest, DropOutsideTheMapIsIgnoredAndSaidSo) {
    w.viewport().zoom = 10;
    w.viewport().origin_col = -5;
    w.redraw_view();
    w.view_dropped(mime(3).get(), 10, 10);  // column -4
    w.viewport().origin_col = 30;
    w.view_dropped(mime(3).get(), 30, 10);  // column 33, beyond the 32 of the map
    EXPECT_FALSE(w.journal().unsaved());
    EXPECT_EQ(w.journal().count(), 0);
    EXPECT_TRUE(status().contains(QStringLiteral("outside"))) << status().toStdString();
}

TEST_F(MapEditTest, OnlyThisWindowsPaletteDropsHere) {
    // The same file in a second window: only one window edits it, the
    // other shows it read-only when asked to.
    MapWindow other(marked_config(), dialogs);
    dialogs.choices.push_back("Open Read-Only");
    ASSERT_TRUE(other.load_map(map_path));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "obj.bmp is open in another window.");
    EXPECT_TRUE(other.read_only());
    EXPECT_FALSE(w.read_only());
    dialogs.asked.clear();
    std::unique_ptr<QMimeData> foreign(other.palette_mime(3));
    EXPECT_FALSE(w.palette_number(foreign.get()));
    EXPECT_FALSE(w.view_widget()->accepts_drop(foreign.get()));
    w.view_dropped(foreign.get(), 5, 5);
    EXPECT_EQ(w.journal().count(), 0);
    EXPECT_EQ(w.palette_number(mime(7).get()), 7);
    EXPECT_FALSE(w.palette_number(mime(8).get()));  // no such button
}

TEST_F(MapEditTest, UndoRedoWalkTheDropsAndTheMenuFollows) {
    auto* undo = w.findChild<QAction*>(QStringLiteral("undo"));
    auto* redo = w.findChild<QAction*>(QStringLiteral("redo"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo <<"));  // its Alt key marked
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo >>"));
    EXPECT_FALSE(undo->isEnabled());
    w.undo();  // right after a Load: nothing changes
    EXPECT_EQ(w.grid().at(0, 0), 7);

    w.view_dropped(mime(0).get(), 0, 0);  // blank entry on (0, 0), which holds 7
    EXPECT_EQ(w.grid().at(0, 0), 0);
    EXPECT_TRUE(undo->isEnabled());
    w.undo();
    EXPECT_EQ(w.grid().at(0, 0), 7);
    EXPECT_TRUE(redo->isEnabled());
    w.redo();
    EXPECT_EQ(w.grid().at(0, 0), 0);
    w.undo();
    w.undo();  // nothing more to undo
    EXPECT_EQ(w.grid().at(0, 0), 7);
    EXPECT_FALSE(w.journal().unsaved());
}

TEST_F(MapEditTest, APickSelectsTheEntryOfTheCellOrTheBlankOne) {
    w.viewport().zoom = 10;
    w.redraw_view();
    bool dragged = false;
    w.run_drag = [&](QMimeData* m, const QImage&) {
        dragged = true;
        delete m;
    };
    const struct {
        double x, y;
        int selected;
    } cases[] = {
        {35, 35, 7},  // (3, 3) holds 7
        {15, 5, 0},   // (1, 0) holds 250: no button
        {25, 5, 0},   // (2, 0) holds 0
        {-15, 5, 0},  // left of the map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        w.view_pressed(kLeftButton, c.x, c.y);
        EXPECT_EQ(w.palette_column()->selected(), c.selected);
        EXPECT_FALSE(w.picking());
        w.view_released(kLeftButton, c.x, c.y);
    }
    EXPECT_FALSE(dragged);
}

TEST_F(MapEditTest, PanAndZoomDragsKeepTheTilesOnScreen) {
    w.viewport().zoom = 10;
    w.redraw_view();
    w.view_dropped(mime(3).get(), 55, 55);  // tile 3 on (5, 5)
    ASSERT_EQ(screen(55, 55), kTileMark);
    // A left drag 20 pixels right moves the map right by two cells, tiles and all.
    w.view_moved(0, 50, 50);
    w.view_moved(kLeftButton, 75, 55);
    EXPECT_EQ(w.viewport().drag_cols, -2);
    EXPECT_EQ(w.viewport().drag_rows, 0);
    EXPECT_EQ(screen(75, 55), kTileMark);
    EXPECT_EQ(w.cell_info(), QStringLiteral("Column 5, row 5, value 3"));
    w.view_released(kLeftButton, 75, 55);
    EXPECT_EQ(w.viewport().origin_col, -2);
    EXPECT_EQ(w.viewport().drag_cols, 0);
    EXPECT_EQ(screen(75, 55), kTileMark);
    // A right drag 20 pixels up zooms from 10 to 12; the tile stays drawn.
    w.view_moved(0, 200, 200);
    w.view_moved(kRightButton, 200, 180);
    EXPECT_EQ(w.viewport().zoom, 12);
    const int left = (5 - w.viewport().first_col) * 12;
    const int top = (5 - w.viewport().first_row) * 12;
    EXPECT_EQ(screen(left + 6, top + 6), kTileMark);
    w.view_moved(0, -300, -300);
    EXPECT_TRUE(w.cell_info().contains(QStringLiteral("outside"))) << w.cell_info().toStdString();
}

// Sends a mouse event with the given buttons held to `widget`.
void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

TEST_F(MapEditTest, PressAndMoveOnAButtonDragsAtEveryZoom) {
    std::vector<int> drags;
    w.run_drag = [&](QMimeData* m, const QImage&) {
        drags.push_back(w.palette_number(m).value_or(-1));
        delete m;
    };
    PaletteButton* b = w.palette_column()->button(7);
    const QPoint far(20, 20 + QApplication::startDragDistance() + 5);
    for (const int zoom : {1, 2, 8, 9, 128}) {
        SCOPED_TRACE(zoom);
        w.viewport().zoom = static_cast<std::int16_t>(zoom);
        w.palette_column()->select(0);
        send_mouse(b, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
        send_mouse(b, QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
        send_mouse(b, QEvent::MouseButtonRelease, far, Qt::LeftButton, Qt::NoButton);
    }
    // One drag of entry 7 at each zoom.
    EXPECT_EQ(drags, (std::vector<int>(5, 7)));
    // A plain click selects the button, starts no drag and makes it current.
    w.viewport().zoom = 2;
    QTest::mouseClick(w.palette_column()->button(3), Qt::LeftButton);
    EXPECT_EQ(w.palette_column()->selected(), 3);
    EXPECT_EQ(w.current_entry(), 3);
    EXPECT_EQ(drags.size(), 5u);
}

class CloseQuestionTest : public MapEditTest {
protected:
    void edit() { w.view_dropped(mime(3).get(), 11, 11); }
};

TEST_F(CloseQuestionTest, NoQuestionWithoutUnsavedWork) {
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.questions.empty());
    // Undoing every edit counts as nothing unsaved.
    w.show();
    edit();
    w.undo();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(CloseQuestionTest, AnswersDecideWhetherTheWindowCloses) {
    const struct {
        const char* name;
        Dialogs::Answer answer;
        bool save_fails;
        bool closes;
        bool written;  // the map file, in place
    } cases[] = {
        {"no", Dialogs::Answer::No, false, true, false},
        {"cancel", Dialogs::Answer::Cancel, false, false, false},
        {"yes, the save fails", Dialogs::Answer::Yes, true, false, false},
        {"yes, saved", Dialogs::Answer::Yes, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        FakeDialogs d;
        MapWindow win(marked_config(), d);
        w.close_without_question();  // the fixture's window lets go of the file
        ASSERT_TRUE(win.load_map(map_path, MapWindow::ViewAfterLoad::keep));
        std::unique_ptr<QMimeData> m(win.palette_mime(3));
        win.view_dropped(m.get(), 11, 11);  // zoom 2: cell (5, 5)
        win.show();
        if (c.save_fails)
            win.save_file_factory = [](const QString& path) {
                return std::make_unique<QSaveFile>(path + QStringLiteral("/missing/x"));
            };
        d.answers.push_back(c.answer);
        EXPECT_EQ(win.close(), c.closes);
        ASSERT_EQ(d.questions.size(), 1u);
        EXPECT_EQ(d.questions[0],
                  QStringLiteral("Groundloom|Do you want to save your work ?|obj.bmp has unsaved changes."));
        // Yes saves the loaded file in place: no file dialog.
        EXPECT_TRUE(d.file_specs.empty());
        EXPECT_EQ(read_bytes(map_path) != map_bytes, c.written);
        EXPECT_EQ(win.isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(win.grid().at(5, 5), 3);  // the edits are still there
        }
    }
}

TEST_F(CloseQuestionTest, AFailedSaveKeepsTheWindowOpen) {
    edit();
    w.show();
    w.save_file_factory = [](const QString& path) {
        return std::make_unique<QSaveFile>(path + QStringLiteral("/missing/x"));
    };
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.journal().unsaved());
}

TEST_F(CloseQuestionTest, ClosingAfterASaveWithNoEditSinceAsksNothing) {
    edit();
    ASSERT_TRUE(w.save_map(dir.filePath(QStringLiteral("saved.bmp"))));
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.questions.empty());
}

}  // namespace
