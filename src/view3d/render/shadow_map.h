#pragma once
// A shadow map: the depth of what the sun sees of a box of the world,
// drawn first in a frame, which the frame's programs then look up to find
// whether a point lies in shadow. Seen along the sun's rays
// (orthographic), square, as many texels a side as the box needs for the
// detail asked for, up to a largest side; its texture is made anew when
// that changes.
#include "view3d/render/gl_api.h"

#include <QMatrix4x4>
#include <QVector3D>

class ShadowMap {
public:
    // At most `largest` texels a side, and `detail` texels a world unit
    // where the box is small enough for that.
    ShadowMap(const GlApi& gl, int largest, float detail);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Looks at the box from lo to hi from the sun (`sun`: the unit vector
    // towards it), `margin` world units more all round; binds the map's
    // framebuffer with its viewport and clears it. False when the map
    // cannot be made here.
    bool begin(const QVector3D& lo, const QVector3D& hi, const QVector3D& sun, float margin);

    const QMatrix4x4& view() const { return m_view; }
    const QMatrix4x4& projection() const { return m_projection; }
    QMatrix4x4 view_projection() const { return m_projection * m_view; }
    // World points to the map's texture coordinates and depth, each point
    // first moved `bias` world units towards the sun (so that a surface
    // does not shadow itself).
    QMatrix4x4 lookup(float bias) const;
    // Texels a world unit across covers.
    float texels_per_unit() const { return m_texels_per_unit; }
    GLuint texture() const { return m_texture; }

private:
    const GlApi& m_gl;
    bool make(int side);

    int m_largest;
    float m_detail;
    int m_side = 0;
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    bool m_failed = false;
    QVector3D m_sun;
    QMatrix4x4 m_view;
    QMatrix4x4 m_projection;
    float m_texels_per_unit = 1;
};
