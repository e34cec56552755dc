#pragma once
// groundloom-cli merge: the three-way merge of a map or a tile file, usable
// as git's merge driver; and git-setup, the lines that make git use it.
//
//   merge BASE OURS THEIRS -o OUT [--name PATH]
//   git-setup [--program PATH]
//
// merge's exit codes: 0 merged cleanly, 1 merged with conflicts (OUT holds
// ours' value in each, the conflict list beside PATH lists them), 2 a wrong
// command line, a file that does not read or write, or a merge refused
// (nothing written).
#include <QStringList>

class QTextStream;

namespace cli {

int run_merge(const QStringList& args, QTextStream& out, QTextStream& err);

// The .gitattributes and .gitignore lines and the git config commands,
// naming `program` as the command to run.
QString git_setup_text(const QString& program);
int run_git_setup(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
