/*
 * Keeps a square texture of 256 small tile pictures, each drawn at five sizes, for one direction
 * of view. look() sets the direction and drops the pictures when it has turned too far. The caller
 * then draws each slot that has() denies: begin_slot() and the drawing for every level, then
 * set_drawn(). The GL objects are made by the first begin_slot(), so texture() is 0 until then.
 */
#include "view3d/render/picture_atlas.h"

#include <cmath>

PictureAtlas::PictureAtlas(const GlApi& gl) : m_gl(gl) {}

PictureAtlas::~PictureAtlas() {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    if (m_depth) m_gl.DeleteRenderbuffers(1, &m_depth);
    if (m_texture) m_gl.DeleteTextures(1, &m_texture);
}

void PictureAtlas::look(float yaw, float pitch, bool forget) {
    // The shorter way round the circle: from 359.5 to 0.2 degrees the difference is -359.3, and
    // the remainder 0.7 keeps the pictures.
    const float turned = std::fabs(std::remainder(yaw - m_yaw, 360.0f));
    if (!forget && !m_clear && turned <= kTurn && std::fabs(pitch - m_pitch) <= kTurn) return;
    m_yaw = yaw;
    m_pitch = pitch;
    m_drawn.reset();
    m_clear = true;
}

QPoint PictureAtlas::slot(int value) const {
    // Value 37 lies in column 5 of row 2, at texel (160, 64).
    const int v = value & 255;
    return {(v % kSlotsPerRow) * kSlotSide, (v / kSlotsPerRow) * kSlotSide};
}

bool PictureAtlas::make() {
    m_gl.GenTextures(1, &m_texture);
    m_gl.BindTexture(GL_TEXTURE_2D, m_texture);
    for (int level = 0; level < kLevels; ++level)
        m_gl.TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, kSide >> level, kSide >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        nullptr);
    // Without this limit the texture would count as incomplete, since its levels stop at 32 x 32.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
    m_gl.GenRenderbuffers(1, &m_depth);
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depth);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSide, kSide);
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    m_gl.GenFramebuffers(1, &m_framebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    m_attached = 0;
    return m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool PictureAtlas::begin_slot(int value, int level) {
    if (m_failed) return false;
    if (!m_texture && !make()) {
        // Remembered, so that making the atlas is not tried again for each slot.
        m_failed = true;
        return false;
    }
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    auto attach = [&](int l) {
        if (m_attached == l) return;
        m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, l);
        m_attached = l;
    };
    m_gl.DepthMask(GL_TRUE);
    m_gl.ClearColor(0, 0, 0, 0);
    m_gl.ClearDepth(1.0);
    if (m_clear) {
        for (int l = 0; l < kLevels; ++l) {
            attach(l);
            m_gl.Viewport(0, 0, kSide >> l, kSide >> l);
            m_gl.Clear(GL_COLOR_BUFFER_BIT);
        }
        m_clear = false;
    }
    attach(level);
    const QPoint corner = slot(value);
    const int side = kSlotSide >> level;
    m_gl.Viewport(corner.x() >> level, corner.y() >> level, side, side);
    m_gl.Enable(GL_SCISSOR_TEST);
    // Clear ignores the viewport; the scissor alone protects the neighbouring slots. Slot 37 on
    // level 2 is the 8 x 8 square at (40, 16). Depth is shared by all levels, so it is cleared
    // each time.
    m_gl.Scissor(corner.x() >> level, corner.y() >> level, side, side);
    m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl.Disable(GL_SCISSOR_TEST);
    return true;
}
