/*
 * Keeps one texture of small pictures, a slot for each cell value, all drawn from the same
 * direction. look() decides whether the pictures still serve and otherwise marks them as dropped,
 * without touching OpenGL. begin_slot() makes the texture, depth buffer and framebuffer on first
 * use, does the postponed clear, and aims the viewport at one slot for the caller to draw in. The
 * order is look(), then begin_slot() for values that has() denies, then slot() for drawing with
 * the result.
 */
#include "view3d/render/sprite_atlas.h"

#include <cmath>

SpriteAtlas::SpriteAtlas(const GlApi& gl) : m_gl(gl) {}

SpriteAtlas::~SpriteAtlas() {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    if (m_depth) m_gl.DeleteRenderbuffers(1, &m_depth);
    if (m_texture) m_gl.DeleteTextures(1, &m_texture);
}

void SpriteAtlas::look(float yaw, float pitch, bool forget) {
    // The remainder takes the short way round the circle: from 359.5 to 0.2 degrees counts as 0.7,
    // not 359.3.
    const float turned = std::fabs(std::remainder(yaw - m_yaw, 360.0f));
    // The comparison is with the direction last taken over, not the last one asked for, so many
    // small turns add up until they pass kTurn. While a clear is pending there is nothing to keep,
    // and the exact direction is taken.
    if (!forget && !m_clear && turned <= kTurn && std::fabs(pitch - m_pitch) <= kTurn) return;
    m_yaw = yaw;
    m_pitch = pitch;
    m_drawn.reset();
    m_clear = true;
}

QRect SpriteAtlas::slot_pixels(int value) const {
    const int v = value & 255;
    // Value 37 lies in column 5 of row 2, so its picture starts at (321, 129) and is 62 pixels a
    // side, inside the one-pixel border.
    return {(v % kSlotsPerRow) * kSlotSide + 1, (v / kSlotsPerRow) * kSlotSide + 1, kSlotSide - 2, kSlotSide - 2};
}

QVector4D SpriteAtlas::slot(int value) const {
    const QRect r = slot_pixels(value);
    const float side = float(kSide);
    return {float(r.x()) / side, float(r.y()) / side, float(r.width()) / side, float(r.height()) / side};
}

bool SpriteAtlas::begin_slot(int value) {
    if (m_failed) return false;
    if (!m_texture) {
        m_gl.GenTextures(1, &m_texture);
        m_gl.BindTexture(GL_TEXTURE_2D, m_texture);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        m_gl.GenRenderbuffers(1, &m_depth);
        m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depth);
        m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSide, kSide);
        m_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
        m_gl.GenFramebuffers(1, &m_framebuffer);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
        m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        m_failed = m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
        if (m_failed) return false;
    }
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The clear covers all slots, as the viewport does not limit it. It happens once for each
    // drop, so drawing a slot a second time before the next drop meets the depths of its first
    // picture.
    if (m_clear) {
        m_gl.Viewport(0, 0, kSide, kSide);
        m_gl.ClearColor(0, 0, 0, 0);
        m_gl.ClearDepth(1.0);
        m_gl.DepthMask(GL_TRUE);
        m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_clear = false;
    }
    const QRect r = slot_pixels(value);
    m_gl.Viewport(r.x(), r.y(), r.width(), r.height());
    m_drawn.set(std::size_t(value & 255));
    return true;
}
