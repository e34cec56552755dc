#pragma once
// Files that come with the programs (the user guide, the translations),
// found from the folder the program runs from: where it is installed, then
// where a build tree keeps them beside the program.
#include <QString>
#include <QStringList>

// `relative_places`, each relative to `program_dir`, as clean absolute
// paths in the same order.
QStringList places_beside_program(const QString& program_dir, const QStringList& relative_places);
