// groundloom-cli render draws what the map windows' full redraw draws.
#include "app/scenery_map_config.h"
#include "cli_fixture.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"
#include "texture/texture_window.h"
#include "ui/surface_widget.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One view to compare. The texture flag picks the window's configuration and also adds --texture
// to the tool's arguments, so both sides treat the map as the same kind.
struct MatchCase {
    const char* map;
    bool texture;
    int zoom;
    int origin_col;
    int origin_row;
};

class CliRenderMatchesWindow : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CliRenderMatchesWindow, PixelForPixel) {
    const MatchCase& c = GetParam();
    FakeDialogs dialogs;
    MapWindow window(c.texture ? texture_window_config() : scenery_map_config(), dialogs);
    const QString map = kDemoFolder + QLatin1Char('/') + QString::fromLatin1(c.map);
    ASSERT_TRUE(window.load_map(map));
    // The view is set after the load and before redraw_view(), so the picture taken below shows
    // this zoom and origin.
    window.viewport().zoom = static_cast<std::int16_t>(c.zoom);
    window.viewport().origin_col = static_cast<std::int16_t>(c.origin_col);
    window.viewport().origin_row = static_cast<std::int16_t>(c.origin_row);
    window.redraw_view();
    // QImage's == is false for pictures in different formats, so both sides are brought to RGB32
    // and differ only if their colours do.
    const QImage view = window.view_widget()->surface().kept_image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(view.isNull());

    QTemporaryDir dir;
    const QString out = dir.filePath("view.png");
    // The size comes from the window's own picture, so the tool draws exactly the area the window
    // happened to have.
    QStringList args{"render",   map,
                     "-o",       out,
                     "--zoom",   QString::number(c.zoom),
                     "--origin", QStringLiteral("%1,%2").arg(c.origin_col).arg(c.origin_row),
                     "--size",   QStringLiteral("%1x%2").arg(view.width()).arg(view.height())};
    if (c.texture) args << "--texture";
    const CliRun run = run_tool(args);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage rendered = QImage(out).convertToFormat(QImage::Format_RGB32);
    // Compared first because == would give a plain false for a wrong size, without telling it from
    // wrong pixels.
    ASSERT_EQ(rendered.size(), view.size());
    EXPECT_TRUE(rendered == view);
}

// The two texture cases share an origin and differ by one step of zoom, 17 and 16, to check both
// sides of the change from swatches to plain colours.
INSTANTIATE_TEST_SUITE_P(Demo, CliRenderMatchesWindow,
                         ::testing::Values(MatchCase{"obj.bmp", false, 9, 0, 0},         // tiles drawn
                                           MatchCase{"obj.bmp", false, 9, 50, 140},      // the airfield
                                           MatchCase{"obj.bmp", false, 2, -20, -10},     // bitmap only, off the edge
                                           MatchCase{"texture.bmp", true, 17, 55, 150},  // swatches drawn
                                           MatchCase{"texture.bmp", true, 16, 55, 150}));

}  // namespace
