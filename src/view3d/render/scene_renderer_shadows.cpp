// The near shadow map: the meshes of the cells drawn with them, seen from
// the sun, before the frame.
#include "view3d/render/scene_lighting.h"
#include "view3d/render/scene_renderer.h"

using scene_lighting::kSun;

// Draws depth only, one instanced call per tile value and kind of geometry; a value with both
// solids and spheres costs two draw calls.
void SceneRenderer::draw_shadows(const Instances& at, FrameStats& stats) {
    bool any = false;
    for (std::size_t v = 1; v < 256; ++v) any = any || !m_full[v].empty();
    // With no full cells the map is not even begun, and if it cannot begin, no GL state below has
    // been touched.
    if (!any || !m_near_shadow.begin(m_full_lo, m_full_hi, kSun, 1.0f)) return;
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.Disable(GL_CULL_FACE);
    // Pushed back a little along their slope, so that no lit face shadows
    // itself.
    m_gl.Enable(GL_POLYGON_OFFSET_FILL);
    // The slope factor only moves solids: the sphere program writes gl_FragDepth, which replaces
    // the offset depth.
    m_gl.PolygonOffset(2.0f, 4.0f);
    const QMatrix4x4 vp = m_near_shadow.view_projection();
    for (int v = 1; v < 256; ++v) {
        const auto n = GLsizei(m_full[std::size_t(v)].size());
        const Range solid = m_solid_ranges[std::size_t(v)], sphere = m_sphere_ranges[std::size_t(v)];
        if (!n) continue;
        if (solid.count) {
            m_gl.UseProgram(m_solid_depth.id);
            m_gl.UniformMatrix4fv(m_solid_depth.view_projection, 1, GL_FALSE, vp.constData());
            set_instances(m_solid_vao, at.full[std::size_t(v)]);
            m_gl.DrawArraysInstanced(GL_TRIANGLES, solid.first, solid.count, n);
            // Widened before multiplying, so large counts cannot overflow an int: 36 vertices over
            // 10 cells add 12 * 10 = 120.
            stats.shadow_triangles += (long long)(solid.count / 3) * n;
            stats.draw_calls += 1;
        }
        // Spheres need the two matrices apart, as their squares are spread in the sun's view space
        // before projection.
        if (sphere.count) {
            m_gl.UseProgram(m_sphere_depth.id);
            m_gl.UniformMatrix4fv(m_sphere_depth.view, 1, GL_FALSE, m_near_shadow.view().constData());
            m_gl.UniformMatrix4fv(m_sphere_depth.projection, 1, GL_FALSE, m_near_shadow.projection().constData());
            set_instances(m_sphere_vao, at.full[std::size_t(v)]);
            m_gl.DrawArraysInstanced(GL_TRIANGLES, sphere.first, sphere.count, n);
            stats.shadow_triangles += (long long)(sphere.count / 3) * n;
            stats.draw_calls += 1;
        }
    }
    // Left on, it would shift the depths of later filled triangles too.
    m_gl.Disable(GL_POLYGON_OFFSET_FILL);
}
