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
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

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

bool ready(benchmark::State& state, DemoScene& scene) {
    if (!gl().renderer) {
        state.SkipWithError(("no OpenGL: " + gl().error).toStdString().c_str());
        return false;
    }
    if (!scene.ok()) {
        state.SkipWithError("the demo scenery did not read");
        return false;
    }
    gl().renderer->context().make_current();
    gl().target->bind();
    return true;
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
    static void copy_folder(const QDir& from, const QDir& to) {
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.isDir()) {
                to.mkdir(entry.fileName());
                copy_folder(QDir(entry.filePath()), QDir(to.filePath(entry.fileName())));
            } else {
                QFile::copy(entry.filePath(), to.filePath(entry.fileName()));
            }
        }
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

}  // namespace

GL_FIGURE_GOAL("render3d_demo", 2.0,
               "groundloom-cli render3d of the demo, the whole command / EGL context + clear + read-back");
GL_PAIR("render3d_demo", gl_floor, render3d_demo);
GL_FIGURE_GOAL("render3d_1024_all_tiles", 2.0,
               "groundloom-cli render3d of a 1024^2 map, every cell a tile / EGL context + clear + read-back");
GL_PAIR("render3d_1024_all_tiles", gl_floor, render3d_1024);

GL_FIGURE_GOAL("view3d_frame_64", 4.0, "frame across 64 x 64 cells, every cell a tile / its textured ground alone");
GL_PAIR("view3d_frame_64", frame_64_ground, frame_64);
GL_FIGURE_GOAL("view3d_rebuild_stroke", 0.2, "view's rebuild after a 15 x 15 stroke / after one of the whole 64 x 64");
GL_PAIR("view3d_rebuild_stroke", rebuild_whole_block, rebuild_stroke);
GL_FIGURE_GOAL("view3d_home_1024", 8.0, "frame of the whole 1024 x 1024 map from Home / its ground alone");
GL_PAIR("view3d_home_1024", home_1024_ground, home_1024);
