#pragma once
// The scenes and the context the 3D view's benchmarks draw with.
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <memory>
#include <string>
#include <vector>

#ifndef GROUNDLOOM_SOURCE_DIR
#define GROUNDLOOM_SOURCE_DIR "."
#endif

namespace view3d_bench {

inline const QSize kFrame(1280, 720);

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

inline Gl& gl() {
    static Gl g;
    return g;
}

inline DemoScene& block_scene() {
    static DemoScene s(64);
    return s;
}

inline DemoScene& whole_map() {
    static DemoScene s(1024);
    return s;
}

inline bool ready(benchmark::State& state, DemoScene& scene) {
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

inline std::string thousands(long long n) { return QLocale(QLocale::English).toString(n).toStdString(); }

}  // namespace view3d_bench
