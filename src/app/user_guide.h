#pragma once
// Where Help > User Guide finds the guide: the page of HTML the build makes
// from docs/guide.md, installed with the program's documentation or left
// in the build tree beside the program.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QUrl;

// The places the guide may be for a program run from `program_dir`, in the
// order they are tried: installed first, then a build tree.
QStringList user_guide_places(const QString& program_dir);

// The first of those places that holds a file, or nothing.
std::optional<QString> find_user_guide(const QString& program_dir);

// Opens `url` with the desktop's own program for it (xdg-open where there
// is one) and tells `done` whether that worked: false when no program
// could show it, which xdg-open reports only once it has looked, so `done`
// may run later, from the event loop.
void open_with_desktop(const QUrl& url, const std::function<void(bool)>& done);
