#pragma once
// What the 3D view's benchmarks share: the demo's scenes every cell of
// which holds a tile, the context they draw with, and the floor of a frame
// (its triangles from one static buffer).
#include "figures.h"
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <QMatrix4x4>

#include <algorithm>
#include <memory>
#include <set>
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

// The context made current and the target bound; false (the benchmark
// failed) when there is no OpenGL.
inline bool gl_ready(benchmark::State& state) {
    if (!gl().renderer) {
        state.SkipWithError(("no OpenGL: " + gl().error).toStdString().c_str());
        return false;
    }
    gl().renderer->context().make_current();
    gl().target->bind();
    return true;
}

inline bool ready(benchmark::State& state, DemoScene& scene) {
    if (!scene.ok()) {
        state.SkipWithError("the demo scenery did not read");
        return false;
    }
    return gl_ready(state);
}

inline std::string thousands(long long n) { return QLocale(QLocale::English).toString(n).toStdString(); }

// The floor of a frame: an empty frame (cleared, waited for) and the same
// number of triangles drawn from one static buffer by the plainest program
// (a position and a colour a vertex): the ground's two, then the tiles'
// triangles of the cells nearest the eye, each placed at its cell.
class StaticTriangles {
public:
    StaticTriangles(DemoScene& s, const Camera& camera, long long triangles) {
        const GlApi& gl = view3d_bench::gl().renderer->context().gl();
        struct Vertex {
            float p[3];
            std::uint32_t colour;
        };
        std::vector<Vertex> vertices;
        const QSize extent = s.scene.extent();
        const float w = float(extent.width()), h = float(extent.height());
        for (const auto& [x, y] : {std::pair{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, 0.f}, {w, h}, {0.f, h}})
            vertices.push_back(Vertex{{x, y, 0}, 0xff808080u});
        std::vector<std::pair<float, QPoint>> cells;
        for (int r = 0; r < extent.height(); ++r)
            for (int c = 0; c < extent.width(); ++c)
                cells.emplace_back((QVector3D(float(c) + 0.5f, float(r) + 0.5f, 0) - camera.eye).lengthSquared(),
                                   QPoint(c, r));
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto wanted = std::size_t(triangles) * 3;
        for (std::size_t i = 0; i < cells.size() && vertices.size() < wanted; ++i) {
            const QPoint cell = cells[i].second;
            const TileMesh& mesh = s.scene.mesh(s.objects->grid.at(cell.x(), cell.y()));
            for (const MeshVertex& v : mesh.triangles)
                vertices.push_back(Vertex{
                    {v.position[0] + float(cell.x()), v.position[1] + float(cell.y()), v.position[2]}, v.colour});
            for (const SphereCorner& v : mesh.spheres)
                vertices.push_back(Vertex{{v.centre[0] + v.corner[0] * v.radius + float(cell.x()),
                                           v.centre[1] + v.corner[1] * v.radius + float(cell.y()), v.centre[2]},
                                          v.colour});
        }
        vertices.resize(std::min(vertices.size(), wanted));
        m_count = GLsizei(vertices.size());
        const char* vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 view_projection;
out vec4 shade;
void main() { gl_Position = view_projection * vec4(position, 1.0); shade = colour; }
)";
        const char* fragment = R"(#version 330 core
in vec4 shade;
out vec4 colour;
void main() { colour = shade; }
)";
        m_program = gl.CreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GLenum(GL_VERTEX_SHADER), vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = gl.CreateShader(kind);
            gl.ShaderSource(shader, 1, &source, nullptr);
            gl.CompileShader(shader);
            gl.AttachShader(m_program, shader);
            gl.DeleteShader(shader);
        }
        gl.LinkProgram(m_program);
        GLint linked = 0;
        gl.GetProgramiv(m_program, GL_LINK_STATUS, &linked);
        m_ok = linked != 0;
        m_view_projection = gl.GetUniformLocation(m_program, "view_projection");
        gl.GenVertexArrays(1, &m_vao);
        gl.GenBuffers(1, &m_buffer);
        gl.BindVertexArray(m_vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, m_buffer);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
        gl.EnableVertexAttribArray(0);
        gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                               reinterpret_cast<void*>(offsetof(Vertex, colour)));
        gl.BindVertexArray(0);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        const auto [near_plane, far_plane] = SceneRenderer::depth_range(s.scene, camera);
        m_matrix =
            camera.projection(float(kFrame.width()) / float(kFrame.height()), near_plane, far_plane) * camera.view();
    }
    ~StaticTriangles() {
        const GlApi& gl = view3d_bench::gl().renderer->context().gl();
        gl.DeleteBuffers(1, &m_buffer);
        gl.DeleteVertexArrays(1, &m_vao);
        gl.DeleteProgram(m_program);
    }
    bool ok() const { return m_ok; }
    long long triangles() const { return m_count / 3; }

    void draw() const {
        const GlApi& gl = view3d_bench::gl().renderer->context().gl();
        gl.Viewport(0, 0, kFrame.width(), kFrame.height());
        gl.ClearColor(0.7f, 0.8f, 0.9f, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.Enable(GL_DEPTH_TEST);
        gl.UseProgram(m_program);
        gl.UniformMatrix4fv(m_view_projection, 1, GL_FALSE, m_matrix.constData());
        gl.BindVertexArray(m_vao);
        gl.DrawArrays(GL_TRIANGLES, 0, m_count);
        gl.BindVertexArray(0);
        gl.UseProgram(0);
        gl.Disable(GL_DEPTH_TEST);
        gl.Finish();
    }

private:
    GLuint m_program = 0, m_vao = 0, m_buffer = 0;
    GLint m_view_projection = -1;
    GLsizei m_count = 0;
    QMatrix4x4 m_matrix;
    bool m_ok = false;
};

// The floor of the frame of `scene` seen from `camera`, timed: its
// triangles (counted by drawing it once) from one static buffer.
inline void floor_frames(benchmark::State& state, DemoScene& s, const Camera& camera, const char* figure) {
    if (!ready(state, s)) return;
    // The frame's own triangles, counted by drawing it once.
    const FrameStats stats = gl().renderer->renderer().draw(s.scene, camera, kFrame, {});
    gl().renderer->context().gl().Finish();
    if (stats.object_blocks + stats.picture_blocks == 0) {
        state.SkipWithError("no tiles on screen");
        return;
    }
    const StaticTriangles floor(s, camera, stats.triangles);
    if (!floor.ok()) {
        state.SkipWithError("the floor's program did not link");
        return;
    }
    floor.draw();
    for (auto _ : state) floor.draw();
    static std::set<std::string> noted;
    if (noted.insert(figure).second)
        figures::note(figure, "the floor: " + thousands(floor.triangles()) + " triangles from one static buffer");
}

}  // namespace view3d_bench
