// The georeference: which UTM zone, which coordinate systems a scenery
// takes, the arithmetic between cells and the Earth, and the files beside
// the maps that GDAL (gdalinfo) reads back, the maps keeping every byte.
#include "geo/georeference.h"
#include "geo/georeference_files.h"
#include "support/bmp_writer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <ogr_spatialref.h>

using namespace geo;

namespace {

// A file that can't be opened reads as empty bytes, the same as an empty file, so a comparison
// with non-empty expected bytes fails either way.
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because gtest's ASSERT macros need it. A failed ASSERT leaves only this helper: the
// calling test is marked failed but runs on. The file is closed, and so flushed, when f goes out
// of scope, which lets the code under test read it straight after the call.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One byte per pixel, every pixel 3. At kAndorra's 30 m a cell the 64 cells span 1920 m, the
// figure behind the corners expected from gdalinfo.
QByteArray small_map() {
    BmpSpec spec;
    spec.width = 64;
    spec.height = 64;
    spec.pixels = QByteArray(64 * 64, '\x03');
    return make_bmp(spec);
}

// West and north are the outer corner of the first cell, not its centre: with 30 m cells the
// centre of cell (0, 0) lies 15 m in from both edges, at 370015, 4729985.
const Georeference kAndorra{QStringLiteral("EPSG:32631"), 370000, 4730000, 30};

}  // namespace

TEST(Georeference, UtmZoneOfTheCentre) {
    // Zones are 6 degrees wide, counted from 180 W: longitude 1.5 gives (1.5 + 180) / 6 = 30.25,
    // hence zone 31. The code is 326 plus the zone in the north, 327 in the south. The edge cases:
    // the equator counts as north, and longitude 180 wraps round to zone 1 instead of giving a
    // zone 61.
    const struct {
        LonLat point;
        const char* crs;
    } cases[] = {
        {{1.5, 42.5}, "EPSG:32631"},    {{-3.7, 40.4}, "EPSG:32630"},  {{151.2, -33.9}, "EPSG:32756"},
        {{-180.0, 10.0}, "EPSG:32601"}, {{179.99, 0.0}, "EPSG:32660"}, {{180.0, -1.0}, "EPSG:32701"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utm_crs_for(c.point), QLatin1String(c.crs)) << c.point.lon << "," << c.point.lat;
}

TEST(Georeference, RefusesCoordinateSystemsACellCannotBeMeasuredIn) {
    const struct {
        const char* crs;
        const char* reason;
    } cases[] = {
        {"EPSG:999999", "not one PROJ knows"}, {"no such thing", "not one PROJ knows"},
        {"", "no coordinate system given"},    {"EPSG:4326", "not projected"},
        {"EPSG:2263", "not metres"},  // New York in US survey feet
        {"/etc/passwd", "not one PROJ knows"},
    };
    for (const auto& c : cases) {
        // Declared afresh for each case, so a message left by an earlier one can't satisfy the
        // check.
        QString error;
        EXPECT_EQ(read_scenery_crs(QString::fromUtf8(c.crs), &error), nullptr) << c.crs;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.crs << ": " << error.toStdString();
    }
    // A definition without an EPSG code is accepted too, as long as it is projected and in metres.
    QString error;
    const auto srs = read_scenery_crs(QStringLiteral("+proj=utm +zone=31 +datum=WGS84 +units=m"), &error);
    ASSERT_NE(srs, nullptr) << error.toStdString();
}

TEST(Georeference, CellsProjectedCoordinatesAndDegreesAgree) {
    QString error;
    std::optional<GeoFrame> frame = GeoFrame::make(kAndorra, &error);
    ASSERT_TRUE(frame) << error.toStdString();
    EXPECT_EQ(frame->cell_centre(0, 0), QPointF(370015, 4729985));
    // Columns run east and rows run south: 370000 + 10.5 * 30 = 370315 and 4730000 - 4.5 * 30 =
    // 4729865.
    EXPECT_EQ(frame->cell_centre(10, 4), QPointF(370315, 4729865));
    // The inverse gives fractional cells, with whole numbers on cell edges, so a centre comes back
    // as .5 and not as the cell's index.
    EXPECT_EQ(frame->cell_at(QPointF(370315, 4729865)), QPointF(10.5, 4.5));
    // Northing grows upwards, so the rectangle's y, which Qt calls its top, is the south edge:
    // 1024 * 30 = 30720 m below the north one.
    EXPECT_EQ(frame->extent(1024), QRectF(370000, 4730000 - 30720, 30720, 30720));
    // Andorra la Vella, roughly: 1.52 E, 42.51 N.
    const std::optional<QPointF> p = frame->projected(LonLat{1.52, 42.51});
    ASSERT_TRUE(p);
    const std::optional<LonLat> back = frame->lonlat(*p);
    ASSERT_TRUE(back);
    // A billionth of a degree is about a tenth of a millimetre on the ground.
    EXPECT_NEAR(back->lon, 1.52, 1e-9);
    EXPECT_NEAR(back->lat, 42.51, 1e-9);
    // The round trip alone would still pass if longitude and latitude were swapped in both
    // directions; a rough known position, within a kilometre, rules that out.
    EXPECT_NEAR(p->x(), 377700, 1000);
    EXPECT_NEAR(p->y(), 4707300, 1000);
    const QString text = cell_place_text(*frame, 0, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("° N"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("° E"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("370,015 E 4,729,985 N m"))) << text.toStdString();

    Georeference bad = kAndorra;
    bad.cell_size = 0;
    EXPECT_FALSE(GeoFrame::make(bad, &error));
    EXPECT_TRUE(error.contains(QLatin1String("cell size"))) << error.toStdString();
}

TEST(Georeference, OverBoundsIsASquareHoldingThemInTheirUtmZone) {
    const LonLatBounds bounds{1.42, 42.43, 1.78, 42.66};
    QString error;
    // With no cell size and no coordinate system given, both are worked out from the bounds.
    const std::optional<Georeference> g = georeference_over(bounds, 1024, std::nullopt, QString(), &error);
    ASSERT_TRUE(g) << error.toStdString();
    EXPECT_EQ(g->crs, QLatin1String("EPSG:32631"));
    std::optional<GeoFrame> frame = GeoFrame::make(*g, &error);
    ASSERT_TRUE(frame);
    const QRectF area = *frame->projected(bounds);
    const QRectF square = frame->extent(1024);
    // The metre of slack allows for the corner being rounded to whole metres, which can shift the
    // square slightly against the area.
    EXPECT_TRUE(square.adjusted(-1, -1, 1, 1).contains(area));
    // Keeps the square from being needlessly large: its excess over the longer side must stay
    // below 1024 * 0.01 + 1 = 11.24 m, a centimetre per cell and a metre over.
    EXPECT_LT(square.width() - std::max(area.width(), area.height()), 1024 * 0.01 + 1);
    EXPECT_NEAR(square.center().x(), area.center().x(), 1);
    EXPECT_EQ(g->west, std::round(g->west));

    // A given cell size wins over coverage: 512 cells of 20 m span 10,240 m, well short of these
    // bounds, which are over 25 km each way, and the size is still kept.
    const std::optional<Georeference> fixed = georeference_over(bounds, 512, 20.0, QString(), &error);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->cell_size, 20.0);
    // West equals east here, so the bounds have no width and there is nothing to lay a square
    // over.
    EXPECT_FALSE(georeference_over(LonLatBounds{1, 1, 1, 2}, 1024, std::nullopt, QString(), &error));
}

TEST(GeoreferenceFiles, GdalinfoReadsThemAndTheMapKeepsEveryByte) {
    QTemporaryDir dir;
    const QString map = dir.filePath("obj.bmp");
    const QByteArray bytes = small_map();
    put(map, bytes);
    QString error;
    ASSERT_TRUE(write_georeference(map, kAndorra, &error)) << error.toStdString();
    EXPECT_EQ(file_bytes(map), bytes);
    EXPECT_TRUE(QFile::exists(dir.filePath("obj.bpw")));
    EXPECT_TRUE(QFile::exists(dir.filePath("obj.bmp.aux.xml")));

    const GeoreferenceRead read = read_georeference(map);
    ASSERT_TRUE(read.georef) << read.error.toStdString();
    EXPECT_EQ(*read.georef, kAndorra);

    // CMake's find_program leaves a value ending in NOTFOUND when it finds nothing. The skip comes
    // after the checks that need no external tool, so those run everywhere.
    if (QString(GDALINFO_PROGRAM).isEmpty() || QString(GDALINFO_PROGRAM).endsWith("NOTFOUND"))
        GTEST_SKIP() << "gdalinfo is not installed (Debian package gdal-bin)";
    QProcess info;
    info.start(QStringLiteral(GDALINFO_PROGRAM), {map});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QLatin1String("WGS 84 / UTM zone 31N"))) << out.toStdString();
    // The outer corners, not cell centres: 370000 + 1920 = 371920 and 4730000 - 1920 = 4728080. A
    // half-cell slip in what was written would show here as 15 m.
    EXPECT_TRUE(out.contains(QLatin1String("Upper Left  (  370000.000, 4730000.000)"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("Lower Right (  371920.000, 4728080.000)"))) << out.toStdString();
    EXPECT_EQ(file_bytes(map), bytes);
}

TEST(GeoreferenceFiles, AnAuxXmlKeepsWhatElseItHoldsAndOneGdalDidNotWriteIsLeftAlone) {
    QTemporaryDir dir;
    const QString map = dir.filePath("TEXTURE.BMP");
    put(map, small_map());
    put(aux_xml_path(map), "<PAMDataset><Metadata><MDI key=\"by\">hand</MDI></Metadata></PAMDataset>");
    QString error;
    ASSERT_TRUE(write_georeference(map, kAndorra, &error)) << error.toStdString();
    // The world file's extension follows the case of the map's: .BMP gets .BPW, .bmp gets .bpw.
    EXPECT_TRUE(QFile::exists(dir.filePath("TEXTURE.BPW")));
    const QByteArray aux = file_bytes(aux_xml_path(map));
    EXPECT_TRUE(aux.contains("<MDI key=\"by\">hand</MDI>")) << aux.toStdString();
    // The mapping 1,2 tells GDAL that the data's x is the system's first axis, easting, and y its
    // second, northing.
    EXPECT_TRUE(aux.contains("<SRS dataAxisToSRSAxisMapping=\"1,2\">")) << aux.toStdString();
    // Written again: one coordinate system, not two.
    ASSERT_TRUE(write_georeference(map, kAndorra, &error));
    // Counting the opening "<SRS" finds one per element, since the closing tag has a slash after
    // the bracket.
    EXPECT_EQ(file_bytes(aux_xml_path(map)).count("<SRS"), 1);

    const QString other = dir.filePath("obj.bmp");
    put(other, small_map());
    // Well-formed XML, but its root is not PAMDataset, so writing must fail without touching it.
    put(aux_xml_path(other), "<notes>mine</notes>");
    EXPECT_FALSE(write_georeference(other, kAndorra, &error));
    EXPECT_TRUE(error.contains(QLatin1String("obj.bmp.aux.xml"))) << error.toStdString();
    EXPECT_EQ(file_bytes(aux_xml_path(other)), "<notes>mine</notes>");
    // A refusal must not leave half a georeference behind, so there is no world file either.
    EXPECT_FALSE(QFile::exists(dir.filePath("obj.bpw")));
}

TEST(GeoreferenceFiles, WhatDoesNotReadIsToldByFile) {
    // A world file has six lines: cell width, two rotation terms, cell height (negative, as rows
    // run south), then x and y of the first cell's centre. The 0.5 on the second line is thus a
    // rotation, and 30 against -20 a cell that isn't square. The later cases have a sound world
    // file, so the error must come from the aux.xml.
    const struct {
        const char* world;  // obj.bpw, or nothing
        const char* aux;    // obj.bmp.aux.xml, or nothing
        const char* reason;
    } cases[] = {
        {"30\n0.5\n0\n-30\n370015\n4729985\n", nullptr, "turned"},
        {"30\n0\n0\n-20\n370015\n4729985\n", nullptr, "not square"},
        {"thirty\n", nullptr, "not a world file"},
        {"30\n0\n0\n-30\n370015\n4729985\n", nullptr, "obj.bmp.aux.xml, which names its coordinate system, is missing"},
        {"30\n0\n0\n-30\n370015\n4729985\n", "<PAMDataset/>", "names no coordinate system"},
        {"30\n0\n0\n-30\n370015\n4729985\n",
         "<PAMDataset><SRS>GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS "
         "84\",6378137,298.257223563]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]</SRS></PAMDataset>",
         "not projected"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString map = dir.filePath("obj.bmp");
        put(map, small_map());
        put(dir.filePath("obj.bpw"), c.world);
        // A null aux leaves the file absent, which is a different case from one that exists but
        // names no system.
        if (c.aux) put(aux_xml_path(map), c.aux);
        const GeoreferenceRead read = read_georeference(map);
        EXPECT_FALSE(read.georef) << c.reason;
        EXPECT_TRUE(read.error.contains(QLatin1String(c.reason))) << c.reason << ": " << read.error.toStdString();
    }
    // A map with neither file beside it is simply not georeferenced: no value but no error either,
    // so callers can tell it from files that don't read.
    QTemporaryDir dir;
    put(dir.filePath("obj.bmp"), small_map());
    const GeoreferenceRead none = read_georeference(dir.filePath("obj.bmp"));
    EXPECT_FALSE(none.georef);
    EXPECT_TRUE(none.error.isEmpty());
}
