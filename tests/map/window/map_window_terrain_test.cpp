// The terrain tools in a map window: the random brush chosen with Ctrl+click
// on palette buttons and shown on them, painting with a copied block, every
// cell of a value selected from outside the view, selections moved and
// copied with the mouse, and roads laid on the demo scenery.
#include "app/scenery_map_config.h"
#include "map/model/cell_block_codec.h"
#include "map/tools/brush_tool.h"
#include "map/tools/pointer_router.h"
#include "map/tools/select_tool.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "map/window/tool_actions.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kDemo = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");

class MapTerrainTest : public ::testing::Test {
protected:
    void load(const QString& path) {
        ASSERT_TRUE(w.load_map(path));
        w.viewport().zoom = 10;
        w.redraw_view();
    }
    QPointF centre(int c, int r) const {
        const double z = w.viewport().zoom;
        return QPointF((c - w.viewport().first_col + 0.5) * z, (r - w.viewport().first_row + 0.5) * z);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys) {
        QWidget* view = w.view_widget();
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(view, &e);
    }
    void drag(std::initializer_list<QPointF> points, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        const QPointF first = *points.begin();
        mouse(QEvent::MouseMove, first, Qt::NoButton, Qt::NoButton, keys);
        mouse(QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton, keys);
        QPointF last = first;
        for (const QPointF& p : points) {
            mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, keys);
            last = p;
        }
        mouse(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton, keys);
    }
    void click_button(int number, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        PaletteButton* b = w.palette_column()->button(number);
        ASSERT_TRUE(b) << number;
        QTest::mouseClick(b, Qt::LeftButton, keys, QPoint(20, 20));
    }
    QString status() const { return w.statusBar()->currentMessage(); }
    QString current_label() const { return w.findChild<QLabel*>(QStringLiteral("current_entry"))->text(); }

    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(MapTerrainTest, CtrlClickedEntriesPaintAtRandomByTheirWeights) {
    load(kDemo + QStringLiteral("/obj.bmp"));
    click_button(9);
    click_button(27, Qt::ControlModifier);
    click_button(28, Qt::ControlModifier);
    click_button(28, Qt::ControlModifier);
    EXPECT_EQ(w.palette_column()->selected(), 9);  // Ctrl+clicks select no button
    EXPECT_EQ(w.palette_column()->button(28)->weight(), 2);
    EXPECT_EQ(w.palette_column()->button(9)->weight(), 1);
    EXPECT_EQ(w.palette_column()->button(1)->weight(), 0);
    EXPECT_EQ(current_label(), QStringLiteral("Random: 009, 027, 028 \u00d72"));

    w.choose_tool(ToolKind::Rectangle);
    drag({centre(0, 0), centre(19, 9)});
    std::map<int, int> counts;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 20; ++c) ++counts[w.grid().at(c, r)];
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[28], counts[9]);  // twice the weight: 100 against 50 expected
    EXPECT_EQ(counts[9] + counts[27] + counts[28], 200);

    click_button(5);  // a plain click: one entry again
    EXPECT_EQ(w.palette_column()->button(28)->weight(), 0);
    EXPECT_TRUE(current_label().startsWith(QStringLiteral("Current: 005")));
}

TEST_F(MapTerrainTest, PaintWithCopiedBlockStampsItAndAPaletteClickEndsIt) {
    load(kDemo + QStringLiteral("/obj.bmp"));
    QAction* stamp = w.findChild<QAction*>(QStringLiteral("paint_with_block"));
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_TRUE(w.edit_menu()->actions().contains(stamp));

    QGuiApplication::clipboard()->setText(QStringLiteral("no cells"));
    stamp->trigger();
    EXPECT_FALSE(stamp->isChecked());
    EXPECT_TRUE(status().startsWith(QStringLiteral("Nothing to paint with"))) << status().toStdString();

    CellBlock block{2, 1, {4, 5}, {}};
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kCellBlockMime), encode_cell_block(block));
    QGuiApplication::clipboard()->setMimeData(mime);
    stamp->trigger();
    EXPECT_TRUE(stamp->isChecked());
    EXPECT_EQ(w.tools().active(), ToolKind::Brush);
    drag({centre(2, 2), centre(2, 2)}, Qt::ShiftModifier);  // on the block's grid: columns 2 and 3
    EXPECT_EQ(w.grid().at(2, 2), 4);
    EXPECT_EQ(w.grid().at(3, 2), 5);
    EXPECT_EQ(w.journal().undo_name(), QStringLiteral("Stamp (2 cells)"));

    click_button(9);
    EXPECT_FALSE(stamp->isChecked());
    EXPECT_EQ(w.tools().brush().stamp(), nullptr);
}

TEST_F(MapTerrainTest, CellsOfAValueAreSelectedReplacedAndMovedWithTheMouse) {
    load(kDemo + QStringLiteral("/obj.bmp"));
    long long windsocks = 0;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) windsocks += w.grid().at(c, r) == 11;
    w.select_cells_of(11);
    EXPECT_EQ(w.tools().active(), ToolKind::Select);
    EXPECT_EQ(w.tools().select().copy().mask.empty(), false);
    EXPECT_TRUE(status().contains(QStringLiteral("%1 cells holding 011").arg(windsocks))) << status().toStdString();

    // Every one of them replaced at once by a fill of the rectangle around
    // them: only the selected cells change.
    w.palette_column()->select(5);
    w.choose_tool(ToolKind::Rectangle);
    drag({centre(0, 0), centre(255, 255)});
    long long churches = 0;
    for (int r = 0; r < 256; ++r)
        for (int c = 0; c < 256; ++c) churches += w.grid().at(c, r) == 5;
    EXPECT_EQ(churches, windsocks + 1);  // and the town's own church
    EXPECT_EQ(w.journal().undo_name(), QStringLiteral("Rectangle (%1 cells)").arg(windsocks));

    // A rectangle around the church, dragged away by the mouse; Alt copies.
    w.drop_selection();
    w.choose_tool(ToolKind::Select);
    drag({centre(68, 68), centre(70, 70)});
    drag({centre(69, 69), centre(72, 80)});
    EXPECT_EQ(w.grid().at(72, 80), 5);
    EXPECT_EQ(w.grid().at(69, 69), 0);
    EXPECT_EQ(w.tools().select().selection(), QRect(71, 79, 3, 3));
    drag({centre(72, 80), centre(72, 90)}, Qt::AltModifier);
    EXPECT_EQ(w.grid().at(72, 80), 5);
    EXPECT_EQ(w.grid().at(72, 90), 5);
    EXPECT_EQ(w.journal().undo_name(), QStringLiteral("Copy Cells (9 cells)"));
}

TEST_F(MapTerrainTest, ARoadWithTwoBendsAndAJunctionJoinsOnTheDemoScenery) {
    // Across the open field south of the highway (row 120): south, east,
    // north, ending next to the highway, in one drag. The Road tool is
    // chosen before the Load: the palette it then finds still gives it
    // every road piece.
    w.choose_tool(ToolKind::Road);
    load(kDemo + QStringLiteral("/obj.bmp"));
    w.viewport().origin_col = 100;
    w.viewport().origin_row = 115;
    w.redraw_view();
    drag({centre(110, 135), centre(110, 140), centre(125, 140), centre(125, 121)});
    EXPECT_EQ(w.journal().count(), 1);
    EXPECT_EQ(w.journal().undo_name(), QStringLiteral("Road (41 cells)"));
    const struct {
        int col, row, value;
        const char* piece;
    } cells[] = {
        {110, 135, 25, "the end open to the south"},
        {110, 138, 14, "north-south"},
        {110, 140, 15, "bend north-east"},
        {118, 140, 7, "east-west"},
        {125, 140, 8, "bend west-north"},
        {125, 130, 14, "north-south"},
        {125, 121, 14, "north-south, joining the highway"},
        {125, 120, 19, "the highway's junction open to the south"},
        {124, 120, 7, "the highway beside it"},
        {126, 120, 7, "the highway beside it"},
    };
    for (const auto& c : cells) EXPECT_EQ(w.grid().at(c.col, c.row), c.value) << c.piece;
    w.undo();
    EXPECT_EQ(w.grid().at(125, 120), 7);
    EXPECT_EQ(w.grid().at(118, 140), 0);
}

}  // namespace
