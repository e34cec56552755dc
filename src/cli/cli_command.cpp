/*
 * Wraps Qt's command line parser so that a command gets either an exit code to return at once or
 * nothing and goes on. A caller adds its own options through parser() before parse(), which turns
 * to help() or usage_error() when the command ends there. as_given() stands apart and rewrites
 * file names in messages.
 */
#include "cli/cli_command.h"

#include "cli/cli_common.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace cli {

CommandParser::CommandParser(QString command, QString usage, const QString& description)
    : m_command(std::move(command)), m_usage(std::move(usage)) {
    m_parser.setApplicationDescription(description);
    m_parser.addHelpOption();
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

std::optional<int> CommandParser::parse(const QStringList& args, int positional_count, QTextStream& out,
                                        QTextStream& err) {
    // QCommandLineParser takes the first word for the program's name, so without kTool in front
    // the first argument would be lost.
    if (!m_parser.parse(QStringList{kTool} + args)) return usage_error(m_parser.errorText(), err);
    // Comes before the count, so that --help works without the command's arguments.
    if (m_parser.isSet(QStringLiteral("help"))) {
        out << help();
        return kExitOk;
    }
    const auto given = m_parser.positionalArguments().size();
    if (positional_count >= 0 && given != positional_count)
        return usage_error(positional_count == 1
                               ? CliText::tr("expected 1 argument, got %1").arg(given)
                               : CliText::tr("expected %1 arguments, got %2").arg(positional_count).arg(given),
                           err);
    return std::nullopt;
}

int CommandParser::usage_error(const QString& message, QTextStream& err) const {
    err << kTool << ": " << message << "\n"
        << CliText::tr("Usage: %1").arg(m_usage) << "\n"
        << CliText::tr("Try '%1 %2 --help' for more.").arg(kTool, m_command) << "\n";
    return kExitUsage;
}

QString CommandParser::help() const {
    QString text = m_parser.helpText();
    // Qt's text opens with a usage line of its own; m_usage replaces it and the rest is kept from
    // the line end on.
    const int end_of_first = text.indexOf(QLatin1Char('\n'));
    text = CliText::tr("Usage: %1").arg(m_usage) + text.mid(end_of_first);
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    return text;
}

QString as_given(const QString& message, const QString& given_path) {
    const QString name = QFileInfo(given_path).fileName();
    if (name.isEmpty() || name == given_path || !message.startsWith(name)) return message;
    // The name must end here, or a message starting with "obj.bmp2" would match "obj.bmp". A
    // message that is the name alone gives a null character and stays as it is.
    const QChar after = message.size() > name.size() ? message.at(name.size()) : QChar();
    if (after != QLatin1Char(':') && after != QLatin1Char(',')) return message;
    return QDir::toNativeSeparators(given_path) + message.mid(name.size());
}

}  // namespace cli
