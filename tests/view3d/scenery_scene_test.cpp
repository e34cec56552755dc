// The 3D scene of a scenery follows its documents, without any window: a
// Load, an edit and an Undo of either map, the texture map's document
// coming and going, and a tile file this program wrote.
#include "view3d/scene/scenery_scene.h"
#include "document/scenery.h"
#include "support/fake_asker.h"
#include "support/scenery_files.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

class ScenerySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        obj = dir.filePath(QStringLiteral("obj.bmp"));
        texture = dir.filePath(QStringLiteral("texture.bmp"));
        ASSERT_TRUE(write_bytes(obj, square_map(8, [](int c, int) { return c == 0 ? 1 : 0; })));
        ASSERT_TRUE(write_bytes(texture, square_map(8, [](int, int) { return 3; })));
        ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def")), 20));
    }
    static void paint(MapDocument& map, int col, int row, std::uint8_t value) {
        map.journal().begin(QStringLiteral("Brush"));
        map.journal().write(col, row, value);
        map.journal().end();
    }

    QTemporaryDir dir;
    QString obj, texture;
    FakeAsker asker;
    Scenery scenery;
};

TEST_F(ScenerySceneTest, TheSceneFollowsBothMapsAndTheirEdits) {
    SceneryScene scene(scenery);
    QSignalSpy shown(&scene, &SceneryScene::shown);
    QSignalSpy changed(&scene, &SceneryScene::changed);
    SceneModel& model = scene.model();
    ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);  // its texture.bmp comes along
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(scene.folder(), QFileInfo(obj).absolutePath());
    EXPECT_EQ(model.object_value(0, 4), 1);
    EXPECT_EQ(model.ground_value(5, 5), 3);
    EXPECT_NEAR(model.shapes(1).spheres.at(0).radius, 0.2f, 1e-6);

    // Edits of either map, and their Undo, as the documents report them.
    changed.clear();
    paint(scenery.objects(), 6, 6, 1);
    EXPECT_EQ(model.object_value(6, 6), 1);
    paint(scenery.textures(), 5, 5, 4);
    EXPECT_EQ(model.ground_value(5, 5), 4);
    ASSERT_TRUE(scenery.textures().journal().undo());
    EXPECT_EQ(model.ground_value(5, 5), 3);
    EXPECT_EQ(changed.size(), 3);

    // The texture map let go of: the ground is the file as it is on disk.
    paint(scenery.textures(), 5, 5, 4);
    scenery.textures().unload();
    EXPECT_EQ(model.ground_value(5, 5), 3);
}

TEST_F(ScenerySceneTest, ATileThisProgramWroteShowsOnItsCells) {
    ASSERT_TRUE(scenery.load(scenery.objects(), obj, asker, kTitle).ok);
    SceneryScene scene(scenery);  // made after the Load: it shows it at once
    ASSERT_NEAR(scene.model().shapes(1).spheres.at(0).radius, 0.2f, 1e-6);
    ASSERT_TRUE(write_tile(dir.filePath(QStringLiteral("p001.def")), 45));
    QSignalSpy changed(&scene, &SceneryScene::changed);
    scenery.tile_written(dir.filePath(QStringLiteral("p001.def")));
    EXPECT_NEAR(scene.model().shapes(1).spheres.at(0).radius, 0.45f, 1e-6);
    EXPECT_EQ(changed.size(), 1);
}

}  // namespace
