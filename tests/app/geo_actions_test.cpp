// The geodata in the scenery window, through Qt's test events: File >
// Import Geodata… into a folder without maps (offered when it is opened)
// makes them and the window shows them; into the open scenery it shows and merges with the unsaved
// work, is one undo step of both maps, writes its record and selects the
// cells both changed, and Cancel in the middle of a run changes nothing;
// File > Georeference… writes the side files (which gdalinfo reads); the
// status bar tells where the cell under the pointer is on the Earth, and
// nothing while the scenery has no place there.
#include "app/geo_actions.h"
#include "../geo/geo_fixtures.h"
#include "app/scenery_editor.h"
#include "geo/geo_import.h"
#include "geo/georeference_files.h"
#include "geo/import_preview.h"
#include "geo/window/bounds_overview.h"
#include "geo/window/georeference_dialog.h"
#include "geo/window/import_dialog.h"
#include "support/map_window_fixture.h"
#include "ui/warning_bar.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace geo_fixture;

namespace {

constexpr double kWest = 1.500, kSouth = 42.500;

const QByteArray kForest =
    geojson({{"\"landuse\":\"forest\"", "Polygon", box(kWest, kSouth, kWest + 0.006, kSouth + 0.006)}});
const QByteArray kLake =
    geojson({{"\"natural\":\"water\"", "Polygon", box(kWest, kSouth, kWest + 0.003, kSouth + 0.003)},
             {"\"highway\":\"primary\"", "LineString", "[[1.5,42.5045],[1.506,42.5045]]"}});

class GeoActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        copy_demo_stock(dir.path());
        ASSERT_TRUE(write_file(path("forest.geojson"), kForest));
        ASSERT_TRUE(write_file(path("lake.geojson"), kLake));
        editor.show();
    }
    QString path(const char* name) const { return QDir(dir.path()).absoluteFilePath(QString::fromLatin1(name)); }
    void trigger(const char* action) {
        QAction* a = editor.map_window().file_menu()->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
    }
    geo::ImportDialog& import_dialog() {
        return *qobject_cast<geo::ImportDialog*>(editor.geo_actions().import_dialog());
    }
    void click(const char* button) {
        QTest::mouseClick(import_dialog().findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QString import_status() { return import_dialog().findChild<QLabel*>(QStringLiteral("status"))->text(); }
    // File > Import Geodata… with `data` added and previewed.
    void preview_import(const char* data) {
        trigger("import_geodata");
        ASSERT_NE(editor.geo_actions().import_dialog(), nullptr);
        dialogs.files.push_back(path(data));
        click("add_files_button");
        ASSERT_TRUE(QTest::qWaitFor([&] { return import_dialog().findChild<QTreeWidget*>()->topLevelItemCount() == 1; },
                                    10000));
        click("preview_button");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return import_dialog().findChild<QPushButton*>(QStringLiteral("apply_button"))->isEnabled(); },
            20000))
            << import_status().toStdString();
    }
    // The forest imported as the command line would, and the scenery open.
    void open_imported_scenery() {
        geo::ImportRequest first;
        first.scenery = dir.path();
        first.data = {path("forest.geojson")};
        first.side = 32;
        geo::ImportRun run = geo::run_import(first);
        ASSERT_TRUE(run.result) << run.errors.join('\n').toStdString();
        QString error;
        ASSERT_TRUE(geo::write_import(*run.result, &error)) << error.toStdString();
        editor.open_scenery(dir.path());
        ASSERT_EQ(editor.map_window().map_path(), path("obj.bmp"));
    }
    // The status bar's place of cell (col, row) of `view`, the pointer over it.
    static QString place_of(MapWindow& view, int col, int row) {
        const QRectF cell(cells_on_view(QRect(col, row, 1, 1), view.viewport()));
        view.view_moved(0, cell.center().x(), cell.center().y());
        auto* label = view.statusBar()->findChild<QLabel*>(QStringLiteral("cell_place"));
        return label && label->isVisible() ? label->text() : QString();
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    SceneryEditor editor{dialogs};
};

TEST_F(GeoActionsTest, AnImportIntoAFolderWithoutMapsMakesThemAndTheWindowShowsThem) {
    EXPECT_FALSE(editor.map_window().file_menu()->findChild<QAction*>(QStringLiteral("georeference"))->isEnabled());
    // Opened as a scenery, the folder offers the import over it.
    editor.open_scenery(dir.path());
    ASSERT_TRUE(editor.map_window().warning_bar()->press(QStringLiteral("load"), QStringLiteral("Import Geodata…")));
    ASSERT_NE(editor.geo_actions().import_dialog(), nullptr);
    EXPECT_EQ(QFileInfo(import_dialog().session().scenery()).absoluteFilePath(),
              QFileInfo(dir.path()).absoluteFilePath());
    import_dialog().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.geo_actions().import_dialog() == nullptr; }, 5000));
    // From the menu with no scenery shown, the import asks for the folder.
    dialogs.files.push_back(dir.path());  // the folder the import makes its maps in
    preview_import("forest.geojson");
    click("apply_button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.geo_actions().import_dialog() == nullptr; }, 5000));
    EXPECT_EQ(editor.map_window().map_path(), path("obj.bmp"));
    EXPECT_EQ(editor.texture_window()->map_path(), path("texture.bmp"));
    EXPECT_TRUE(QFile::exists(path("groundloom-import.json")));
    EXPECT_FALSE(editor.map_window().journal().unsaved());
    // The status bar of each view tells where a cell is; the south-west
    // corner of the maps is near the data's.
    for (MapWindow* view : {&editor.map_window(), editor.texture_window()}) {
        editor.window().show_view(*view);
        const QString place = place_of(*view, 0, view->grid().height - 1);
        static const QRegularExpression near(QStringLiteral("^42\\.(49|50)\\d*° N, 1\\.(49|50)\\d*° E · .* N m$"));
        EXPECT_TRUE(near.match(place).hasMatch()) << place.toStdString();
    }
    EXPECT_TRUE(editor.map_window().file_menu()->findChild<QAction*>(QStringLiteral("georeference"))->isEnabled());
}

TEST_F(GeoActionsTest, AnImportIntoTheOpenSceneryIsOneStepOfBothMapsAndSelectsWhatBothChanged) {
    open_imported_scenery();
    MapDocument& textures = editor.scenery().textures();
    MapDocument& objects = editor.scenery().objects();
    // Unsaved hand work on a cell of the lake to come.
    const geo::GeoreferenceRead read = geo::read_scenery_georeference(dir.path());
    ASSERT_TRUE(read.georef) << read.error.toStdString();
    QString error;
    const std::optional<geo::GeoFrame> frame = geo::GeoFrame::make(*read.georef, &error);
    ASSERT_TRUE(frame) << error.toStdString();
    const QPointF lake = frame->cell_at(*frame->projected(geo::LonLat{kWest + 0.0015, kSouth + 0.0015}));
    const int col = static_cast<int>(lake.x()), row = static_cast<int>(lake.y());
    textures.journal().begin(QStringLiteral("Brush"));
    textures.journal().write(col, row, textures.grid().at(col, row) == 9 ? 8 : 9);
    textures.journal().end();
    const CellGrid texture_before = textures.grid(), objects_before = objects.grid();
    const auto files_before = folder_files(dir.path());

    // The dialog's overview shows the ground with the unsaved work.
    trigger("import_geodata");
    const QImage ground = import_dialog().findChild<geo::BoundsOverview*>()->overview().ground;
    EXPECT_EQ(ground, geo::ground_picture(textures.grid(), textures.grid().side, import_dialog().session().stock()));
    import_dialog().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.geo_actions().import_dialog() == nullptr; }, 5000));

    // Cancel in the middle of the run: nothing written, no cell changed.
    preview_import("lake.geojson");
    std::atomic<bool> reached{false};
    geo::ImportSession& session = import_dialog().session();
    session.progress_observer = [&] {
        reached = true;
        while (!session.cancelling()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    click("preview_button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.load(); }, 10000));
    click("cancel_button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return import_status() == QLatin1String("Stopped: nothing written"); }, 10000));
    EXPECT_EQ(folder_files(dir.path()), files_before);
    EXPECT_EQ(textures.grid().cells, texture_before.cells);

    session.progress_observer = nullptr;
    click("preview_button");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return import_dialog().findChild<QPushButton*>(QStringLiteral("apply_button"))->isEnabled(); }, 20000))
        << import_status().toStdString();
    click("apply_button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.geo_actions().import_dialog() == nullptr; }, 5000));
    // The hand work stays, the lake and the road came in, and the maps are
    // the author's to save; the record is written.
    EXPECT_EQ(textures.grid().at(col, row), texture_before.at(col, row));
    EXPECT_NE(textures.grid().cells, texture_before.cells);
    EXPECT_NE(objects.grid().cells, objects_before.cells);
    EXPECT_EQ(file_bytes(path("obj.bmp")), files_before.value(QStringLiteral("obj.bmp")));
    EXPECT_EQ(file_bytes(path("texture.bmp")), files_before.value(QStringLiteral("texture.bmp")));
    EXPECT_NE(file_bytes(path("groundloom-import.json")), files_before.value(QStringLiteral("groundloom-import.json")));
    EXPECT_TRUE(
        editor.window().active_view().statusBar()->currentMessage().startsWith(QLatin1String("Imported as one step")))
        << editor.window().active_view().statusBar()->currentMessage().toStdString();
    // The cell both changed is selected in the texture map's view, for its
    // Conflicts dock to review.
    EXPECT_EQ(&editor.window().active_view(), editor.texture_window());
    EXPECT_TRUE(editor.texture_window()->selection().contains(col, row));
    ASSERT_NE(textures.review(), nullptr);
    EXPECT_GT(textures.review()->open_count(), 0);

    // One Undo in the object map's view takes back both maps.
    editor.map_window().undo();
    EXPECT_EQ(textures.grid().cells, texture_before.cells);
    EXPECT_EQ(objects.grid().cells, objects_before.cells);
}

TEST_F(GeoActionsTest, GeoreferenceWritesTheSideFilesAndTheStatusBarFollows) {
    const QByteArray map = square_map(64, [](int, int) { return 1; });
    ASSERT_TRUE(write_file(path("obj.bmp"), map));
    ASSERT_TRUE(write_file(path("texture.bmp"), map));
    editor.open_scenery(dir.path());
    ASSERT_EQ(editor.map_window().map_path(), path("obj.bmp"));
    EXPECT_EQ(place_of(editor.map_window(), 0, 0), QString());

    trigger("georeference");
    auto* d = qobject_cast<geo::GeoreferenceDialog*>(editor.geo_actions().georeference_dialog());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    for (const auto& [field, text] : {std::pair{"field_crs", "EPSG:32631"}, std::pair{"field_west", "380000"},
                                      std::pair{"field_north", "4710000"}, std::pair{"field_cell_size", "25"}}) {
        auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    const geo::GeoreferenceRead read = geo::read_scenery_georeference(dir.path());
    ASSERT_TRUE(read.georef) << read.error.toStdString();
    EXPECT_EQ(read.georef->cell_size, 25);
    EXPECT_EQ(file_bytes(path("obj.bmp")), map);
    QString error;
    const std::optional<geo::GeoFrame> frame = geo::GeoFrame::make(*read.georef, &error);
    ASSERT_TRUE(frame) << error.toStdString();
    EXPECT_EQ(place_of(editor.map_window(), 5, 7), geo::cell_place_text(*frame, 5, 7));
    EXPECT_TRUE(place_of(editor.map_window(), 5, 7).startsWith(QLatin1String("42.")));
    // GIS programs read the texture map's side files too.
    const QString gdalinfo = QStringLiteral(GDALINFO_PROGRAM);
    if (!gdalinfo.isEmpty() && !gdalinfo.endsWith(QLatin1String("NOTFOUND"))) {
        QProcess info;
        info.start(gdalinfo, {path("texture.bmp")});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String("WGS 84 / UTM zone 31N"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String("Upper Left  (  380000.000, 4710000.000)"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String("Lower Right (  381600.000, 4708400.000)"))) << out.toStdString();
    }
}

}  // namespace
