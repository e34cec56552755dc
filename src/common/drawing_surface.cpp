/*
 * Draws lines, boxes, circles, points, text and pictures into one of two images, turning user
 * coordinates into pixels on the way. Each drawing method computes its pixels, gives up on
 * non-finite ones, and passes a lambda to paint(), which picks the kept image or the transient
 * screen copy, reuses the open painter and then calls changed(). That painter outlives the call,
 * so whatever reads, copies, swaps or replaces an image has to go through finish_painting() first.
 * Transient drawing lasts until refresh(), cls(), a real change of size or the next persistent
 * drawing.
 */
#include "common/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

DrawingSurface::DrawingSurface(QSize size, QColor background) : m_back(background) {
    if (size.width() < 1) size.setWidth(1);
    if (size.height() < 1) size.setHeight(1);
    m_kept = QImage(size, QImage::Format_RGB32);
    m_kept.fill(m_back);
}

// Needed because members are destroyed in reverse order: the images are declared after the painter
// and would go first, under an open painter.
DrawingSurface::~DrawingSurface() { finish_painting(); }

// Copies and moves take the images and settings; never an open painter.
DrawingSurface::DrawingSurface(const DrawingSurface& other)
    : on_changed(other.on_changed),
      m_kept((other.finish_painting(), other.m_kept)),
      m_screen(other.m_screen),
      m_transient(other.m_transient),
      m_persistent(other.m_persistent),
      m_fore(other.m_fore),
      m_back(other.m_back),
      m_draw_width(other.m_draw_width),
      m_pen(other.m_pen),
      m_x0(other.m_x0),
      m_y0(other.m_y0),
      m_sx(other.m_sx),
      m_sy(other.m_sy),
      m_pixel_scale(other.m_pixel_scale),
      m_x1(other.m_x1),
      m_y1(other.m_y1),
      m_x2(other.m_x2),
      m_y2(other.m_y2) {}

DrawingSurface::DrawingSurface(DrawingSurface&& other) noexcept : DrawingSurface(QSize(1, 1)) {
    other.finish_painting();
    *this = std::move(other);
}

DrawingSurface& DrawingSurface::operator=(DrawingSurface other) noexcept {
    // Both painters close first because m_painted points at an image member, which the swap fills
    // with the other surface's pixels. The dot cache stays put: it is keyed by colour and radius,
    // so it is right for either surface.
    finish_painting();
    other.finish_painting();
    std::swap(on_changed, other.on_changed);
    std::swap(m_kept, other.m_kept);
    std::swap(m_screen, other.m_screen);
    std::swap(m_transient, other.m_transient);
    std::swap(m_persistent, other.m_persistent);
    std::swap(m_fore, other.m_fore);
    std::swap(m_back, other.m_back);
    std::swap(m_draw_width, other.m_draw_width);
    std::swap(m_pen, other.m_pen);
    std::swap(m_x0, other.m_x0);
    std::swap(m_y0, other.m_y0);
    std::swap(m_sx, other.m_sx);
    std::swap(m_sy, other.m_sy);
    std::swap(m_pixel_scale, other.m_pixel_scale);
    std::swap(m_x1, other.m_x1);
    std::swap(m_y1, other.m_y1);
    std::swap(m_x2, other.m_x2);
    std::swap(m_y2, other.m_y2);
    return *this;
}

QPainter& DrawingSurface::painter_on(QImage& img) {
    if (m_painter && m_painted != &img) finish_painting();
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&img);
        m_painted = &img;
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    return *m_painter;
}

const QImage& DrawingSurface::round_dot(QColor c, double r) {
    const auto key = std::make_pair(c.rgba(), r);
    if (m_dot.isNull() || m_dot_key != key) {
        // The dot's centre sits on a whole pixel, so stamping it at whole
        // pixel offsets gives the pixels of an ellipse drawn there.
        const int k = static_cast<int>(std::ceil(r)) + 1;
        // For r = 2.5, k is 4 and the picture is 9 by 9 with its centre at (4, 4), which leaves a
        // free margin around the dot.
        m_dot = QImage(2 * k + 1, 2 * k + 1, QImage::Format_ARGB32_Premultiplied);
        m_dot.fill(Qt::transparent);
        QPainter q(&m_dot);
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setPen(Qt::NoPen);
        q.setBrush(c);
        q.drawEllipse(QPointF(k, k), r, r);
        m_dot_key = key;
    }
    return m_dot;
}

void DrawingSurface::finish_painting() const {
    if (!m_painter) return;
    m_painter->end();
    m_painter.reset();
    m_painted = nullptr;
}

void DrawingSurface::resize(QSize size) {
    finish_painting();
    if (size.width() < 1) size.setWidth(1);
    if (size.height() < 1) size.setHeight(1);
    // With the same size nothing is redrawn, and transient drawing stays.
    if (size == m_kept.size()) return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(m_back);
    {
        // The inner block ends this painter before the image it paints on is moved.
        QPainter p(&next);
        p.drawImage(0, 0, m_kept);
    }
    m_kept = std::move(next);
    m_transient = false;
    m_screen = QImage();
    // A scale set earlier keeps its user extent, so its factors are worked out again for the new
    // size; pixel units need nothing.
    if (!m_pixel_scale) scale(m_x1, m_y1, m_x2, m_y2);
    changed();
}

// On a surface of 200 by 100 pixels, scale(-1, 1, 1, -1) gives m_sx = 200 / 2 = 100 and m_sy = 100
// / -2 = -50, so user (0, 0) lands on pixel (100, 50). What is already drawn stays as it is.
void DrawingSurface::scale(double x1, double y1, double x2, double y2) {
    m_pixel_scale = false;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_x0 = x1;
    m_y0 = y1;
    // A degenerate extent keeps the previous factors rather than dividing by 0.
    if (x2 != x1) m_sx = width() / (x2 - x1);
    if (y2 != y1) m_sy = height() / (y2 - y1);
}

QPointF DrawingSurface::to_pixels(double x, double y) const { return {(x - m_x0) * m_sx, (y - m_y0) * m_sy}; }

QPointF DrawingSurface::to_user(QPointF pixel) const { return {pixel.x() / m_sx + m_x0, pixel.y() / m_sy + m_y0}; }

void DrawingSurface::set_persistent(bool on) { m_persistent = on; }

// The caller gets the raw image, so the painter closes first; while persistent drawing is off this
// also makes the screen copy if there is none yet.
QImage& DrawingSurface::target() {
    finish_painting();
    return drawing_image();
}

QImage& DrawingSurface::drawing_image() {
    if (m_persistent) {
        // Drawing persistently ends the transient state, so earlier transient drawing vanishes
        // from the screen here, without a refresh().
        m_transient = false;
        return m_kept;
    }
    if (!m_transient) {
        // Closing the painter completes the drawing on the kept image before the copy is taken;
        // later transient calls go on in the same copy.
        finish_painting();
        m_screen = m_kept.copy();
        m_transient = true;
    }
    return m_screen;
}

void DrawingSurface::changed() {
    if (on_changed) on_changed();
}

template <typename F>
void DrawingSurface::paint(F&& f) {
    QImage& img = drawing_image();
    QPainter& p = painter_on(img);
    // The painter is shared between calls, so save() and restore() keep one call's pen, brush and
    // font from leaking into the next.
    p.save();
    f(p);
    p.restore();
    changed();
}

void DrawingSurface::cls() {
    finish_painting();
    m_kept.fill(m_back);
    m_transient = false;
    m_screen = QImage();
    // The top-left pixel in user units: after scale(-1, 1, 1, -1) that is (-1, 1).
    m_pen = to_user(QPointF(0, 0));
    changed();
}

namespace {
// Pixel centres: user points map to pixel positions whose integer part is
// the pixel; QPainter's aliased pen covers the pixel whose top-left corner
// is the floor of the point, so draw at the floor.
QPointF snap(QPointF p) { return {std::floor(p.x()), std::floor(p.y())}; }
bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
}  // namespace

void DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<QColor> color, LineForm form) {
    const QColor c = color.value_or(m_fore);
    const QPointF a = to_pixels(x1, y1);
    const QPointF b = to_pixels(x2, y2);
    // The pen moves even when the line is then skipped for a non-finite end.
    m_pen = QPointF(x2, y2);
    if (!finite(a) || !finite(b)) return;
    paint([&](QPainter& p) {
        switch (form) {
            case LineForm::Plain: {
                const QPointF sa = snap(a), sb = snap(b);
                if (m_draw_width <= 1) {
                    QPen pen(c, 1);
                    pen.setCosmetic(true);
                    p.setPen(pen);
                    if (sa == sb)
                        p.drawPoint(sa);
                    else
                        p.drawLine(sa, sb);
                    break;
                }
                // Wide lines have round ends. Qt strokes round caps as curves,
                // which costs several times a flat line, so draw the flat line
                // and a round dot at each end instead: the same pixels, faster.
                const double r = m_draw_width / 2.0;
                if (sa != sb) {
                    p.setPen(QPen(c, m_draw_width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
                    p.drawLine(sa, sb);
                }
                // The dots are stamped from a cached picture of one dot, which
                // is much cheaper than rasterising an ellipse each time.
                const QImage& dot = round_dot(c, r);
                // Undoes the 2k + 1 width to find the centre, so that each stamp can be shifted
                // until its centre lies on the line's end.
                const int k = (dot.width() - 1) / 2;
                p.drawImage(sa - QPointF(k, k), dot);
                if (sa != sb) p.drawImage(sb - QPointF(k, k), dot);
                break;
            }
            case LineForm::Box: {
                QPen pen(c, m_draw_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                const QRectF r = QRectF(snap(a), snap(b)).normalized();
                p.drawRect(r);
                break;
            }
            case LineForm::FilledBox: {
                const QRectF r = QRectF(snap(a), snap(b)).normalized();
                // Both corner pixels belong to the box: from pixel 2 to 5 the width is 3 + 1 = 4.
                // Normalizing first makes the extra pixel fall at the right and bottom whatever
                // order the corners came in.
                p.fillRect(QRectF(r.topLeft(), r.size() + QSizeF(1, 1)), c);
                break;
            }
        }
    });
}

void DrawingSurface::circle(double x, double y, double radius) {
    const QPointF c = to_pixels(x, y);
    const double r = std::fabs(radius * m_sx);
    m_pen = QPointF(x, y);
    if (!finite(c) || !std::isfinite(r)) return;
    paint([&](QPainter& p) {
        QPen pen(m_fore, m_draw_width);
        if (m_draw_width <= 1) pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(snap(c), r, r);
    });
}

void DrawingSurface::pset(double x, double y) {
    const QPointF c = to_pixels(x, y);
    m_pen = QPointF(x, y);
    if (!finite(c)) return;
    paint([&](QPainter& p) {
        if (m_draw_width <= 1) {
            p.setPen(QPen(m_fore, 1));
            p.drawPoint(snap(c));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(m_fore);
            const double w = m_draw_width;
            // A square centred on the point: width 4 at (10, 10) spans 8 to 12.
            p.drawRect(QRectF(snap(c) - QPointF(w / 2, w / 2), QSizeF(w, w)));
        }
    });
}

void DrawingSurface::print(const QString& text) {
    const QPointF c = to_pixels(m_pen.x(), m_pen.y());
    if (!finite(c)) return;
    paint([&](QPainter& p) {
        p.setPen(m_fore);
        const QFont font;
        p.setFont(font);
        const QFontMetrics fm(font);
        // drawText() wants the baseline, so the ascent is added to put the text's top at the pen.
        p.drawText(snap(c) + QPointF(0, fm.ascent()), text);
        // The pen moves to the start of the next line, as after printing.
        m_pen = to_user(QPointF(c.x(), c.y() + fm.height()));
    });
}

void DrawingSurface::stretch_draw(const QImage& picture, const QRectF& dest) {
    stretch_draw(picture, dest, QRectF(picture.rect()));
}

void DrawingSurface::stretch_draw(const QImage& picture, const QRectF& dest, const QRectF& source) {
    if (picture.isNull()) return;
    const QPointF a = to_pixels(dest.left(), dest.top());
    const QPointF b = to_pixels(dest.right(), dest.bottom());
    if (!finite(a) || !finite(b)) return;
    // Normalizing means a negative scale factor does not flip the picture: with y growing upward
    // it is still drawn upright.
    paint([&](QPainter& p) { p.drawImage(QRectF(a, b).normalized(), picture, source); });
}

void DrawingSurface::refresh() {
    if (!m_transient) return;
    finish_painting();
    m_transient = false;
    m_screen = QImage();
    changed();
}
