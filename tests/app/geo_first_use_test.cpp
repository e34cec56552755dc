// The editor's geodata in a program without the geodata's module built in
// (it loads groundloom-geo.so beside it, as the editor does): an editor
// showing a scenery without a world file maps no GDAL; File > Import
// Geodata… brings the module and GDAL with its dialog.
#include "app/geo_actions.h"
#include "app/scenery_editor.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"
#include "support/mapped_files.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(GeoFirstUse, ImportGeodataBringsGdalWithItsDialog) {
    ASSERT_EQ(geodata_files(mapped_files(QStringLiteral("self"))), QStringList()) << "mapped before the editor";
    QTemporaryDir dir;
    ASSERT_TRUE(write_bytes(dir.filePath("obj.bmp"), square_map(16, [](int, int) { return 0; })));
    FakeDialogs dialogs;
    // On the heap: the editor is too large a frame for the sanitizers' stack
    // of returned frames.
    auto owned = std::make_unique<SceneryEditor>(dialogs);
    SceneryEditor& editor = *owned;
    editor.open_scenery(dir.path());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.map_window().map_path().isEmpty(); }, 5000));
    EXPECT_EQ(geodata_files(mapped_files(QStringLiteral("self"))), QStringList())
        << "mapped for a scenery not tied to the Earth";

    QAction* import = editor.map_window().file_menu()->findChild<QAction*>(QStringLiteral("import_geodata"));
    ASSERT_NE(import, nullptr);
    import->trigger();
    QDialog* dialog = editor.geo_actions().import_dialog();
    ASSERT_NE(dialog, nullptr) << "the geodata's module did not load";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(geodata_files(mapped_files(QStringLiteral("self"))).size(), 2);
    dialog->close();
}
