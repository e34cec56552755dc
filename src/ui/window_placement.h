#pragma once
// Where windows go on the screen: inside the screen's available area (the
// part not taken by panels), whatever the scale factor, and the windows a
// window opens beside it rather than over it. Rectangles are frames (the
// window with its title bar and borders), in the screen's coordinates.
#include <QRect>

class QWidget;

// `frame` made to fit `available`: no larger, and moved inside it.
QRect fitted(const QRect& frame, const QRect& available);

// A frame of `size` beside `owner`: right of it when there is room, else
// left of it, else as far right as it fits, top edges level; then fitted.
QRect beside(const QRect& owner, const QSize& size, const QRect& available);

// Resizes and moves `window` (not yet shown) to fit its screen's available
// area, keeping room for the frame the window system will add.
void fit_on_screen(QWidget& window);
// Places `window` (not yet shown) beside `owner`, fitted to the screen.
void place_beside(QWidget& window, const QWidget& owner);

// Shows `window` in front of the others and active: restored when it was
// minimised, raised and given the focus. What every command that shows a
// window does, so that a window minimised earlier does not seem to ignore it.
void bring_forward(QWidget& window);

// The widest a line of a message over `window` may be, in pixels: half the
// available width of its screen, so that no path or name makes a box wider
// than the screen.
int message_width(const QWidget& window);
