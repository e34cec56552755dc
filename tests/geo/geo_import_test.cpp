// The import of geodata into a scenery, run on small made fixtures: every
// ground class on its swatch, roads that join with junctions where they
// meet, bounds that clip, land-cover and photo rasters, the three-way
// re-import that keeps hand work, and every bad input told by file with
// nothing written.
#include "geo/geo_import.h"
#include "geo/geo_source.h"
#include "geo/georeference_files.h"
#include "geo/import_apply.h"
#include "geo/import_record.h"
#include "geo_fixtures.h"
#include "map/file/map_file.h"
#include "merge/conflict_sidecar.h"
#include "terrain/road_joins.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include <sys/stat.h>

using namespace geo;
using namespace geo_fixture;

namespace {

// Longitude and latitude of a small place in the Pyrenees.
constexpr double kWest = 1.500, kSouth = 42.500;
constexpr double kStep = 0.002;  // about 160 m east and 220 m north

// The box of row r, column c of a grid of boxes from the place's corner,
// with a gap around each.
QByteArray grid_box(int c, int r) {
    return box(kWest + c * kStep + kStep * 0.1, kSouth + r * kStep + kStep * 0.1, kWest + (c + 1) * kStep - kStep * 0.1,
               kSouth + (r + 1) * kStep - kStep * 0.1);
}

struct Scenery {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString folder() const { return dir.path(); }
    Scenery() { copy_demo_stock(dir.path()); }
};

ImportRun import(const Scenery& s, const QStringList& data, ImportRequest request = {}) {
    request.scenery = s.folder();
    request.data = data;
    return run_import(request);
}

// Runs and writes an import; its result.
std::unique_ptr<ImportResult> import_and_write(const Scenery& s, const QStringList& data, ImportRequest request = {}) {
    ImportRun run = import(s, data, std::move(request));
    EXPECT_TRUE(run.result) << run.errors.join('\n').toStdString();
    if (!run.result) return nullptr;
    QString error;
    EXPECT_TRUE(write_import(*run.result, &error)) << error.toStdString();
    return std::move(run.result);
}

// The cell of the scenery at a longitude and latitude.
CellPos cell_at(const Scenery& s, double lon, double lat) {
    // The scenery's frame, read once for each scenery.
    static std::map<QString, std::optional<GeoFrame>> frames;
    std::optional<GeoFrame>& frame = frames[s.folder()];
    if (!frame) {
        const GeoreferenceRead read = read_scenery_georeference(s.folder());
        QString error;
        frame = GeoFrame::make(*read.georef, &error);
    }
    const QPointF c = frame->cell_at(*frame->projected(LonLat{lon, lat}));
    return CellPos{static_cast<std::int16_t>(std::floor(c.x())), static_cast<std::int16_t>(std::floor(c.y()))};
}

// A GeoJSON file of one square of `tag` (a forest unless told), `size`
// degrees a side from the place's corner.
void write_square(const Scenery& s, const QString& name, double size,
                  const QByteArray& tag = "\"landuse\":\"forest\"") {
    ASSERT_TRUE(write_file(s.path(name), geojson({{tag, "Polygon", box(kWest, kSouth, kWest + size, kSouth + size)}})));
}

CellPos box_centre(const Scenery& s, int c, int r) {
    return cell_at(s, kWest + (c + 0.5) * kStep, kSouth + (r + 0.5) * kStep);
}

// A GeoTIFF in UTM zone 31 north, `bands` bands of bytes from `value`.
void write_geotiff(const QString& path, int side, double west, double north, double cell, int bands,
                   const std::function<int(int band, int x, int y)>& value, GDALDataType type = GDT_Byte) {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* ds = driver->Create(path.toUtf8().constData(), side, side, bands, type, nullptr);
    ASSERT_NE(ds, nullptr);
    double t[6] = {west, cell, 0, north, 0, -cell};
    ds->SetGeoTransform(t);
    OGRSpatialReference srs;
    srs.importFromEPSG(32631);
    ds->SetSpatialRef(&srs);
    for (int b = 1; b <= bands; ++b) {
        std::vector<std::int32_t> pixels(static_cast<std::size_t>(side) * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) pixels[static_cast<std::size_t>(y) * side + x] = value(b, x, y);
        ASSERT_EQ(ds->GetRasterBand(b)->RasterIO(GF_Write, 0, 0, side, side, pixels.data(), side, side, GDT_Int32, 0, 0,
                                                 nullptr),
                  CE_None);
    }
    GDALClose(ds);
}

}  // namespace

TEST(GeoImport, ANewSceneryGetsBothMapsOnTheEarthAndEveryClassOnItsSwatch) {
    Scenery s;
    const struct {
        const char* tag;
        int swatch;  // the demo's swatch nearest the class's colour (bare rock leaving paving to the buildings)
    } classes[] = {
        {"\"landuse\":\"residential\"", 7}, {"\"landuse\":\"farmland\"", 2}, {"\"natural\":\"grassland\"", 1},
        {"\"natural\":\"bare_rock\"", 5},   {"\"natural\":\"beach\"", 6},    {"\"natural\":\"glacier\"", 6},
        {"\"landuse\":\"forest\"", 3},      {"\"natural\":\"wetland\"", 5},  {"\"natural\":\"water\"", 4},
        {"\"building\":\"yes\"", 7},        {"\"leisure\":\"park\"", 1},     {"\"amenity\":\"school\"", 0},
    };
    std::vector<Feature> features;
    for (int i = 0; i < 12; ++i) features.push_back({classes[i].tag, "Polygon", grid_box(i % 4, i / 4)});
    ASSERT_TRUE(write_file(s.path("land.geojson"), geojson(features)));
    ImportRequest request;
    request.side = 64;
    const auto result = import_and_write(s, {s.path("land.geojson")}, request);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->georef_new);
    EXPECT_EQ(result->georef.crs, QLatin1String("EPSG:32631"));
    for (const char* name : {"obj.bmp", "texture.bmp", "obj.bpw", "texture.bpw", "obj.bmp.aux.xml",
                             "texture.bmp.aux.xml", "groundloom-import.json"})
        EXPECT_TRUE(QFile::exists(s.path(name))) << name;
    const auto texture = read_grid(s.path("texture.bmp"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->side, 64);
    for (int i = 0; i < 12; ++i) {
        const CellPos c = box_centre(s, i % 4, i / 4);
        EXPECT_EQ(texture->at(c.col, c.row), classes[i].swatch) << classes[i].tag;
    }
    // Between the boxes the ground stays as it was: none.
    const CellPos gap = cell_at(s, kWest + kStep * 0.02, kSouth + kStep * 0.02);
    EXPECT_EQ(texture->at(gap.col, gap.row), 0);
    // The scenery is the square over the data: the outer boxes are inside.
    const CellPos corner = box_centre(s, 3, 2);
    EXPECT_TRUE(texture->editable(corner.col, corner.row));
}

TEST(GeoImport, RoadsJoinAndMeetInJunctions) {
    Scenery s;
    // A main road west to east, a street crossing it, another ending on it
    // from the north, and a footpath that is no road.
    const double mid = kSouth + 0.004;
    const std::vector<std::pair<double, double>> nodes = {
        {kWest, mid},
        {kWest + 0.004, mid},
        {kWest + 0.008, mid},  // 1-3
        {kWest + 0.004, mid - 0.003},
        {kWest + 0.004, mid + 0.003},   // 4-5
        {kWest + 0.0065, mid + 0.003},  // 6
        {kWest + 0.001, mid + 0.001},
        {kWest + 0.002, mid + 0.0025},  // 7-8
    };
    const std::vector<OsmWay> ways = {
        {{1, 2, 3}, {{"highway", "primary"}}},
        {{4, 2, 5}, {{"highway", "residential"}}},
        {{6, 3}, {{"highway", "service"}}},
        {{7, 8}, {{"highway", "footway"}}},
    };
    ASSERT_TRUE(write_file(s.path("roads.osm"), osm_xml(nodes, ways)));
    ImportRequest request;
    request.side = 64;
    request.bounds = LonLatBounds{kWest - 0.001, kSouth - 0.001, kWest + 0.009, kSouth + 0.009};
    const auto result = import_and_write(s, {s.path("roads.osm")}, request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->roads, 3);
    EXPECT_EQ(result->short_roads, 0);
    const auto objects = read_grid(s.path("obj.bmp"));
    const SceneryStock stock = read_scenery_stock(s.folder());
    const RoadTable table = road_table(stock, result->mapping.road_tiles);
    EXPECT_EQ(broken_joins(*objects, table).size(), 0u);
    // The crossing is the four-way piece; where the service road ends on
    // the main road, a junction of three.
    // Each road runs from its first node's cell to its last's through
    // pieces that join; the footpath's cells hold none.
    const auto joined = [&](std::pair<double, double> from, std::pair<double, double> to) {
        const CellPos start = cell_at(s, from.first, from.second), goal = cell_at(s, to.first, to.second);
        std::set<std::pair<int, int>> seen{{start.col, start.row}};
        std::vector<CellPos> todo{start};
        while (!todo.empty()) {
            const CellPos c = todo.back();
            todo.pop_back();
            if (c == goal) return true;
            for (const Edge e : kEdges) {
                const CellPos n{static_cast<std::int16_t>(c.col + edge_columns(e)),
                                static_cast<std::int16_t>(c.row + edge_rows(e))};
                if (!objects->editable(n.col, n.row) ||
                    !table.piece(objects->at(c.col, c.row)).joins(e, table.piece(objects->at(n.col, n.row))))
                    continue;
                if (seen.insert({n.col, n.row}).second) todo.push_back(n);
            }
        }
        return false;
    };
    for (const auto& [a, b] : {std::pair{0, 2}, {3, 4}, {5, 2}, {0, 5}})
        EXPECT_TRUE(joined(nodes[a], nodes[b])) << "node " << a + 1 << " to " << b + 1;
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        const CellPos c = cell_at(s, nodes[6].first + (nodes[7].first - nodes[6].first) * t,
                                  nodes[6].second + (nodes[7].second - nodes[6].second) * t);
        EXPECT_FALSE(table.has_road(objects->at(c.col, c.row))) << c.col << "," << c.row;
    }
    // Where the street crosses the main road, a junction; where the
    // service road comes down onto the main road's end, a bend from west
    // to north.
    const CellPos crossing = cell_at(s, nodes[1].first, nodes[1].second);
    EXPECT_GE(edge_count(table.edges(objects->at(crossing.col, crossing.row))), 3);
    const CellPos end = cell_at(s, nodes[2].first, nodes[2].second);
    EXPECT_EQ(table.edges(objects->at(end.col, end.row)), edge_bit(Edge::West) | edge_bit(Edge::North));
}

// The objects come from the scenery's rules: made from the mapping where
// it has none, its own where it has them; what they made is theirs, not
// hand work, when the import runs again.
TEST(GeoImport, WoodsStandOnForestGroundByTheSceneryRules) {
    Scenery s;
    const double mid = kSouth + 0.004;
    std::vector<Feature> features = {
        {"\"landuse\":\"forest\"", "Polygon", box(kWest, kSouth, kWest + 0.008, kSouth + 0.008)},
        {"\"highway\":\"primary\"", "LineString",
         QStringLiteral("[[%1,%2],[%3,%2]]")
             .arg(kWest, 0, 'f', 4)
             .arg(mid, 0, 'f', 4)
             .arg(kWest + 0.008, 0, 'f', 4)
             .toUtf8()},
    };
    ASSERT_TRUE(write_file(s.path("place.geojson"), geojson(features)));
    ImportRequest request;
    request.side = 64;
    request.seed = 5;
    const auto result = import_and_write(s, {s.path("place.geojson")}, request);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->rules.made);
    EXPECT_GT(result->rules.placed, 500);
    const QByteArray rules = file_bytes(s.path("scenery.rules"));
    EXPECT_TRUE(rules.contains("rule forest\n    ground 3\n    place 9 27 28 29\n")) << rules.toStdString();
    EXPECT_TRUE(QFile::exists(s.path("obj.marks")));
    const auto texture = read_grid(s.path("texture.bmp"));
    const auto objects = read_grid(s.path("obj.bmp"));
    const RoadTable roads = road_table(result->stock, result->mapping.road_tiles);
    long long woods = 0, road_cells = 0;
    for (int row = 0; row < 64; ++row) {
        for (int col = 0; col < 64; ++col) {
            const std::uint8_t v = objects->at(col, row);
            road_cells += roads.has_road(v);
            if (v == 9 || v == 27 || v == 28 || v == 29) {
                ++woods;
                EXPECT_EQ(texture->at(col, row), 3) << col << "," << row;
            }
        }
    }
    EXPECT_EQ(woods, result->rules.placed);
    // No tree stands where the road runs.
    EXPECT_EQ(road_cells, result->road_cells);
    EXPECT_EQ(broken_joins(*objects, roads).size(), 0u);

    // Imported again: the trees are the rules', neither hand work nor a
    // conflict, and the same seed places them again cell for cell.
    const auto again = import_and_write(s, {s.path("place.geojson")});
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->rules.made);
    EXPECT_EQ(again->objects.kept, 0);
    EXPECT_TRUE(again->objects.conflicts.runs.empty());
    const auto objects_again = read_grid(s.path("obj.bmp"));
    EXPECT_EQ(objects_again->cells, objects->cells);
    EXPECT_EQ(file_bytes(s.path("scenery.rules")), rules);
}

TEST(GeoImport, BoundsClipTheImportToTheirCells) {
    Scenery s;
    write_square(s, "forest.geojson", 0.008);
    ImportRequest first;
    first.side = 64;
    ASSERT_TRUE(import_and_write(s, {s.path("forest.geojson")}, first));
    const auto before = read_grid(s.path("texture.bmp"));
    write_square(s, "lake.geojson", 0.008, "\"natural\":\"water\"");
    // Water over the western half only.
    ImportRequest second;
    second.bounds = LonLatBounds{kWest - 0.01, kSouth - 0.01, kWest + 0.004, kSouth + 0.02};
    const auto result = import_and_write(s, {s.path("lake.geojson")}, second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->area.left(), 0);
    EXPECT_LT(result->area.right(), 40);
    const auto after = read_grid(s.path("texture.bmp"));
    const CellPos west = cell_at(s, kWest + 0.002, kSouth + 0.004), east = cell_at(s, kWest + 0.006, kSouth + 0.004);
    EXPECT_EQ(after->at(west.col, west.row), 4);
    EXPECT_EQ(after->at(east.col, east.row), 3);
    for (int row = 0; row < 64; ++row) {
        for (int col = 0; col < 64; ++col) {
            if (!result->area.contains(col, row)) {
                ASSERT_EQ(after->at(col, row), before->at(col, row)) << col << "," << row;
            }
        }
    }
}

TEST(GeoImport, LandCoverRastersGoByTheirTableAndPhotosByTheNearestSwatch) {
    Scenery s;
    // Land cover: trees (10) in the west half, water (80) in the east, a
    // value the table lacks (7) in the south-west corner.
    const double west = 380000, north = 4710000, cell = 20;
    write_geotiff(s.path("cover.tif"), 32, west, north, cell, 1, [](int, int x, int y) {
        if (x < 8 && y >= 24) return 7;
        return x < 16 ? 10 : 80;
    });
    ImportRequest request;
    request.side = 32;
    const auto result = import_and_write(s, {s.path("cover.tif")}, request);
    ASSERT_TRUE(result);
    const auto texture = read_grid(s.path("texture.bmp"));
    // The scenery lies over the raster cell for cell.
    EXPECT_NEAR(result->georef.west, west, 1);
    EXPECT_NEAR(result->georef.cell_size, cell, 0.01);
    EXPECT_EQ(texture->at(4, 4), 3);
    EXPECT_EQ(texture->at(28, 4), 4);
    EXPECT_EQ(texture->at(2, 30), 0);

    // A photo: meadow green on top, lake blue below; swatches by colour.
    Scenery p;
    write_geotiff(p.path("photo.tif"), 32, west, north, cell, 3, [](int band, int, int y) {
        const int rgb[2][3] = {{110, 170, 82}, {60, 100, 200}};
        return rgb[y < 16 ? 0 : 1][band - 1];
    });
    const auto photo = import_and_write(p, {p.path("photo.tif")}, request);
    ASSERT_TRUE(photo);
    const auto ground = read_grid(p.path("texture.bmp"));
    EXPECT_EQ(ground->at(10, 4), 1);
    EXPECT_EQ(ground->at(10, 28), 4);
}

// 500 seeded strokes by hand, then a changed mapping: every cell changed by
// hand is kept, and the conflicts are exactly the cells both changed.
TEST(GeoImport, AReimportKeepsHandWorkAndListsTheCellsBothChanged) {
    Scenery s;
    std::vector<Feature> land;
    for (int i = 0; i < 16; ++i)
        land.push_back(
            {i % 2 ? "\"landuse\":\"forest\"" : "\"landuse\":\"farmland\"", "Polygon", grid_box(i % 4, i / 4)});
    ASSERT_TRUE(write_file(s.path("land.geojson"), geojson(land)));
    ImportRequest request;
    request.side = 128;
    ASSERT_TRUE(import_and_write(s, {s.path("land.geojson")}, request));
    const auto imported = read_grid(s.path("texture.bmp"));

    // The strokes: small rectangles of random swatches.
    MapLoadResult loaded = load_map_file(s.path("texture.bmp"));
    auto hand = std::make_unique<CellGrid>(*imported);
    std::mt19937 random(33);
    for (int i = 0; i < 500; ++i) {
        const int col = static_cast<int>(random() % 124), row = static_cast<int>(random() % 124);
        const int w = 1 + static_cast<int>(random() % 4), h = 1 + static_cast<int>(random() % 4);
        const auto value = static_cast<std::uint8_t>(1 + random() % 7);
        for (int r = row; r < row + h; ++r)
            for (int c = col; c < col + w; ++c) hand->set(c, r, value);
    }
    QString error;
    ASSERT_TRUE(write_map(s.path("texture.bmp"), *loaded.map, *hand, &error)) << error.toStdString();

    // Forests now go on the meadow's swatch.
    ASSERT_TRUE(write_file(s.path("mapping.txt"), "class forest swatch 1\n"));
    ImportRequest again;
    again.mapping_file = s.path("mapping.txt");
    const auto result = import_and_write(s, {s.path("land.geojson")}, again);
    ASSERT_TRUE(result);
    const auto merged = read_grid(s.path("texture.bmp"));
    std::set<std::uint32_t> both;
    long long by_hand = 0, new_value = 0;
    for (int row = 0; row < 128; ++row) {
        for (int col = 0; col < 128; ++col) {
            const std::uint8_t base = imported->at(col, row), mine = hand->at(col, row);
            const std::uint8_t theirs = base == 3 ? 1 : base;
            if (mine != base) {
                ++by_hand;
                ASSERT_EQ(merged->at(col, row), mine) << col << "," << row;
                if (theirs != base && theirs != mine) both.insert(static_cast<std::uint32_t>(row * 1024 + col));
            } else {
                ASSERT_EQ(merged->at(col, row), theirs) << col << "," << row;
                new_value += theirs != base;
            }
        }
    }
    EXPECT_GT(by_hand, 1000);
    EXPECT_GT(new_value, 1000);
    EXPECT_FALSE(both.empty());
    EXPECT_EQ(result->texture.kept, by_hand);
    // The conflicts are listed beside the map, where the editor reviews
    // them, each with the three values.
    const SidecarRead listed = read_map_sidecar(sidecar_path(s.path("texture.bmp")));
    ASSERT_TRUE(listed.conflicts) << listed.error.toStdString();
    std::set<std::uint32_t> conflicts;
    for (const CellConflictRun& run : listed.conflicts->runs)
        for (int i = 0; i < run.span.length; ++i) {
            const int col = run.span.col + i, row = run.span.row;
            conflicts.insert(static_cast<std::uint32_t>(row * 1024 + col));
            EXPECT_EQ(static_cast<std::uint8_t>(run.base[i]), imported->at(col, row));
            EXPECT_EQ(static_cast<std::uint8_t>(run.ours[i]), hand->at(col, row));
            EXPECT_EQ(static_cast<std::uint8_t>(run.theirs[i]), 1);
        }
    EXPECT_EQ(conflicts, both);
    EXPECT_EQ(listed.conflicts->cells(), result->texture.conflicts.cells());
    EXPECT_FALSE(QFile::exists(sidecar_path(s.path("obj.bmp"))));
    // The record holds what this import wrote.
    const RecordRead record = read_import_record(s.folder());
    ASSERT_TRUE(record.record) << record.error.toStdString();
    CellGrid recorded;
    ASSERT_TRUE(unpack_cells(record.record->texture.imported, 128, recorded));
    const CellPos forest = box_centre(s, 1, 0);
    EXPECT_EQ(recorded.at(forest.col, forest.row), 1);
}

// An editor applies a result through its two journals: one step to undo
// and redo across both maps.
TEST(GeoImport, AppliedThroughTheJournalsBothMapsAreOneUndoStep) {
    Scenery s;
    write_square(s, "forest.geojson", 0.006);
    ImportRequest request;
    request.side = 32;
    ASSERT_TRUE(import_and_write(s, {s.path("forest.geojson")}, request));
    const auto before_texture = read_grid(s.path("texture.bmp"));
    const auto before_objects = read_grid(s.path("obj.bmp"));
    ASSERT_TRUE(
        write_file(s.path("lake.geojson"),
                   geojson({{"\"natural\":\"water\"", "Polygon", box(kWest, kSouth, kWest + 0.003, kSouth + 0.003)},
                            {"\"highway\":\"primary\"", "LineString", "[[1.5,42.5045],[1.506,42.5045]]"}})));
    const ImportRun run = import(s, {s.path("lake.geojson")});
    ASSERT_TRUE(run.result) << run.errors.join('\n').toStdString();
    CellGrid texture = *before_texture, objects = *before_objects;
    EditJournal texture_journal(texture), object_journal(objects);
    const ImportApplied applied = apply_import_cells(*run.result, {&texture, &texture_journal},
                                                     {&objects, &object_journal}, QStringLiteral("Import"));
    EXPECT_FALSE(applied.texture.isEmpty());
    EXPECT_FALSE(applied.objects.isEmpty());
    EXPECT_EQ(texture.cells, run.result->texture.cells->cells);
    EXPECT_EQ(objects.cells, run.result->objects.cells->cells);
    ASSERT_TRUE(object_journal.undo());
    EXPECT_EQ(texture.cells, before_texture->cells);
    EXPECT_EQ(objects.cells, before_objects->cells);
    ASSERT_TRUE(texture_journal.redo());
    EXPECT_EQ(texture.cells, run.result->texture.cells->cells);
    EXPECT_EQ(objects.cells, run.result->objects.cells->cells);
}

TEST(GeoImport, BadInputIsToldByFileAndNothingIsWritten) {
    const QByteArray forest =
        geojson({{"\"landuse\":\"forest\"", "Polygon", box(kWest, kSouth, kWest + 0.004, kSouth + 0.004)}});
    const struct Case {
        const char* what;
        const char* file;
        QByteArray bytes;
        const char* mapping;  // a mapping file's text, when given
        const char* reason;
    } cases[] = {
        {"a file GDAL does not read", "junk.geojson", "this is not geodata", nullptr,
         "junk.geojson: GDAL cannot read it"},
        {"a bow tie", "tie.geojson",
         geojson({{"\"landuse\":\"forest\"", "Polygon",
                   "[[[1.5,42.5],[1.504,42.504],[1.504,42.5],[1.5,42.504],[1.5,42.5]]]"}}),
         nullptr, "tie.geojson: layer tie, feature 0: the polygon is not valid (Self-intersection"},
        {"an unknown coordinate system", "crs.geojson",
         geojson({{"\"landuse\":\"forest\"", "Polygon", box(0, 0, 1, 1)}}, "EPSG:999999"), nullptr,
         "crs.geojson: its coordinate system is not one PROJ knows (PROJ: "},
        {"a mapping naming a missing swatch", "land.geojson", forest, "class forest swatch 12\n",
         "mapping.txt:1: class forest: swatch 12: the scenery has no swatch txt012.bmp"},
        {"a mapping naming a missing tile", "land.geojson", forest, "\nclass forest tiles 9,50\n",
         "mapping.txt:2: class forest: tile 50: the scenery has no tile file p050.def"},
        {"a bad mapping line", "land.geojson", forest, "match landuse=forest forrest\n",
         "mapping.txt:1: unknown class 'forrest'"},
    };
    for (const Case& c : cases) {
        Scenery s;
        ASSERT_TRUE(write_file(s.path(c.file), c.bytes));
        ImportRequest request;
        if (c.mapping) {
            ASSERT_TRUE(write_file(s.path("mapping.txt"), c.mapping));
            request.mapping_file = s.path("mapping.txt");
        }
        const auto before = folder_files(s.folder());
        const ImportRun run = import(s, {s.path(c.file)}, request);
        EXPECT_FALSE(run.result) << c.what;
        ASSERT_FALSE(run.errors.isEmpty()) << c.what;
        EXPECT_TRUE(run.errors.front().contains(QLatin1String(c.reason)))
            << c.what << ": " << run.errors.front().toStdString();
        EXPECT_EQ(folder_files(s.folder()), before) << c.what;
    }
}

TEST(GeoImport, FilesThatAreNoDataOrTooLargeAreRefusedBeforeGdalOpensThem) {
    Scenery s;
    const QString fifo = s.path("pipe.osm");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A file larger than any import reads, without the disk it would take.
    const QString huge = s.path("planet.osm.pbf");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxDataBytes + 1));
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {fifo, "pipe.osm: not a file (a FIFO)"},
        {huge, "planet.osm.pbf: too large to import (2.0 GiB; at most 2.0 GiB)"},
        {s.path("missing.geojson"), "missing.geojson: file not found"},
    };
    for (const auto& c : cases) {
        const ImportRun run = import(s, {c.path});
        ASSERT_FALSE(run.errors.isEmpty());
        EXPECT_TRUE(run.errors.front().contains(QLatin1String(c.reason))) << run.errors.front().toStdString();
        EXPECT_FALSE(QFile::exists(s.path("obj.bmp")));
    }
}

TEST(GeoImport, DataOutsideTheBoundsAndABadRecordStopTheImport) {
    Scenery s;
    write_square(s, "here.geojson", 0.004);
    ASSERT_TRUE(write_file(s.path("far.geojson"),
                           geojson({{"\"landuse\":\"forest\"", "Polygon", box(2.5, 41.5, 2.504, 41.504)}})));
    ImportRequest request;
    request.side = 32;
    ASSERT_TRUE(import_and_write(s, {s.path("here.geojson")}, request));
    auto before = folder_files(s.folder());
    ImportRun run = import(s, {s.path("far.geojson")});
    ASSERT_FALSE(run.errors.isEmpty());
    EXPECT_TRUE(run.errors.front().startsWith(QLatin1String("far.geojson: all its data lies outside the bounds")))
        << run.errors.front().toStdString();
    EXPECT_EQ(folder_files(s.folder()), before);

    ASSERT_TRUE(write_file(s.path("groundloom-import.json"), "{\"format\": \"something else\"}"));
    before = folder_files(s.folder());
    run = import(s, {s.path("here.geojson")});
    ASSERT_FALSE(run.errors.isEmpty());
    EXPECT_TRUE(run.errors.front().startsWith(QLatin1String("groundloom-import.json: not a record of an import")))
        << run.errors.front().toStdString();
    EXPECT_EQ(folder_files(s.folder()), before);
}

TEST(GeoImport, AMapChangedOnDiskSinceTheImportReadItIsNotReplaced) {
    Scenery s;
    write_square(s, "here.geojson", 0.004);
    ImportRequest request;
    request.side = 32;
    ASSERT_TRUE(import_and_write(s, {s.path("here.geojson")}, request));
    const ImportRun run = import(s, {s.path("here.geojson")});
    ASSERT_TRUE(run.result);
    // Another program saves the texture map meanwhile.
    QByteArray changed = file_bytes(s.path("texture.bmp"));
    changed[changed.size() - 1] = 9;
    ASSERT_TRUE(write_file(s.path("texture.bmp"), changed));
    const auto before = folder_files(s.folder());
    QString error;
    EXPECT_FALSE(write_import(*run.result, &error));
    EXPECT_EQ(error, QLatin1String("texture.bmp changed on disk since the import read it: nothing written"));
    EXPECT_EQ(folder_files(s.folder()), before);
}
