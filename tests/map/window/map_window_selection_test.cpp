// The selection as the user sees it: its outline drawn over the view
// whichever tool is active, on white cells and on dark ones, below zoom 1
// and in the overview; and a stroke the selection keeps from cells told of
// in the status bar.
#include "app/scenery_map_config.h"
#include "map/tools/tool_list.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kSide = 32;
const QRect kSelected(4, 4, 6, 5);

class SelectionShown : public ::testing::Test {
protected:
    // A map of one value whose colour is `colour`.
    void load(QRgb colour) {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("obj.bmp"));
        ASSERT_TRUE(write_bytes(path, one_colour_map(kSide, colour, [](int, int) { return 1; })));
        ASSERT_TRUE(w.load_map(path));
    }
    void set_level(int level) {
        set_zoom_level(w.viewport(), level);
        w.viewport().origin_col = 0;
        w.viewport().origin_row = 0;
        w.redraw_view();
    }
    void select(const QRect& cells) {
        CellSelection s;
        s.select_rect(cells, SelectMode::Replace);
        w.select_cells(s);
    }
    // The view as it is on screen, preview and selection included.
    QImage shown() { return w.view_widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // How many pixels of `colour` lie on the row of view pixels just above
    // the selection's top edge and on the one just on it, across its width.
    static int on_top_edge(const QImage& image, const Viewport& vp, QRgb colour) {
        const QRect px = cells_on_view(kSelected, vp);
        int n = 0;
        for (const int y : {px.top() - 1, px.top()})
            for (int x = px.left(); x < px.right(); ++x)
                if (image.pixel(x, y) == colour) ++n;
        return n;
    }
    QPointF centre(int c, int r) const {
        const double z = w.viewport().zoom;
        return QPointF((c - w.viewport().first_col + 0.5) * z, (r - w.viewport().first_row + 0.5) * z);
    }
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* view = w.view_widget();
        QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    void drag(QPointF from, QPointF to) {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void choose(const char* action) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    QString message() const { return w.statusBar()->currentMessage(); }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(SelectionShown, TheOutlineReadsOnWhiteAndDarkCellsInEveryToolAtEveryZoom) {
    const struct {
        QRgb cells;
        QRgb line;  // the part of the outline that shows on them
    } cases[] = {{qRgb(255, 255, 255), qRgb(0, 0, 0)}, {qRgb(20, 20, 20), qRgb(255, 255, 255)}};
    for (const auto& c : cases) {
        load(c.cells);
        select(kSelected);
        for (const int level : {12, 3, 0}) {
            set_level(level);
            for (const ToolDescriptor* tool : tool_list()) {
                w.choose_tool(kind_of(*tool));
                // The pointer over a cell far from the selection, as a user
                // choosing a tool leaves it.
                mouse(QEvent::MouseMove, QPointF(w.view_widget()->width() - 3, w.view_widget()->height() - 3),
                      Qt::NoButton, Qt::NoButton);
                const QImage image = shown();
                EXPECT_GT(on_top_edge(image, w.viewport(), c.line), 0)
                    << tool->object_name << " at level " << level << " on " << std::hex << c.cells;
            }
        }
        // Deselected, it is gone.
        choose("deselect");
        EXPECT_EQ(on_top_edge(shown(), w.viewport(), c.line), 0);
    }
}

TEST_F(SelectionShown, TheOverviewOutlinesTheSelection) {
    load(qRgb(255, 255, 255));
    w.show();
    w.overview_dock()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.overview()->isVisible(); }, 5000));
    OverviewWidget* overview = w.overview();
    const auto black_below = [&](const QImage& image) {
        // Just above the middle of the selection's top edge.
        const QPointF top = overview->widget_point(QPointF(kSelected.center().x() + 0.5, kSelected.top()));
        int n = 0;
        for (int dy = -2; dy <= 1; ++dy)
            if (image.pixel(top.toPoint() + QPoint(0, dy)) == qRgb(0, 0, 0)) ++n;
        return n;
    };
    EXPECT_EQ(black_below(overview->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
    select(kSelected);
    EXPECT_GT(black_below(overview->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
    choose("deselect");
    EXPECT_EQ(black_below(overview->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
}

TEST_F(SelectionShown, AStrokeTheSelectionStopsSaysSo) {
    load(qRgb(255, 255, 255));
    set_level(10);
    const struct {
        const char* tool;
        QPoint from, to;  // cells
        bool held;        // some cells kept by the selection
    } cases[] = {
        {"tool_brush", {1, 1}, {2, 2}, true},      // wholly outside
        {"tool_brush", {3, 6}, {6, 6}, true},      // into it from outside
        {"tool_brush", {5, 5}, {7, 7}, false},     // within it
        {"tool_fill", {1, 1}, {1, 1}, true},       // a fill outside fills nothing
        {"tool_fill", {5, 5}, {5, 5}, false},      // within: stops at its edge
        {"tool_rectangle", {2, 2}, {6, 6}, true},  // across its corner
        {"tool_line", {5, 5}, {12, 5}, true},      // out of it
    };
    for (const auto& c : cases) {
        select(kSelected);
        choose(c.tool);
        w.statusBar()->clearMessage();
        drag(centre(c.from.x(), c.from.y()), centre(c.to.x(), c.to.y()));
        EXPECT_EQ(message().contains(QStringLiteral("selection kept")), c.held)
            << c.tool << " " << c.from.x() << "," << c.from.y() << ": " << message().toStdString();
        w.undo();
    }
}

}  // namespace
