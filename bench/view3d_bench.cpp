// 3D view figures, on whatever OpenGL the machine has without a window (on
// these machines Mesa's llvmpipe, software only):
//  - a frame looking across a 64 x 64 block of the demo scenery, every cell
//    a tile, against the frame of its textured ground alone (the fill floor);
//  - finding the tiles again and uploading the ground after a 15 x 15 brush
//    stroke, against doing so for the whole 64 x 64 block;
//  - the whole 1024 x 1024 map framed by Home, against its ground alone.
// Each frame is waited for (glFinish), so the times are the drawing's.
#include "figures.h"

#include "support/bmp_writer.h"
#include "support/road_tiles.h"
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLocale>

#include <memory>
#include <set>

#ifndef GROUNDLOOM_SOURCE_DIR
#define GROUNDLOOM_SOURCE_DIR "."
#endif

namespace {

const QSize kFrame(1280, 720);

// The demo scenery's maps, tiles and swatches, and a scene of `side` x
// `side` cells made of it: the demo's texture map repeated for the ground,
// its object map repeated with every blank cell given a tile, so that every
// cell holds one.
struct DemoScene {
    explicit DemoScene(int side) {
        const QString folder = QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo");
        demo_objects = load_scenery_map(folder + QStringLiteral("/obj.bmp"));
        demo_texture = load_texture_map(folder);
        if (!demo_objects || !demo_texture) return;
        SceneModel probe;
        const SceneryTiles tiles = load_scenery_tiles(probe, folder);
        std::vector<int> numbers;
        for (const auto& [n, path] : tiles.files) numbers.push_back(n);
        objects = std::make_unique<SceneryMap>();
        texture = std::make_unique<SceneryMap>();
        // Both maps take the demo's files (headers and colour tables) with
        // cells of their own: the picture is as large as the scene.
        for (auto [out, in] :
             {std::pair{objects.get(), demo_objects.get()}, std::pair{texture.get(), demo_texture.get()}}) {
            out->file = in->file;
            out->file.width = side;
            out->file.height = side;
            out->grid.side = std::int16_t(side);
            out->grid.width = std::int16_t(side);
            out->grid.height = std::int16_t(side);
        }
        const int demo_side = demo_objects->grid.side;
        std::size_t next = 0;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                int v = demo_objects->grid.at(c % demo_side, r % demo_side);
                if (!tiles.files.count(v)) v = numbers[next++ % numbers.size()];
                objects->grid.set(c, r, std::uint8_t(v));
                texture->grid.set(c, r, demo_texture->grid.at(c % demo_side, r % demo_side));
            }
        scene.set_object_map(&objects->grid, &objects->file);
        scene.set_texture_map(&texture->grid, &texture->file);
        load_scenery_tiles(scene, folder);
        load_scenery_swatches(scene, folder);
    }
    bool ok() const { return objects != nullptr; }
    std::unique_ptr<SceneryMap> demo_objects, demo_texture, objects, texture;
    SceneModel scene;
};

struct Gl {
    Gl() {
        renderer = PictureRenderer::create(&error);
        if (renderer) target = std::make_unique<PictureTarget>(renderer->context().gl(), kFrame);
    }
    std::unique_ptr<PictureRenderer> renderer;
    std::unique_ptr<PictureTarget> target;
    QString error;
};

Gl& gl() {
    static Gl g;
    return g;
}

DemoScene& block_scene() {
    static DemoScene s(64);
    return s;
}

DemoScene& whole_map() {
    static DemoScene s(1024);
    return s;
}

// The context made current and the target bound; false (the benchmark
// failed) when there is no OpenGL.
bool gl_ready(benchmark::State& state) {
    if (!gl().renderer) {
        state.SkipWithError(("no OpenGL: " + gl().error).toStdString().c_str());
        return false;
    }
    gl().renderer->context().make_current();
    gl().target->bind();
    return true;
}

bool ready(benchmark::State& state, DemoScene& scene) {
    if (!scene.ok()) {
        state.SkipWithError("the demo scenery did not read");
        return false;
    }
    return gl_ready(state);
}

// Looking north across the block from beyond its south edge, a few cells up.
Camera across_block() {
    Camera camera;
    camera.look_at({32, 72, 7}, {32, 26, 0});
    return camera;
}

Camera home(DemoScene& s) {
    Camera camera;
    const QSize extent = s.scene.extent();
    camera.frame({0, 0, 0}, {float(extent.width()), float(extent.height()), s.scene.top()},
                 float(kFrame.width()) / float(kFrame.height()));
    return camera;
}

std::string thousands(long long n) { return QLocale(QLocale::English).toString(n).toStdString(); }

void draw_frames(benchmark::State& state, DemoScene& s, const Camera& camera, bool objects, const char* figure) {
    if (!ready(state, s)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    SceneRenderer::Options options;
    options.objects = objects;
    FrameStats stats = renderer.draw(s.scene, camera, kFrame, options);  // uploads come before the timing
    api.Finish();
    for (auto _ : state) {
        stats = renderer.draw(s.scene, camera, kFrame, options);
        api.Finish();
    }
    // One note a side, however many times the benchmark runs.
    static std::set<std::string> noted;
    if (!noted.insert(std::string(figure) + (objects ? "/whole" : "/ground")).second) return;
    figures::note(figure, std::string(objects ? "whole frame: " : "ground alone: ") + thousands(stats.triangles) +
                              " triangles, " + thousands(stats.points) + " lights, " +
                              std::to_string(stats.draw_calls) + " draw calls, " + std::to_string(stats.object_blocks) +
                              " blocks with objects, " + std::to_string(stats.light_blocks) + " with lights only");
}

void frame_64_ground(benchmark::State& state) {
    draw_frames(state, block_scene(), across_block(), false, "view3d_frame_64");
}
void frame_64(benchmark::State& state) { draw_frames(state, block_scene(), across_block(), true, "view3d_frame_64"); }
void home_1024_ground(benchmark::State& state) {
    draw_frames(state, whole_map(), home(whole_map()), false, "view3d_home_1024");
}
void home_1024(benchmark::State& state) {
    draw_frames(state, whole_map(), home(whole_map()), true, "view3d_home_1024");
}

// What an edit of `cells` costs the view: its blocks' tiles found again and
// its ground values uploaded, waited for.
void rebuild(benchmark::State& state, const QRect& cells) {
    DemoScene& s = block_scene();
    if (!ready(state, s)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    renderer.update(s.scene);
    // A brush of tile 9 (trees) and back, so that every round changes cells.
    std::uint8_t value = 9;
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c) {
                s.objects->grid.set(c, r, value);
                s.texture->grid.set(c, r, value == 9 ? 3 : 1);
            }
        value = value == 9 ? 4 : 9;
        state.ResumeTiming();
        s.scene.object_cells_changed(cells);
        s.scene.texture_cells_changed(cells);
        renderer.update(s.scene);
        api.Finish();
    }
}

// The stroke lies across block borders as a stroke mostly does: 3 x 3 blocks.
void rebuild_whole_block(benchmark::State& state) { rebuild(state, QRect(0, 0, 64, 64)); }
void rebuild_stroke(benchmark::State& state) { rebuild(state, QRect(21, 21, 15, 15)); }

// A 64 x 64 block every cell of which holds one tile of 200 roads: roads
// whose numbers reach to 1e20, drawn within reach, or ordinary ones.
struct RoadBlock {
    explicit RoadBlock(bool huge) {
        BmpSpec spec;
        spec.width = spec.height = 64;
        spec.pixels = QByteArray(64 * 64, char(1));
        for (SceneryMap* m : {&objects, &texture}) {
            m->file = *parse_map_file(make_bmp(spec), QStringLiteral("block.bmp")).map;
            read_map(m->file, m->grid);
        }
        road = two_hundred_roads(huge);
        scene.set_object_map(&objects.grid, &objects.file);
        scene.set_texture_map(&texture.grid, &texture.file);
        scene.set_tile(1, road);
    }
    SceneryMap objects, texture;
    TileDefinition road;
    SceneModel scene;
};

RoadBlock& road_block(bool huge) {
    static RoadBlock ordinary(false), far_reaching(true);
    return huge ? far_reaching : ordinary;
}

void road_frame(benchmark::State& state, bool huge) {
    RoadBlock& b = road_block(huge);
    if (!gl_ready(state)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    renderer.draw(b.scene, across_block(), kFrame, {});
    api.Finish();
    for (auto _ : state) {
        renderer.draw(b.scene, across_block(), kFrame, {});
        api.Finish();
    }
}
void frame_ordinary_roads(benchmark::State& state) { road_frame(state, false); }
void frame_huge_roads(benchmark::State& state) { road_frame(state, true); }

// F3 over the block: the tile's shapes, mesh and picture from above made,
// uploaded and the first frame drawn.
void road_open(benchmark::State& state, bool huge) {
    RoadBlock& b = road_block(huge);
    if (!gl_ready(state)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    for (auto _ : state) {
        b.scene.set_tile(1, b.road);
        renderer.draw(b.scene, across_block(), kFrame, {});
        api.Finish();
    }
}
void open_ordinary_roads(benchmark::State& state) { road_open(state, false); }
void open_huge_roads(benchmark::State& state) { road_open(state, true); }

}  // namespace

GL_FIGURE_GOAL("view3d_frame_64_huge_roads", 2.0,
               "frame across 64 x 64 cells of a tile of 200 roads reaching to 1e20 / of 200 ordinary roads");
GL_PAIR("view3d_frame_64_huge_roads", frame_ordinary_roads, frame_huge_roads);
GL_FIGURE_GOAL("view3d_open_64_huge_roads", 2.0,
               "F3 over 64 x 64 cells of a tile of 200 roads reaching to 1e20 (tile made, first frame) / of 200 "
               "ordinary roads");
GL_PAIR("view3d_open_64_huge_roads", open_ordinary_roads, open_huge_roads);

GL_FIGURE_GOAL("view3d_frame_64", 4.0, "frame across 64 x 64 cells, every cell a tile / its textured ground alone");
GL_PAIR("view3d_frame_64", frame_64_ground, frame_64);
GL_FIGURE_GOAL("view3d_rebuild_stroke", 0.2, "view's rebuild after a 15 x 15 stroke / after one of the whole 64 x 64");
GL_PAIR("view3d_rebuild_stroke", rebuild_whole_block, rebuild_stroke);
GL_FIGURE_GOAL("view3d_home_1024", 8.0, "frame of the whole 1024 x 1024 map from Home / its ground alone");
GL_PAIR("view3d_home_1024", home_1024_ground, home_1024);
