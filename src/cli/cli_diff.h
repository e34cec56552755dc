#pragma once
// groundloom-cli diff: what changed between two maps or two tile files.
//
//   diff A B [--picture OUT.png] [--json]
//   diff --textconv FILE
//
// Exit codes: 0 the files are equal, 1 they differ, 2 a wrong command line
// or a file that does not read (as `git diff --exit-code` does).
#include <QStringList>

class QTextStream;

namespace cli {

// Runs `diff` on the words after the command.
int run_diff(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
