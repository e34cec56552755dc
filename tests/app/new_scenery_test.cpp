// File > New Scenery… and New Map…: the dialog's folder, side and values
// give maps the reader takes, opened in their views; what cannot be
// written is said in the dialog, and nothing on disk changes.
#include "app/new_map_dialog.h"
#include "app/scenery_editor.h"
#include "map/file/map_file.h"
#include "support/map_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test has an editor of its own with no map loaded and without a settings file. Members are
// made in the order declared, so `dialogs` must stay above `editor`, which takes a reference to
// it.
class NewSceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        editor.show();
    }
    // Fills the dialog's fields and presses Create.
    static void create(NewMapDialog& dialog, const QString& folder, int side, int fill, int texture_fill = 0) {
        // The folder may be filled in already, as the New Map test shows, and typed keys add to
        // what is there; hence the clear first.
        auto* where = dialog.findChild<QLineEdit*>(QStringLiteral("new_folder"));
        where->clear();
        QTest::keyClicks(where, folder);
        auto* sides = dialog.findChild<QComboBox*>(QStringLiteral("new_side"));
        // Looked up by the side's value, not its row. A side the list doesn't offer gives -1,
        // which leaves nothing selected.
        sides->setCurrentIndex(sides->findData(side));
        dialog.findChild<QSpinBox*>(QStringLiteral("new_fill"))->setValue(fill);
        // A dialog without this field is left alone, and texture_fill then has no effect.
        if (auto* textures = dialog.findChild<QSpinBox*>(QStringLiteral("new_texture_fill")))
            textures->setValue(texture_fill);
        // Nothing is waited for here: callers wait for the dialog to go or read the problem it
        // shows.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("new_create")), Qt::LeftButton);
    }
    // Empty when no problem is shown, and also once the dialog is hidden, since a label in a
    // hidden dialog isn't visible.
    static QString problem(NewMapDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("new_problem"));
        return label->isVisible() ? label->text() : QString();
    }

    QTemporaryDir dir;
    FakeDialogs dialogs;
    // Destroyed before the dialogs it refers to and before the folder holding its maps.
    SceneryEditor editor{dialogs};
};

TEST_F(NewSceneryTest, ANewSceneryIsAFolderWithBothMapsOpenedInTheirViews) {
    editor.window().findChild<QAction*>(QStringLiteral("new_scenery"))->trigger();
    auto* dialog = editor.window().findChild<NewMapDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const QString folder = dir.filePath(QStringLiteral("alps"));  // made as it is written
    create(*dialog, folder, 64, 5, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000))
        << problem(*dialog).toStdString();
    // The maps are read back from disk through the loader, apart from the views. Different fills,
    // 5 and 2, would show the two files swapped.
    for (const auto& [name, value] : {std::pair{"obj.bmp", 5}, std::pair{"texture.bmp", 2}}) {
        const MapLoadResult read = load_map_file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(read.map) << read.error.toStdString();
        EXPECT_EQ(read.map->width, 64);
        CellGrid grid;
        read_map(*read.map, grid);
        // The last cell of 64 by 64, counted from 0, so the fill has to reach the far corner.
        EXPECT_EQ(grid.at(63, 63), value);
    }
    EXPECT_EQ(editor.map_window().map_path(), QDir(folder).absoluteFilePath(QStringLiteral("obj.bmp")));
    EXPECT_EQ(editor.texture_window()->map_path(), QDir(folder).absoluteFilePath(QStringLiteral("texture.bmp")));
    EXPECT_EQ(editor.map_window().grid().at(0, 0), 5);
    // windowTitle() returns the [*] placeholder as it is; Qt swaps it for a mark only on screen,
    // so the modified state is checked apart.
    EXPECT_EQ(editor.window().windowTitle(), QStringLiteral("obj.bmp[*] — alps — Groundloom"));
    EXPECT_FALSE(editor.window().isWindowModified());
}

TEST_F(NewSceneryTest, WhatCannotBeWrittenIsSaidAndNothingChanges) {
    // Side 8 and fill 7 differ from the 16 and 0 asked for below, so an overwrite would change the
    // bytes.
    const QByteArray kept = square_map(8, [](int, int) { return 7; });
    ASSERT_TRUE(write_bytes(dir.filePath(QStringLiteral("obj.bmp")), kept));
    editor.new_scenery();
    auto* dialog = editor.window().findChild<NewMapDialog*>();
    ASSERT_NE(dialog, nullptr);
    create(*dialog, dir.path(), 16, 0);
    // Checked without waiting: the refusal has to be there when the click returns.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(problem(*dialog).contains(QStringLiteral("obj.bmp: a file of that name is there already")))
        << problem(*dialog).toStdString();
    EXPECT_EQ(load_map_file(dir.filePath(QStringLiteral("obj.bmp"))).map->bytes, kept);
    // This name was free, yet one taken name refuses both maps, so no half scenery is left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("texture.bmp"))));
    EXPECT_TRUE(editor.map_window().map_path().isEmpty());
    // Cancelled, it leaves the window as it was.
    dialog->reject();
    EXPECT_TRUE(editor.map_window().map_path().isEmpty());
}

TEST_F(NewSceneryTest, ANewMapGoesIntoTheViewShownAfterItsQuestion) {
    const QString obj = dir.filePath(QStringLiteral("obj.bmp"));
    ASSERT_TRUE(write_bytes(obj, square_map(8, [](int, int) { return 1; })));
    ASSERT_TRUE(editor.map_window().load_map(obj));
    // The view shown decides which map is made: with the texture view in front, the dialog
    // proposes texture.bmp in the folder of the loaded obj.bmp.
    editor.show_texture_window();
    editor.window().findChild<QAction*>(QStringLiteral("new_map"))->trigger();
    auto* dialog = editor.window().findChild<NewMapDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("new_file"))->text(), QStringLiteral("texture.bmp"));
    EXPECT_EQ(dialog->folder(), QDir(dir.path()).absolutePath());
    // The obj.bmp already in the folder is no obstacle, since only texture.bmp is written.
    create(*dialog, dir.path(), 8, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000));
    EXPECT_EQ(editor.texture_window()->map_path(), QDir(dir.path()).absoluteFilePath(QStringLiteral("texture.bmp")));
    EXPECT_EQ(editor.texture_window()->grid().at(7, 7), 4);
    EXPECT_EQ(editor.map_window().map_path(), obj);

    // With unsaved work in the view, the question comes first; Cancel
    // shows no dialog.
    std::unique_ptr<QMimeData> mime(editor.texture_window()->palette_mime(0));
    // The drop is aimed at the middle of the top left cell as the view shows it now. That cell
    // holds 4, so dropping entry 0 is a real change.
    const QRectF cell(cells_on_view(QRect(0, 0, 1, 1), editor.texture_window()->viewport()));
    editor.texture_window()->view_dropped(mime.get(), cell.center().x(), cell.center().y());
    // Without unsaved work no question would come, and the checks below would prove nothing.
    ASSERT_TRUE(editor.texture_window()->journal().unsaved());
    // Set before the call because new_map() asks within it; a null return means that no dialog was
    // made.
    dialogs.answers = {Dialogs::Answer::Cancel};
    EXPECT_EQ(editor.new_map(), nullptr);
    // One question in the whole test: the first New Map, with nothing unsaved, asked none.
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

}  // namespace
