// The cells of a road's line: those gdal_rasterize burns, in order, each a
// side step from the one before, from the cell of its first point to the
// cell of its last, whatever the line does.
#include "geo/line_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace geo;

TEST(LineCells, EveryLineIsAPathOfSideStepsFromItsFirstCellToItsLast) {
    QString error;
    const std::optional<GeoFrame> frame =
        GeoFrame::make(Georeference{QStringLiteral("EPSG:32631"), 400000, 4700000, 10}, &error);
    ASSERT_TRUE(frame) << error.toStdString();
    // Points in cells of the grid (2.5: the middle of column or row 2).
    const struct {
        const char* what;
        std::vector<QPointF> cells;
    } cases[] = {
        {"across the grid", {{0.5, 0.5}, {63.5, 40.2}}},
        {"exactly through corners", {{1.0, 1.0}, {9.0, 9.0}}},
        {"steep, then back", {{10.2, 2.1}, {11.7, 50.3}, {10.9, 3.3}}},
        {"within one cell", {{5.1, 5.1}, {5.8, 5.7}}},
        {"one point twice", {{7.5, 7.5}, {7.5, 7.5}, {12.5, 7.5}}},
        {"off the grid and back", {{-20.5, 5.5}, {20.5, 5.5}, {20.5, 80.5}}},
        {"many short segments", {}},
    };
    for (const auto& c : cases) {
        std::vector<QPointF> cells = c.cells;
        if (cells.empty())
            for (int i = 0; i < 3000; ++i)
                cells.emplace_back(30 + 20 * std::cos(i / 300.0), 30 + 20 * std::sin(i / 200.0));
        std::vector<QPointF> points;
        for (const QPointF p : cells) points.emplace_back(400000 + p.x() * 10, 4700000 - p.y() * 10);
        std::vector<CellPos> out;
        line_cells(*frame, 64, points, out);
        ASSERT_FALSE(out.empty()) << c.what;
        EXPECT_EQ(out.front().col, std::floor(cells.front().x())) << c.what;
        EXPECT_EQ(out.front().row, std::floor(cells.front().y())) << c.what;
        EXPECT_EQ(out.back().col, std::floor(cells.back().x())) << c.what;
        EXPECT_EQ(out.back().row, std::floor(cells.back().y())) << c.what;
        for (std::size_t i = 1; i < out.size(); ++i)
            ASSERT_EQ(std::abs(out[i].col - out[i - 1].col) + std::abs(out[i].row - out[i - 1].row), 1)
                << c.what << " at " << i;
    }
}
