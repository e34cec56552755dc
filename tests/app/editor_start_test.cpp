// The editor's start, as a process on a display of its own: it maps none
// of the OpenGL libraries (nor the 3D view's module) until the 3D View is
// first opened, and then the module brings them with its dock; nor GDAL
// (nor the geodata's module) until geodata is first used.
#include "support/mapped_files.h"
#include "support/private_display.h"
#include "support/scenery_files.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = PrivateDisplay::kWaitMs;

// The files of `files` that belong to OpenGL drawing: the 3D view's module,
// Qt's OpenGL libraries, a driver.
QStringList opengl_files(const QStringList& files) {
    QStringList out;
    for (const QString& f : files)
        if (f.endsWith(QLatin1String("/groundloom-view3d.so")) || f.contains(QLatin1String("libQt6OpenGL")) ||
            f.contains(QLatin1String("_dri.so")) || f.contains(QLatin1String("libGLX_")) ||
            f.contains(QLatin1String("libEGL_")) || f.contains(QLatin1String("libLLVM")))
            out << f;
    return out;
}

// The editor started on `display` with `args`, its settings its own.
class EditorProcess {
public:
    EditorProcess(const PrivateDisplay& display, const QStringList& args) {
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display.name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_DATA_HOME", m_data.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_data.filePath("config"));
        env.remove("GROUNDLOOM_NO_OPENGL");
        // As for the kill test: the X keyboard library reads past its strings.
        if (env.contains("ASAN_OPTIONS"))
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(GROUNDLOOM_EDITOR), args);
    }
    ~EditorProcess() {
        process.kill();
        process.waitForFinished(kWaitMs);
    }
    // Its first visible window whose title matches `name`, or "".
    QString find(const QString& name) {
        return run_xdotool(env, {"search", "--all", "--onlyvisible", "--pid", QString::number(process.processId()),
                                 "--name", name})
            .section('\n', 0, 0);
    }
    QStringList mapped() const { return mapped_files(QString::number(process.processId())); }

    QProcessEnvironment env;
    QProcess process;

private:
    QTemporaryDir m_data;
};

TEST(EditorStart, TheOpenGLLibrariesComeWithTheFirst3DView) {
    PrivateDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QTemporaryDir scenery;
    const QString map = scenery.filePath(QStringLiteral("obj.bmp"));
    ASSERT_TRUE(write_bytes(map, square_map(16, [](int c, int r) { return c == r ? 1 : 0; })));
    ASSERT_TRUE(write_tile(scenery.filePath(QStringLiteral("p001.def"))));
    EditorProcess editor(display, {map});
    ASSERT_TRUE(editor.process.waitForStarted(kWaitMs));
    const QProcessEnvironment& env = editor.env;
    QString window;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !(window = editor.find(QStringLiteral("Groundloom$"))).isEmpty(); }, kWaitMs))
        << "the editor's window did not show";
    const QStringList at_start = editor.mapped();
    ASSERT_FALSE(at_start.isEmpty());
    EXPECT_EQ(opengl_files(at_start), QStringList()) << "mapped at the start";
    EXPECT_EQ(geodata_files(at_start), QStringList()) << "mapped at the start";

    // F3 to the window given the focus (there is no window manager to give
    // it); a key sent as the window has just shown can be lost.
    QStringList after;
    const auto module_mapped = [&] {
        after = opengl_files(editor.mapped());
        return !after.filter(QStringLiteral("/groundloom-view3d.so")).isEmpty();
    };
    for (int i = 0; i < 10 && !module_mapped(); ++i) {
        run_xdotool(env, {"windowfocus", "--sync", window});
        run_xdotool(env, {"key", "F3"});
        if (QTest::qWaitFor(module_mapped, 3000)) break;
    }
    ASSERT_EQ(after.filter(QStringLiteral("/groundloom-view3d.so")).size(), 1) << "the 3D View did not open";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return module_mapped() && after.filter(QStringLiteral("libQt6OpenGLWidgets")).size() == 1; }, kWaitMs))
        << after.join(' ').toStdString();
}

// A scenery with a world file shows its cells' places in the status bar:
// the geodata's module and GDAL come with it (geo_first_use_test.cpp has
// File > Import Geodata…).
TEST(EditorStart, GdalComesWithASceneryTiedToTheEarth) {
    PrivateDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QTemporaryDir scenery;
    ASSERT_TRUE(write_bytes(scenery.filePath("obj.bmp"), square_map(16, [](int, int) { return 0; })));
    ASSERT_TRUE(write_bytes(scenery.filePath("obj.bpw"), "25\n0\n0\n-25\n380012.5\n4709987.5\n"));
    ASSERT_TRUE(write_tile(scenery.filePath(QStringLiteral("p001.def"))));
    EditorProcess editor(display, {scenery.path()});
    ASSERT_TRUE(editor.process.waitForStarted(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor.find(QStringLiteral("Groundloom$")).isEmpty(); }, kWaitMs))
        << "the editor's window did not show";
    QStringList mapped;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (mapped = geodata_files(editor.mapped())).size() == 2; }, kWaitMs))
        << mapped.join(' ').toStdString();
}

}  // namespace
