#pragma once
// groundloom-cli: the commands behind the executable, callable from tests.
//
//   render, render3d, tile render, check, tiles, edit: see the table of
//   commands in cli_app.cpp, where a new command is added.
//
// Exit codes: 0 done, 1 problems found (a file that does not read or write,
// findings of the check, output that could not be written), 2 a wrong
// command line.
#include <QStringList>

class QTextStream;

namespace cli {

// `arguments` as a program receives them, the program's name first.
// Results go to `out`, messages to `err`; a write to `out` that failed is
// told on `err` and makes a run that went well exit with 1.
int run_cli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Whether `command` (the first word after the tool's name) draws a 3D
// picture or text and so needs a QGuiApplication; every other command runs
// on a QCoreApplication, without a platform plugin.
bool needs_gui_application(const QString& command);

}  // namespace cli
