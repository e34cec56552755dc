// File > Georeference… driven through Qt's test events: what it reads of a
// scenery, a coordinate system PROJ does not know refused before OK, the
// fields from a data file's extent, and OK writing beside the maps.
#include "geo/window/georeference_dialog.h"
#include "../geo_fixtures.h"
#include "geo/georeference_files.h"
#include "support/map_window_fixture.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace geo;
using namespace geo_fixture;

namespace {

// The button is found by its role in the box, so neither its text nor an object name matters here.
QPushButton* ok_button(GeoreferenceDialog& d) { return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

// Real key events make the dialog see an edit by the user, which a call of setText would not. The
// field passes through the empty text and each beginning of the new one, so the status is worth
// reading only after the last key.
void retype(GeoreferenceDialog& d, const char* field, const QString& text) {
    auto* edit = d.findChild<QLineEdit*>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

}  // namespace

TEST(GeoreferenceDialog, TiesTheMapsToTheEarthFromNumbersOrADataFile) {
    QTemporaryDir dir;
    // Both maps get the same bytes, kept here to compare with the files after OK.
    const QByteArray map = square_map(64, [](int, int) { return 1; });
    ASSERT_TRUE(write_file(dir.filePath("obj.bmp"), map));
    ASSERT_TRUE(write_file(dir.filePath("texture.bmp"), map));
    FakeDialogs dialogs;
    GeoreferenceDialog d(dir.path(), dialogs);
    d.show();
    auto* status = d.findChild<QLabel*>(QStringLiteral("status"));

    retype(d, "field_crs", QStringLiteral("EPSG:999999"));
    EXPECT_TRUE(status->text().contains(QLatin1String("not one PROJ knows"))) << status->text().toStdString();
    EXPECT_FALSE(ok_button(d)->isEnabled());
    // PROJ knows this one, but its coordinates are degrees, so it is refused for another reason
    // than the code before it.
    retype(d, "field_crs", QStringLiteral("EPSG:4326"));
    EXPECT_TRUE(status->text().contains(QLatin1String("not projected"))) << status->text().toStdString();
    retype(d, "field_crs", QStringLiteral("EPSG:32631"));
    retype(d, "field_west", QStringLiteral("380000"));
    retype(d, "field_north", QStringLiteral("4710000"));
    // The other fields hold good values by now, so the cell size alone is what the status can
    // complain of.
    retype(d, "field_cell_size", QStringLiteral("thirty"));
    EXPECT_TRUE(status->text().contains(QLatin1String("the cell size \"thirty\" is no number")))
        << status->text().toStdString();
    retype(d, "field_cell_size", QStringLiteral("25"));
    EXPECT_TRUE(ok_button(d)->isEnabled()) << status->text().toStdString();
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("crs_name"))->text(), QLatin1String("WGS 84 / UTM zone 31N"));
    EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("corners"))->text().startsWith(QLatin1String("North-west: 42.")));

    // From a data file: the square over its extent in its UTM zone.
    ASSERT_TRUE(write_file(dir.filePath("place.geojson"),
                           geojson({{"\"landuse\":\"forest\"", "Polygon", box(1.500, 42.500, 1.510, 42.505)}})));
    // The answer must be queued before the click, which asks for the file at once.
    dialogs.files.push_back(dir.filePath("place.geojson"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("from_data_button")), Qt::LeftButton);
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("field_crs"))->text(), QLatin1String("EPSG:32631"));
    const double cell = d.findChild<QLineEdit*>(QStringLiteral("field_cell_size"))->text().toDouble();
    // At 42.5 degrees north 0.01 degrees of longitude are about 111320 * 0.01 * 0.737 = 821 m. The
    // box is only some 555 m high, so its width sets the side of the square, and a cell of 64 is
    // near 12.8 m.
    EXPECT_NEAR(cell * 64, 820, 20);  // 0.01 degrees of longitude here

    QTest::mouseClick(ok_button(d), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Reading the scenery back checks the files OK wrote, not what the dialog still shows.
    const GeoreferenceRead read = read_scenery_georeference(dir.path());
    ASSERT_TRUE(read.georef) << read.error.toStdString();
    EXPECT_NEAR(read.georef->cell_size, cell, 0.01);
    EXPECT_TRUE(QFile::exists(dir.filePath("texture.bpw")));
    // The maps keep every byte.
    EXPECT_EQ(file_bytes(dir.filePath("obj.bmp")), map);
    EXPECT_EQ(file_bytes(dir.filePath("texture.bmp")), map);
}
