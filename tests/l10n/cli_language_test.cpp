// groundloom-cli speaks the locale's language: run from the build tree
// under a German locale, its help, a command's help and its messages (the
// geodata import's among them) are German; under a locale without a
// catalogue they stay English, with the English plural forms.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun run_tool(const QString& lang, const QStringList& args) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"), lang);
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(GROUNDLOOM_CLI), args);
    ToolRun run;
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) return run;
    run.code = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

TEST(CliLanguage, TheToolSpeaksTheLocalesLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("nowhere"));
    // Geodata no driver reads: the import's own message.
    const QString unreadable = dir.filePath(QStringLiteral("bad.geojson"));
    {
        QFile f(unreadable);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("hello\n") == 6);
    }
    const struct {
        const char* lang;
        QStringList args;
        int code;
        bool on_out;  // else on standard error
        QStringList said;
        const char* not_said;
    } cases[] = {
        {"de_DE.UTF-8",
         {"--help"},
         0,
         true,
         {"Aufruf: groundloom-cli BEFEHL [Optionen]", "Befehle:",
          "Prüft Karten, Kacheldateien, Texturbilder, Straßenanschlüsse und Regeln eines Szenerie-Ordners."},
         "Usage"},
        {"de_DE.UTF-8",
         {"tiles", "--help"},
         0,
         true,
         {"Aufruf: groundloom-cli tiles FOLDER [--json]", "Listet die Kacheldateien eines Szenerie-Ordners auf",
          "Der Szenerie-Ordner (der, in dem obj.bmp liegt)."},
         "Lists"},
        {"de_DE.UTF-8",
         {"check", missing},
         1,
         true,
         {"Szenerie " + missing, missing + ": kein solcher Ordner", "1 Problem gefunden."},
         "problem"},
        {"de_DE.UTF-8",
         {"render", "map.bmp"},
         2,
         false,
         {"groundloom-cli: das zu schreibende Bild mit -o OUT angeben", "„groundloom-cli render --help“ sagt mehr."},
         "Try"},
        {"de_DE.UTF-8",
         {"import", dir.path(), unreadable},
         1,
         false,
         {"bad.geojson: GDAL kann sie nicht lesen", "nichts geschrieben"},
         "cannot read"},
        // No catalogue for French: English, one problem in the singular.
        {"fr_FR.UTF-8", {"check", missing}, 1, true, {missing + ": no such folder", "1 problem found."}, "problems"},
        {"C", {"--help"}, 0, true, {"Usage: groundloom-cli COMMAND [options]"}, "Aufruf"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_tool(QString::fromLatin1(c.lang), c.args);
        const std::string line =
            (QString::fromLatin1(c.lang) + QLatin1Char(' ') + c.args.join(QLatin1Char(' '))).toStdString();
        EXPECT_EQ(run.code, c.code) << line << "\n" << run.err.toStdString();
        const QString& text = c.on_out ? run.out : run.err;
        for (const QString& s : c.said)
            EXPECT_TRUE(text.contains(s)) << line << ": " << s.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.not_said))) << line << "\n" << text.toStdString();
    }
}

}  // namespace
