// groundloom-make-demo FOLDER: writes the demo scenery into FOLDER.
#include "make-demo/demo_scenery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Exit status is 2 for a wrong argument count, 1 when writing fails and 0 on success, even if
// there were warnings.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("groundloom-make-demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the Groundloom demo scenery into FOLDER."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("Folder to write the scenery into."));
    // Exits by itself on --help or an unknown option, so nothing below runs then.
    parser.process(app);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "groundloom-make-demo: give exactly one FOLDER (see --help)\n";
        return 2;
    }
    QString error;
    QStringList warnings;
    const bool written = write_demo_scenery(parser.positionalArguments().front(), &error, &warnings);
    // Printed before the result is checked, so that warnings gathered before a failing file still
    // reach the user.
    for (const QString& warning : warnings) err << "groundloom-make-demo: warning: " << warning << "\n";
    if (!written) {
        err << "groundloom-make-demo: " << error << "\n";
        return 1;
    }
    return 0;
}
