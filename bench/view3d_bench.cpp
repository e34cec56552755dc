// 3D view figures, on whatever OpenGL the machine has without a window (on
// these machines Mesa's llvmpipe, software only):
//  - a frame looking across a 64 x 64 block of the demo scenery, every cell
//    a tile, and a 128 x 128 map framed by Home (its tiles on screen), each
//    against an empty frame with as many triangles drawn from one static
//    buffer by the plainest program;
//  - finding the tiles again and uploading the ground after a 15 x 15 brush
//    stroke, against uploading the stroke's cell values;
//  - groundloom-cli render3d as a whole command, against a program that only
//    makes an EGL context, clears and reads back;
//  - the near view of a 1024 x 1024 map (view3d_near_bench.cpp).
// Each frame is waited for (glFinish), so the times are the drawing's.
#include "figures.h"
#include "view3d_scenes.h"

#include "support/bmp_writer.h"
#include "support/folder_copy.h"
#include "support/road_tiles.h"
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMatrix4x4>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <set>

#ifndef GROUNDLOOM_SOURCE_DIR
#define GROUNDLOOM_SOURCE_DIR "."
#endif

namespace {

using namespace view3d_bench;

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

// A map small enough that Home shows its tiles: every cell a tile.
DemoScene& home_map() {
    static DemoScene s(128);
    return s;
}

void frame_64_floor(benchmark::State& state) { floor_frames(state, block_scene(), across_block(), "view3d_frame_64"); }
void frame_64(benchmark::State& state) { draw_frames(state, block_scene(), across_block(), true, "view3d_frame_64"); }
void home_floor(benchmark::State& state) { floor_frames(state, home_map(), home(home_map()), "view3d_home_128"); }
void home_128(benchmark::State& state) { draw_frames(state, home_map(), home(home_map()), true, "view3d_home_128"); }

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
const QRect kStroke(21, 21, 15, 15);
void rebuild_stroke(benchmark::State& state) { rebuild(state, kStroke); }

// What any showing of the stroke pays: its cells' values uploaded into a
// texture of the block's cells, waited for.
void upload_stroke_values(benchmark::State& state) {
    DemoScene& s = block_scene();
    if (!ready(state, s)) return;
    const GlApi& api = gl().renderer->context().gl();
    GLuint texture = 0;
    api.GenTextures(1, &texture);
    api.BindTexture(GL_TEXTURE_2D, texture);
    api.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    api.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, 64, 64, 0, GL_RED_INTEGER, GL_UNSIGNED_BYTE, nullptr);
    std::vector<std::uint8_t> values(std::size_t(kStroke.width() * kStroke.height()));
    std::uint8_t value = 9;
    for (auto _ : state) {
        std::fill(values.begin(), values.end(), value);
        value = value == 9 ? 4 : 9;
        api.TexSubImage2D(GL_TEXTURE_2D, 0, kStroke.left(), kStroke.top(), kStroke.width(), kStroke.height(),
                          GL_RED_INTEGER, GL_UNSIGNED_BYTE, values.data());
        api.Finish();
    }
    api.BindTexture(GL_TEXTURE_2D, 0);
    api.DeleteTextures(1, &texture);
}

// ---- groundloom-cli render3d, the whole command --------------------------

// A scenery folder of `side` x `side` cells on disk: the demo's files, its
// maps as DemoScene makes them (every cell a tile).
struct SceneryFolder {
    explicit SceneryFolder(int side) {
        const QDir demo(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo"));
        copy_folder(demo, QDir(dir.path()));
        DemoScene scene(side);
        if (!scene.ok()) return;
        for (auto [map, name] :
             {std::pair{scene.objects.get(), "obj.bmp"}, std::pair{scene.texture.get(), "texture.bmp"}}) {
            BmpSpec spec;
            spec.width = spec.height = side;
            spec.colours = map->file.colour_table;
            spec.pixels.resize(qsizetype(side) * side);
            for (int r = 0; r < side; ++r)
                for (int c = 0; c < side; ++c) spec.pixels[qsizetype(r) * side + c] = char(map->grid.at(c, r));
            if (!write_bmp_file(dir.filePath(QString::fromLatin1(name)), spec)) return;
        }
        ok = true;
    }
    QTemporaryDir dir;
    bool ok = false;
};

// The picture's size: render3d's own.
const QSize kPicture(960, 540);

// Runs `program` with `args` to its end each iteration.
void run_each_time(benchmark::State& state, const QString& program, const QStringList& args) {
    for (auto _ : state) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError(
                (program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()))
                    .toStdString()
                    .c_str());
            return;
        }
    }
}

// The floor: a program of its own making an EGL context, clearing a
// framebuffer of the picture's size and reading it back.
void gl_floor(benchmark::State& state) {
    run_each_time(state, QStringLiteral(GROUNDLOOM_GL_FLOOR),
                  {QString::number(kPicture.width()), QString::number(kPicture.height())});
}

void render3d(benchmark::State& state, const QString& map) {
    const QString out = QDir(QDir::tempPath()).filePath(QStringLiteral("groundloom-bench-render3d.png"));
    run_each_time(state, QStringLiteral(GROUNDLOOM_CLI), {QStringLiteral("render3d"), map, QStringLiteral("-o"), out});
    QFile::remove(out);
}

void render3d_demo(benchmark::State& state) {
    render3d(state, QStringLiteral(GROUNDLOOM_SOURCE_DIR "/examples/demo/obj.bmp"));
}

void render3d_1024(benchmark::State& state) {
    static SceneryFolder folder(1024);
    if (!folder.ok) {
        state.SkipWithError("the 1024 x 1024 scenery was not written");
        return;
    }
    render3d(state, folder.dir.filePath(QStringLiteral("obj.bmp")));
}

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

GL_FIGURE_GOAL("render3d_demo", 2.0,
               "groundloom-cli render3d of the demo, the whole command / EGL context + clear + read-back");
GL_PAIR("render3d_demo", gl_floor, render3d_demo);
GL_FIGURE_GOAL("render3d_1024_all_tiles", 2.0,
               "groundloom-cli render3d of a 1024^2 map, every cell a tile / EGL context + clear + read-back");
GL_PAIR("render3d_1024_all_tiles", gl_floor, render3d_1024);

GL_FIGURE_GOAL("view3d_frame_64", 2.0,
               "frame across 64 x 64 cells, every cell a tile / an empty frame and as many triangles from one static "
               "buffer");
GL_PAIR("view3d_frame_64", frame_64_floor, frame_64);
GL_FIGURE_GOAL("view3d_rebuild_stroke", 20.0,
               "view's rebuild after a 15 x 15 stroke / uploading the stroke's cell values");
GL_PAIR_IN("view3d_rebuild_stroke", upload_stroke_values, rebuild_stroke, benchmark::kMicrosecond);
GL_FIGURE_GOAL("view3d_home_128", 2.0,
               "frame of a 128 x 128 map from Home, its tiles on screen / an empty frame and as many triangles from "
               "one static buffer");
GL_PAIR("view3d_home_128", home_floor, home_128);
