// groundloom-cli as a Unix tool: output that could not be written is an
// error, nothing but its own messages on standard error (no platform's),
// `--` before names that start with a dash, paths told as they were typed,
// and JSON that carries its format's version, errors too.
#include "cli_fixture.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProcessRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// The tool itself in an empty environment (as under cron or `env -i`),
// its standard output into `out_file` when given.
ProcessRun run_process(const QStringList& args, const QString& out_file = {}) {
    QProcess tool;
    tool.setProcessEnvironment(QProcessEnvironment());
    if (!out_file.isEmpty()) tool.setStandardOutputFile(out_file);
    tool.start(QStringLiteral(GROUNDLOOM_CLI), args);
    ProcessRun run;
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) return run;
    run.code = tool.exitCode();
    run.out = tool.readAllStandardOutput();
    run.err = tool.readAllStandardError();
    return run;
}

// Every command line that prints on standard output.
const std::vector<QStringList>& printing_lines() {
    static const std::vector<QStringList> lines = {
        {"--help"},
        {"--version"},
        {"render", "--help"},
        {"render3d", "--help"},
        {"tile", "--help"},
        {"check", "--help"},
        {"tiles", "--help"},
        {"edit", "--help"},
        {"diff", "--help"},
        {"merge", "--help"},
        {"git-setup", "--help"},
        {"rules", "--help"},
        {"git-setup"},
        {"diff", kDemoFolder + "/p001.def", kDemoFolder + "/p001.def", "--json"},
        {"check", kDemoFolder},
        {"check", kDemoFolder, "--json"},
        {"tiles", kDemoFolder},
        {"tiles", kDemoFolder, "--json"},
    };
    return lines;
}

TEST(CliUnix, OutputThatCannotBeWrittenFailsWithAMessage) {
    for (const QStringList& args : printing_lines()) {
        const std::string what = args.join(' ').toStdString();
        const ProcessRun run = run_process(args, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.code, 1) << what;
        EXPECT_TRUE(run.err.contains("groundloom-cli: the output could not be written"))
            << what << ": " << run.err.toStdString();
    }
}

TEST(CliUnix, AnEmptyEnvironmentBringsNoPlatformNoise) {
    QTemporaryDir dir;
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    std::vector<QStringList> lines = printing_lines();
    lines.push_back({"render", map, "-o", dir.filePath("map.png"), "--size", "64x64"});
    lines.push_back({"tile", "render", kDemoFolder + QStringLiteral("/p001.def"), "-o", dir.filePath("tile.png")});
    lines.push_back({"edit", map, "-o", dir.filePath("obj.bmp"), "--rect", "0,0,2,2=1"});
    for (const QStringList& args : lines) {
        const ProcessRun run = run_process(args);
        // The demo ships with broken road joins for the check to find.
        const int expected = args.size() > 1 && args[0] == "check" && args[1] == kDemoFolder ? 1 : 0;
        EXPECT_EQ(run.code, expected) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.toStdString(), "") << args.join(' ').toStdString();
    }
}

// A picture drawn by the tool, which makes no GUI application for a map,
// is the picture drawn in a process that has one.
TEST(CliUnix, AMapDrawnWithoutAGuiApplicationIsTheSame) {
    QTemporaryDir dir;
    const QStringList args = {"render", kDemoFolder + QStringLiteral("/obj.bmp"), "--zoom", "9", "--size", "300x200"};
    ASSERT_EQ(run_process(args + QStringList{"-o", dir.filePath("tool.png")}).code, 0);
    ASSERT_EQ(run_tool(args + QStringList{"-o", dir.filePath("here.png")}).code, 0);
    const QImage tool(dir.filePath("tool.png"));
    ASSERT_FALSE(tool.isNull());
    EXPECT_EQ(tool, QImage(dir.filePath("here.png")));
}

TEST(CliUnix, NamesAfterADoubleDashAreFiles) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.png");
    const struct {
        QStringList args;
        const char* said;  // on standard error, or standard output for check
    } cases[] = {
        {{"tiles", "--", "-x"}, "-x: no such folder"},
        {{"check", "--", "-x"}, "-x: no such folder"},
        {{"render", "-o", out, "--", "-x"}, "-x: file not found"},
        {{"tile", "render", "-o", out, "--", "-x"}, "-x: file not found"},
        {{"edit", "--rect", "0,0,1,1=1", "-o", out, "--", "-x"}, "-x: file not found"},
    };
    for (const auto& c : cases) {
        const CliRun run = run_tool(c.args);
        EXPECT_EQ(run.code, 1) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE((run.err + run.out).contains(QLatin1String(c.said)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
}

TEST(CliUnix, MessagesNameThePathAsTyped) {
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken");
    write_bytes(broken + "/obj.bmp", "not a picture");
    write_bytes(broken + "/p001.def", "1\r\nNoSpaceOnThisLine\r\n@\r\n");
    const QString out = dir.filePath("out.png");
    const struct {
        QStringList args;
        QString said;
    } cases[] = {
        {{"render", broken + "/obj.bmp", "-o", out}, broken + "/obj.bmp: not a BMP file"},
        {{"render3d", broken + "/obj.bmp", "-o", out}, broken + "/obj.bmp: not a BMP file"},
        {{"edit", broken + "/obj.bmp", "-o", out, "--rect", "0,0,1,1=1"}, broken + "/obj.bmp: not a BMP file"},
        {{"tile", "render", broken + "/p001.def", "-o", out}, broken + "/p001.def, line 2: "},
        {{"render", kDemoFolder + "/obj.bmp", "-o", dir.filePath("none/out.png")},
         dir.filePath("none/out.png") + ": no such folder"},
        {{"tiles", broken + "/none"}, broken + "/none: no such folder"},
    };
    for (const auto& c : cases) {
        const CliRun run = run_tool(c.args);
        EXPECT_EQ(run.code, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << c.said.toStdString() << " in " << run.err.toStdString();
    }
    const CliRun check = run_tool({"check", broken});
    EXPECT_TRUE(check.out.startsWith("Scenery " + broken + "\n")) << check.out.toStdString();
    EXPECT_TRUE(check.out.contains("\nobj.bmp: does not read: not a BMP file\n")) << check.out.toStdString();
}

TEST(CliUnix, JsonCarriesItsVersionAndItsErrors) {
    QTemporaryDir dir;
    const QString none = dir.filePath("none");
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("tiles")}) {
        for (const QString& folder : {kDemoFolder, none}) {
            const CliRun run = run_tool({command, folder, "--json"});
            const std::string what = (command + " " + folder).toStdString();
            // A missing folder is a problem, and so are the broken road
            // joins the demo ships with for the check to find.
            EXPECT_EQ(run.code, folder == none || command == "check" ? 1 : 0) << what;
            QJsonParseError parse_error;
            const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &parse_error).object();
            ASSERT_EQ(parse_error.error, QJsonParseError::NoError) << what << ": " << run.out.toStdString();
            EXPECT_EQ(root["format_version"].toInt(), 1) << what;
            if (folder == none) {
                const QString error = root[command == "check" ? "folder_error" : "error"].toString();
                EXPECT_EQ(error, QStringLiteral("no such folder")) << what;
            }
        }
    }
}

}  // namespace
