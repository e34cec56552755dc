// Layout of a map window and the stacking of its palette column.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "ui/surface_widget.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shows a real map window and reads back where its parts ended up. The first tests resize the
// window and compare the view, the palette column and the scroll bar through one snapshot taken in
// the central widget's coordinates. The later ones use a fixture that writes a map and numbered
// tile files to a temporary folder, loads them and checks where the palette buttons sit, how far
// the bar scrolls and when buttons are made. Tiles have to be on disk before the map is loaded,
// and events have to be processed after a resize before positions are read.
struct Layout {
    QRect view, column, scroll;
    QSize inner;
};

Layout layout_of(MapWindow& w) {
    QWidget* inner = w.centralWidget();
    auto* scroll = w.findChild<QScrollBar*>(QStringLiteral("palette_scroll"));
    auto* column = w.palette_column();
    Layout l;
    l.inner = inner->size();
    l.view = w.view_widget()->geometry();
    // The width is the button constant, not the widget's own, so the edge checks fail if the
    // column is placed for any other width.
    l.column = QRect(column->mapTo(inner, QPoint(0, 0)), QSize(kPaletteButtonWidth, column->height()));
    l.scroll = QRect(scroll->mapTo(inner, QPoint(0, 0)), scroll->size());
    return l;
}

TEST(MapWindowLayout, StartsWithTheDesignInnerSize) {
    FakeDialogs dialogs;
    MapWindow w(scenery_map_config(), dialogs);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Room for a 256 x 256 map at zoom 2 beside the column, where the
    // screen holds it.
    const int room =
        w.screen()->availableGeometry().height() - (w.frameGeometry().height() - w.centralWidget()->height());
    // Only the height gives way to a small screen: with room for 480 the inner size is 692 x 480,
    // with room for 1000 it stays 692 x 512.
    EXPECT_EQ(w.centralWidget()->size(), QSize(692, std::min(512, room)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Groundloom - Groundloom developers 2026"));
    EXPECT_EQ(w.viewport().zoom, 2);
    EXPECT_EQ(w.view_widget()->surface().kept_image().pixelColor(5, 5), QColor(128, 128, 128));
}

TEST(MapWindowLayout, EveryResizeFillsTheInnerAreaFromTheRightEdge) {
    FakeDialogs dialogs;
    MapWindow w(scenery_map_config(), dialogs);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Height the window needs beyond its central widget. Adding it to each request makes the inner
    // area come out at exactly the listed size.
    const int extra = w.height() - w.centralWidget()->height();
    // The narrowest case still leaves a view: 110 - 25 for the bar - 40 for the column = 45.
    for (const QSize inner : {QSize(692, 512), QSize(1000, 700), QSize(400, 300), QSize(110, 200)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(inner.width()).arg(inner.height()).toStdString());
        w.resize(inner.width(), inner.height() + extra);
        QApplication::processEvents();
        const Layout l = layout_of(w);
        ASSERT_EQ(l.inner, inner);
        // QRect::right() is left + width - 1, hence the + 1 wherever two edges should touch.
        EXPECT_EQ(l.scroll.right() + 1, inner.width());  // touches the right edge
        EXPECT_EQ(l.scroll.width(), 25);
        EXPECT_EQ(l.column.right() + 1, l.scroll.left());  // column touches the bar
        EXPECT_EQ(l.view.topLeft(), QPoint(0, 0));
        EXPECT_EQ(l.view.right() + 1, l.column.left());  // view fills the rest
        EXPECT_EQ(l.view.height(), inner.height());
        EXPECT_EQ(l.scroll.height(), inner.height());
        EXPECT_EQ(w.view_widget()->surface().size(), l.view.size());
    }
}

TEST(MapWindowLayout, TheWindowKeepsRoomForTheColumnAndSomeView) {
    FakeDialogs dialogs;
    MapWindow w(scenery_map_config(), dialogs);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Far below what the parts need, so the checks use the inner width the window really took, not
    // 10.
    w.resize(10, 10);
    QApplication::processEvents();
    const Layout l = layout_of(w);
    EXPECT_GE(l.view.width(), 40);
    EXPECT_EQ(l.scroll.right() + 1, l.inner.width());
    EXPECT_EQ(l.view.right() + 1, l.column.left());
}

class PaletteStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath(QStringLiteral("obj.bmp"));
        ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 0; })));
    }
    // A window on the screen that loaded the map beside tiles 1 to `tiles`.
    std::unique_ptr<MapWindow> shown_with_tiles(int tiles) {
        for (int n = 1; n <= tiles; ++n)
            EXPECT_TRUE(write_tile(dir.filePath(QStringLiteral("p%1.def").arg(n, 3, 10, QLatin1Char('0')))));
        auto w = std::make_unique<MapWindow>(scenery_map_config(), dialogs);
        w->show();
        // EXPECT, because gtest's ASSERT macros only work in functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        EXPECT_TRUE(w->load_map(map_path));
        return w;
    }
    QTemporaryDir dir;
    QString map_path;
    FakeDialogs dialogs;
};

TEST_F(PaletteStackTest, FoundTilesStackWithoutGapsFromEntryZero) {
    ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def"))));
    ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p003.def"))));
    MapWindow w(scenery_map_config(), dialogs);
    ASSERT_TRUE(w.load_map(map_path));
    PaletteColumn* column = w.palette_column();
    ASSERT_EQ(column->numbers(), (std::vector<int>{0, 1, 3}));
    const char* captions[] = {"p000", "001", "003"};
    int k = 0;
    for (int n : column->numbers()) {
        SCOPED_TRACE(n);
        PaletteButton* b = column->button(n);
        EXPECT_EQ(b->text(), QLatin1String(captions[k]));
        // Placed by position, not by number: entry 3 is third, so it sits at y = 120 although
        // there is no entry 2.
        EXPECT_EQ(b->geometry(), QRect(0, 60 * k, 40, 60));
        ++k;
    }
    EXPECT_EQ(column->button(0)->picture().pixelColor(10, 10), QColor(0, 255, 0));
    EXPECT_FALSE(column->button(1)->picture().isNull());
    EXPECT_TRUE(column->button(3)->toolTip().contains(QStringLiteral("p003.def")));
    // Three buttons do not fill the column: the bar has nothing to scroll.
    EXPECT_EQ(column->scroll_bar()->maximum(), 0);
}

TEST_F(PaletteStackTest, ScrollBarMovesTheColumnAndResizeKeepsIt) {
    const std::unique_ptr<MapWindow> shown = shown_with_tiles(12);
    MapWindow& w = *shown;
    PaletteColumn* column = w.palette_column();
    QScrollBar* bar = column->scroll_bar();
    // Entry 0 and 12 tiles make 13 buttons, 780 pixels; an inner height of 512 leaves 268 to
    // scroll.
    EXPECT_EQ(bar->maximum(), 13 * 60 - w.centralWidget()->height());
    EXPECT_EQ(bar->pageStep(), 300);
    EXPECT_EQ(bar->singleStep(), 60);
    bar->setValue(120);
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(column->button(k)->y(), -120 + 60 * k) << k;
    const int taller = w.centralWidget()->height() + 20;
    w.resize(w.width() + 50, w.height() + 20);
    QApplication::processEvents();
    // The offset survives because the smaller maximum still reaches it: 780 - 532 = 248, above
    // 120.
    EXPECT_EQ(column->button(0)->y(), -120);
    EXPECT_EQ(w.centralWidget()->height(), taller);
    EXPECT_EQ(bar->maximum(), 13 * 60 - taller);
}

// A button is made when it first comes into view (or is asked for), and
// then shows what was given for it before: the weights of the random set.
TEST_F(PaletteStackTest, ButtonsAreMadeAsTheyComeIntoView) {
    const std::unique_ptr<MapWindow> shown = shown_with_tiles(40);
    MapWindow& w = *shown;
    PaletteColumn* column = w.palette_column();
    // Whole buttons that fit, plus one cut off at each end: 512 / 60 + 2 = 10.
    const int in_view = w.centralWidget()->height() / 60 + 2;
    EXPECT_EQ(column->count(), 41);
    EXPECT_LE(column->buttons_made(), in_view);
    // Given while button 40 is still unmade, so the weight has to be kept until the button exists.
    column->show_weights({{40, 3}});
    column->scroll_bar()->setValue(column->scroll_bar()->maximum());
    // Read before button() is called, since asking for a button makes it. The bound allows one
    // viewful at each end but none of those jumped over.
    EXPECT_LE(column->buttons_made(), 2 * in_view);
    PaletteButton* forty = column->button(40);
    EXPECT_TRUE(forty->isVisible());
    EXPECT_EQ(forty->weight(), 3);
    EXPECT_EQ(forty->y() + 60, w.centralWidget()->height());
    // One out of view, asked for, is made where it belongs and stays hidden.
    PaletteButton* five = column->button(5);
    // At an inner height of 512 the bar stands at 41 * 60 - 512 = 1948, which puts button 5 at 300
    // - 1948 = -1648.
    EXPECT_EQ(five->y(), 5 * 60 - column->scroll_bar()->value());
    EXPECT_FALSE(five->isVisible());
}

}  // namespace
