// The tiles' pictures for the cells too far for their meshes: each tile
// drawn from the eye's direction, and from the sun's for the shadows, into
// a slot of an atlas at every level, and the table the ground reads them
// with.
#include "view3d/render/scene_lighting.h"
#include "view3d/render/scene_renderer.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using scene_lighting::kSun;

SceneRenderer::PictureFrame SceneRenderer::picture_frame(const TileMesh& mesh, const Camera& direction) {
    PictureFrame f;
    const QVector3D lo = mesh.bounds.min, hi = mesh.bounds.max;
    f.centre = (lo + hi) * 0.5f;
    f.radius = std::max((hi - lo).length(), 0.1f) * 0.5f;
    // The square the tile's box fills seen along the direction.
    const QVector3D right = direction.right(), up = direction.up();
    for (int i = 0; i < 8; ++i) {
        const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        const QVector3D d = corner - f.centre;
        f.half =
            std::max({f.half, std::fabs(QVector3D::dotProduct(d, right)), std::fabs(QVector3D::dotProduct(d, up))});
    }
    f.half = std::max(f.half, 0.05f);
    return f;
}

float SceneRenderer::standing_top(const TileMesh& mesh) {
    // Lights stand nowhere: a light above the tile's top is a dot the
    // ground's pixels may pass by.
    float top = 0;
    for (const MeshVertex& v : mesh.triangles) top = std::max(top, v.position[2]);
    for (const SphereCorner& c : mesh.spheres) top = std::max(top, c.centre[2] + c.radius);
    return top;
}

Camera SceneRenderer::sun_direction() {
    Camera sun;
    sun.look_at(kSun * 10.0f, QVector3D(0, 0, 0));
    return sun;
}

void SceneRenderer::draw_tile_picture(const SceneModel& scene, int value, const Camera& direction, FrameStats& stats) {
    // From far away through a narrow field of view: nearly the parallel
    // projection the ground's pixels look along, with the programs of the
    // near cells.
    const TileMesh& mesh = scene.mesh(value);
    const PictureFrame frame = picture_frame(mesh, direction);
    const float distance = 50.0f * frame.radius;
    Camera camera;
    camera.yaw = direction.yaw;
    camera.pitch = direction.pitch;
    camera.distance = distance;
    camera.fov = float(qRadiansToDegrees(2.0 * std::atan(double(frame.half) / distance)));
    camera.eye = frame.centre - camera.forward() * distance;
    Eye eye;
    eye.view = camera.view();
    eye.projection = camera.projection(1.0f, distance - 1.5f * frame.radius, distance + 1.5f * frame.radius);
    eye.view_projection = eye.projection * eye.view;
    draw_meshes(value, 0, 1, eye, false, Options{}, stats);
    if (mesh.lights.empty()) return;
    // Its lights, a texel or two wide whatever the picture's size.
    m_gl.Enable(GL_PROGRAM_POINT_SIZE);
    m_gl.UseProgram(m_light.id);
    m_gl.UniformMatrix4fv(m_light.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform3f(m_light.eye, camera.eye.x(), camera.eye.y(), camera.eye.z());
    m_gl.Uniform1i(m_light.highlight, -1);
    GLint viewport[4] = {};
    m_gl.GetIntegerv(GL_VIEWPORT, viewport);
    m_gl.Uniform1f(m_light.point_size, viewport[2] >= 16 ? 2.0f : 1.0f);
    m_gl.BindVertexArray(m_picture_light_vao);
    m_gl.DrawArrays(GL_POINTS, 0, GLsizei(mesh.lights.size()));
    stats.draw_calls += 1;
    m_gl.Disable(GL_PROGRAM_POINT_SIZE);
}

void SceneRenderer::draw_pictures(const SceneModel& scene, const Camera& camera, bool shadows, FrameStats& stats) {
    bool any = false;
    for (int v = 1; v < 256; ++v) any = any || (!m_pictured[std::size_t(v)].empty() && !scene.mesh(v).empty());
    if (!any) return;
    const Camera sun = sun_direction();
    m_view_atlas.look(camera.yaw, camera.pitch, m_view_atlas_stale);
    m_view_atlas_stale = false;
    if (shadows) {
        m_sun_atlas.look(sun.yaw, sun.pitch, m_sun_atlas_stale);
        m_sun_atlas_stale = false;
    }
    Camera look;
    look.yaw = m_view_atlas.yaw();
    look.pitch = m_view_atlas.pitch();
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);
    for (int v = 1; v < 256; ++v) {
        const TileMesh& mesh = scene.mesh(v);
        if (m_pictured[std::size_t(v)].empty() || mesh.empty()) continue;
        const bool for_view = !m_view_atlas.has(v), for_sun = shadows && !m_sun_atlas.has(v);
        if (!for_view && !for_sun) continue;
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_picture_light_buffer);
        m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.lights.size() * sizeof(PointVertex)), mesh.lights.data(),
                        GL_STREAM_DRAW);
        for (const auto& [atlas, direction, wanted] :
             {std::tuple{&m_view_atlas, look, for_view}, std::tuple{&m_sun_atlas, sun, for_sun}}) {
            if (!wanted) continue;
            // What the pictures' own drawing costs is no part of the frame's
            // figures but its draw calls.
            FrameStats picture_stats;
            bool drawn = true;
            for (int level = 0; level < PictureAtlas::kLevels && drawn; ++level) {
                drawn = atlas->begin_slot(v, level);
                if (drawn) draw_tile_picture(scene, v, direction, picture_stats);
            }
            stats.draw_calls += picture_stats.draw_calls;
            if (drawn) atlas->set_drawn(v);
        }
    }
    upload_picture_table(scene, shadows);
}

void SceneRenderer::upload_picture_table(const SceneModel& scene, bool shadows) {
    // Row 0 for the pictures from the eye's direction, 1 for those from the
    // sun's: the box's middle and half the square it fills (shaders.h). A
    // tile without a picture keeps a half of 0.
    std::vector<float> table(256 * 2 * 4, 0.0f);
    m_pictures_top = 0;
    auto fill = [&](int row, const PictureAtlas& atlas, const Camera& direction) {
        for (int v = 1; v < 256; ++v) {
            if (!atlas.has(v) || m_pictured[std::size_t(v)].empty()) continue;
            const PictureFrame f = picture_frame(scene.mesh(v), direction);
            float* a = &table[(std::size_t(row) * 256 + std::size_t(v)) * 4];
            a[0] = f.centre.x();
            a[1] = f.centre.y();
            a[2] = f.centre.z();
            a[3] = f.half;
            m_pictures_top = std::max(m_pictures_top, standing_top(scene.mesh(v)));
            m_pictures_ready = true;
        }
    };
    Camera look;
    look.yaw = m_view_atlas.yaw();
    look.pitch = m_view_atlas.pitch();
    fill(0, m_view_atlas, look);
    if (shadows) fill(1, m_sun_atlas, sun_direction());
    m_gl.BindTexture(GL_TEXTURE_2D, m_picture_table);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 256, 2, 0, GL_RGBA, GL_FLOAT, table.data());
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}
