/*
 * Puts a drawing surface on the screen and turns Qt's mouse and drag events into signals in the
 * surface's user coordinates. A change in the surface calls on_changed, which schedules a repaint,
 * and paintEvent copies the surface's image to the widget. Input goes the other way: each position
 * passes through to_user() before a signal carries it. Modifiers are stored before the mouse
 * signals go out, so that handlers find the current ones.
 */
#include "ui/surface_widget.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A screen reader hears a surface as a picture (a canvas), not as an unnamed
// filler; its window gives it a name and a description.
QAccessibleInterface* surface_accessible(const QString& class_name, QObject* object) {
    // Qt asks with one class name after another, from the object's class up through its bases;
    // nullptr for other names leaves them to other factories.
    if (class_name != QLatin1String(SurfaceWidget::staticMetaObject.className()) || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
}

}  // namespace

// The surface starts at 1 x 1 pixel and gets its real size with the first resizeEvent.
SurfaceWidget::SurfaceWidget(QColor background, QWidget* parent) : QWidget(parent), m_surface(QSize(1, 1), background) {
    // The static makes the factory go in once per process, however many surfaces are made.
    static const bool installed = [] {
        QAccessible::installFactory(surface_accessible);
        return true;
    }();
    (void)installed;
    // Qt no longer clears the background first, so paintEvent has to cover every pixel it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves with no button held set the press point
    m_surface.on_changed = [this] { update(); };
}

// Presses and releases pass the one button that changed, moves pass all that are held: a drag with
// left and right gives Left | Right. Other buttons add nothing.
int SurfaceWidget::buttons_of(Qt::MouseButtons b) {
    int bits = 0;
    if (b & Qt::LeftButton) bits |= Left;
    if (b & Qt::RightButton) bits |= Right;
    if (b & Qt::MiddleButton) bits |= Middle;
    return bits;
}

QPointF SurfaceWidget::user(QPointF widget_pos) const { return m_surface.to_user(widget_pos); }

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the parts asked for: a moving outline repaints thin strips.
    for (const QRect& r : e->region()) p.drawImage(r, m_surface.screen_image(), r);
    // Runs on top of the image and below the hint, with the same painter: a transform or clip it
    // leaves set would apply to the hint too.
    if (paint_over) paint_over(p);
    if (m_hint.isEmpty()) return;
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, m_hint);
}

void SurfaceWidget::set_hint(const QString& hint) {
    if (hint == m_hint) return;
    m_hint = hint;
    update();
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    // The surface takes the new size before `resized` goes out, so listeners already see it.
    m_surface.resize(size());
    emit resized();
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) m_right_press = e->position().toPoint();
    m_modifiers = e->modifiers();
    const QPointF u = user(e->position());
    emit mouse_down(buttons_of(e->button()), u.x(), u.y());
}

// Qt sends this event in place of the second press, so listeners get mouse_down first and
// double_clicked after it. The position is converted again because a mouse_down handler may have
// moved the view.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press is a press like any other.
    mousePressEvent(e);
    const QPointF u = user(e->position());
    emit double_clicked(buttons_of(e->button()), u.x(), u.y());
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) {
    m_modifiers = e->modifiers();
    const QPointF u = user(e->position());
    emit mouse_move(buttons_of(e->buttons()), u.x(), u.y());
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e) {
    m_modifiers = e->modifiers();
    const QPointF u = user(e->position());
    emit mouse_up(buttons_of(e->button()), u.x(), u.y());
    if (e->button() != Qt::RightButton) return;
    // A right click is a press and release closer than the drag distance: with a distance of 10, a
    // shift of (4, 3) counts 7 and is a click, (6, 4) counts 10 and is not. Without a remembered
    // press there is no click.
    const bool click = m_right_press &&
                       (e->position().toPoint() - *m_right_press).manhattanLength() < QApplication::startDragDistance();
    m_right_press.reset();
    // The drawing may have moved with the release: the point is read again.
    const QPointF at = user(e->position());
    if (click) emit right_clicked(at.x(), at.y());
}

void SurfaceWidget::leaveEvent(QEvent*) { emit pointer_left(); }

void SurfaceWidget::dragEnterEvent(QDragEnterEvent* e) { drag_moved(e); }

void SurfaceWidget::dragMoveEvent(QDragMoveEvent* e) { drag_moved(e); }

// Serves entering and moving alike, so drag_over also comes on entry. Without an accepts_drop
// callback every drag is refused.
void SurfaceWidget::drag_moved(QDragMoveEvent* e) {
    if (!(accepts_drop && accepts_drop(e->mimeData()))) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    const QPointF u = user(e->position());
    emit drag_over(e->mimeData(), u.x(), u.y());
}

void SurfaceWidget::dragLeaveEvent(QDragLeaveEvent*) { emit drag_leave(); }

// Asks accepts_drop again before taking the data. The mime data belongs to the drag, so listeners
// must copy what they want to keep.
void SurfaceWidget::dropEvent(QDropEvent* e) {
    if (!(accepts_drop && accepts_drop(e->mimeData()))) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    const QPointF u = user(e->position());
    emit drag_drop(e->mimeData(), u.x(), u.y());
}
