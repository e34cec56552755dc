// No path of a map window loses or silently replaces a user's work: Load
// asks first, Save writes the loaded file in place, Save As moves the
// window to the new file, a file changed by another program or one no one
// may write to is never replaced without asking.
#include "app/scenery_map_config.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"
#include "support/map_window_fixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class MapSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map_path = dir.filePath("obj.bmp");
        map_bytes = square_map(16, [](int c, int r) { return (c + r) % 3; });
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        ASSERT_TRUE(write_tile(dir.filePath("p001.def")));
        ASSERT_TRUE(w.load_map(map_path));
    }
    // Places `tile` on cell (col, row), dropped on the cell's middle.
    void edit(int col = 4, int row = 4, int tile = 1) {
        std::unique_ptr<QMimeData> mime(w.palette_mime(tile));
        const Viewport& v = w.viewport();
        w.view_dropped(mime.get(), (col - v.origin_col + 0.5) * v.zoom, (row - v.origin_row + 0.5) * v.zoom);
        ASSERT_EQ(w.grid().at(col, row), tile) << status().toStdString();
        ASSERT_TRUE(w.journal().unsaved());
    }
    QString status() const { return w.statusBar()->currentMessage(); }
    QString caption_of(const QString& path) const { return "Contents of " + path + "[*]"; }

    QTemporaryDir dir;
    QString map_path;
    QByteArray map_bytes;
    FakeDialogs dialogs;
    MapWindow w{scenery_map_config(), dialogs};
};

TEST_F(MapSaveTest, LoadWithUnsavedEditsAsksFirst) {
    const QString other = dir.filePath("other.bmp");
    ASSERT_TRUE(write_bytes(other, square_map(8, [](int, int) { return 2; })));
    const struct {
        const char* name;
        Dialogs::Answer answer;
        bool loads;
        bool saved;  // obj.bmp written in place first
    } cases[] = {
        {"cancel", Dialogs::Answer::Cancel, false, false},
        {"no", Dialogs::Answer::No, true, false},
        {"yes", Dialogs::Answer::Yes, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        ASSERT_TRUE(w.load_map(map_path));
        edit();
        dialogs.questions.clear();
        dialogs.file_specs.clear();
        dialogs.answers.push_back(c.answer);
        dialogs.files.push_back(other);
        w.load();
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0], "Groundloom|Do you want to save your work ?|obj.bmp has unsaved changes.");
        // Cancel comes before the file dialog: nothing else happens.
        EXPECT_EQ(dialogs.file_specs.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(w.grid().side, c.loads ? 8 : 16);
        if (!c.loads) {
            EXPECT_EQ(w.grid().at(4, 4), 1);
            EXPECT_TRUE(w.journal().unsaved());
        }
        EXPECT_EQ(read_bytes(map_path) != map_bytes, c.saved);
        dialogs.files.clear();
    }
    // A map opened by a drop or from Recent Maps asks the same way.
    ASSERT_TRUE(write_bytes(map_path, map_bytes));
    ASSERT_TRUE(w.load_map(map_path));
    edit();
    dialogs.questions.clear();
    EXPECT_FALSE(w.open_map(other));
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(w.grid().at(4, 4), 1);
}

TEST_F(MapSaveTest, SaveWritesTheLoadedFileInPlaceWithoutADialog) {
    edit();
    EXPECT_TRUE(w.save());
    EXPECT_TRUE(dialogs.file_specs.empty());
    EXPECT_EQ(load_map_file(map_path).map->bytes, w.map_file().bytes);
    EXPECT_FALSE(w.journal().unsaved());
    EXPECT_EQ(w.windowTitle(), caption_of(map_path));
}

TEST_F(MapSaveTest, SaveAsMovesTheWindowToTheNewFile) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(write_tile(elsewhere.filePath("p005.def")));
    const QString second = elsewhere.filePath("second.bmp");
    edit();
    dialogs.files.push_back(second);
    ASSERT_TRUE(w.save_as());
    ASSERT_EQ(dialogs.file_specs.size(), 1u);
    EXPECT_EQ(dialogs.file_specs[0].kind, FileDialogSpec::Kind::Save);
    EXPECT_EQ(dialogs.file_specs[0].title, "Save your obj.bmp file");
    EXPECT_EQ(dialogs.file_specs[0].file_name, "obj.bmp");
    EXPECT_EQ(QDir(dialogs.file_specs[0].directory), QDir(dir.path()));

    EXPECT_EQ(w.windowTitle(), caption_of(second));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(w.map_path(), QFileInfo(second).absoluteFilePath());
    EXPECT_EQ(read_bytes(map_path), map_bytes) << "the old file is left alone";
    // The palette comes from the new folder.
    EXPECT_EQ(w.palette_column()->numbers(), (std::vector<int>{0, 5}));
    // The next Save goes to the new file, with no dialog; the next Save As
    // starts in its folder.
    edit(6, 6, 5);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(dialogs.file_specs.size(), 1u);
    EXPECT_EQ(load_map_file(second).map->bytes, w.map_file().bytes);
    EXPECT_EQ(read_bytes(map_path), map_bytes);
    w.save_as();
    EXPECT_EQ(QDir(dialogs.file_specs.back().directory), QDir(elsewhere.path()));
}

TEST_F(MapSaveTest, AFileChangedByAnotherProgramIsNotOverwrittenWithoutAsking) {
    // Another program writes a 64 x 64 map over obj.bmp after the Load.
    const QByteArray theirs = square_map(64, [](int, int) { return 9; });
    const QString copy = dir.filePath("copy.bmp");
    const struct {
        const char* choice;
        bool ours_in_place;
        bool copy_written;
    } cases[] = {
        {"Cancel", false, false},
        {"Save As…", false, true},
        {"Overwrite", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ASSERT_TRUE(write_bytes(map_path, map_bytes));
        QFile::remove(copy);
        ASSERT_TRUE(w.load_map(map_path));
        edit();
        ASSERT_TRUE(write_bytes(map_path, theirs));
        dialogs.asked.clear();
        dialogs.choices.push_back(c.choice);
        dialogs.files.push_back(copy);
        w.save();
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, "obj.bmp was changed by another program since it was loaded.");
        EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Overwrite", "Save As…", "Cancel"}));
        EXPECT_EQ(read_bytes(map_path) == theirs, !c.ours_in_place);
        EXPECT_EQ(QFile::exists(copy), c.copy_written);
        EXPECT_EQ(w.journal().unsaved(), !c.ours_in_place && !c.copy_written);
        dialogs.files.clear();
    }
    // The same holds for the close question's Yes.
    ASSERT_TRUE(write_bytes(map_path, map_bytes));
    ASSERT_TRUE(w.load_map(map_path));
    edit();
    ASSERT_TRUE(write_bytes(map_path, theirs));
    dialogs.asked.clear();
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    EXPECT_FALSE(w.confirm_close());
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(read_bytes(map_path), theirs);
}

TEST_F(MapSaveTest, AReadOnlyFileIsNotReplacedAndSaveAsIsOffered) {
    edit();
    ASSERT_EQ(::chmod(QFile::encodeName(map_path).constData(), 0444), 0);
    w.save();  // the offer refused
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "obj.bmp is read-only: it was not replaced.");
    EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Save As…", "Cancel"}));
    EXPECT_EQ(read_bytes(map_path), map_bytes);
    EXPECT_TRUE(status().contains("read-only")) << status().toStdString();
    EXPECT_TRUE(w.journal().unsaved());

    const QString copy = dir.filePath("copy.bmp");
    dialogs.choices.push_back("Save As…");
    dialogs.files.push_back(copy);
    EXPECT_TRUE(w.save());
    EXPECT_EQ(read_bytes(map_path), map_bytes);
    EXPECT_EQ(load_map_file(copy).map->bytes, w.map_file().bytes);
    EXPECT_EQ(w.map_path(), QFileInfo(copy).absoluteFilePath());
}

TEST_F(MapSaveTest, TheLoadedMapChangedOnDiskIsLoadedAgainOrWarnedAbout) {
    w.viewport().zoom = 5;
    w.viewport().origin_col = 3;
    // No unsaved work: loaded again, the view where it was.
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 2; })));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.grid().at(0, 0) == 2; }, 5000)) << status().toStdString();
    EXPECT_EQ(w.viewport().zoom, 5);
    EXPECT_EQ(w.viewport().origin_col, 3);
    EXPECT_EQ(status(), "obj.bmp was changed by another program: loaded again");

    // Unsaved work: kept, and a warning at once.
    edit();
    ASSERT_TRUE(write_bytes(map_path, square_map(16, [](int, int) { return 0; })));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("changed by another program; Save will ask"); }, 5000))
        << status().toStdString();
    EXPECT_EQ(w.grid().at(4, 4), 1);
    EXPECT_EQ(w.grid().at(0, 0), 2);
    EXPECT_TRUE(w.journal().unsaved());
}

TEST_F(MapSaveTest, OurOwnSavesAreNotTakenForAnotherProgram) {
    edit();
    QSignalSpy looked(&w.watched_file(), &WatchedFile::checked);
    ASSERT_TRUE(w.save());
    // The watcher has looked at the file the save replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked.count() > 0; }, 5000));
    EXPECT_EQ(status(), "Saved " + map_path);
    EXPECT_TRUE(dialogs.asked.empty());
    // Saving again asks nothing either: the file holds what we wrote.
    edit(7, 7);
    ASSERT_TRUE(w.save());
    EXPECT_TRUE(dialogs.asked.empty());
}

}  // namespace
