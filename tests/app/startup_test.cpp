// The editor's command line: groundloom [MAP], --help, --version.
#include "app/startup.h"
#include "app/scenery_map_config.h"
#include "cli/cli_fixture.h"
#include "map/window/map_window.h"
#include "support/map_window_fixture.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

TEST(Startup, CommandLines) {
    struct Case {
        QStringList args;
        std::optional<int> exit_code;
        bool has_map;
        const char* text;  // expected within the printed text
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, ""},
        {{"obj.bmp"}, std::nullopt, true, ""},
        {{"--help"}, 0, false, "[MAP]"},
        {{"-h"}, 0, false, "--version"},
        {{"--version"}, 0, false, "groundloom 0."},
        {{"a.bmp", "b.bmp"}, 2, false, "at most one map"},
        {{"--frobnicate"}, 2, false, "frobnicate"},
    };
    for (const Case& c : cases) {
        const StartupRequest r = parse_startup(QStringList{"groundloom"} + c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(r.exit_code, c.exit_code) << what;
        EXPECT_EQ(r.map.has_value(), c.has_map) << what;
        EXPECT_TRUE(r.text.contains(QLatin1String(c.text))) << what << ": " << r.text.toStdString();
        EXPECT_EQ(r.text_is_error, c.exit_code == 2) << what;
    }
}

TEST(Startup, ARelativeMapIsTakenFromTheCurrentFolder) {
    const StartupRequest r = parse_startup({"groundloom", "some/obj.bmp"});
    ASSERT_TRUE(r.map);
    EXPECT_EQ(*r.map, QDir::current().absoluteFilePath("some/obj.bmp"));
}

TEST(Startup, TheMapIsLoadedAsByFileLoad) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    const QString map = kDemoFolder + QStringLiteral("/obj.bmp");
    EXPECT_TRUE(open_startup_map(window, parse_startup({"groundloom", map})));
    EXPECT_EQ(window.windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Contents of ") + map);
    EXPECT_EQ(window.grid().side, 256);
    EXPECT_TRUE(dialogs.file_specs.empty()) << "no dialog is shown";
}

TEST(Startup, AMapThatDoesNotLoadLeavesTheWindowEmptyAndSaysWhy) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    const QString caption = window.windowTitle();
    EXPECT_FALSE(open_startup_map(window, parse_startup({"groundloom", "/no/such/folder/obj.bmp"})));
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_EQ(window.grid().side, 0);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QLatin1String("obj.bmp")))
        << window.statusBar()->currentMessage().toStdString();
}

TEST(Startup, NoMapStartsAsBefore) {
    FakeDialogs dialogs;
    MapWindow window(scenery_map_config(), dialogs);
    EXPECT_TRUE(open_startup_map(window, parse_startup({"groundloom"})));
    EXPECT_EQ(window.grid().side, 0);
}

}  // namespace

namespace {

// The editor itself, with no display and no platform chosen: --help and
// --version print and end instead of aborting for want of a display.
TEST(Startup, HelpAndVersionNeedNoDisplay) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    const struct {
        const char* option;
        const char* printed;
    } cases[] = {{"--help", "Usage:"}, {"--version", "groundloom 0."}};
    for (const auto& c : cases) {
        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.start(QStringLiteral(GROUNDLOOM_EDITOR), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(editor.waitForFinished(30000)) << c.option;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << c.option;
        EXPECT_EQ(editor.exitCode(), 0) << c.option << ": " << editor.readAllStandardError().toStdString();
        EXPECT_TRUE(editor.readAllStandardOutput().contains(c.printed)) << c.option;
    }
}

}  // namespace
