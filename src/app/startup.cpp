/*
 * Reads the command line into a StartupRequest, and later hands the path it names to the opener of
 * its kind. Parsing prints nothing and ends nothing: help, version and errors come back as text
 * with an exit code, for the caller to act on. Qt's own options are dropped first, since
 * QCommandLineParser would refuse them as unknown. Parsing opens nothing either; open_startup_path
 * does that from the request.
 */
#include "app/startup.h"

#include "common/file_verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#ifndef GROUNDLOOM_VERSION
#define GROUNDLOOM_VERSION "0.0.0"
#endif

namespace {

// Gives the free functions here a tr() with the context "Startup", without a QObject.
class StartupText {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

// The options QGuiApplication and QApplication take out of the command line
// for themselves, and whether each takes the next word as its value.
struct QtOption {
    // Without dashes, as without_qt_options strips them before it compares.
    const char* name;
    bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"session", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", false},  {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// `arguments` without Qt's own options: "-platform xcb", "--style=fusion",
// "-reverse". Words after "--" are names, whatever they look like.
QStringList without_qt_options(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--")) {
            // The "--" itself is kept, so that QCommandLineParser too takes the words after it as
            // names.
            kept += arguments.mid(i);
            break;
        }
        // A word with no dash ends up as an empty name, which matches no entry of the table and is
        // kept.
        QString name = word;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        else if (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        else
            name.clear();
        const bool has_value = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        const QtOption* qt = nullptr;
        // Index 0 is the program's own name and is kept whatever it is called.
        for (const QtOption& o : kQtOptions)
            if (i > 0 && name == QLatin1String(o.name)) qt = &o;
        if (!qt) {
            kept << word;
            continue;
        }
        // "-platform xcb" drops both words; "--style=fusion" carries its value, so the word after
        // it stays. When the option is the last word, i only passes the end and the loop stops.
        if (qt->takes_value && !has_value) ++i;
    }
    return kept;
}

QString usage_line() { return StartupText::tr("Usage: groundloom [options] [MAP | FILE.def | FOLDER]"); }

}  // namespace

StartupPath::Kind startup_path_kind(const QString& path) {
    // Asked before the ending, so that a folder called "old.def" is still a scenery.
    if (file_verdict(path).kind == FileKind::folder) return StartupPath::Kind::folder;
    if (path.endsWith(QLatin1String(".def"), Qt::CaseInsensitive)) return StartupPath::Kind::tile;
    return StartupPath::Kind::map;
}

StartupRequest parse_startup(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        StartupText::tr("Groundloom: an editor for the object map, texture map and tile files of a scenery."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     StartupText::tr("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        StartupText::tr("What to open at start: a map (obj.bmp or texture.bmp) in its window, a tile file (.def) "
                        "in the tile editor, or a scenery folder, both of its maps."),
        QStringLiteral("[MAP | FILE.def | FOLDER]"));

    StartupRequest request;
    const auto fail = [&request](const QString& message) {
        request.exit_code = 2;
        request.text = QStringLiteral("groundloom: %1\n%2\n%3\n")
                           .arg(message, usage_line(), StartupText::tr("Try 'groundloom --help' for more."));
        request.text_is_error = true;
        return request;
    };
    // parse() only reports, where process() would print and end the program by itself.
    if (!parser.parse(without_qt_options(arguments))) return fail(parser.errorText());
    // Help is looked at before the version and the paths, so it wins when the line has several of
    // them.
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
    const QStringList paths = parser.positionalArguments();
    if (paths.size() > 1)
        return fail(StartupText::tr("give at most one map, tile file or folder, not %1").arg(paths.size()));
    if (paths.size() == 1)
        request.open = StartupPath{startup_path_kind(paths.front()), QFileInfo(paths.front()).absoluteFilePath()};
    return request;
}

// The opener for the request's kind must be set: calling an empty std::function throws.
bool open_startup_path(const StartupRequest& request, const StartupOpeners& openers) {
    // Nothing to open counts as success.
    if (!request.open) return true;
    const QString& path = request.open->path;
    switch (request.open->kind) {
        case StartupPath::Kind::map:
            // Only a map can fail here; the other two openers return nothing.
            return openers.map(path);
        case StartupPath::Kind::tile:
            openers.tile(path);
            return true;
        case StartupPath::Kind::folder:
            openers.folder(path);
            return true;
    }
    return true;
}
