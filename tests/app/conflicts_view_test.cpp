// The Conflicts dock in the scenery's map window, over a map that
// groundloom-cli merge wrote with conflicts: the merged file is a change on
// disk like any other (read again into a clean window, warned about over
// unsaved work, offered as "changed since" to a restore), its dock follows
// the document's review through Loads, Takes, Saves and the read-only
// state, and Select Cells shows a region's cells.
#include "app/conflicts_view.h"
#include "app/scenery_editor.h"
#include "cli/cli_app.h"
#include "map/tools/pointer_router.h"
#include "map/tools/select_tool.h"
#include "merge/conflict_sidecar.h"
#include "support/map_window_fixture.h"
#include "ui/warning_bar.h"

#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kWait = 5000;  // ms

// The ours side paints two places that theirs paints otherwise (two
// conflict regions: 3 cells of row 1, 2 cells of column 10); theirs alone
// paints the last cell.
int ours(int c, int r) {
    if (r == 1 && c >= 2 && c <= 4) return 1;
    if (c == 10 && (r == 8 || r == 9)) return 3;
    return 0;
}
int theirs(int c, int r) {
    if (r == 1 && c >= 2 && c <= 4) return 2;
    if (c == 10 && (r == 8 || r == 9)) return 4;
    return c == 15 && r == 15 ? 9 : 0;
}

class ConflictsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj = dir.filePath("obj.bmp");
        ASSERT_TRUE(write_bytes(obj, square_map(16, ours)));
        ASSERT_TRUE(write_tile(dir.filePath("p001.def")));
    }
    // What git's merge driver runs for obj.bmp: base, ours and theirs
    // merged into the working tree's file, the conflicts listed beside it.
    int merge() {
        const QString base = sides.filePath("base.bmp"), o = sides.filePath("ours.bmp"),
                      t = sides.filePath("theirs.bmp");
        EXPECT_TRUE(write_bytes(base, square_map(16, [](int, int) { return 0; })));
        EXPECT_TRUE(write_bytes(o, read_bytes(obj)));
        EXPECT_TRUE(write_bytes(t, square_map(16, theirs)));
        QString out_text, err_text;
        QTextStream out(&out_text), err(&err_text);
        return cli::run_cli({"groundloom-cli", "merge", base, o, t, "-o", obj, "--name", obj}, out, err);
    }
    ConflictsDock* dock(MapWindow& w) const { return w.findChild<ConflictsDock*>("conflicts_dock"); }
    static QPushButton* button(ConflictsDock* d, const char* name) {
        return d->findChild<QPushButton*>(QLatin1String(name));
    }

    QTemporaryDir dir, sides;
    QString obj;
    FakeDialogs dialogs;
};

TEST_F(ConflictsViewTest, AMergedMapIsReadAgainAndItsConflictsReviewedTakenAndSaved) {
    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
    ASSERT_TRUE(w.load_map(obj));
    EXPECT_EQ(dock(w), nullptr);

    ASSERT_EQ(merge(), 1);  // conflicts
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock(w) != nullptr; }, kWait));
    EXPECT_TRUE(w.warning_bar()->text_of("map_file").contains("was changed by another program and was loaded again"))
        << w.warning_bar()->text_of("map_file").toStdString();
    EXPECT_EQ(w.grid().at(15, 15), 9);  // theirs alone
    EXPECT_EQ(w.grid().at(2, 1), 1);    // ours in a conflict
    auto* list = dock(w)->findChild<QTreeWidget*>("conflict_list");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_FALSE(w.read_only());  // the merge took no lock

    // Select Cells: the region's cells selected and in the middle of the view.
    list->setCurrentItem(list->topLevelItem(1));
    button(dock(w), "select_cells")->click();
    EXPECT_EQ(w.tools().select().selection(), QRect(10, 8, 1, 2));
    EXPECT_NEAR(w.centre_cell().x(), 10.5, 0.5);
    EXPECT_NEAR(w.centre_cell().y(), 9.0, 0.5);

    // Take Theirs for the first region, then Save: the list keeps the other.
    list->setCurrentItem(list->topLevelItem(0));
    button(dock(w), "take_theirs")->click();
    EXPECT_EQ(w.grid().at(3, 1), 2);
    ASSERT_TRUE(w.save());
    const SidecarRead left = read_map_sidecar(sidecar_path(obj));
    ASSERT_TRUE(left.conflicts) << left.error.toStdString();
    EXPECT_EQ(left.conflicts->cells(), 2);
    // A list that cannot be written is told; the map is saved all the same.
    ASSERT_TRUE(QFile::setPermissions(sidecar_path(obj), QFileDevice::ReadOwner));
    w.undo();
    ASSERT_TRUE(w.save());
    EXPECT_TRUE(
        w.warning_bar()->text_of("conflicts").startsWith("The conflicts still open in obj.bmp were not written"))
        << w.warning_bar()->text_of("conflicts").toStdString();
    ASSERT_TRUE(QFile::setPermissions(sidecar_path(obj), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // All decided: the list goes with the next Save.
    button(dock(w), "take_all_base")->click();
    EXPECT_EQ(w.grid().at(10, 9), 0);
    ASSERT_TRUE(w.save());
    EXPECT_FALSE(QFileInfo::exists(sidecar_path(obj)));

    // The map given to another window turns read-only: no Take.
    w.give_up_file();
    EXPECT_FALSE(button(dock(w), "take_all_ours")->isEnabled());
}

TEST_F(ConflictsViewTest, TheDockFollowsTheMapShownAndAListOfAnotherMapIsTold) {
    ASSERT_EQ(merge(), 1);
    QTemporaryDir other;
    const QString plain = other.filePath("obj.bmp");
    ASSERT_TRUE(write_bytes(plain, square_map(16, ours)));
    const QString wrong = other.filePath("small/obj.bmp");
    ASSERT_TRUE(QDir().mkpath(other.filePath("small")));
    ASSERT_TRUE(write_bytes(wrong, square_map(8, ours)));
    ASSERT_TRUE(QFile::copy(sidecar_path(obj), sidecar_path(wrong)));

    SceneryEditor editor{dialogs};
    MapWindow& w = editor.map_window();
    const struct {
        QString path;
        bool dock;
        const char* told;
    } loads[] = {
        {obj, true, nullptr},
        {plain, false, nullptr},
        {wrong, false, "The conflicts a merge left in obj.bmp cannot be reviewed: obj.bmp.conflicts: "},
        {obj, true, nullptr},
    };
    for (const auto& l : loads) {
        SCOPED_TRACE(l.path.toStdString());
        ASSERT_TRUE(w.open_map(l.path));
        EXPECT_EQ(dock(w) != nullptr, l.dock);
        const QString told = w.warning_bar()->text_of("conflicts");
        if (l.told) {
            EXPECT_TRUE(told.startsWith(l.told)) << told.toStdString();
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
        }
    }
}

// Unsaved work over a file the merge then writes: warned about like any
// change on disk, and after a kill offered as work on a file changed since,
// which comes back on the map it was made on, with no review of the merged
// file's list.
TEST_F(ConflictsViewTest, UnsavedWorkOverAMergedFileIsWarnedAboutAndRestoredAsChangedSince) {
    {
        SceneryEditor editor{dialogs};
        MapWindow& w = editor.map_window();
        ASSERT_TRUE(w.load_map(obj));
        EditJournal& journal = w.document().journal();
        journal.begin("Brush");
        journal.write(0, 0, 5);
        journal.end();
        ASSERT_TRUE(w.journal().unsaved());
        ASSERT_EQ(merge(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.warning_bar()->has_topic("map_file"); }, kWait));
        EXPECT_TRUE(w.warning_bar()
                        ->text_of("map_file")
                        .contains("changed by another program while this window has "
                                  "unsaved changes"));
        EXPECT_EQ(w.document().check_save(), DocumentFile::SaveCheck::changed_on_disk);
        EXPECT_EQ(dock(w), nullptr);
    }  // killed
    SceneryEditor editor{dialogs};
    dialogs.choices = {"Restore"};
    editor.offer_recovered_work();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].detail.contains("was changed since, by another program"))
        << dialogs.asked[0].detail.toStdString();
    MapWindow& w = editor.map_window();
    EXPECT_EQ(w.map_path(), obj);
    EXPECT_EQ(w.grid().at(15, 15), 0);  // the map before the merge
    EXPECT_EQ(w.grid().at(0, 0), 5);    // with the work
    EXPECT_EQ(dock(w), nullptr);
    EXPECT_EQ(w.document().check_save(), DocumentFile::SaveCheck::changed_on_disk);
    w.close_without_question();
}

}  // namespace
