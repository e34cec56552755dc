#pragma once
// A widget that shows a DrawingSurface (a canvas to a screen reader) and
// reports mouse and drag events in the surface's current coordinates.
// Buttons come as bits: 1 left, 2 right, 4 middle. The widget resizes its
// surface to its own size.
#include "common/drawing_surface.h"

#include <QWidget>

#include <functional>
#include <optional>

class QMimeData;
class QPainter;

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    enum Button { Left = 1, Right = 2, Middle = 4 };

    explicit SurfaceWidget(QColor background, QWidget* parent = nullptr);

    DrawingSurface& surface() { return m_surface; }
    const DrawingSurface& surface() const { return m_surface; }

    // A short text shown in the middle of the surface while it is not
    // empty (what to do when there is nothing to show yet).
    void set_hint(const QString& hint);
    const QString& hint() const { return m_hint; }

    // Decides whether a drag carrying `mime` may be dropped here.
    std::function<bool(const QMimeData*)> accepts_drop;
    // Draws over the surface's picture at each repaint (a tool's preview),
    // in widget pixels; nothing of it enters the surface.
    std::function<void(QPainter&)> paint_over;
    // Keyboard modifiers held at the last mouse event.
    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }

    static int buttons_of(Qt::MouseButtons b);

signals:
    void mouse_down(int button, double x, double y);
    void mouse_move(int buttons, double x, double y);
    void mouse_up(int button, double x, double y);
    void drag_over(const QMimeData* mime, double x, double y);
    void drag_leave();
    void drag_drop(const QMimeData* mime, double x, double y);
    // A right press released where it was pressed (a click, not a drag);
    // after its mouse_up.
    void right_clicked(double x, double y);
    // The pointer left the widget.
    void pointer_left();
    // A double click, after the mouse_down of its second press.
    void double_clicked(int button, double x, double y);
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dragLeaveEvent(QDragLeaveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    QPointF user(QPointF widget_pos) const;
    // Entering and moving over the surface are handled alike.
    void drag_moved(QDragMoveEvent* e);
    DrawingSurface m_surface;
    std::optional<QPoint> m_right_press;
    Qt::KeyboardModifiers m_modifiers;
    QString m_hint;
};
