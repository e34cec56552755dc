// groundloom-cli render3d: the 3D view of a scenery as a picture.
#include "cli/cli_render3d.h"
#include "cli_fixture.h"
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The demo scenery's maps, tiles and swatches in a scene, as render3d reads them.
struct DemoScenery {
    DemoScenery() {
        objects = load_scenery_map(kDemoFolder + "/obj.bmp", &error);
        if (objects) texture = load_texture_map(kDemoFolder, &error);
        if (!ok()) return;
        scene.set_object_map(&objects->grid, &objects->file);
        scene.set_texture_map(&texture->grid, &texture->file);
        load_scenery_tiles(scene, kDemoFolder);
        load_scenery_swatches(scene, kDemoFolder);
    }
    bool ok() const { return objects && texture; }
    QString error;
    std::unique_ptr<SceneryMap> objects, texture;
    SceneModel scene;
};

}  // namespace

TEST(CliRender3d, DrawsWhatTheViewDrawsFromTheEyeGiven) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("demo.png"));
    const CliRun run = run_tool({"render3d", kDemoFolder + "/obj.bmp", "-o", out, "--size", "320x200", "--eye",
                                 "40,60,6", "--at", "40,40,0", "--fov", "45"});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(320, 200));

    // The same scenery, texture map and camera drawn directly.
    DemoScenery demo;
    ASSERT_TRUE(demo.ok()) << demo.error.toStdString();
    SceneModel& scene = demo.scene;
    QString error;
    Camera camera;
    camera.fov = 45;
    camera.look_at({40, 60, 6}, {40, 40, 0});
    auto renderer = PictureRenderer::create(&error);
    ASSERT_TRUE(renderer) << error.toStdString();
    EXPECT_TRUE(written == renderer->render(scene, camera, QSize(320, 200)));
}

TEST(CliRender3d, WithoutACameraShowsTheFirstViewAndWarnsOfTilesThatDoNotRead) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("obj.bmp"), map_bytes(8, {1, 2}));
    write_tile(dir.filePath("p001.def"));
    write_bytes(dir.filePath("p002.def"), " 3 \r\nTooFew 1 2 3 4 5 6 7\r\n");
    const QString out = dir.filePath(QStringLiteral("home.bmp"));
    const CliRun run = run_tool({"render3d", dir.filePath("obj.bmp"), "-o", out});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("warning: p002.def"))) << run.err.toStdString();
    const QImage written(out);
    ASSERT_EQ(written.size(), QSize(960, 540));
    // Sky at the corner, the map in the middle.
    EXPECT_NE(written.pixel(480, 270), written.pixel(0, 0));
}

TEST(CliRender3d, RefusesWrongLinesAndMapsThatDoNotRead) {
    QTemporaryDir dir;
    const QString map = kDemoFolder + "/obj.bmp";
    const QString out = dir.filePath("x.png");
    struct Case {
        QStringList args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {{"render3d", map}, 2, "-o OUT"},
        {{"render3d", map, "-o", dir.filePath("x.jpg")}, 2, ".png or .bmp"},
        {{"render3d", map, "-o", out, "--eye", "1,2"}, 2, "--eye 1,2"},
        {{"render3d", map, "-o", out, "--at", "1,2,z"}, 2, "--at 1,2,z"},
        {{"render3d", map, "-o", out, "--fov", "0"}, 2, "--fov 0"},
        {{"render3d", map, "-o", out, "--fov", "180"}, 2, "--fov 180"},
        {{"render3d", map, "-o", out, "--size", "0x10"}, 2, "--size 0x10"},
        {{"render3d", map, "-o", out, "--eye", "3,3,3", "--at", "3,3,3"}, 2, "the same point"},
        {{"render3d", dir.filePath("missing.bmp"), "-o", out}, 1, "missing.bmp"},
    };
    for (const Case& c : cases) {
        const CliRun run = run_tool(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << c.args.join(' ').toStdString() << "\n"
                                                             << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The swatches' and tops' mipmap levels are made on the processor; the GL
// made them itself before. The demo drawn from Home (where far cells sample
// the smallest levels) and from near: then the same textures' levels made
// by the GL again, the same frames drawn, within one grey level a pixel.
TEST(CliRender3d, MipmapsMadeOnTheProcessorDrawAsTheGlsOwn) {
    DemoScenery demo;
    ASSERT_TRUE(demo.ok()) << demo.error.toStdString();
    SceneModel& scene = demo.scene;
    QString error;
    auto renderer = PictureRenderer::create(&error);
    ASSERT_TRUE(renderer) << error.toStdString();
    const QSize size(480, 270);
    Camera home, near;
    home.frame({0, 0, 0}, {256, 256, scene.top()}, float(size.width()) / float(size.height()));
    near.look_at({60, 120, 9}, {90, 60, 0});
    const QImage ours[] = {renderer->render(scene, home, size), renderer->render(scene, near, size)};

    // The former path: the GL's own levels from the same level 0. The
    // frames left the arrays bound to their units.
    const GlApi& gl = renderer->context().gl();
    renderer->context().make_current();
    for (const GLenum unit : {GL_TEXTURE2, GL_TEXTURE5}) {
        gl.ActiveTexture(unit);
        GLint array = 0;
        gl.GetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &array);
        ASSERT_NE(array, 0);
        gl.GenerateMipmap(GL_TEXTURE_2D_ARRAY);
    }
    gl.ActiveTexture(GL_TEXTURE0);
    const QImage former[] = {renderer->render(scene, home, size), renderer->render(scene, near, size)};

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "from Home" : "from near");
        ASSERT_EQ(ours[i].size(), former[i].size());
        int worst = 0, off = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = ours[i].pixel(x, y), b = former[i].pixel(x, y);
                off += a != b;
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_LE(worst, 1) << off << " pixels differ";
    }
}
