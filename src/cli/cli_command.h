#pragma once
// What every command of groundloom-cli shares in reading its command line:
// one QCommandLineParser with the command's usage line, its help on
// standard output, and a wrong line told on standard error with the usage
// (exit 2). A command in a file of its own parses with it too, so that
// `--`, `--opt=value`, -h and --help work alike everywhere.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace cli {

// The context of the tool's own texts for translation.
class CliText {
    Q_DECLARE_TR_FUNCTIONS(GroundloomCli)
};

inline const QString kTool = QStringLiteral("groundloom-cli");

class CommandParser {
public:
    // `command` as typed after the tool's name ("tiles", "tile render"),
    // `usage` the usage line (without "Usage: "), `description` the
    // paragraph under it.
    CommandParser(QString command, QString usage, const QString& description);
    QCommandLineParser& parser() { return m_parser; }

    // Parses `args` (the words after the command). Returns an exit code when
    // the command is done (help shown, or a wrong line), or nothing to go on.
    // A negative `positional_count` takes any number of arguments (the
    // command counts them itself).
    std::optional<int> parse(const QStringList& args, int positional_count, QTextStream& out, QTextStream& err);

    // Tells a wrong command line on `err` with the usage; kExitUsage.
    int usage_error(const QString& message, QTextStream& err) const;
    // The command's --help.
    QString help() const;

private:
    QString m_command;
    QString m_usage;
    QCommandLineParser m_parser;
};

// `message` from a reader or writer names a file by its name alone
// ("obj.bmp: not a BMP file"); the path the user typed for it goes in its
// place ("maps/obj.bmp: not a BMP file"). Other messages stay as they are.
QString as_given(const QString& message, const QString& given_path);

}  // namespace cli
