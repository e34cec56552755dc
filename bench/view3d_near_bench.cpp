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

// The frame's triangles in world coordinates, in one buffer, drawn with a
// program that only places them and fills them with one colour.
class StaticCopy {
public:
    StaticCopy(const GlApi& gl, DemoScene& s, const SceneRenderer& renderer) : m_gl(gl) {
        std::vector<float> xyz;
        auto add = [&](float x, float y, float z) { xyz.insert(xyz.end(), {x, y, z}); };
        const QSize ground = s.scene.ground_extent();
        const float w = float(ground.width()), h = float(ground.height());
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {w, 0.0f}, {w, h}, {0.0f, 0.0f}, {w, h}, {0.0f, h}})
            add(x, y, 0);
        for (int v = 1; v < 256; ++v) {
            const TileMesh& mesh = s.scene.mesh(v);
            for (const std::uint32_t cell : renderer.mesh_cells(v)) {
                const float col = float(cell & 0xffffu), row = float(cell >> 16);
                for (const MeshVertex& m : mesh.triangles) add(m.position[0] + col, m.position[1] + row, m.position[2]);
                // A sphere's square, lying flat.
                for (const SphereCorner& c : mesh.spheres)
                    add(c.centre[0] + c.corner[0] * c.radius + col, c.centre[1] + c.corner[1] * c.radius + row,
                        c.centre[2]);
            }
        }
        m_vertices = GLsizei(xyz.size() / 3);
        const char* vertex =
            "#version 330 core\n"
            "layout(location = 0) in vec3 p;\n"
            "uniform mat4 view_projection;\n"
            "void main() { gl_Position = view_projection * vec4(p, 1.0); }\n";
        const char* fragment =
            "#version 330 core\n"
            "out vec4 colour;\n"
            "void main() { colour = vec4(0.4, 0.6, 0.3, 1.0); }\n";
        m_program = m_gl.CreateProgram();
        for (const auto& [kind, source] :
             {std::pair{GLenum(GL_VERTEX_SHADER), vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
            const GLuint shader = m_gl.CreateShader(kind);
            m_gl.ShaderSource(shader, 1, &source, nullptr);
            m_gl.CompileShader(shader);
            m_gl.AttachShader(m_program, shader);
            m_gl.DeleteShader(shader);
        }
        m_gl.LinkProgram(m_program);
        m_view_projection = m_gl.GetUniformLocation(m_program, "view_projection");
        m_gl.GenVertexArrays(1, &m_vao);
        m_gl.GenBuffers(1, &m_buffer);
        m_gl.BindVertexArray(m_vao);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_buffer);
        m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(xyz.size() * sizeof(float)), xyz.data(), GL_STATIC_DRAW);
        m_gl.EnableVertexAttribArray(0);
        m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
        m_gl.BindVertexArray(0);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    }
    ~StaticCopy() {
        m_gl.DeleteBuffers(1, &m_buffer);
        m_gl.DeleteVertexArrays(1, &m_vao);
        m_gl.DeleteProgram(m_program);
    }
    long long triangles() const { return m_vertices / 3; }
    void draw(const QMatrix4x4& view_projection) {
        m_gl.Viewport(0, 0, kFrame.width(), kFrame.height());
        m_gl.ClearColor(0.7f, 0.8f, 0.9f, 1.0f);
        m_gl.ClearDepth(1.0);
        m_gl.DepthMask(GL_TRUE);
        m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_gl.Enable(GL_DEPTH_TEST);
        m_gl.UseProgram(m_program);
        m_gl.UniformMatrix4fv(m_view_projection, 1, GL_FALSE, view_projection.constData());
        m_gl.BindVertexArray(m_vao);
        m_gl.DrawArrays(GL_TRIANGLES, 0, m_vertices);
        m_gl.BindVertexArray(0);
        m_gl.UseProgram(0);
        m_gl.Disable(GL_DEPTH_TEST);
    }

private:
    const GlApi& m_gl;
    GLuint m_program = 0, m_vao = 0, m_buffer = 0;
    GLint m_view_projection = -1;
    GLsizei m_vertices = 0;
};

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
    static std::set<std::string> noted;
    if (!noted.insert(figure).second) return;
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
    DemoScene& s = whole_map();
    if (!ready(state, s)) return;
    SceneRenderer& renderer = gl().renderer->renderer();
    const GlApi& api = gl().renderer->context().gl();
    const Camera camera = near_view(s);
    // The renderer's choice of what to draw, taken once.
    renderer.draw(s.scene, camera, kFrame, SceneRenderer::Options{});
    StaticCopy copy(api, s, renderer);
    const auto [near_plane, far_plane] = SceneRenderer::depth_range(s.scene, camera);
    const QMatrix4x4 view_projection =
        camera.projection(float(kFrame.width()) / float(kFrame.height()), near_plane, far_plane) * camera.view();
    gl().target->bind();
    copy.draw(view_projection);
    api.Finish();
    for (auto _ : state) {
        copy.draw(view_projection);
        api.Finish();
    }
    static bool noted = false;
    if (!std::exchange(noted, true))
        figures::note("view3d_near_1024", "the static copy: " + thousands(copy.triangles()) + " triangles");
}

// A frame with nothing in it: the picture cleared and waited for.
void empty_frame(benchmark::State& state) {
    if (!ready(state, whole_map())) return;
    const GlApi& api = gl().renderer->context().gl();
    api.Viewport(0, 0, kFrame.width(), kFrame.height());
    for (auto _ : state) {
        api.ClearColor(0.7f, 0.8f, 0.9f, 1.0f);
        api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        api.Finish();
    }
}

}  // namespace

GL_FIGURE_GOAL("view3d_near_1024", 8.0,
               "near frame of the 1024 x 1024 map, every cell a tile / its triangles from one static buffer, plain");
GL_PAIR("view3d_near_1024", static_copy, near_frame_static);
GL_FIGURE_GOAL("view3d_near_1024_empty", 40.0, "the same near frame / an empty frame");
GL_PAIR("view3d_near_1024_empty", empty_frame, near_frame_empty);
