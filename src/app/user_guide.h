#pragma once
// Where Help > User Guide finds the guide: the page of HTML the build makes
// from docs/guide.md, installed with the program's documentation or left
// in the build tree beside the program.
#include <QString>
#include <QStringList>

#include <optional>

// The places the guide may be for a program run from `program_dir`, in the
// order they are tried: installed first, then a build tree.
QStringList user_guide_places(const QString& program_dir);

// The first of those places that holds a file, or nothing.
std::optional<QString> find_user_guide(const QString& program_dir);
