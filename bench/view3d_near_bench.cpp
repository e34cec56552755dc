// The near view of a 1024 x 1024 map in which every cell holds a tile (the
// demo's, as view3d_scenes.h makes it): seen from the south at the pitch the
// 3D view opens with, from as far as every cell of the picture still covers
// 4 pixels, so that every cell in it draws its objects. Drawn as the view
// draws it (level of detail, shadows, smooth edges), against two floors of
// the same run: an empty frame (the picture cleared), and the triangles
// the frame drew, from one static buffer with the plainest program.
// Each frame is waited for (glFinish), so the times are the drawing's.
#include "figures.h"
#include "view3d_scenes.h"

#include "view3d/scene/scene_focus.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <set>

namespace {

using namespace view3d_bench;

DemoScene& whole_map() {
    static DemoScene s(1024);
    return s;
}

// Pixels the farthest cell of the picture covers.
constexpr float kNearCellPixels = 4;
// The frame rate the near view is to keep up on four cores.
constexpr double kGoalFramesPerSecond = 30;

Camera near_view(DemoScene& s) {
    Camera camera;
    const QSize extent = s.scene.extent();
    const float pixels_at_one = float(kFrame.height()) / (2.0f * std::tan(qDegreesToRadians(camera.fov) * 0.5f));
    camera.first_view({0, 0, 0}, {float(extent.width()), float(extent.height()), s.scene.top()}, scene_focus(s.scene),
                      float(kFrame.width()) / float(kFrame.height()), pixels_at_one / kNearCellPixels);
    return camera;
}

// The frame as the view draws it, with its figures noted once.
void near_frame(benchmark::State& state, const char* figure) {
    DemoScene& s = whole_map();
    if (!ready(state, s)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    const Camera camera = near_view(s);
    const SceneRenderer::Options options;
    FrameStats stats = renderer.draw(s.scene, camera, kFrame, options);  // uploads come before the timing
    api.Finish();
    QElapsedTimer clock;
    long long frames = 0;
    clock.start();
    for (auto _ : state) {
        stats = renderer.draw(s.scene, camera, kFrame, options);
        api.Finish();
        ++frames;
    }
    const double per_second = frames > 0 ? 1e9 * double(frames) / double(clock.nsecsElapsed()) : 0;
    // Noted once, from a run long enough to tell (not the first, short one
    // that finds how many rounds to make).
    static std::set<std::string> noted;
    if (frames < 10 || !noted.insert(figure).second) return;
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.1f", per_second);
    figures::note(figure, "the frame: " + std::string(rate) + " frames a second (" +
                              (per_second >= kGoalFramesPerSecond ? "at least" : "below") + " the 30 wanted), " +
                              thousands(stats.triangles) + " triangles, " + thousands(stats.pictured) +
                              " cells pictured, " + thousands(stats.points) + " lights, " +
                              std::to_string(stats.samples) + " samples a pixel, " + std::to_string(stats.draw_calls) +
                              " draw calls");
}

void near_frame_static(benchmark::State& state) { near_frame(state, "view3d_near_1024"); }
void near_frame_empty(benchmark::State& state) { near_frame(state, "view3d_near_1024_empty"); }

void static_copy(benchmark::State& state) {
    floor_frames(state, whole_map(), near_view(whole_map()), "view3d_near_1024");
}

// A frame with nothing in it: the picture cleared and waited for.
void empty_frame(benchmark::State& state) {
    if (!gl_ready(state)) return;
    const GlApi& api = gl().renderer->context().gl();
    api.Viewport(0, 0, kFrame.width(), kFrame.height());
    for (auto _ : state) {
        api.ClearColor(0.7f, 0.8f, 0.9f, 1.0f);
        api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        api.Finish();
    }
}

}  // namespace

GL_FIGURE_GOAL("view3d_near_1024", 15.0,
               "near frame of the 1024 x 1024 map, every cell a tile / its triangles from one static buffer, plain");
GL_PAIR("view3d_near_1024", static_copy, near_frame_static);
GL_FIGURE_GOAL("view3d_near_1024_empty", 30.0, "the same near frame / an empty frame");
GL_PAIR("view3d_near_1024_empty", empty_frame, near_frame_empty);
