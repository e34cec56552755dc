// groundloom-cli: see cli/cli_app.h. Runs without a display: only a command
// that draws a 3D picture or text makes a QGuiApplication (on the offscreen
// platform unless another is chosen); the others make a QCoreApplication,
// which loads no platform plugin and so says nothing of displays.
#include "cli/cli_app.h"
#include "l10n/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

#include <unistd.h>

namespace {

QtMessageHandler g_qt_handler = nullptr;

// While the platform starts, Qt looks for a Wayland display in the user's
// runtime folder and warns when XDG_RUNTIME_DIR is not set (under cron or
// `su`); the offscreen platform never uses that folder, so the warning is
// noise. Everything else goes to Qt's own handler.
void quiet_platform_start(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    g_qt_handler(type, context, message);
}

std::unique_ptr<QCoreApplication> make_application(int& argc, char** argv) {
    if (argc < 2 || !cli::needs_gui_application(QString::fromLocal8Bit(argv[1])))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qt_handler = qInstallMessageHandler(quiet_platform_start);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(g_qt_handler);
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = make_application(argc, argv);
    // The language follows the locale.
    install_translations(*app, QLocale(), translation_places(QCoreApplication::applicationDirPath()));
    // Standard output through its descriptor, unbuffered by Qt, so that a
    // failed write (a full disk, /dev/full) is seen when the stream is
    // flushed.
    QFile out_file;
    QFile err_file;
    out_file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err_file.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&out_file);
    QTextStream err(&err_file);
    return cli::run_cli(QCoreApplication::arguments(), out, err);
}
