#include "support/private_display.h"

#include <QTest>

#include <utility>

PrivateDisplay::PrivateDisplay(QString screen) : m_screen(std::move(screen)) {
    for (int attempt = 0; attempt < 8 && m_display.isEmpty(); ++attempt) {
        if (start() && reachable()) break;
        stop();
        m_display.clear();
    }
}

PrivateDisplay::~PrivateDisplay() { stop(); }

bool PrivateDisplay::start() {
    // The server takes a free display itself and writes its number once it
    // can be reached: no other server (another test's, on this machine)
    // can take the same number between a look at its lock and the start.
    // -noreset: when its last client goes (an editor killed between rounds)
    // the server stays as it is, where a reset would refuse the next client
    // for as long as it takes on a loaded machine.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), m_screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-noreset")});
    m_server.start();
    if (!m_server.waitForStarted(kWaitMs)) return false;
    QByteArray said;
    while (!said.contains('\n') && m_server.waitForReadyRead(kWaitMs)) said += m_server.readAllStandardOutput();
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!ok) return false;
    m_display = QStringLiteral(":%1").arg(number);
    return true;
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
