// The editor's command line: groundloom [MAP | FILE.def | FOLDER], --help, --version.
#include "app/startup.h"
#include "app/scenery_map_config.h"
#include "cli/cli_fixture.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Parses each row as a whole command line and checks the four results together: exit code, whether
// there is something to open, the text to print, and whether that text is an error. No file is
// needed, since bare names such as "obj.bmp" are accepted without being created here.
TEST(Startup, CommandLines) {
    struct Case {
        QStringList args;
        // Without a value the editor goes on to start; 0 ends it after printing what was asked
        // for, 2 ends it on a usage error.
        std::optional<int> exit_code;
        bool opens;
        const char* text;  // expected within the printed text
    };
    // In the row with "-platform xcb -style=fusion --reverse obj.bmp" the value "xcb" must be
    // skipped along with its option. Counted as a name, it would make two with obj.bmp, and the
    // row would end with 2 like "a.bmp b.bmp".
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, ""},
        {{"obj.bmp"}, std::nullopt, true, ""},
        {{"--help"}, 0, false, "[MAP | FILE.def | FOLDER]"},
        {{"-h"}, 0, false, "--version"},
        {{"--version"}, 0, false, "groundloom 0."},
        {{"a.bmp", "b.bmp"}, 2, false, "at most one map"},
        {{"--frobnicate"}, 2, false, "frobnicate"},
        {{"--frobnicate"}, 2, false, "\nUsage: groundloom [options] [MAP | FILE.def | FOLDER]\n"},
        // Qt's own options, with their values, are the QApplication's.
        {{"-platform", "xcb", "-style=fusion", "--reverse", "obj.bmp"}, std::nullopt, true, ""},
        {{"-platform", "offscreen", "--frobnicate"}, 2, false, "frobnicate"},
        // After "--" a name that looks like an option is a name.
        {{"--", "-platform"}, std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        // The program's name goes first because parse_startup takes the full argument list.
        const StartupRequest r = parse_startup(QStringList{"groundloom"} + c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exit_code, c.exit_code) << what;
        EXPECT_EQ(r.open.has_value(), c.opens) << what;
        EXPECT_TRUE(r.text.contains(QLatin1String(c.text))) << what << ": " << r.text.toStdString();
        // An empty optional compares unequal to 2, so rows that start the editor expect false
        // here, just as the rows with exit code 0 do.
        EXPECT_EQ(r.text_is_error, c.exit_code == 2) << what;
    }
}

// Checks both halves of the path's way: parse_startup sorts it into a kind, then open_startup_path
// hands it to the opener of that kind. The texture.bmp row names a file that is never written, so
// a missing path still counts as a map.
TEST(Startup, APathIsAMapATileFileOrAFolder) {
    QTemporaryDir dir;
    // Nothing else makes the scenery folder, so the row expecting a folder relies on these writes
    // to create it.
    write_bytes(dir.filePath("scenery/obj.bmp"), map_bytes(4, {}));
    write_tile(dir.filePath("scenery/P004.DEF"));
    const struct {
        QString path;
        StartupPath::Kind kind;
    } cases[] = {
        {dir.filePath("scenery"), StartupPath::Kind::folder},
        {dir.filePath("scenery/obj.bmp"), StartupPath::Kind::map},
        {dir.filePath("scenery/P004.DEF"), StartupPath::Kind::tile},
        {dir.filePath("scenery/p009.def"), StartupPath::Kind::tile},  // not there: its editor says so
        {dir.filePath("scenery/texture.bmp"), StartupPath::Kind::map},
    };
    for (const auto& c : cases) {
        const StartupRequest r = parse_startup({"groundloom", c.path});
        ASSERT_TRUE(r.open) << c.path.toStdString();
        EXPECT_EQ(r.open->kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(r.open->path, c.path);

        // Records every opener call, so that a size of one shows that no second opener ran for the
        // same path.
        std::vector<std::pair<const char*, QString>> opened;
        // The openers are given by position: map, tile, folder. Only the map's returns a result.
        const StartupOpeners openers{[&](const QString& p) {
                                         opened.emplace_back("map", p);
                                         return true;
                                     },
                                     [&](const QString& p) { opened.emplace_back("tile", p); },
                                     [&](const QString& p) { opened.emplace_back("folder", p); }};
        EXPECT_TRUE(open_startup_path(r, openers));
        ASSERT_EQ(opened.size(), 1u);
        const char* kind = c.kind == StartupPath::Kind::map    ? "map"
                           : c.kind == StartupPath::Kind::tile ? "tile"
                                                               : "folder";
        EXPECT_STREQ(opened[0].first, kind) << c.path.toStdString();
        EXPECT_EQ(opened[0].second, c.path);
    }
}

TEST(Startup, ARelativePathIsTakenFromTheCurrentFolder) {
    const StartupRequest r = parse_startup({"groundloom", "some/obj.bmp"});
    ASSERT_TRUE(r.open);
    EXPECT_EQ(r.open->path, QDir::current().absoluteFilePath("some/obj.bmp"));
}

// The map of the command line goes through the window's Load.
StartupOpeners map_window_openers(MapWindow& window) {
    // The window is captured by reference and must outlive the openers. Tile and folder paths are
    // ignored, as these tests pass only maps or nothing.
    return {[&window](const QString& path) { return window.load_map(path); }, [](const QString&) {},
            [](const QString&) {}};
}

TEST(Startup, TheMapIsLoadedAsByFileLoad) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    EXPECT_TRUE(open_startup_path(parse_startup({"groundloom", map}), map_window_openers(window)));
    // "[*]" is Qt's placeholder for the unsaved mark and stays in the string windowTitle()
    // returns, so it is taken out before comparing.
    EXPECT_EQ(window.windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Contents of ") + map);
    EXPECT_EQ(window.grid().side, 256);
    EXPECT_TRUE(dialogs.file_specs.empty()) << "no dialog is shown";
}

TEST(Startup, AMapThatDoesNotLoadLeavesTheWindowEmptyAndSaysWhy) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    const QString caption = window.windowTitle();
    // The false from load_map has to come through open_startup_path to the caller.
    EXPECT_FALSE(
        open_startup_path(parse_startup({"groundloom", "/no/such/folder/obj.bmp"}), map_window_openers(window)));
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_EQ(window.grid().side, 0);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QLatin1String("obj.bmp")))
        << window.statusBar()->currentMessage().toStdString();
}

TEST(Startup, NoMapStartsAsBefore) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    // With no path given the result is still true: it means that nothing failed, not that a map
    // was loaded.
    EXPECT_TRUE(open_startup_path(parse_startup({"groundloom"}), map_window_openers(window)));
    EXPECT_EQ(window.grid().side, 0);
}

}  // namespace

namespace {

// The editor itself, with no display and no platform chosen, and on the
// offscreen platform: --help and --version print and end, and a wrong
// option ends with the usage and exit code 2, instead of aborting for want
// of a display.
TEST(Startup, HelpVersionAndWrongOptionsNeedNoDisplay) {
    QProcessEnvironment no_display = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) no_display.remove(name);
    // Copied after the removals, so the two environments differ only in the platform variable.
    QProcessEnvironment offscreen = no_display;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct {
        QStringList args;
        int code;
        const char* printed;  // on standard output for 0, on standard error for 2
    } cases[] = {{{"--help"}, 0, "Usage:"},
                 {{"--version"}, 0, "groundloom 0."},
                 {{"--frob"}, 2, "Usage: groundloom"},
                 {{"-style", "fusion", "a", "b"}, 2, "at most one"}};
    for (const QProcessEnvironment& env : {no_display, offscreen}) {
        for (const auto& c : cases) {
            const std::string what =
                c.args.join(' ').toStdString() + (env.contains("QT_QPA_PLATFORM") ? " (offscreen)" : "");
            QProcess editor;
            editor.setProcessEnvironment(env);
            editor.start(QStringLiteral(GROUNDLOOM_EDITOR), c.args);
            // This also fails if the program could not be started. On a timeout the return
            // destroys the QProcess, which kills the child.
            ASSERT_TRUE(editor.waitForFinished(30000)) << what;
            // An abort is reported as CrashExit, and the exit code means something only after a
            // normal exit.
            EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << what;
            // Reading empties the buffer, so the text is kept for both the failure message and the
            // check below.
            const QByteArray err = editor.readAllStandardError();
            EXPECT_EQ(editor.exitCode(), c.code) << what << ": " << err.toStdString();
            EXPECT_TRUE((c.code == 0 ? editor.readAllStandardOutput() : err).contains(c.printed)) << what;
        }
    }
}

}  // namespace
