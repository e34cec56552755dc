/*
 * Merges two versions of a map or tile file against their base, and prints the git settings that
 * make git call that merge. run_merge reads all three inputs into memory before finish writes
 * anything, which is what allows OUT to be the same file as OURS. The exit code is part of the
 * contract with git: kExitOk for a clean merge, kExitProblems when conflicts were listed,
 * kExitUsage when the merge could not be done. The driver line in git_setup_text must stay in step
 * with the arguments and options run_merge takes.
 */
#include "cli/cli_merge.h"

#include "cli/cli_command.h"
#include "cli/cli_common.h"
#include "common/file_save.h"
#include "merge/conflict_sidecar.h"
#include "merge/file_merge.h"
#include "merge/scenery_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace cli {

namespace {

QString merge_usage() { return kTool + QStringLiteral(" merge BASE OURS THEIRS -o OUT [--name PATH]"); }

QString merge_help() {
    // arg replaces only markers made of a percent sign and a digit, so git's %P and %A in the text
    // reach the reader unchanged.
    return CliText::tr(
               "Usage: %1\n"
               "Merges two versions of a map or a tile file, OURS and THEIRS, made from BASE,\n"
               "and writes the result to OUT (which may be OURS): git's merge driver, as\n"
               "'%2 git-setup' sets it up. A file only one side changed is taken\n"
               "whole. Maps merge cell by cell: a cell changed on one side takes that side's\n"
               "value, changed on both to different values it is a conflict; headers and\n"
               "colour table must agree or be changed by one side alone. Tile files merge object\n"
               "by object (found again by name and nearest position): one side's moved\n"
               "object and the other's edited numbers combine; both changing one number\n"
               "differently is a conflict. Each conflict keeps ours' value in OUT and is\n"
               "listed in PATH.conflicts, which the editor reviews when it opens the map.\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT  The merged file to write.\n"
               "  --name PATH       The file's path in the working tree (git's %P): the\n"
               "                    conflict list goes beside it, messages name it.\n"
               "                    Default: OUT.\n"
               "  -h, --help        Shows this help.\n"
               "\n"
               "Arguments:\n"
               "  BASE              The version both sides were made from.\n"
               "  OURS              This side's version (git's %A).\n"
               "  THEIRS            The other side's version.\n"
               "\n"
               "Exit codes: 0 merged, 1 merged with conflicts, 2 a wrong command line, a file\n"
               "that does not read or write, or a merge refused (maps of other sizes, files\n"
               "that are no maps or tile files, both sides changing the colour table):\n"
               "then nothing is written.\n")
        .arg(merge_usage(), kTool);
}

// Prints the message, the usage and a pointer to the command's help, then returns kExitUsage so
// that a caller can report and leave in one statement.
int usage_error(const QString& message, const QString& usage, const QString& command, QTextStream& err) {
    err << kTool << ": " << message << "\n"
        << CliText::tr("Usage: %1").arg(usage) << "\n"
        << CliText::tr("Try '%1 %2 --help' for more.").arg(kTool, command) << "\n";
    return kExitUsage;
}

// Saves the bytes and prints what went wrong, so callers need only choose an exit code. A warning
// from save_file is printed too but still counts as success.
bool write(const QString& path, const QByteArray& bytes, QTextStream& err) {
    QString error, warning;
    if (!save_file(path, bytes, &error, {}, &warning)) {
        err << kTool << ": " << error << "\n";
        return false;
    }
    if (!warning.isEmpty()) err << kTool << ": " << CliText::tr("warning: %1").arg(warning) << "\n";
    return true;
}

// Writes the merge and its conflict list, or takes away a list left by
// an earlier merge of the same file.
int finish(const FileMerge& m, const QString& out_path, const QString& name, QTextStream& err) {
    // The list is placed by name and not by out_path. Under git the output is a temporary file,
    // while the list has to lie beside the file in the working tree.
    const QString sidecar = sidecar_path(name);
    // The merged file is written before the old list is removed, so a failed write leaves that
    // list in place. A list that cannot be removed only warns, because the merge itself is already
    // complete.
    if (m.outcome == FileMerge::Outcome::clean) {
        if (!write(out_path, m.bytes, err)) return kExitUsage;
        if (QFileInfo(sidecar).isFile() && !QFile::remove(sidecar))
            err << kTool << ": " << CliText::tr("warning: %1: the old conflict list could not be removed").arg(sidecar)
                << "\n";
        return kExitOk;
    }
    // With conflicts the list goes first: if it cannot be written, OUT is left untouched, and no
    // merged file with silent conflicts results. The merged bytes hold ours' value at each
    // conflict, so without the list nothing in them would show where theirs was dropped.
    if (!write(sidecar, m.sidecar, err)) return kExitUsage;
    if (!write(out_path, m.bytes, err)) {
        QFile::remove(sidecar);  // it would list cells of a file never written
        return kExitUsage;
    }
    // Maps count their conflicts in cells, tile files in changes, hence the two wordings.
    const QString what = m.map ? CliText::tr("%1 conflict: each holds ours' value").arg(cells_text(m.conflicts))
                               : CliText::tr("%n conflicting changes: ours kept", nullptr, plural_count(m.conflicts));
    err << kTool << ": " << CliText::tr("%1: %2; listed in %3").arg(name, what, sidecar) << "\n";
    // git takes a non-zero exit from a merge driver as a conflict and leaves the path unmerged
    // until the user resolves it.
    return kExitProblems;
}

// A word the shell takes as it is, quoted when it must be.
QString shell_word(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    if (plain.match(word).hasMatch()) return word;
    // Inside single quotes the shell takes every character as it is except the quote itself, so
    // each one closes the quoting, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'. An empty word fails the pattern above, which wants at least one character, and
    // comes out as a pair of quotes instead of vanishing.
    return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

}  // namespace

// Checks the command line, reads the three files, merges them in memory and leaves the writing to
// finish. Each return before that call leaves the disk as it was.
int run_merge(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser p;
    // Makes a single dash start a long option too: -name is read as --name and not as the letters
    // n, a, m and e.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The options carry no descriptions because merge_help spells out the help by hand; an option
    // added here must be added there as well.
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption output_option({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                           QStringLiteral("OUT"));
    const QCommandLineOption name_option(QStringLiteral("name"), QString(), QStringLiteral("PATH"));
    p.addOptions({help_option, output_option, name_option});
    const QString command = QStringLiteral("merge");
    // The parser skips the first word as the program's name, so kTool stands in for it; without it
    // BASE would be lost. parse, unlike process, returns on an error instead of ending the
    // program.
    if (!p.parse(QStringList{kTool} + args)) return usage_error(p.errorText(), merge_usage(), command, err);
    if (p.isSet(help_option)) {
        out << merge_help();
        return kExitOk;
    }
    const QStringList files = p.positionalArguments();
    if (files.size() != 3)
        return usage_error(CliText::tr("give BASE, OURS and THEIRS, got %1 files").arg(files.size()), merge_usage(),
                           command, err);
    const QString out_path = p.value(output_option);
    // Catches both a missing -o and one given an empty value.
    if (out_path.isEmpty())
        return usage_error(CliText::tr("give the file to write with -o OUT"), merge_usage(), command, err);
    const QString name = p.isSet(name_option) ? p.value(name_option) : out_path;

    // The order BASE, OURS, THEIRS is the one merge_files is called with below. The first file
    // that does not read ends the run.
    QByteArray bytes[3];
    for (int i = 0; i < 3; ++i) {
        QString error;
        if (read_scenery_bytes(files[i], bytes[i], &error)) continue;
        err << kTool << ": " << error << "\n";
        return kExitUsage;
    }
    const FileMerge m = merge_files(bytes[0], bytes[1], bytes[2], QFileInfo(name).fileName());
    // A refused merge must not reach finish, which treats every outcome but clean as a merge with
    // conflicts. Both OUT and a conflict list from an earlier merge stay as they were.
    if (m.outcome == FileMerge::Outcome::refused) {
        err << kTool << ": " << CliText::tr("%1: %2; nothing written").arg(name, m.error) << "\n";
        return kExitUsage;
    }
    return finish(m, out_path, name, err);
}

QString git_setup_text(const QString& program) {
    // git runs the merge driver and the textconv command through a shell, so a path with a space
    // has to be quoted: /opt/my tools/cli becomes '/opt/my tools/cli'. The command replaces each
    // %1 in the last block only, leaving %O, %A, %B and %P for git to fill in. %A is passed both
    // as OURS and as OUT because git takes the result from that file.
    const QString command = shell_word(program);
    // The comments are the reader's language; the lines under them are
    // git's and stay as they are.
    return QStringLiteral("# %1\n").arg(CliText::tr("Lines for .gitattributes (commit it with the scenery):")) +
           QStringLiteral(
               "*.bmp merge=groundloom diff=groundloom\n"
               "*.BMP merge=groundloom diff=groundloom\n"
               "*.def merge=groundloom diff=groundloom\n"
               "*.DEF merge=groundloom diff=groundloom\n"
               "\n") +
           QStringLiteral("# %1\n").arg(
               CliText::tr("A line for .gitignore (the conflict lists a merge leaves beside a file):")) +
           QStringLiteral("*.conflicts\n\n") +
           QStringLiteral("# %1\n").arg(CliText::tr("Commands for each clone (add --global for all of yours):")) +
           QStringLiteral(
               "git config merge.groundloom.name \"Groundloom maps and tile files\"\n"
               "git config merge.groundloom.driver \"%1 merge %O %A %B -o %A --name %P\"\n"
               "git config diff.groundloom.textconv \"%1 diff --textconv\"\n"
               "git config diff.groundloom.cachetextconv true\n")
               .arg(command);
}

// Only prints the lines; applying them to the repository and to git's configuration is left to the
// user.
int run_git_setup(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString usage = kTool + QStringLiteral(" git-setup [--program PATH]");
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption program_option(QStringLiteral("program"), QString(), QStringLiteral("PATH"));
    p.addOptions({help_option, program_option});
    const QString command = QStringLiteral("git-setup");
    if (!p.parse(QStringList{kTool} + args)) return usage_error(p.errorText(), usage, command, err);
    if (p.isSet(help_option)) {
        out << CliText::tr(
                   "Usage: %1\n"
                   "Prints the lines that make git merge maps and tile files with '%2 merge'\n"
                   "and show their changes with '%2 diff --textconv': for .gitattributes and\n"
                   ".gitignore, and the git config commands for each clone.\n"
                   "\n"
                   "Options:\n"
                   "  --program PATH  The command git runs (default %2, found on the PATH).\n"
                   "  -h, --help      Shows this help.\n")
                   .arg(usage, kTool);
        return kExitOk;
    }
    if (!p.positionalArguments().isEmpty())
        return usage_error(CliText::tr("git-setup takes no file"), usage, command, err);
    // Without --program the bare tool name is printed, which works only where git finds it on the
    // PATH.
    out << git_setup_text(p.isSet(program_option) ? p.value(program_option) : kTool);
    return kExitOk;
}

}  // namespace cli
