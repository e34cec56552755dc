#pragma once
// The editor's command line: `groundloom [PATH]`, `--help`, `--version`.
// PATH names what to open: a map (obj.bmp, texture.bmp), a tile file
// (.def) or a scenery folder.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct StartupPath {
    enum class Kind { map, tile, folder };
    Kind kind = Kind::map;
    QString path;  // absolute
};

struct StartupRequest {
    // What to open at start; empty: start as usual.
    std::optional<StartupPath> open;
    // Set when the program is to end at once with this code (help, version,
    // a wrong command line); `text` is then what to print.
    std::optional<int> exit_code;
    QString text;
    bool text_is_error = false;  // print to standard error rather than output
};

// `arguments` as QCoreApplication::arguments() gives them, the program
// first. Qt's own options (-platform, -style, …) are passed over, so that
// the line can be read before the QApplication is made, which takes them
// out: a wrong line then ends the program with its usage even where there
// is no display.
StartupRequest parse_startup(const QStringList& arguments);

// What a path names: a folder is a scenery, a name ending in .def (any
// case) a tile file, anything else a map, whose Load tells when it is none.
StartupPath::Kind startup_path_kind(const QString& path);

// How each kind is opened, as the menus open it once a file is chosen.
struct StartupOpeners {
    std::function<bool(const QString&)> map;  // false when the map did not load
    std::function<void(const QString&)> tile;
    std::function<void(const QString&)> folder;
};

// Opens what the request names with the opener of its kind. False when a
// map was named and did not load (its window tells why).
bool open_startup_path(const StartupRequest& request, const StartupOpeners& openers);
