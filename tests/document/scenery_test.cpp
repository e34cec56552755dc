// A scenery without any window: a map loaded by its name brings the other
// map of its folder (asking first about the other's unsaved work), and an
// edit of both maps is one step that either map's Undo and Redo take back
// and bring again whole.
#include "document/scenery.h"
#include "document/scenery_edit.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj = QFileInfo(dir.filePath(QStringLiteral("obj.bmp"))).absoluteFilePath();
        texture = QFileInfo(dir.filePath(QStringLiteral("Texture.BMP"))).absoluteFilePath();  // any case
        ASSERT_TRUE(write_bytes(obj, square_map(8, [](int, int) { return 1; })));
        ASSERT_TRUE(write_bytes(texture, square_map(8, [](int, int) { return 2; })));
    }
    static void paint(MapDocument& map, int col, int row, std::uint8_t value) {
        map.journal().begin(QStringLiteral("Brush"));
        map.journal().write(col, row, value);
        map.journal().end();
    }
    // A material on cell (col, row): tile 5 there, texture 6 beneath it.
    void material(int col, int row) {
        SceneryEdit edit(scenery, QStringLiteral("Material"));
        edit.objects().write(col, row, 5);
        edit.textures().write(col, row, 6);
    }

    QTemporaryDir dir;
    QString obj, texture;
    FakeAsker asker;
    Scenery scenery;
};

TEST_F(SceneryTest, AMapLoadedByItsNameBringsTheOtherMapOfItsFolder) {
    QSignalSpy paired(&scenery, &Scenery::paired);
    ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);
    EXPECT_EQ(scenery.textures().path(), texture);
    EXPECT_EQ(scenery.textures().grid().at(0, 0), 2);
    ASSERT_EQ(paired.size(), 1);
    EXPECT_EQ(scenery.folder(), QFileInfo(obj).absolutePath());
    EXPECT_TRUE(asker.asked.empty());

    // Loaded alone, or under another name, it brings nothing.
    QTemporaryDir other;
    const QString other_obj = other.filePath(QStringLiteral("obj.bmp"));
    const QString plain = other.filePath(QStringLiteral("plain.bmp"));
    ASSERT_TRUE(write_bytes(other_obj, square_map(8, [](int, int) { return 3; })));
    ASSERT_TRUE(write_bytes(plain, square_map(8, [](int, int) { return 4; })));
    ASSERT_TRUE(write_bytes(other.filePath(QStringLiteral("texture.bmp")), square_map(8, [](int, int) { return 5; })));
    ASSERT_TRUE(scenery.load(scenery.objects(), other_obj, asker, kTitle, Scenery::Pairing::alone).ok);
    ASSERT_TRUE(scenery.load(scenery.textures(), plain, asker, kTitle).ok);
    EXPECT_EQ(scenery.objects().path(), QFileInfo(other_obj).absoluteFilePath());
    EXPECT_EQ(paired.size(), 1);

    // The texture map brings its object map the other way round.
    ASSERT_TRUE(scenery.load(scenery.textures(), texture, asker, kTitle).ok);
    EXPECT_EQ(scenery.objects().path(), obj);
    EXPECT_EQ(paired.size(), 2);
}

TEST_F(SceneryTest, TheOthersUnsavedWorkIsAskedAboutFirst) {
    struct Case {
        const char* choice;
        bool loads;
        bool saved;
    };
    for (const Case c :
         {Case{"Keep", false, false}, Case{"Load Without Saving", true, false}, Case{"Save, Then Load", true, true}}) {
        SCOPED_TRACE(c.choice);
        QTemporaryDir first_dir;
        const QString first = QFileInfo(first_dir.filePath(QStringLiteral("texture.bmp"))).absoluteFilePath();
        const QByteArray first_bytes = square_map(8, [](int, int) { return 7; });
        ASSERT_TRUE(write_bytes(first, first_bytes));
        ASSERT_TRUE(scenery.load(scenery.textures(), first, asker, kTitle, Scenery::Pairing::alone).ok);
        paint(scenery.textures(), 0, 0, 9);
        int saves = 0;
        scenery.save_with_questions = [&](MapDocument& map) {
            ++saves;
            return map.save_to(map.path()).ok;
        };
        asker.asked.clear();
        asker.choices = {QString::fromLatin1(c.choice)};

        ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, QStringLiteral("The texture window has unsaved changes to texture.bmp."));
        EXPECT_EQ(asker.asked[0].buttons[asker.asked[0].default_button], QStringLiteral("Keep"));
        EXPECT_EQ(scenery.textures().path(), c.loads ? texture : first);
        EXPECT_EQ(scenery.textures().unsaved(), !c.loads);
        EXPECT_EQ(saves, c.saved ? 1 : 0);
        EXPECT_EQ(read_bytes(first) == first_bytes, !c.saved);
    }
}

TEST_F(SceneryTest, AnEditOfBothMapsIsOneStepThatEitherMapTakesBackWhole) {
    ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);
    MapDocument& objects = scenery.objects();
    MapDocument& textures = scenery.textures();
    QSignalSpy object_cells(&objects, &MapDocument::cells_changed);
    QSignalSpy texture_cells(&textures, &MapDocument::cells_changed);
    material(3, 4);
    EXPECT_EQ(objects.grid().at(3, 4), 5);
    EXPECT_EQ(textures.grid().at(3, 4), 6);
    EXPECT_EQ(object_cells.size(), 1);
    EXPECT_EQ(texture_cells.size(), 1);
    EXPECT_EQ(objects.journal().count(), 1);
    EXPECT_EQ(textures.journal().count(), 1);

    // Undone from the texture map, redone from the object map: both maps.
    ASSERT_TRUE(textures.journal().undo());
    EXPECT_EQ(objects.grid().at(3, 4), 1);
    EXPECT_EQ(textures.grid().at(3, 4), 2);
    EXPECT_FALSE(objects.unsaved());
    EXPECT_FALSE(textures.unsaved());
    ASSERT_TRUE(objects.journal().redo());
    EXPECT_EQ(objects.grid().at(3, 4), 5);
    EXPECT_EQ(textures.grid().at(3, 4), 6);

    // A later edit of the texture map alone comes first: the material is
    // not taken back past it, and nothing changes.
    paint(textures, 0, 0, 8);
    EXPECT_FALSE(objects.journal().undo());
    EXPECT_TRUE(objects.journal().refusal().startsWith(QStringLiteral("Cannot undo Material (1 cell)")))
        << objects.journal().refusal().toStdString();
    EXPECT_EQ(objects.grid().at(3, 4), 5);
    EXPECT_EQ(textures.grid().at(0, 0), 8);
    ASSERT_TRUE(textures.journal().undo());
    ASSERT_TRUE(objects.journal().undo());
    EXPECT_EQ(textures.grid().at(3, 4), 2);
    EXPECT_EQ(objects.grid().at(3, 4), 1);

    // Its texture half gone with a new edit there: the material is not
    // brought back half.
    paint(textures, 1, 1, 8);
    EXPECT_FALSE(objects.journal().redo());
    EXPECT_TRUE(objects.journal().refusal().contains(QStringLiteral("are gone")))
        << objects.journal().refusal().toStdString();
    EXPECT_EQ(objects.grid().at(3, 4), 1);
}

TEST_F(SceneryTest, AnEditOfBothMapsWhereOneIsReadOnlyChangesTheOtherAlone) {
    ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);
    // Another editor holds the texture map: this scenery shows it read-only.
    MapDocument holder(Scenery::kTextureMap);
    scenery.textures().unload();
    ASSERT_TRUE(holder.load(texture, asker, kTitle).ok);
    asker.choices = {QStringLiteral("Open Read-Only")};
    ASSERT_TRUE(scenery.load(scenery.textures(), texture, asker, kTitle, Scenery::Pairing::alone).ok);
    ASSERT_TRUE(scenery.textures().read_only());
    material(2, 2);
    EXPECT_EQ(scenery.objects().grid().at(2, 2), 5);
    EXPECT_EQ(scenery.textures().grid().at(2, 2), 2);
    EXPECT_EQ(scenery.textures().journal().count(), 0);
    ASSERT_TRUE(scenery.objects().journal().undo());
    EXPECT_EQ(scenery.objects().grid().at(2, 2), 1);
    ASSERT_TRUE(scenery.objects().journal().redo());
}

}  // namespace
