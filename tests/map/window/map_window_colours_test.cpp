// View > Cell Colours: below the zoom of pictures, cells show the mean
// colour of their palette entry's picture (the default) or their value's
// colour in the map's colour table; the overview shows the same, and an
// entry whose picture changes takes its new colour.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/overview_widget.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kSide = 16;
constexpr int kWaitMs = 5000;
const QRgb kTable = qRgb(0, 255, 255);  // every value's colour in the file: cyan

class CellColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Columns 0 to 7 hold 1, the rest 2.
        ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")),
                                one_colour_map(kSide, kTable, [](int c, int) { return c < 8 ? 1 : 2; })));
        write_swatch(1, {qRgb(200, 0, 0)});
        // Half green, half blue: its mean.
        write_swatch(2, {qRgb(0, 200, 0), qRgb(0, 0, 200)});
    }
    void write_swatch(int n, const std::vector<QRgb>& halves) {
        QImage swatch(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) swatch.setPixel(x, y, halves[x * halves.size() / 8]);
        ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'))), "BMP"));
    }
    static MapWindowConfig config() {
        MapWindowConfig c = scenery_map_config();
        c.palette_source = swatch_palette_source();
        return c;
    }
    void load() {
        ASSERT_TRUE(w.load_map(dir.filePath(QStringLiteral("obj.bmp"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.palette_complete(); }, kWaitMs));
        set_zoom_level(w.viewport(), 4);
        w.viewport().origin_col = 0;
        w.viewport().origin_row = 0;
        w.redraw_view();
    }
    // The colour the view shows in the middle of cell (c, 3).
    QRgb view_colour(int c) const {
        return w.view_widget()->surface().kept_image().pixel(cells_on_view(QRect(c, 3, 1, 1), w.viewport()).center());
    }
    QRgb overview_colour(int c) const {
        const Overview& o = w.overview()->overview();
        return o.picture().pixel(cells_on_view(QRect(c, 3, 1, 1), o.viewport()).center());
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    MapWindow w{config(), dialogs};
};

TEST_F(CellColoursTest, CellsShowTheirEntrysOwnColourOrTheFilesInTheViewAndTheOverview) {
    w.show();
    w.overview_dock()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.overview()->isVisible() && !w.overview()->stale(); }, kWaitMs));
    const struct {
        const char* action;
        QRgb first, second;  // cells of 1 and of 2
    } cases[] = {
        {"cell_colours_own", qRgb(200, 0, 0), qRgb(0, 100, 100)},
        {"cell_colours_table", kTable, kTable},
        {"cell_colours_own", qRgb(200, 0, 0), qRgb(0, 100, 100)},
    };
    EXPECT_EQ(w.cell_colours(), MapWindow::CellColours::own) << "the default";
    for (const auto& c : cases) {
        w.findChild<QAction*>(QString::fromLatin1(c.action))->trigger();
        // The pictures' colours are handed over once the program is idle.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view_colour(2) == c.first; }, kWaitMs)) << c.action;
        EXPECT_EQ(view_colour(12), c.second) << c.action;
        EXPECT_EQ(overview_colour(2), c.first) << c.action;
        EXPECT_EQ(overview_colour(12), c.second) << c.action;
    }
    // A swatch written anew: its cells take its new colour.
    write_swatch(1, {qRgb(0, 0, 240)});
    w.palette_file_written(dir.filePath(QStringLiteral("txt001.bmp")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view_colour(2) == qRgb(0, 0, 240); }, kWaitMs));
}

}  // namespace
