// The import dialog driven through Qt's test events: a file's layers with
// their feature counts, the bounds on the overview, the preview, the
// mapping edited in its table, Apply, and Cancel in the middle of a run,
// after which nothing is written.
#include "geo/window/import_dialog.h"
#include "../geo_fixtures.h"
#include "geo/window/bounds_overview.h"
#include "support/map_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <thread>

using namespace geo;
using namespace geo_fixture;

namespace {

// The road reaches past both polygons, so it sets the west edge (1.4995) and the east edge
// (1.5085) of the extent, while the forest sets the north edge (42.504).
const QByteArray kPlace = geojson({{"\"landuse\":\"forest\"", "Polygon", box(1.500, 42.500, 1.504, 42.504)},
                                   {"\"natural\":\"water\"", "Polygon", box(1.505, 42.500, 1.508, 42.503)},
                                   {"\"highway\":\"primary\"", "LineString", "[[1.4995,42.502],[1.5085,42.5021]]"}});

// Members go in reverse order, so the dialog is destroyed before the fake dialogs and the folder
// it was given.
struct DialogFixture {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<ImportDialog> dialog;

    DialogFixture() {
        copy_demo_stock(dir.path());
        EXPECT_TRUE(write_file(dir.filePath("place.geojson"), kPlace));
        dialog = std::make_unique<ImportDialog>(dir.path(), dialogs);
        dialog->show();
    }
    template <typename T>
    T* child(const char* name) {
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A disabled button ignores the click, so a test has to bring the dialog to the right state
    // first, as a user would.
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString status() { return child<QLabel>("status")->text(); }
    // Adds the place through Add Files… and waits for its layers.
    void add_place() {
        // The file is queued before the click that asks for it. The layers come in later, so the
        // wait keeps the event loop running until the file has its row.
        dialogs.files.push_back(dir.filePath("place.geojson"));
        click("add_files_button");
        ASSERT_TRUE(QTest::qWaitFor([&] { return child<QTreeWidget>("file_list")->topLevelItemCount() == 1; }, 10000));
    }
    // Needs a file in the list, since the preview button is off without one. The end of the run is
    // known by Apply turning on, so Apply must be off at the call: were it still on from an
    // earlier preview, the wait would end at once.
    void preview() {
        click("preview_button");
        ASSERT_TRUE(QTest::qWaitFor([&] { return child<QPushButton>("apply_button")->isEnabled(); }, 20000))
            << status().toStdString();
    }
};

}  // namespace

TEST(ImportDialog, ShowsTheLayersPreviewsAndAppliesTheImport) {
    DialogFixture f;
    EXPECT_FALSE(f.child<QPushButton>("preview_button")->isEnabled());
    f.add_place();
    QTreeWidgetItem* file = f.child<QTreeWidget>("file_list")->topLevelItem(0);
    EXPECT_EQ(file->text(0), QLatin1String("place.geojson"));
    ASSERT_EQ(file->childCount(), 1);
    EXPECT_EQ(file->child(0)->text(0), QLatin1String("place"));
    // Polygons and the line count together, as one layer named after the file.
    EXPECT_EQ(file->child(0)->text(1), QLatin1String("3 features"));
    // The data's extent in the bounds' fields and on the overview.
    EXPECT_NEAR(f.child<QDoubleSpinBox>("bound_west")->value(), 1.4995, 1e-4);
    EXPECT_NEAR(f.child<QDoubleSpinBox>("bound_north")->value(), 42.504, 1e-4);
    EXPECT_EQ(f.child<BoundsOverview>("overview")->overview().files.size(), 1u);

    // Taken once the data file is in the folder, so that any later difference comes from the
    // dialog.
    const auto before = folder_files(f.dir.path());
    f.preview();
    EXPECT_FALSE(f.child<QLabel>("preview")->pixmap().isNull());
    EXPECT_TRUE(f.status().contains(QLatin1String("texture.bmp: "))) << f.status().toStdString();
    // The mapping's table counts each class's cells.
    QAbstractItemModel* table = f.child<QTableView>("mapping_table")->model();
    // The index of a class in the mapping is also its row in the table.
    const int forest = f.dialog->session().mapping().mapping().class_index(QStringLiteral("forest"));
    // An empty text would mean that the cells were not counted, a 0 that the forest got none. Both
    // must be ruled out.
    EXPECT_NE(table->index(forest, MappingTable::kCells).data().toString(), QString());
    EXPECT_NE(table->index(forest, MappingTable::kCells).data().toString(), QLatin1String("0"));
    // Nothing is written until Apply.
    EXPECT_EQ(folder_files(f.dir.path()), before);
    bool imported = false;
    QObject::connect(f.dialog.get(), &ImportDialog::imported, [&] { imported = true; });
    // Apply does its work within the click, so the signal and the files are checked straight after
    // it with no wait.
    f.click("apply_button");
    EXPECT_TRUE(imported);
    EXPECT_TRUE(QFile::exists(f.dir.filePath("texture.bmp")));
    EXPECT_TRUE(QFile::exists(f.dir.filePath("obj.bpw")));
    EXPECT_TRUE(QFile::exists(f.dir.filePath("groundloom-import.json")));
    // The result is used up, and another Apply needs another preview.
    EXPECT_FALSE(f.child<QPushButton>("apply_button")->isEnabled());
}

TEST(ImportDialog, CancelInTheMiddleOfARunWritesNothing) {
    DialogFixture f;
    f.add_place();
    // The run waits at its first step of progress until Cancel is pressed.
    std::atomic<bool> reached{false};
    ImportSession& session = f.dialog->session();
    // Set before the run starts, or the first step could pass unseen. Holding the run here keeps
    // so small an import from finishing before Cancel is pressed. The observer runs outside the
    // test's thread, which has to stay free to click, and `reached` is atomic for that reason.
    session.progress_observer = [&] {
        reached = true;
        while (!session.cancelling()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto before = folder_files(f.dir.path());
    f.click("preview_button");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.load(); }, 10000));
    EXPECT_TRUE(f.child<QPushButton>("cancel_button")->isEnabled());
    EXPECT_FALSE(f.child<QPushButton>("apply_button")->isEnabled());
    f.click("cancel_button");
    // The observer refers to locals of this test, so the run has to end before they go. This wait
    // sees to that as well as checking the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.status() == QLatin1String("Stopped: nothing written"); }, 10000));
    EXPECT_FALSE(session.running());
    // With no result kept there is nothing that Apply could write.
    EXPECT_EQ(session.result(), nullptr);
    EXPECT_FALSE(f.child<QPushButton>("apply_button")->isEnabled());
    EXPECT_EQ(folder_files(f.dir.path()), before);
}

TEST(ImportDialog, TheMappingTableTakesEditsAndRefusesMissingSwatches) {
    DialogFixture f;
    f.add_place();
    f.preview();
    auto* view = f.child<QTableView>("mapping_table");
    const int forest = f.dialog->session().mapping().mapping().class_index(QStringLiteral("forest"));
    // A click on the cell, F2, the new text and Enter, as by hand.
    f.dialog->activateWindow();
    // The editor is found through the application's focus widget, and there is none while no
    // window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.dialog.get()));
    // An ASSERT in here leaves only the lambda, and the test goes on with its own checks after it.
    const auto edit_swatch = [&](const QString& text) {
        const QModelIndex cell = view->model()->index(forest, MappingTable::kSwatch);
        // The scroll comes first, because the cell's rectangle is taken from where the view
        // stands. The rectangle is in the viewport's coordinates, so the click goes to the
        // viewport and not to the view.
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // The editor may be deleted while the wait runs events. The QPointer then turns null,
        // where a plain pointer would dangle.
        const QPointer<QLineEdit> open(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate hands the text in and closes its editor a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull() || !open->isVisible(); }, 5000));
    };
    edit_swatch(QStringLiteral("12"));
    EXPECT_TRUE(f.status().contains(QLatin1String("swatch 12: the scenery has no swatch txt012.bmp")))
        << f.status().toStdString();
    // The refused text leaves the old value in the model, so the mapping has not changed.
    EXPECT_EQ(view->model()->index(forest, MappingTable::kSwatch).data().toString(), QLatin1String("3"));
    // The preview still stands for the mapping it was made with.
    EXPECT_TRUE(f.child<QPushButton>("apply_button")->isEnabled());

    // This swatch exists, so the edit is taken. The preview no longer matches the mapping and
    // Apply goes off, which also lets the next wait for Apply mean the new run.
    edit_swatch(QStringLiteral("1"));
    EXPECT_EQ(view->model()->index(forest, MappingTable::kSwatch).data().toString(), QLatin1String("1"));
    EXPECT_FALSE(f.child<QPushButton>("apply_button")->isEnabled());
    f.preview();
    f.click("apply_button");
    const auto texture = read_grid(f.dir.filePath("texture.bmp"));
    // One count for each value a byte can hold, all starting at 0, so a cell's value is its index.
    std::vector<long long> counts(256);
    for (int row = 0; row < texture->side; ++row)
        for (int col = 0; col < texture->side; ++col) ++counts[texture->at(col, row)];
    // Forest is the one class of this place that had swatch 3. None of it may be left, and swatch
    // 1 must have come in, which shows that Apply wrote the second preview and not the first.
    EXPECT_EQ(counts[3], 0);
    EXPECT_GT(counts[1], 0);
}
