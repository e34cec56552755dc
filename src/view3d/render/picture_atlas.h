#pragma once
// Pictures of the tiles, one slot of a texture each, for the cells too far
// for their meshes: each tile drawn once from one direction, and drawn
// again when the direction turns or the tiles change. Each level of the
// texture holds every slot halved (each on its own texels), and each level
// is drawn for itself, so that a small picture keeps thin parts and its
// lights as a larger one does.
#include "view3d/render/gl_api.h"

#include <QPoint>
#include <QRect>

#include <bitset>

class PictureAtlas {
public:
    static constexpr int kSlotSide = 32;
    static constexpr int kSlotsPerRow = 16;  // 16 x 16 slots: one a cell value
    static constexpr int kSide = kSlotSide * kSlotsPerRow;
    static constexpr int kLevels = 5;  // 32 x 32 down to 2 x 2 a slot
    // Degrees the direction may turn before the pictures are drawn again.
    static constexpr float kTurn = 1.0f;

    explicit PictureAtlas(const GlApi& gl);
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // The pictures are to show the tiles seen at this heading and pitch
    // (degrees); those drawn from elsewhere, or all when `forget`, are
    // dropped.
    void look(float yaw, float pitch, bool forget);
    float yaw() const { return m_yaw; }
    float pitch() const { return m_pitch; }
    // Whether the slot of `value` shows its tile from the direction.
    bool has(int value) const { return m_drawn.test(std::size_t(value & 255)); }
    // Binds the atlas's framebuffer on `level` with the viewport of the
    // slot of `value` there, the slot cleared (the whole atlas first after a
    // look that dropped the pictures). False when the atlas cannot be made
    // here.
    bool begin_slot(int value, int level);
    // The slot of `value` is drawn at every level.
    void set_drawn(int value) { m_drawn.set(std::size_t(value & 255)); }
    // The slot's corner in the texels of the largest level.
    QPoint slot(int value) const;
    GLuint texture() const { return m_texture; }

private:
    bool make();

    const GlApi& m_gl;
    GLuint m_texture = 0, m_depth = 0, m_framebuffer = 0;
    bool m_failed = false;
    bool m_clear = true;  // nothing of the atlas is worth keeping
    int m_attached = -1;  // the level the framebuffer draws into
    float m_yaw = 0, m_pitch = 0;
    std::bitset<256> m_drawn;
};
