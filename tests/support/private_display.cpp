#include "support/private_display.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <utility>

PrivateDisplay::PrivateDisplay(QString screen) : m_screen(std::move(screen)) {
    const int first = 200 + static_cast<int>(QCoreApplication::applicationPid() % 400) * 8;
    for (int n = first; n < first + 8 && m_display.isEmpty(); ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        m_display = QStringLiteral(":%1").arg(n);
        if (start() && reachable()) break;
        stop();
        m_display.clear();
    }
}

PrivateDisplay::~PrivateDisplay() { stop(); }

bool PrivateDisplay::start() {
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({m_display, QStringLiteral("-screen"), QStringLiteral("0"), m_screen,
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    m_server.start();
    return m_server.waitForStarted(kWaitMs);
}

bool PrivateDisplay::reachable() {
    return QTest::qWaitFor(
               [&] {
                   if (m_server.state() == QProcess::NotRunning) return true;
                   QProcess probe;
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                   env.insert("DISPLAY", m_display);
                   probe.setProcessEnvironment(env);
                   probe.start(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
                   return probe.waitForFinished(kWaitMs) && probe.exitStatus() == QProcess::NormalExit &&
                          probe.exitCode() == 0;
               },
               kWaitMs) &&
           m_server.state() != QProcess::NotRunning;
}

void PrivateDisplay::stop() {
    if (m_server.state() == QProcess::NotRunning) return;
    m_server.terminate();
    m_server.waitForFinished(kWaitMs);
}

QString run_xdotool(const QProcessEnvironment& env, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(PrivateDisplay::kWaitMs) || p.exitCode() != 0) return {};
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}
