#pragma once
// Smooth edges: a frame drawn into a framebuffer of several samples a
// pixel, then resolved into the framebuffer it was meant for.
#include "view3d/render/gl_api.h"

#include <QSize>

class MultisampleBuffer {
public:
    // Samples a pixel, where the context allows that many.
    static constexpr int kWanted = 4;

    explicit MultisampleBuffer(const GlApi& gl);
    ~MultisampleBuffer();
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    MultisampleBuffer& operator=(const MultisampleBuffer&) = delete;

    // Samples a pixel the buffer has here; below 2 when the context has no
    // multisampling.
    int samples() const { return m_samples; }
    // Binds a multisampled framebuffer of `size` pixels; false when none
    // can be had (the frame is then drawn straight into its target).
    bool bind(QSize size);
    // Resolves what was drawn into framebuffer `target`, which it leaves
    // bound.
    void resolve(GLuint target);

private:
    void release();

    const GlApi& m_gl;
    int m_samples = 0;
    QSize m_size;
    GLuint m_framebuffer = 0, m_colour = 0, m_depth = 0;
    bool m_failed = false;
};
