#pragma once
// Pictures of the tiles, one slot of a texture each, for the cells too far
// for their meshes: each tile drawn once from one direction, and drawn
// again when the direction turns or the tiles change. A slot keeps a
// texel of clear border so that filtering never reaches its neighbour.
#include "view3d/render/gl_api.h"

#include <QRect>
#include <QVector4D>

#include <bitset>

class SpriteAtlas {
public:
    static constexpr int kSlotSide = 64;
    static constexpr int kSlotsPerRow = 16;  // 16 x 16 slots: one a cell value
    static constexpr int kSide = kSlotSide * kSlotsPerRow;
    // Degrees the direction may turn before the pictures are drawn again.
    static constexpr float kTurn = 1.0f;

    explicit SpriteAtlas(const GlApi& gl);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The pictures are to show the tiles seen at this heading and pitch
    // (degrees); those drawn from elsewhere, or all when `forget`, are
    // dropped.
    void look(float yaw, float pitch, bool forget);
    float yaw() const { return m_yaw; }
    float pitch() const { return m_pitch; }
    // Whether the slot of `value` shows its tile from the direction.
    bool has(int value) const { return m_drawn.test(std::size_t(value & 255)); }
    // Binds the atlas's framebuffer with the viewport of the slot of
    // `value` (clearing the whole atlas first after a look that dropped the
    // pictures) and counts the slot as drawn. False when the atlas cannot
    // be made here.
    bool begin_slot(int value);
    // The slot's picture in texture coordinates: corner and size.
    QVector4D slot(int value) const;
    GLuint texture() const { return m_texture; }

private:
    QRect slot_pixels(int value) const;

    const GlApi& m_gl;
    GLuint m_texture = 0, m_depth = 0, m_framebuffer = 0;
    bool m_failed = false;
    bool m_clear = true;  // nothing of the atlas is worth keeping
    float m_yaw = 0, m_pitch = 0;
    std::bitset<256> m_drawn;
};
