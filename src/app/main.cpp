// Groundloom: starts the scenery map window, on the map given if any, and
// runs until it closes.
#include "app/scenery_editor.h"
#include "app/startup.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

namespace {

int print(const StartupRequest& start) {
    QTextStream(start.text_is_error ? stderr : stdout) << start.text;
    return *start.exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before any window system is asked
    // for, so they work with no display at all. Anything else waits for the
    // QApplication, which first takes out Qt's own options (-platform...).
    {
        QCoreApplication reader(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Groundloom"));
        const StartupRequest start = parse_startup(QCoreApplication::arguments());
        if (start.exit_code && !start.text_is_error) return print(start);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Groundloom"));
    // groundloom [MAP]: a map given on the command line is loaded as if
    // chosen with File > Load.
    const StartupRequest start = parse_startup(QApplication::arguments());
    if (start.exit_code) return print(start);
    SceneryEditor editor(default_dialogs());
    // The work a program that died left is offered once the windows show,
    // over them, rather than by the Loads of the start.
    editor.hold_recovery_offers(true);
    open_startup_map(editor.map_window(), start);
    editor.show();
    QTimer::singleShot(0, &editor, [&editor] {
        editor.hold_recovery_offers(false);
        editor.offer_recovered_work();
    });
    return app.exec();
}
