#pragma once
// The editor's command line: `groundloom [MAP]`, `--help`, `--version`.
#include <QString>
#include <QStringList>

#include <optional>

class MapWindow;

struct StartupRequest {
    // The map to load at start, as an absolute path; empty: start as usual.
    std::optional<QString> map;
    // Set when the program is to end at once with this code (help, version,
    // a wrong command line); `text` is then what to print.
    std::optional<int> exit_code;
    QString text;
    bool text_is_error = false;  // print to standard error rather than output
};

// `arguments` as QCoreApplication::arguments() gives them (the program
// first, Qt's own options already taken out).
StartupRequest parse_startup(const QStringList& arguments);

// Loads the requested map into `window` as File > Load does once a file is
// chosen. A map that does not load is told in the window's status bar and
// the window starts empty. False when there was a map and it did not load.
bool open_startup_map(MapWindow& window, const StartupRequest& request);
