#pragma once
// The moment a window's first frame is on the screen: the first time the
// window system exposed it, once the program drew it. Work that the first
// frame does not show waits for it (a map window's idle work, the window
// icon), and the start's benchmark ends the editor and a plain Qt main
// window there (bench/). Header only, so that the plain window's program
// needs nothing else of Groundloom.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace first_frame {

// Calls `then` in the turn of the event loop after the first expose of
// `widget`'s window (an expose is drawn while it is handled); at the next
// turn when the window is exposed already. Nothing when the widget goes
// first. Only the top-level window is watched: a child given a window
// system's window of its own would be left out of the window's drawing
// through OpenGL once a 3D view joins it (it stays black).
inline void when_drawn(QWidget& widget, std::function<void()> then) {
    QWidget& window = *widget.window();
    class Watch : public QObject {
    public:
        Watch(QObject* parent, std::function<void()> then) : QObject(parent), m_then(std::move(then)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* shown = qobject_cast<QWindow*>(watched);
            if (event->type() == QEvent::Expose && shown && shown->isExposed() && m_then) later();
            return false;
        }
        void later() {
            QTimer::singleShot(0, this, [this, then = std::move(m_then)] {
                deleteLater();
                then();
            });
            m_then = nullptr;
        }

    private:
        std::function<void()> m_then;
    };
    window.winId();  // the window system's window, to watch
    QWindow* handle = window.windowHandle();
    auto* watch = new Watch(&widget, std::move(then));
    if (handle && handle->isExposed())
        watch->later();
    else if (handle)
        handle->installEventFilter(watch);
}

// GROUNDLOOM_QUIT_AT_FIRST_FRAME=1 in the environment asks a program to end
// once its first window is drawn, for measuring the start.
inline bool asked() { return qEnvironmentVariableIntValue("GROUNDLOOM_QUIT_AT_FIRST_FRAME") == 1; }

inline void quit_when_drawn(QWidget& window) {
    when_drawn(window, [] { QCoreApplication::quit(); });
}

}  // namespace first_frame
