#pragma once
// A drawing surface: an image with a user coordinate system, a foreground
// and a background colour, a pen width in pixels, a pen position, and
// persistent drawing.
//
// Persistent drawing: while on, drawing goes into the kept image, which is
// what the surface shows and repaints from; while off, drawing goes to the
// screen only (a copy of the kept image with the transient drawing on it)
// and is gone at the next refresh(). The surface knows no widgets: a
// SurfaceWidget shows it, and tests draw into it and read its pixels.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPainter;

class DrawingSurface {
public:
    enum class LineForm { Plain, Box, FilledBox };

    explicit DrawingSurface(QSize size = QSize(1, 1), QColor background = QColor(255, 255, 255));
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface& other);
    DrawingSurface(DrawingSurface&& other) noexcept;
    DrawingSurface& operator=(DrawingSurface other) noexcept;

    // Size in pixels. Resizing keeps what the kept image shows at its
    // top-left and fills new area with the background colour.
    void resize(QSize size);
    QSize size() const { return m_kept.size(); }
    int width() const { return m_kept.width(); }
    int height() const { return m_kept.height(); }

    // Coordinate system. scale() makes (x1, y1) the top-left and (x2, y2)
    // the bottom-right corner of the drawing area; y1 > y2 makes y grow
    // upward. Until the first scale() user units are pixels from the
    // top-left corner.
    void scale(double x1, double y1, double x2, double y2);
    QPointF to_pixels(double x, double y) const;
    QPointF to_user(QPointF pixel) const;

    void set_fore_color(QColor c) { m_fore = c; }
    void set_draw_width(int pixels) { m_draw_width = pixels < 1 ? 1 : pixels; }
    int draw_width() const { return m_draw_width; }
    void set_persistent(bool on);
    bool persistent() const { return m_persistent; }
    // Pen position in user coordinates.
    QPointF pen() const { return m_pen; }

    // Fills the kept image (and the screen) with the background colour.
    void cls();
    // A line, a box outline or a filled box in the given colour (the
    // foreground colour when none); the pen ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt,
              LineForm form = LineForm::Plain);
    // A round outline in the foreground colour; the radius is measured along
    // the horizontal axis and a negative one is drawn with its magnitude.
    // The pen ends at the centre.
    void circle(double x, double y, double radius);
    // One point in the foreground colour at the pen width.
    void pset(double x, double y);
    // Text in the application's font with its top-left corner at the pen
    // position.
    void print(const QString& text);
    // Copies the whole picture, or the rectangle `source` of it in its own
    // pixels, stretched into `dest` given in user coordinates.
    void stretch_draw(const QImage& picture, const QRectF& dest);
    void stretch_draw(const QImage& picture, const QRectF& dest, const QRectF& source);
    // Repaints from the kept image: transient drawing disappears.
    void refresh();

    // The kept image; a copy of it is the surface's picture.
    const QImage& kept_image() const {
        finish_painting();
        return m_kept;
    }
    // What the screen shows now: the kept image, or the kept image with
    // transient drawing on it.
    const QImage& screen_image() const {
        finish_painting();
        return m_transient ? m_screen : m_kept;
    }
    // The image that drawing goes to now, for renderers that write pixels
    // themselves; call changed() when done.
    QImage& target();
    void changed();

    // Called after every change of what the screen shows.
    std::function<void()> on_changed;

private:
    template <typename F>
    void paint(F&& f);
    // One painter stays open on the image being drawn on across drawing
    // calls (opening one per call costs more than most calls draw); it is
    // closed before anyone reads or replaces the images.
    QPainter& painter_on(QImage& img);
    QImage& drawing_image();
    const QImage& round_dot(QColor c, double radius);
    QImage m_dot;
    std::pair<QRgb, double> m_dot_key{0, -1};
    void finish_painting() const;

    mutable std::unique_ptr<QPainter> m_painter;
    mutable const QImage* m_painted = nullptr;

    QImage m_kept;
    QImage m_screen;
    bool m_transient = false;
    bool m_persistent = true;
    QColor m_fore{0, 0, 0};
    QColor m_back;
    int m_draw_width = 1;
    QPointF m_pen;
    // user -> pixel: px = (x - m_x0) * m_sx, py = (y - m_y0) * m_sy
    double m_x0 = 0, m_y0 = 0, m_sx = 1, m_sy = 1;
    bool m_pixel_scale = true;
    double m_x1 = 0, m_y1 = 0, m_x2 = 1, m_y2 = 1;
};
