/*
 * Draws a frame into renderbuffers of several samples a pixel and then averages it down into the
 * caller's framebuffer. bind() makes the buffers for a new size, or takes the ones it has, and
 * leaves them bound for drawing. resolve() belongs after a bind() that returned true, as it copies
 * m_size pixels out of m_framebuffer. The context must be current throughout, for the destructor
 * too.
 */
#include "view3d/render/multisample_buffer.h"

#include <algorithm>

MultisampleBuffer::MultisampleBuffer(const GlApi& gl) : m_gl(gl) {
    GLint most = 0;
    if (m_gl.GetIntegerv) m_gl.GetIntegerv(GL_MAX_SAMPLES, &most);
    // A limit of 8 gives 4 samples and a limit of 2 gives 2; without GetIntegerv it stays 0, and
    // bind() then refuses.
    m_samples = std::min<int>(most, kWanted);
}

MultisampleBuffer::~MultisampleBuffer() { release(); }

void MultisampleBuffer::release() {
    if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
    const GLuint buffers[2] = {m_colour, m_depth};
    // Both renderbuffers are generated together, so m_colour stands for the pair.
    if (m_colour) m_gl.DeleteRenderbuffers(2, buffers);
    m_framebuffer = m_colour = m_depth = 0;
    m_size = QSize();
}

bool MultisampleBuffer::bind(QSize size) {
    if (m_samples < 2 || m_failed || size.isEmpty()) return false;
    if (size != m_size) {
        release();
        GLint largest = 0;
        m_gl.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        // release() has emptied m_size and m_failed stays false, so a later size that fits is
        // built afresh.
        if (size.width() > largest || size.height() > largest) return false;
        m_gl.GenFramebuffers(1, &m_framebuffer);
        GLuint buffers[2];
        m_gl.GenRenderbuffers(2, buffers);
        m_colour = buffers[0];
        m_depth = buffers[1];
        m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_colour);
        m_gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, size.width(), size.height());
        m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depth);
        m_gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH_COMPONENT24, size.width(),
                                            size.height());
        m_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
        m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        if (m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Not here, not later: the frames go straight to their target.
            m_failed = true;
            release();
            return false;
        }
        m_size = size;
    }
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return true;
}

void MultisampleBuffer::resolve(GLuint target) {
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    m_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // A resolving blit needs both rectangles of one size. Only colour is copied; the target's
    // depth stays as it was.
    m_gl.BlitFramebuffer(0, 0, m_size.width(), m_size.height(), 0, 0, m_size.width(), m_size.height(),
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, target);
}
