// Groundloom: starts the scenery map window, on the map given if any, and
// runs until it closes.
#include "app/scenery_window.h"
#include "app/startup.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Groundloom"));
    // groundloom [MAP]: a map given on the command line is loaded as if
    // chosen with File > Load.
    const StartupRequest start = parse_startup(QApplication::arguments());
    if (start.exit_code) {
        QTextStream(start.text_is_error ? stderr : stdout) << start.text;
        return *start.exit_code;
    }
    SceneryWindow window(default_dialogs());
    open_startup_map(window, start);
    window.show();
    return app.exec();
}
