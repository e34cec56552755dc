#pragma once
// groundloom-cli: the commands behind the executable, callable from tests.
//
//   render MAP -o OUT [--zoom Z] [--origin C,R] [--size WxH] [--texture]
//   tile render FILE.def -o OUT [--front] [--size WxH] [--thumbnail]
//   check FOLDER [--json] [--fix]
//   edit MAP -o OUT [--rect C,R,W,H=V] [--line ...] [--flood ...] [--replace A=B] [--paste FILE.bmp@C,R]...
//   rules SCENERY [--seed N] [--dry-run]
//
// Exit codes: 0 done, 1 problems found (a file that does not read or write,
// findings of the check), 2 a wrong command line.
#include <QStringList>

class QTextStream;

namespace cli {

// `arguments` as a program receives them, the program's name first.
// Results go to `out`, messages to `err`.
int run_cli(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace cli
