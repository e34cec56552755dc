/*
 * Draws status-bar messages and label texts shortened to the room they have, and offers the full
 * text as a tooltip. In both classes one function works out the shortened text from the present
 * width, and painting and tooltip both call it, so they agree. Nothing is cached: a resize or a
 * new text counts at the next paint or hover.
 */
#include "ui/status_texts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

ElidingStatusBar::ElidingStatusBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, [this] { update(); });
}

// Example: in a bar 400 wide with a permanent widget at x = 300, the right edge goes from 388 to
// 298 and the message gets 292 pixels.
QRect ElidingStatusBar::message_rect() const {
    // As Qt places the message: from the left edge to the first permanent
    // widget (the only children shown while a message is).
    int left = 6;
    int right = width() - 12;
    for (const QObject* o : children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // isVisibleTo() asks about the child's own state, so the result holds even while the
        // window is not shown.
        if (!w || !w->isVisibleTo(this) || w->width() <= 0) continue;
        right = std::min(right, w->x() - 2);
    }
    return QRect(left, 0, std::max(0, right - left), height());
}

QString ElidingStatusBar::shown_message() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, message_rect().width());
}

QString ElidingStatusBar::message_tooltip() const {
    const QString message = currentMessage();
    return shown_message() == message ? QString() : message;
}

void ElidingStatusBar::paintEvent(QPaintEvent* event) {
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // Qt's painting, then the message drawn again over its own, elided.
    QStatusBar::paintEvent(event);
    QPainter p(this);
    const QRect rect = message_rect();
    // Wipes out the full-length message Qt has just drawn; without it both texts would overlap.
    p.fillRect(rect, palette().window());
    p.setPen(palette().windowText().color());
    p.drawText(rect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, shown_message());
}

bool ElidingStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (message_rect().contains(help->pos()) && !message_tooltip().isEmpty()) {
            // The rectangle passed along makes the tooltip vanish once the pointer leaves the
            // message.
            QToolTip::showText(help->globalPos(), message_tooltip(), this, message_rect());
            return true;
        }
    }
    return QStatusBar::event(event);
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Lets a layout squeeze the label down to its ellipsis, or to the text's own width when that is
// smaller still; the height stays QLabel's.
QSize ElidedLabel::minimumSizeHint() const {
    const QSize full = QLabel::minimumSizeHint();
    // Room for the ellipsis alone: a narrow window keeps every label.
    const int room = std::min(full.width(), fontMetrics().horizontalAdvance(QChar(0x2026)) + 2 * margin());
    return QSize(room, full.height());
}

QString ElidedLabel::shown_text() const {
    // A negative indent, Qt's default, counts as 0: contents 100 wide with margin 2 leave 96 for
    // the text.
    const int room = contentsRect().width() - 2 * margin() - 2 * std::max(0, indent());
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, room));
}

// QLabel's own painting is not called, so just the frame and one line of plain text appear.
void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    p.setPen(palette().windowText().color());
    p.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), alignment() | Qt::TextSingleLine,
               shown_text());
}

bool ElidedLabel::event(QEvent* event) {
    // A tooltip set on the label itself wins and is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (shown_text() != text())
            QToolTip::showText(help->globalPos(), text(), this, rect());
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
