#pragma once
// groundloom-cli import: geodata into a scenery, without the editor.
//
//   import SCENERY DATA... [--bounds W,S,E,N] [--side N] [--cell-size M]
//                          [--mapping FILE] [--print-mapping] [--seed N]
//
// Runs the import of src/geo/geo_import.h and writes its result; with
// --print-mapping it writes the mapping it would use and nothing else.
#include <QString>
#include <QStringList>

class QTextStream;

namespace cli {

// Runs `import` on the words after the command; exit code as run_cli's.
int run_import(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
