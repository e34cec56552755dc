/*
 * Fits an orthographic view along the sun's rays to a box of the world and prepares a square depth
 * texture for it. begin() works out the view and projection, picks a side and lets make() replace
 * the texture and framebuffer when that side differs from the present one. It leaves the
 * framebuffer bound and cleared, ready for the caller to draw into. lookup() and the getters hand
 * out what the last begin() stored, so they belong after it in a frame.
 */
#include "view3d/render/shadow_map.h"

#include "view3d/camera/camera.h"

#include <algorithm>
#include <limits>

ShadowMap::ShadowMap(const GlApi& gl, int largest, float detail) : m_gl(gl), m_largest(largest), m_detail(detail) {}

ShadowMap::~ShadowMap() {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    if (m_texture) m_gl.DeleteTextures(1, &m_texture);
}

bool ShadowMap::make(int side) {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    if (m_texture) m_gl.DeleteTextures(1, &m_texture);
    m_side = side;
    m_gl.GenTextures(1, &m_texture);
    m_gl.BindTexture(GL_TEXTURE_2D, m_texture);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                    nullptr);
    // Looked up with a comparison, four texels blended: soft edges.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup passes where the reference depth is no greater than the stored one, that is, where
    // nothing nearer the sun was drawn.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
    m_gl.GenFramebuffers(1, &m_framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    // Only depth is attached, so colour output and reading are switched off; a draw buffer without
    // an attachment can make the framebuffer incomplete.
    m_gl.DrawBuffer(GL_NONE);
    m_gl.ReadBuffer(GL_NONE);
    return m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool ShadowMap::begin(const QVector3D& lo, const QVector3D& hi, const QVector3D& sun, float margin) {
    // One failed make() is remembered for good, so later calls stop here instead of trying again
    // each frame.
    if (m_failed) return false;
    m_sun = sun;
    const QVector3D middle = (lo + hi) * 0.5f;
    const float reach = (hi - lo).length() * 0.5f + margin;
    Camera light;
    // reach is half the box's diagonal plus the margin, so the eye stands outside the box; the
    // extra 1 keeps eye and target apart even for a box of no size.
    light.look_at(middle + sun * (2.0f * reach + 1.0f), middle);
    m_view = light.view();
    // The box's corners seen from the sun give the map's extent, square so
    // that a texel is as wide as it is high.
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    QVector3D high = -low;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 (binary 101) takes hi.x, lo.y and hi.z.
        const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        const QVector3D p = m_view.map(corner);
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], p[k]);
            high[k] = std::max(high[k], p[k]);
        }
    }
    // The longer side decides: a box seen as 120 by 80 with a margin of 5 gives half = 65 for both
    // directions.
    const float half = std::max(high.x() - low.x(), high.y() - low.y()) * 0.5f + margin;
    const float cx = (low.x() + high.x()) * 0.5f, cy = (low.y() + high.y()) * 0.5f;
    m_projection.setToIdentity();
    // The view looks down its negative z axis, so the corner nearest the sun has the greatest z;
    // negating turns both ends into near and far distances.
    m_projection.ortho(cx - half, cx + half, cy - half, cy + half, -high.z() - margin, -low.z() + margin);
    // Doubles until the detail is met or the largest side reached: half = 100 and detail 4 ask for
    // 800 texels, giving 1024, or 5.12 texels a unit.
    int side = 64;
    while (side < m_largest && float(side) < 2.0f * half * m_detail) side *= 2;
    if (side != m_side && !make(side)) {
        m_failed = true;
        return false;
    }
    m_texels_per_unit = float(m_side) / (2.0f * half);

    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.Viewport(0, 0, m_side, m_side);
    // Clearing depth obeys the depth mask, so a mask left off by earlier drawing would keep the
    // old depths.
    m_gl.DepthMask(GL_TRUE);
    m_gl.ClearDepth(1.0);
    m_gl.Clear(GL_DEPTH_BUFFER_BIT);
    return true;
}

QMatrix4x4 ShadowMap::lookup(float bias) const {
    QMatrix4x4 to_texture;
    to_texture.translate(0.5f, 0.5f, 0.5f);
    to_texture.scale(0.5f);
    QMatrix4x4 towards_sun;
    towards_sun.translate(m_sun * bias);
    // Applied from right to left: the shift towards the sun, the view, the projection, then -1..1
    // mapped to 0..1 for all three coordinates.
    return to_texture * m_projection * m_view * towards_sun;
}
