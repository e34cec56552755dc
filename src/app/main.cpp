// Groundloom: starts the scenery map window, opening what the command line
// names (a map, a tile file or a scenery folder), and runs until it closes.
#include "app/app_identity.h"
#include "app/scenery_editor.h"
#include "app/startup.h"
#include "l10n/translations.h"
#include "ui/dialogs.h"
#include "ui/first_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

namespace {

int print(const StartupRequest& start) {
    QTextStream(start.text_is_error ? stderr : stdout) << start.text;
    return *start.exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before any window system is asked for, so
    // that --help, --version and a wrong line (exit 2 with the usage) work
    // with no display at all; Qt's own options (-platform...) are passed
    // over here and taken out by the QApplication.
    {
        QCoreApplication reader(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Groundloom"));
        install_translations(reader, QLocale(), translation_places(QCoreApplication::applicationDirPath()));
        const StartupRequest start = parse_startup(QCoreApplication::arguments());
        if (start.exit_code) return print(start);
    }
    QApplication app(argc, argv);
    set_application_identity();
    // The language follows the locale.
    install_translations(app, QLocale(), translation_places(QCoreApplication::applicationDirPath()));
    const StartupRequest start = parse_startup(QApplication::arguments());
    if (start.exit_code) return print(start);
    SceneryEditor editor(default_dialogs());
    // The work a program that died left is offered once the first window
    // is on the screen, over it, rather than by the Loads of the start.
    editor.hold_recovery_offers(true);
    // What the command line names opens as if chosen from the menus: a map
    // with File > Load, a tile file in the tile editor, a folder with File >
    // Open Scenery.
    open_startup_path(start, {[&editor](const QString& path) { return editor.map_window().load_map(path); },
                              [&editor](const QString& path) { editor.edit_tile(path); },
                              [&editor](const QString& path) { editor.open_scenery(path); }});
    // Nothing named: the scenery opened last, when the user asked for it
    // (File > Open Last Scenery at Start).
    if (!start.open && editor.layouts().reopen_last()) editor.reopen_last_scenery();
    editor.show();
    give_window_icon_after(editor.map_window());
    first_frame::when_drawn(editor.map_window(), [&editor] {
        editor.hold_recovery_offers(false);
        editor.offer_recovered_work();
    });
    if (first_frame::asked()) first_frame::quit_when_drawn(editor.map_window());
    return app.exec();
}
