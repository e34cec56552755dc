// groundloom-cli: see cli/cli_app.h. Runs without a display.
#include "cli/cli_app.h"

#include <QGuiApplication>
#include <QTextStream>

// Picks the offscreen platform before the application object reads the variable, unless the
// environment already names one; run_cli's result becomes the exit code.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::run_cli(QCoreApplication::arguments(), out, err);
}
