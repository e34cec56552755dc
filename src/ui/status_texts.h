#pragma once
// Status-bar texts that fit: a message or a label too long for its room is
// drawn shortened with "…" and its full text is the tooltip, instead of
// being cut off mid-word ("…program; Sa").
#include <QLabel>
#include <QStatusBar>

// A status bar whose messages (showMessage) are elided to the room the
// permanent widgets leave. currentMessage() stays the full text.
class ElidingStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit ElidingStatusBar(QWidget* parent = nullptr);

    // The message as drawn now: the whole text, or its elided form.
    QString shown_message() const;
    // The tooltip over the message: the full text when it is elided, else
    // empty.
    QString message_tooltip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect message_rect() const;
};

// A one-line label that may shrink below its text's width: it then shows
// the text elided, with the full text as its tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as drawn at the label's present width.
    QString shown_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
