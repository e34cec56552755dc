#include "app/startup.h"

#include "map/window/map_window.h"

#include <QCommandLineParser>
#include <QFileInfo>

#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "0.0.0"
#endif

StartupRequest parse_startup(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Groundloom: an editor for the object map, texture map and tile files of a scenery."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("MAP"), QStringLiteral("An object map (obj.bmp) to open at start."),
                                 QStringLiteral("[MAP]"));

    StartupRequest request;
    const auto fail = [&request](const QString& message) {
        request.exit_code = 2;
        request.text = QStringLiteral("groundloom: %1\nTry 'groundloom --help'.\n").arg(message);
        request.text_is_error = true;
        return request;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(help)) {
        request.exit_code = 0;
        request.text = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.exit_code = 0;
        request.text = QStringLiteral("groundloom %1\n").arg(QStringLiteral(GROUNDLOOM_VERSION));
        return request;
    }
    const QStringList maps = parser.positionalArguments();
    if (maps.size() > 1) return fail(QStringLiteral("give at most one map, not %1").arg(maps.size()));
    if (maps.size() == 1) request.map = QFileInfo(maps.front()).absoluteFilePath();
    return request;
}

bool open_startup_map(MapWindow& window, const StartupRequest& request) {
    if (!request.map) return true;
    return window.load_map(*request.map);
}
