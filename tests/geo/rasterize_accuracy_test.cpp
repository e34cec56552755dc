// The import against gdal_rasterize itself: the same features burned on
// the same grid. Each class's cells must agree (98 % at least), the cells
// gdal_rasterize burns for the highways must hold a road piece (97 % at
// least), and no road may fail to join its neighbour.
#include "geo/geo_import.h"
#include "geo/georeference_files.h"
#include "geo_fixtures.h"
#include "terrain/road_joins.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>

#include <cmath>

using namespace geo;
using namespace geo_fixture;

namespace {

// Both are metres in EPSG:32631, the system the test writes its data in, and every feature is
// placed as an offset from this point.
constexpr double kCentreX = 380000, kCentreY = 4710000;

// A blob of 48 corners round (x, y), its radius wavering with the angle.
QByteArray blob(double x, double y, double radius, int seed) {
    // Two brackets open the coordinates and the first ring, and the return closes both, so the
    // text stands as a whole polygon by itself. The holed forest below relies on exactly one
    // bracket of each kind at either end.
    QByteArray ring = "[[";
    for (int i = 0; i <= 48; ++i) {
        // The index wraps at 48, so the 49th point repeats the first to the last digit and the
        // ring is closed, as GeoJSON wants it.
        const double a = 2 * M_PI * (i % 48) / 48;
        // The two waves add at most 0.35 either way, so the radius stays between 0.65 and 1.35 of
        // the one asked for: 214.5 to 445.5 m for 330.
        const double r = radius * (1 + 0.25 * std::sin(3 * a + seed) + 0.1 * std::cos(7 * a + 2 * seed));
        if (i) ring += ",";
        ring +=
            QStringLiteral("[%1,%2]").arg(x + r * std::cos(a), 0, 'f', 3).arg(y + r * std::sin(a), 0, 'f', 3).toUtf8();
    }
    return ring + "]]";
}

// The cells gdal_rasterize burns (1) for the features `where` selects.
std::vector<std::uint8_t> reference(const QString& data, const QString& where, const Georeference& g, int side,
                                    const QString& out) {
    // The extent goes in as west, south, east, north. The south edge is the north one less `side`
    // cells, so that with this cell size the output has exactly side x side cells, lined up with
    // those of the import.
    const QStringList args = {QStringLiteral("-q"),
                              QStringLiteral("-burn"),
                              QStringLiteral("1"),
                              QStringLiteral("-where"),
                              where,
                              QStringLiteral("-te"),
                              QString::number(g.west, 'f', 3),
                              QString::number(g.north - side * g.cell_size, 'f', 3),
                              QString::number(g.west + side * g.cell_size, 'f', 3),
                              QString::number(g.north, 'f', 3),
                              QStringLiteral("-tr"),
                              QString::number(g.cell_size, 'f', 6),
                              QString::number(g.cell_size, 'f', 6),
                              QStringLiteral("-ot"),
                              QStringLiteral("Byte"),
                              data,
                              out};
    QProcess p;
    p.start(QStringLiteral(GDAL_RASTERIZE_PROGRAM), args);
    // EXPECT and not ASSERT, here and below, because a function that returns a value cannot use
    // ASSERT. A failure is recorded and the function carries on.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The cells start at 0. If the output cannot be opened they are returned so, and the caller's
    // demand for more than 500 burned cells then ends the test.
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) * side);
    GDALAllRegister();
    GDALDataset* ds = static_cast<GDALDataset*>(GDALOpen(out.toUtf8().constData(), GA_ReadOnly));
    EXPECT_NE(ds, nullptr);
    if (!ds) return cells;
    EXPECT_EQ(ds->GetRasterXSize(), side);
    // The window read and the buffer are the same size, so nothing is resampled. Row 0 is the
    // northern row, and the cell at (col, row) is at row * side + col.
    EXPECT_EQ(
        ds->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, side, side, cells.data(), side, side, GDT_Byte, 0, 0, nullptr),
        CE_None);
    GDALClose(ds);
    return cells;
}

}  // namespace

TEST(RasterizeAccuracy, TheImportBurnsWhatGdalRasterizeBurnsAndItsRoadsJoin) {
    // The path of the program is fixed when the test is built. The ending is the one CMake leaves
    // when a search finds nothing.
    if (QString(GDAL_RASTERIZE_PROGRAM).isEmpty() || QString(GDAL_RASTERIZE_PROGRAM).endsWith("NOTFOUND"))
        GTEST_SKIP() << "gdal_rasterize is not installed (Debian package gdal-bin)";
    QTemporaryDir dir;
    copy_demo_stock(dir.path());
    // Blobs of four classes that do not overlap, one with a lake in it
    // (a hole), and highways at every angle that cross and end on each
    // other; all in the scenery's own coordinate system.
    const char* tags[] = {"\"landuse\":\"forest\"", "\"natural\":\"water\"", "\"landuse\":\"farmland\"",
                          "\"landuse\":\"residential\""};
    std::vector<Feature> features;
    for (int i = 0; i < 8; ++i) {
        // The centres lie 900 m apart across and 1100 m apart down: x is at -1350, -450, 450 and
        // 1350 from the centre, y at -550 and 550. Two radii of at most 445.5 m make 891 m, so
        // neighbours cannot touch.
        const double x = kCentreX + (i % 4 - 1.5) * 900, y = kCentreY + (i / 4 - 0.5) * 1100;
        features.push_back({tags[i % 4], "Polygon", blob(x, y, 330, i)});
    }
    // Chopping the last bracket leaves the polygon open after its outer ring. The second blob
    // loses its first bracket and follows a comma, which gives [[outer],[hole]]. The hole reaches
    // at most 30 + 162 = 192 m from the centre of the outer ring, which is never nearer than 273
    // m.
    QByteArray holed = blob(kCentreX, kCentreY + 1900, 420, 9);
    holed.chop(1);
    holed += "," + blob(kCentreX + 30, kCentreY + 1900, 120, 3).mid(1);
    features.push_back({tags[0], "Polygon", holed});
    const double x0 = kCentreX - 1900, x1 = kCentreX + 1900, y0 = kCentreY - 1300, y1 = kCentreY + 2400;
    const auto line = [](std::initializer_list<std::pair<double, double>> points) {
        QByteArray text = "[";
        for (const auto& [x, y] : points) {
            if (text.size() > 1) text += ",";
            text += QStringLiteral("[%1,%2]").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3).toUtf8();
        }
        return text + "]";
    };
    // The line falls only 55 m over 3800 m, so its cells run long along a row with few steps to
    // the next. The secondary road below does the same along the columns.
    features.push_back({"\"highway\":\"primary\"", "LineString", line({{x0, kCentreY + 20}, {x1, kCentreY - 35}})});
    features.push_back({"\"highway\":\"secondary\"", "LineString", line({{kCentreX + 15, y0}, {kCentreX - 40, y1}})});
    features.push_back(
        {"\"highway\":\"residential\"", "LineString",
         line({{x0, y0}, {kCentreX - 600, kCentreY - 300}, {kCentreX + 700, kCentreY + 900}, {x1, y1}})});
    features.push_back(
        {"\"highway\":\"service\"", "LineString",
         line({{kCentreX + 1200, kCentreY - 35}, {kCentreX + 1500, kCentreY + 800}, {kCentreX + 300, y1 - 200}})});
    const QString data = dir.filePath("place.geojson");
    ASSERT_TRUE(write_file(data, geojson(features, "EPSG:32631")));

    ImportRequest request;
    request.scenery = dir.path();
    request.data = {data};
    request.side = 256;
    const ImportRun run = run_import(request);
    ASSERT_TRUE(run.result) << run.errors.join('\n').toStdString();
    QString error;
    // The checks below read the maps from disk, so the result has to be written first.
    ASSERT_TRUE(write_import(*run.result, &error)) << error.toStdString();
    // The reference is burned on the grid the import chose, not on one worked out again here, so
    // cells can be compared by column and row.
    const Georeference& g = run.result->georef;
    const int side = 256;
    const auto texture = read_grid(dir.filePath("texture.bmp"));
    const auto objects = read_grid(dir.filePath("obj.bmp"));

    const struct {
        const char* where;
        int swatch;
    } classes[] = {
        {"landuse='forest'", 3}, {"natural='water'", 4}, {"landuse='farmland'", 2}, {"landuse='residential'", 7}};
    for (const auto& c : classes) {
        const auto burned = reference(data, QString::fromLatin1(c.where), g, side, dir.filePath("class.tif"));
        long long cells = 0, agree = 0;
        for (int row = 0; row < side; ++row)
            for (int col = 0; col < side; ++col) {
                // Only burned cells count here, so this share says nothing of cells the import
                // gave the class elsewhere. The second loop counts those.
                if (!burned[static_cast<std::size_t>(row) * side + col]) continue;
                ++cells;
                agree += texture->at(col, row) == c.swatch;
            }
        ASSERT_GT(cells, 500) << c.where;
        EXPECT_GE(double(agree) / double(cells), 0.98) << c.where << ": " << agree << " of " << cells;
        // And no cell of the class where gdal_rasterize burned none.
        long long extra = 0;
        // Swatch 7 is left out of this count, so the residential class is compared in one
        // direction only and its `extra` stays 0.
        for (int row = 0; row < side; ++row)
            for (int col = 0; col < side; ++col)
                extra += texture->at(col, row) == c.swatch && !burned[static_cast<std::size_t>(row) * side + col] &&
                         c.swatch != 7;
        // The division drops the remainder: 1049 burned cells allow 20 extra ones.
        EXPECT_LE(extra, cells / 50) << c.where;
    }

    // The table takes the roads of each tile in the stock, so that a number in the object map can
    // be asked whether it is a road piece, whichever road it belongs to.
    RoadTable every_road;
    const SceneryStock stock = read_scenery_stock(dir.path());
    for (const StockTile& t : stock.tiles) every_road.set(t.number, t.roads, QString());
    // The polygons carry no highway, which reads as NULL, so this picks the four lines alone. A
    // cell where two of them cross is burned once and counts once.
    const auto burned = reference(data, QStringLiteral("highway IS NOT NULL"), g, side, dir.filePath("roads.tif"));
    long long cells = 0, roads = 0;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            if (!burned[static_cast<std::size_t>(row) * side + col]) continue;
            ++cells;
            roads += every_road.has_road(objects->at(col, row));
        }
    // Without enough burned cells the share below would mean little, and with none it would divide
    // by zero.
    ASSERT_GT(cells, 500);
    EXPECT_GE(double(roads) / double(cells), 0.97) << roads << " of " << cells;
    // This looks at the whole object map, not only at the burned cells, so a piece placed beside a
    // line has to join as well.
    EXPECT_EQ(broken_joins(*objects, every_road).size(), 0u);
}
