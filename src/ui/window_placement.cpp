/*
 * Works out a window's place as a frame rectangle and then sets the window from it.
 * fit_on_screen() and place_beside() add the frame's margins to the window's geometry, pass the
 * result through fitted() or beside(), which only calculate, and give it to apply(), which takes
 * the margins off again. bring_forward() and message_width() stand apart from this path.
 */
#include "ui/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Room for a title bar and borders on a window that has none yet.
QMargins frame_margins(const QWidget& window) {
    const QMargins known(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    if (!known.isNull()) return known;
    return QMargins(4, 30, 4, 4);
}

QRect available_area(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Sets the window's inner geometry from a frame.
void apply(QWidget& window, const QRect& frame, const QMargins& margins) {
    const QRect inner = frame.marginsRemoved(margins);
    window.resize(std::max(inner.width(), window.minimumWidth()), std::max(inner.height(), window.minimumHeight()));
    // For a top-level window move() places the frame's corner while resize() sets the size inside
    // the frame, hence the two different rectangles.
    window.move(frame.topLeft());
}

}  // namespace

QRect fitted(const QRect& frame, const QRect& available) {
    if (available.isEmpty()) return frame;
    QRect out(frame.topLeft(),
              QSize(std::min(frame.width(), available.width()), std::min(frame.height(), available.height())));
    // With the size already cut down, moving one edge in cannot push the opposite one out. In an
    // area from 0 to 999, a frame at 900 that is 300 wide ends at 1199 and moves to 700.
    if (out.right() > available.right()) out.moveRight(available.right());
    if (out.bottom() > available.bottom()) out.moveBottom(available.bottom());
    if (out.left() < available.left()) out.moveLeft(available.left());
    if (out.top() < available.top()) out.moveTop(available.top());
    return out;
}

QRect beside(const QRect& owner, const QSize& size, const QRect& available) {
    // right() is the last column inside a QRect, so + 1 makes the frames touch without
    // overlapping: an owner at 100, 400 wide, has right() 499 and the new frame starts at 500.
    QRect out(QPoint(owner.right() + 1, owner.top()), size);
    if (!available.isEmpty() && out.right() > available.right()) {
        const QRect left(QPoint(owner.left() - size.width(), owner.top()), size);
        if (left.left() >= available.left())
            out = left;
        else
            out.moveRight(available.right());
    }
    return fitted(out, available);
}

void fit_on_screen(QWidget& window) {
    const QRect available = available_area(window);
    if (available.isEmpty()) return;
    const QMargins margins = frame_margins(window);
    QRect frame = window.geometry().marginsAdded(margins);
    frame.moveCenter(available.center());
    apply(window, fitted(frame, available), margins);
}

void place_beside(QWidget& window, const QWidget& owner) {
    // The owner's screen counts, not the one the new window would open on.
    const QRect available = available_area(owner);
    const QMargins margins = frame_margins(window);
    const QSize size = window.geometry().marginsAdded(margins).size();
    apply(window, beside(owner.frameGeometry(), size, available), margins);
}

void bring_forward(QWidget& window) {
    // Clears only the minimised bit, so a maximised window comes back maximised.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

int message_width(const QWidget& window) {
    const QRect available = available_area(window);
    // The floor of 200 applies on screens narrower than 400 pixels and when there is no screen,
    // whose empty area has width 0.
    return std::max(200, available.width() / 2);
}
