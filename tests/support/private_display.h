#pragma once
// A display of a test's own (Xvfb), so that no other test's window is under
// the pointer: the editor runs on it as a process of its own and is driven
// with xdotool as a user would.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class PrivateDisplay {
public:
    // The server takes a free display number itself. A server that does
    // not come up, or that a client cannot reach (it can die of a keymap it
    // could not compile on a loaded machine), is replaced by another, up to
    // eight times. `screen` is the size of its screen ("1280x1024x24").
    explicit PrivateDisplay(QString screen = QStringLiteral("1280x1024x24"));
    ~PrivateDisplay();
    // ":<number>", or empty when no server came up.
    const QString& name() const { return m_display; }

    // How long the display's programs are waited for, in milliseconds.
    static constexpr int kWaitMs = 30000;

private:
    bool start();
    // Whether a client gets through to the server, asked until it does or
    // the server has gone.
    bool reachable();
    void stop();

    QString m_screen;
    QProcess m_server;
    QString m_display;
};

// xdotool's output on the display `env` names, trimmed; empty when it
// failed.
QString run_xdotool(const QProcessEnvironment& env, const QStringList& args);
