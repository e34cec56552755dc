// The map windows' tools through the window's handlers and Qt's events:
// strokes without gaps, exact rectangles and fills up to the edge of a
// non-square map, picks, the selection and the clipboard (also between the
// two map windows), one undo step per gesture, the Place drop on the cell
// the status bar names, and redraws of the changed cells only.
#include "app/scenery_map_config.h"
#include "map/model/cell_block_codec.h"
#include "map/tools/brush_tool.h"
#include "map/tools/cell_edits.h"
#include "map/tools/pointer_router.h"
#include "map/tools/select_tool.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "texture/texture_window.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWidth = 40;   // the square is 32: columns 32 to 39 are not editable
constexpr int kHeight = 24;  // rows 24 to 31 of the square are not editable
constexpr int kWall = 9;     // column 10 holds 9 on every row

MapWindowConfig swatch_config() {
    MapWindowConfig c = scenery_map_config();
    c.palette_source = swatch_palette_source();
    return c;
}

class MapToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("obj.bmp"));
        BmpSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.pixels = QByteArray(kWidth * kHeight, '\0');
        for (int r = 0; r < kHeight; ++r) spec.pixels[r * kWidth + 10] = kWall;
        spec.pixels[2 * kWidth + 3] = 5;  // (3, 2) holds 5, which has a swatch
        spec.pixels[2 * kWidth + 4] = 7;  // (4, 2) holds 7, which has none
        ASSERT_TRUE(write_bytes(map_path, make_bmp(spec)));
        for (const int n : {3, 5})
            ASSERT_TRUE(write_swatch(dir.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0')))));
        ASSERT_TRUE(w.load_map(map_path));
        set_zoom(10);
        w.palette_column()->select(3);  // the current entry
    }

    static bool write_swatch(const QString& path) {
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(Qt::magenta);
        return swatch.save(path, "BMP");
    }

    void set_zoom(int zoom) {
        w.viewport().zoom = static_cast<std::int16_t>(zoom);
        w.redraw_view();
    }
    // The middle of cell (c, r) in view pixels.
    QPointF centre(int c, int r) const {
        const double z = w.viewport().zoom;
        return QPointF((c - w.viewport().first_col + 0.5) * z, (r - w.viewport().first_row + 0.5) * z);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QWidget* view = w.view_widget();
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(view, &e);
    }
    void hover(QPointF at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // A left drag through `points`, pressed at the first, released at the last.
    void drag(std::initializer_list<QPointF> points, Qt::KeyboardModifiers keys = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton) {
        const QPointF first = *points.begin();
        hover(first);
        mouse(QEvent::MouseButtonPress, first, button, button, keys);
        QPointF last = first;
        for (const QPointF& p : points) {
            mouse(QEvent::MouseMove, p, Qt::NoButton, button, keys);
            last = p;
        }
        mouse(QEvent::MouseButtonRelease, last, button, Qt::NoButton, keys);
    }
    void click(int c, int r, Qt::KeyboardModifiers keys = Qt::NoModifier) { drag({centre(c, r)}, keys); }
    void choose(const char* action) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    QString undo_text() const { return w.findChild<QAction*>(QStringLiteral("undo"))->text(); }
    // Cells of the whole square that differ from the loaded map.
    std::vector<CellPos> changed() const {
        std::vector<CellPos> out;
        const MapFile loaded = *load_map_file(map_path).map;
        for (int r = 0; r < CellGrid::kSize; ++r)
            for (int c = 0; c < CellGrid::kSize; ++c) {
                const int was =
                    c < kWidth && r < kHeight ? static_cast<std::uint8_t>(loaded.bytes[loaded.pixel_at(c, r)]) : 0;
                if (w.grid().at(c, r) != was)
                    out.push_back(CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)});
            }
        return out;
    }

    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
    MapWindow w{swatch_config(), dialogs};
};

CellPos at(int c, int r) { return CellPos{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)}; }

TEST_F(MapToolsTest, AFastStrokeLeavesNoGapAtEveryZoom) {
    // From one cell to a far one in a single move: the cells between are
    // painted all the same, as one undo step.
    const struct {
        int zoom;
        CellPos from, to;
    } cases[] = {
        {1, at(0, 0), at(31, 20)}, {2, at(30, 1), at(1, 23)}, {10, at(1, 1), at(9, 30)}, {128, at(0, 2), at(4, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        set_zoom(c.zoom);
        choose("tool_brush");
        drag({centre(c.from.col, c.from.row), centre(c.to.col, c.to.row)});
        std::vector<CellPos> expected;
        for (const CellPos& p : line_cells(c.from, c.to))
            if (w.grid().editable(p.col, p.row)) expected.push_back(p);
        for (const CellPos& p : expected) ASSERT_EQ(w.grid().at(p.col, p.row), 3) << p.col << "," << p.row;
        EXPECT_EQ(w.journal().count(), 1);
        const std::vector<CellPos> painted = changed();
        EXPECT_EQ(undo_text(),
                  QStringLiteral("Undo Brush (%1 %2)").arg(painted.size()).arg(painted.size() == 1 ? "cell" : "cells"));
        w.undo();
        EXPECT_TRUE(changed().empty());
        w.load_map(map_path);
        w.palette_column()->select(3);
    }
}

TEST_F(MapToolsTest, BrushSizeKeysAndSquareStrokes) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_B);
    EXPECT_EQ(w.tools().active(), ToolKind::Brush);
    QTest::keyClick(&w, Qt::Key_BracketLeft);  // already the smallest
    EXPECT_EQ(w.tools().brush().size(), 1);
    for (int i = 0; i < 20; ++i) QTest::keyClick(&w, Qt::Key_BracketRight);
    EXPECT_EQ(w.tools().brush().size(), 15);
    w.tools().brush().set_size(3);
    drag({centre(20, 5), centre(22, 5)});
    std::vector<CellPos> expected;
    for (int r = 4; r <= 6; ++r)
        for (int c = 19; c <= 23; ++c) expected.push_back(at(c, r));
    EXPECT_EQ(changed(), expected);
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Brush (15 cells)"));
}

TEST_F(MapToolsTest, ToolKeysChooseTools) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, ToolKind> keys[] = {
        {Qt::Key_B, Qt::NoModifier, ToolKind::Brush},  {Qt::Key_R, Qt::NoModifier, ToolKind::Rectangle},
        {Qt::Key_F, Qt::NoModifier, ToolKind::Fill},   {Qt::Key_I, Qt::NoModifier, ToolKind::Pick},
        {Qt::Key_S, Qt::NoModifier, ToolKind::Select}, {Qt::Key_E, Qt::NoModifier, ToolKind::Eraser},
        {Qt::Key_L, Qt::NoModifier, ToolKind::Line},   {Qt::Key_D, Qt::NoModifier, ToolKind::Road},
        {Qt::Key_W, Qt::NoModifier, ToolKind::Wand},   {Qt::Key_W, Qt::ShiftModifier, ToolKind::SelectSame},
        {Qt::Key_H, Qt::NoModifier, ToolKind::Pan}};
    for (const auto& [key, modifiers, kind] : keys) {
        QTest::keyClick(&w, key, modifiers);
        EXPECT_EQ(w.tools().active(), kind) << key;
    }
}

TEST_F(MapToolsTest, RectanglesStopAtTheEditableEdgeOfANonSquareMap) {
    choose("tool_rectangle");
    hover(centre(28, 20));
    mouse(QEvent::MouseButtonPress, centre(28, 20), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, centre(36, 27), Qt::NoButton, Qt::LeftButton);
    // While dragging: the outline and the size, nothing written yet.
    const ToolPreview preview = w.tools().tool().preview();
    ASSERT_FALSE(preview.outlines.empty());
    EXPECT_EQ(preview.outlines.front(), QRect(28, 20, 9, 8));
    EXPECT_EQ(preview.label, QStringLiteral("9 \u00d7 8"));
    EXPECT_TRUE(changed().empty());
    mouse(QEvent::MouseButtonRelease, centre(36, 27), Qt::LeftButton, Qt::NoButton);
    std::vector<CellPos> expected;
    for (int r = 20; r <= 23; ++r)
        for (int c = 28; c <= 31; ++c) expected.push_back(at(c, r));
    EXPECT_EQ(changed(), expected);
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Rectangle (16 cells)"));
    // A rectangle wholly outside the editable cells makes no step.
    drag({centre(33, 1), centre(38, 3)});
    EXPECT_EQ(w.journal().count(), 1);
}

TEST_F(MapToolsTest, FillFloodsTheRegionUpToWallsAndTheEditableEdge) {
    for (const int zoom : {1, 10, 128}) {
        SCOPED_TRACE(zoom);
        w.load_map(map_path);
        set_zoom(zoom);
        w.palette_column()->select(3);
        choose("tool_fill");
        click(1, 1);
        // Left of the wall: columns 0 to 9 of every row, but (3, 2) and
        // (4, 2), which hold other values.
        std::vector<CellPos> expected;
        for (int r = 0; r < kHeight; ++r)
            for (int c = 0; c < 10; ++c)
                if (!(r == 2 && (c == 3 || c == 4))) expected.push_back(at(c, r));
        EXPECT_EQ(changed(), expected);
        EXPECT_EQ(undo_text(), QStringLiteral("Undo Fill (238 cells)"));
    }
    // Right of the wall the region runs to column 31: columns 32 to 39 hold
    // 0 too but are not editable.
    set_zoom(2);
    click(20, 10);
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Fill (504 cells)"));  // 21 columns x 24 rows
    EXPECT_EQ(w.grid().at(31, 23), 3);
    EXPECT_EQ(w.grid().at(32, 0), 0);
    // A fill that changes nothing makes no step.
    const int steps = w.journal().count();
    click(20, 10);
    EXPECT_EQ(w.journal().count(), steps);
}

TEST_F(MapToolsTest, PickToolAndAltClickTakeTheCellsEntry) {
    choose("tool_pick");
    click(3, 2);
    EXPECT_EQ(w.current_entry(), 5);
    EXPECT_EQ(w.palette_column()->selected(), 5);
    EXPECT_EQ(w.current_text(), QStringLiteral("Current: 005 txt005.bmp"));
    click(4, 2);  // 7 has no entry: the blank one
    EXPECT_EQ(w.current_entry(), 0);
    EXPECT_EQ(w.current_text(), QStringLiteral("Current: p000"));
    for (const char* tool : {"tool_brush", "tool_rectangle", "tool_fill"}) {
        SCOPED_TRACE(tool);
        w.palette_column()->select(3);
        choose(tool);
        click(3, 2, Qt::AltModifier);
        EXPECT_EQ(w.current_entry(), 5);
        EXPECT_TRUE(changed().empty());
    }
}

TEST_F(MapToolsTest, MiddleAndSpaceDragsPanInAPaintingTool) {
    choose("tool_brush");
    w.viewport().origin_col = 0;
    drag({QPoint(100, 100), QPoint(140, 100)}, Qt::NoModifier, Qt::MiddleButton);
    EXPECT_EQ(w.viewport().origin_col, -4);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(w.view_widget(), &space);
    drag({QPoint(100, 100), QPoint(60, 100)});
    QKeyEvent space_up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(w.view_widget(), &space_up);
    EXPECT_EQ(w.viewport().origin_col, 0);
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(w.journal().count(), 0);
}

TEST_F(MapToolsTest, SelectionCopiesCutsDeletesAndPastesOneStepEach) {
    w.load_map(map_path);
    set_zoom(10);
    choose("tool_select");
    drag({centre(2, 1), centre(4, 2)});  // (2..4, 1..2): holds 5 and 7 on row 2
    EXPECT_EQ(w.tools().select().selection(), QRect(2, 1, 3, 2));
    w.copy_cells();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clip->hasFormat(QString::fromLatin1(kCellBlockMime)));
    EXPECT_TRUE(clip->hasImage());
    EXPECT_TRUE(changed().empty());

    w.paste_cells();  // floats under the pointer until a click
    hover(centre(20, 5));
    EXPECT_TRUE(w.tools().select().floating());
    EXPECT_TRUE(changed().empty());
    click(20, 5);
    EXPECT_FALSE(w.tools().select().floating());
    EXPECT_EQ(w.grid().at(21, 6), 5);
    EXPECT_EQ(w.grid().at(22, 6), 7);
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Paste (2 cells)"));  // only the cells it changed

    w.drop_selection();  // else a drag from inside the pasted cells would move them
    drag({centre(21, 6), centre(22, 6)});
    w.delete_cells();
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Delete (2 cells)"));
    EXPECT_TRUE(changed().empty());

    drag({centre(3, 2), centre(3, 2)});
    w.cut_cells();
    EXPECT_EQ(w.grid().at(3, 2), 0);
    EXPECT_EQ(undo_text(), QStringLiteral("Undo Cut (1 cell)"));
    w.undo();
    EXPECT_EQ(w.grid().at(3, 2), 5);

    // Select All takes the editable cells only; Esc drops the selection.
    w.select_all_cells();
    EXPECT_EQ(w.tools().select().selection(), QRect(0, 0, 32, 24));
    w.delete_cells();
    EXPECT_EQ(w.grid().at(10, 0), 0);
    EXPECT_EQ(w.grid().at(31, 23), 0);
    w.drop_selection();
    EXPECT_TRUE(w.tools().select().selection().isEmpty());
    EXPECT_EQ(w.journal().count(), 3);  // paste, delete and delete all: the undone cut is gone
}

TEST_F(MapToolsTest, BlocksPasteIntoTheOtherMapWindow) {
    std::unique_ptr<MapWindow> texture(make_texture_window(dialogs));
    // A copy of the map: one window edits a file at a time.
    const QString copy = QFileInfo(map_path).absolutePath() + QStringLiteral("/copy.bmp");
    ASSERT_TRUE(QFile::copy(map_path, copy));
    ASSERT_TRUE(texture->load_map(copy, MapWindow::ViewAfterLoad::keep));  // origin 0
    choose("tool_select");
    drag({centre(9, 0), centre(11, 1)});  // across the wall
    w.copy_cells();

    texture->viewport().zoom = 4;
    texture->redraw_view();
    texture->paste_cells();
    EXPECT_EQ(texture->tools().active(), ToolKind::Select);
    ASSERT_TRUE(texture->tools().select().floating());
    texture->view_moved(0, 4 * 20 + 2, 4 * 12 + 2);
    texture->view_pressed(kLeftButton, 4 * 20 + 2, 4 * 12 + 2);
    texture->view_released(kLeftButton, 4 * 20 + 2, 4 * 12 + 2);
    EXPECT_EQ(texture->grid().at(21, 12), kWall);
    EXPECT_EQ(texture->grid().at(21, 13), kWall);
    EXPECT_EQ(texture->journal().undo_name(), QStringLiteral("Paste (2 cells)"));

    // What no Groundloom window put there is refused with its reason.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
    texture->paste_cells();
    EXPECT_FALSE(texture->tools().select().floating());
    auto* lying = new QMimeData;
    lying->setData(QString::fromLatin1(kCellBlockMime), QByteArray("GLCELLS1\x02\x00\x02\x00\x01", 13));
    QGuiApplication::clipboard()->setMimeData(lying);
    texture->paste_cells();
    EXPECT_FALSE(texture->tools().select().floating());
    EXPECT_EQ(texture->journal().count(), 1);
}

TEST_F(MapToolsTest, ThePlaceDropLandsOnTheCellTheStatusBarNames) {
    // A 256-cell map; zoom 63 with the pointer in the lower-right quarter of
    // cell (173, 186), and other zooms at odd places of their cells.
    ASSERT_TRUE(write_bytes(map_path, square_map(256, [](int, int) { return 0; })));
    ASSERT_TRUE(w.load_map(map_path));
    const struct {
        int zoom, origin_col, origin_row;
        double x, y;
    } cases[] = {{63, 171, 184, 2 * 63 + 50, 2 * 63 + 55},
                 {1, 0, 0, 173.9, 186.1},
                 {2, 0, 0, 101.5, 99.0},
                 {9, 20, 20, 44.0, 8.9},
                 {128, 100, 100, 127.9, 255.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        w.viewport().zoom = static_cast<std::int16_t>(c.zoom);
        w.viewport().origin_col = static_cast<std::int16_t>(c.origin_col);
        w.viewport().origin_row = static_cast<std::int16_t>(c.origin_row);
        w.redraw_view();
        w.view_moved(0, c.x, c.y);
        const QStringList words = w.cell_info().split(QRegularExpression(QStringLiteral("[ ,]+")));
        ASSERT_GE(words.size(), 4) << w.cell_info().toStdString();
        const int col = words[1].toInt(), row = words[3].toInt();
        std::unique_ptr<QMimeData> mime(w.palette_mime(3));
        w.view_drag_moved(mime.get(), c.x, c.y);
        w.view_dropped(mime.get(), c.x, c.y);
        EXPECT_EQ(w.grid().at(col, row), 3) << col << "," << row;
        EXPECT_EQ(w.journal().undo_name(), QStringLiteral("Place (1 cell)"));
        w.undo();
    }
}

TEST_F(MapToolsTest, AStrokeRedrawsOnlyTheCellsItChanged) {
    choose("tool_brush");
    // A mark the renderer would paint over if it redrew the whole view.
    QImage& kept = w.view_widget()->surface().target();
    kept.setPixel(300, 200, qRgb(1, 2, 3));
    drag({centre(1, 1), centre(5, 3)});
    const QImage after = w.view_widget()->surface().kept_image();
    EXPECT_EQ(after.pixel(300, 200), qRgb(1, 2, 3));
    // The painted cells show their new colour, as a full redraw draws them.
    w.view_widget()->surface().target().setPixel(300, 200, after.pixel(301, 200));
    const QImage partial = w.view_widget()->surface().kept_image();
    w.redraw_view();
    EXPECT_TRUE(w.view_widget()->surface().kept_image() == partial);
}

}  // namespace
