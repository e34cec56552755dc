// The editor's start, as a process on a display of its own: it maps none
// of the OpenGL libraries (nor the 3D view's module) until the 3D View is
// first opened, and then the module brings them with its dock.
#include "support/private_display.h"
#include "support/scenery_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = PrivateDisplay::kWaitMs;

// The files the process `pid` has mapped.
QStringList mapped_files(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0) files << QString::fromLocal8Bit(line.mid(slash));
    }
    files.removeDuplicates();
    return files;
}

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

TEST(EditorStart, TheOpenGLLibrariesComeWithTheFirst3DView) {
    PrivateDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    QTemporaryDir scenery, data;
    const QString map = scenery.filePath(QStringLiteral("obj.bmp"));
    ASSERT_TRUE(write_bytes(map, square_map(16, [](int c, int r) { return c == r ? 1 : 0; })));
    ASSERT_TRUE(write_tile(scenery.filePath(QStringLiteral("p001.def"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display.name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_DATA_HOME", data.filePath("data"));
    env.insert("XDG_CONFIG_HOME", data.filePath("config"));
    env.remove("GROUNDLOOM_NO_OPENGL");
    // As for the kill test: the X keyboard library reads past its strings.
    if (env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.start(QStringLiteral(GROUNDLOOM_EDITOR), {map});
    ASSERT_TRUE(editor.waitForStarted(kWaitMs));
    const auto find = [&](const QString& name) {
        return run_xdotool(env, {"search", "--all", "--onlyvisible", "--pid", QString::number(editor.processId()),
                                 "--name", name})
            .section('\n', 0, 0);
    };
    QString window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(window = find(QStringLiteral("Groundloom$"))).isEmpty(); }, kWaitMs))
        << "the editor's window did not show";
    const QStringList at_start = mapped_files(editor.processId());
    ASSERT_FALSE(at_start.isEmpty());
    EXPECT_EQ(opengl_files(at_start), QStringList()) << "mapped at the start";

    // F3 to the window given the focus (there is no window manager to give
    // it); a key sent as the window has just shown can be lost.
    QStringList after;
    const auto module_mapped = [&] {
        after = opengl_files(mapped_files(editor.processId()));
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
    editor.kill();
    editor.waitForFinished(kWaitMs);
}

}  // namespace
