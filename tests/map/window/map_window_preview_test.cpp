// What a press would write shows before it, on its cells and translucent:
// the brush's entry, each entry of the random brush, a pasted block and the
// copied block a stamp paints, as their pictures where the view shows
// pictures and as their colours below, also after a wheel zoom.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"
#include "texture/swatch_palette.h"
#include "ui/surface_widget.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int kSide = 32;
constexpr int kWaitMs = 5000;
const QRgb kGround = qRgb(128, 128, 128);  // every value's colour in the file
const QRgb kRed = qRgb(220, 0, 0);         // entry 1's swatch
const QRgb kBlue = qRgb(0, 0, 220);        // entry 2's swatch

// Which of the two entries a shown pixel is of, blended over the ground:
// neither the ground nor the entry itself, but leaning to it.
enum class Shows { ground, red, blue, other };
Shows what(QRgb p) {
    if (p == kGround) return Shows::ground;
    if (p == kRed || p == kBlue) return Shows::other;  // not translucent
    if (qRed(p) > 150 && qBlue(p) < 100 && qGreen(p) < 100) return Shows::red;
    if (qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100) return Shows::blue;
    return Shows::other;
}

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The block to copy: (20, 20) holds 1, (21, 20) 2.
        const QByteArray map = one_colour_map(kSide, kGround, [](int c, int r) {
            return r == 20 ? (c == 20 ? 1 : c == 21 ? 2 : 0) : 0;
        });
        ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")), map));
        for (const auto& [n, colour] : {std::pair{1, kRed}, std::pair{2, kBlue}}) {
            QImage swatch(8, 8, QImage::Format_RGB32);
            swatch.fill(colour);
            ASSERT_TRUE(swatch.save(dir.filePath(QStringLiteral("txt%1.bmp").arg(n, 3, 10, QLatin1Char('0'))), "BMP"));
        }
        ASSERT_TRUE(w.load_map(dir.filePath(QStringLiteral("obj.bmp"))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.palette_complete(); }, kWaitMs));
        QApplication::processEvents();  // the entries' own colours
    }
    static MapWindowConfig config() {
        MapWindowConfig c = scenery_map_config();
        c.palette_source = swatch_palette_source();
        return c;
    }
    void set_zoom(int zoom) {
        w.viewport().zoom = static_cast<std::int16_t>(zoom);
        w.viewport().origin_col = 0;
        w.viewport().origin_row = 0;
        w.redraw_view();
    }
    QPointF centre(int c, int r) const {
        const double z = w.viewport().zoom;
        return QPointF((c + 0.5) * z, (r + 0.5) * z);
    }
    void hover(int c, int r) {
        QWidget* view = w.view_widget();
        QMouseEvent e(QEvent::MouseMove, centre(c, r), view->mapToGlobal(centre(c, r)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    // What the screen shows in the middle of each cell of `cells`.
    std::vector<Shows> shown(const QRect& cells) {
        const QImage image = w.view_widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<Shows> out;
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                out.push_back(what(image.pixel(centre(c, r).toPoint())));
        return out;
    }
    void trigger(const char* action) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    MapWindow w{config(), dialogs};
};

TEST_F(PreviewTest, TheBrushAndTheRandomBrushShowTheirEntriesOnTheirCells) {
    w.choose_tool(ToolKind::Brush);
    w.palette_column()->select(1);
    for (const int zoom : {20, 4}) {  // pictures, colours
        set_zoom(zoom);
        hover(5, 5);
        EXPECT_EQ(shown(QRect(5, 5, 1, 1)), std::vector<Shows>{Shows::red}) << zoom;
        EXPECT_EQ(shown(QRect(9, 5, 1, 1)), std::vector<Shows>{Shows::ground}) << zoom;
    }
    // Entries 1 and 2 at random over a brush of 5 x 5: each shows on some
    // of its cells, and nothing else does.
    w.palette_entry_added(2);
    for (int i = 0; i < 4; ++i) trigger("brush_larger");  // from 1 to 5
    for (const int zoom : {20, 4}) {
        set_zoom(zoom);
        hover(8, 8);
        const std::vector<Shows> square = shown(QRect(6, 6, 5, 5));
        EXPECT_GT(std::count(square.begin(), square.end(), Shows::red), 0) << zoom;
        EXPECT_GT(std::count(square.begin(), square.end(), Shows::blue), 0) << zoom;
        EXPECT_EQ(std::count(square.begin(), square.end(), Shows::red) +
                      std::count(square.begin(), square.end(), Shows::blue),
                  25)
            << zoom;
        // Nothing is written by the look.
        EXPECT_EQ(w.grid().at(8, 8), 0);
    }
}

TEST_F(PreviewTest, APastedBlockAndAStampShowTheirCells) {
    CellSelection two;
    two.select_rect(QRect(20, 20, 2, 1), SelectMode::Replace);
    w.select_cells(two);
    trigger("copy");
    trigger("deselect");
    const std::vector<Shows> red_blue{Shows::red, Shows::blue};
    for (const int zoom : {20, 4}) {
        set_zoom(zoom);
        trigger("paste");
        hover(4, 3);
        // The block floats with its top left at the pointer's cell.
        EXPECT_EQ(shown(QRect(4, 3, 2, 1)), red_blue) << "paste at zoom " << zoom;
        EXPECT_EQ(shown(QRect(6, 3, 1, 1)), std::vector<Shows>{Shows::ground}) << zoom;
        trigger("deselect");  // Esc drops it
    }
    w.choose_tool(ToolKind::Brush);
    w.paint_with_block(true);
    for (const int zoom : {20, 4}) {
        set_zoom(zoom);
        hover(10, 10);
        const std::vector<Shows> row = shown(QRect(9, 10, 3, 1));
        EXPECT_EQ(std::count(row.begin(), row.end(), Shows::red), 1) << "stamp at zoom " << zoom;
        EXPECT_EQ(std::count(row.begin(), row.end(), Shows::blue), 1) << "stamp at zoom " << zoom;
    }
}

}  // namespace

namespace {

TEST_F(PreviewTest, AfterAWheelZoomTheBrushShowsOnTheCellUnderThePointer) {
    w.choose_tool(ToolKind::Brush);
    w.palette_column()->select(1);
    set_zoom(20);
    hover(5, 5);
    const QPointF at = centre(5, 5);
    QWheelEvent wheel(at, w.view_widget()->mapToGlobal(at), QPoint(), QPoint(0, -120 * 3), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.view_widget(), &wheel);
    ASSERT_LT(w.viewport().zoom, 20);
    const std::optional<CellPos> under = pick_cell(w.viewport(), at.x(), at.y());
    ASSERT_TRUE(under);
    const QImage image = w.view_widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            const QRect px = cells_on_view(QRect(c, r, 1, 1), w.viewport());
            const bool shows = what(image.pixel(px.center())) == Shows::red;
            red += shows;
            if (shows) {
                EXPECT_EQ(QPoint(c, r), QPoint(under->col, under->row));
            }
        }
    EXPECT_EQ(red, 1);
}

}  // namespace
