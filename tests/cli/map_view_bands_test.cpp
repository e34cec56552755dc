// The bands of a map view, put back together, are the window's full redraw
// pixel for pixel, whatever the band height, wherever the last row of cells
// is cut off, and whichever worker makes which band in whatever order.
#include "cli/map_view_bands.h"
#include "cli_fixture.h"

#include <QImage>

#include <cstring>

#include <gtest/gtest.h>

namespace {

struct BandCase {
    const char* map;
    bool texture;
    int zoom;
    int origin_col;
    int origin_row;
    QSize size;
    int cell_rows_a_band;     // 0: the default band size
    int cell_rows_a_frame;    // drawn at once; 0: the default frame size
    bool palette;             // expected: an 8-bit picture
    bool blue_first = false;  // 24-bit lines asked for in a BMP's byte order
};

class MapViewBandsMatchFullRedraw : public ::testing::TestWithParam<BandCase> {};

TEST_P(MapViewBandsMatchFullRedraw, PixelForPixel) {
    const BandCase& c = GetParam();
    FullRedraw window(kDemoFolder + QLatin1Char('/') + QString::fromLatin1(c.map), c.texture);
    const QImage full = window.draw(c.zoom, c.origin_col, c.origin_row, c.size);

    const std::size_t line_bytes = std::size_t(c.size.width()) * (c.palette ? 1 : 3);
    const std::size_t band_bytes =
        c.cell_rows_a_band == 0 ? MapViewBands::kBandBytes : std::size_t(c.cell_rows_a_band) * c.zoom * line_bytes;
    const std::size_t frame_bytes = c.cell_rows_a_frame == 0
                                        ? MapViewBands::kFrameBytes
                                        : std::size_t(c.cell_rows_a_frame) * c.zoom * c.size.width() * sizeof(QRgb);
    constexpr int kWorkers = 2;
    MapViewBands bands(window.renderer, window.grid, window.map,
                       window.view(c.zoom, c.origin_col, c.origin_row, c.size), c.size, kWorkers, c.blue_first,
                       band_bytes, frame_bytes);
    const PictureLayout& layout = bands.layout();
    EXPECT_EQ(!layout.palette.isEmpty(), c.palette);
    EXPECT_LE(layout.palette.size(), 256);

    QImage joined(c.size, QImage::Format_RGB32);
    joined.fill(Qt::transparent);
    // Bottom band first, the workers taking turns: no band depends on the
    // one made before it.
    int next_line = c.size.height();
    PictureBand band;
    for (int index = bands.count() - 1; index >= 0; --index) {
        bands.make(index, index % bands.workers(), band);
        ASSERT_EQ(band.first_line + band.lines, next_line);
        // A band is whole rows of cells, but for the picture's last line.
        if (c.cell_rows_a_band) {
            EXPECT_EQ(band.first_line, index * c.cell_rows_a_band * c.zoom);
        }
        EXPECT_TRUE(band.lines % c.zoom == 0 || band.first_line + band.lines == c.size.height());
        ASSERT_EQ(band.bytes.size(), layout.line_bytes() * band.lines);
        ASSERT_EQ(band.repeats.size(), std::size_t(band.lines));
        for (int y = 0; y < band.lines; ++y) {
            const std::uint8_t* at = band.bytes.data() + layout.line_bytes() * y;
            auto* dst = reinterpret_cast<QRgb*>(joined.scanLine(band.first_line + y));
            if (band.repeats[y]) {  // no bytes of its own: the line above
                ASSERT_GT(y, 0);
                std::memcpy(dst, joined.scanLine(band.first_line + y - 1), joined.bytesPerLine());
                continue;
            }
            for (int x = 0; x < c.size.width(); ++x)
                dst[x] = !layout.palette.isEmpty() ? layout.palette.at(at[x])
                         : c.blue_first            ? qRgb(at[3 * x + 2], at[3 * x + 1], at[3 * x])
                                                   : qRgb(at[3 * x], at[3 * x + 1], at[3 * x + 2]);
        }
        next_line = band.first_line;
    }
    EXPECT_EQ(next_line, 0);
    EXPECT_TRUE(joined == full);
}

INSTANTIATE_TEST_SUITE_P(Demo, MapViewBandsMatchFullRedraw,
                         ::testing::Values(
                             // Tiles drawn: one row of cells a band, the last row cut to 5 lines.
                             BandCase{"obj.bmp", false, 9, 48, 138, QSize(200, 95), 1, 1, false},
                             BandCase{"obj.bmp", false, 9, 50, 140, QSize(301, 95), 3, 3, false},
                             BandCase{"obj.bmp", false, 9, 50, 140, QSize(301, 95), 3, 3, false, true},
                             // Bands drawn in several frames, the last frame of a band shorter.
                             BandCase{"obj.bmp", false, 9, 50, 140, QSize(301, 95), 5, 2, false},
                             BandCase{"obj.bmp", false, 5, 0, 0, QSize(640, 203), 4, 3, true},
                             // The whole map in the default band and frame: several bands at 9, one at 2.
                             BandCase{"obj.bmp", false, 9, 0, 0, QSize(2304, 2304), 0, 0, false},
                             BandCase{"obj.bmp", false, 2, 0, 0, QSize(512, 512), 0, 0, true},
                             // Colours only, part of the view off the map's edge in background grey.
                             BandCase{"obj.bmp", false, 2, -20, -10, QSize(301, 199), 1, 1, true},
                             BandCase{"obj.bmp", false, 8, 200, 230, QSize(500, 333), 4, 1, true},
                             // Swatches above zoom 16 on a texture map, colours at 16.
                             BandCase{"texture.bmp", true, 17, 55, 150, QSize(340, 100), 2, 1, false},
                             BandCase{"texture.bmp", true, 17, 55, 150, QSize(340, 100), 2, 1, false, true},
                             BandCase{"texture.bmp", true, 16, 55, 150, QSize(340, 100), 2, 2, true}));

// Tall rows of cells make big bands (these views show tiles: 24-bit
// bands); fewer workers then make them at once, so that the render's
// memory stays the same at any zoom.
TEST(MapViewBandsWorkers, FewerForBandsOfTallRowsOfCells) {
    FullRedraw window(kDemoFolder + QStringLiteral("/obj.bmp"), false);
    const struct {
        int zoom;
        QSize size;
        int workers;
    } cases[] = {
        {9, QSize(9216, 9216), 4}, {64, QSize(16384, 512), 2}, {128, QSize(16384, 512), 1}, {2, QSize(512, 512), 4}};
    for (const auto& c : cases) {
        const MapViewBands bands(window.renderer, window.grid, window.map, window.view(c.zoom, 120, 95, c.size), c.size,
                                 4);
        EXPECT_EQ(bands.workers(), c.workers) << "zoom " << c.zoom;
    }
}

}  // namespace
