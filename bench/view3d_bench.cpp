// 3D view figures, on whatever OpenGL the machine has without a window (on
// these machines Mesa's llvmpipe, software only):
//  - a frame looking across a 64 x 64 block of the demo scenery, every cell
//    a tile, against the frame of its textured ground alone (the fill floor);
//  - finding the tiles again and uploading the ground after a 15 x 15 brush
//    stroke, against doing so for the whole 64 x 64 block;
//  - the whole 1024 x 1024 map framed by Home, against its ground alone;
//  - the near view of the same map (view3d_near_bench.cpp).
// Each frame is waited for (glFinish), so the times are the drawing's.
#include "figures.h"
#include "view3d_scenes.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <set>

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

}  // namespace

GL_FIGURE_GOAL("view3d_frame_64", 4.0, "frame across 64 x 64 cells, every cell a tile / its textured ground alone");
GL_PAIR("view3d_frame_64", frame_64_ground, frame_64);
GL_FIGURE_GOAL("view3d_rebuild_stroke", 0.2, "view's rebuild after a 15 x 15 stroke / after one of the whole 64 x 64");
GL_PAIR("view3d_rebuild_stroke", rebuild_whole_block, rebuild_stroke);
GL_FIGURE_GOAL("view3d_home_1024", 8.0, "frame of the whole 1024 x 1024 map from Home / its ground alone");
GL_PAIR("view3d_home_1024", home_1024_ground, home_1024);
