// groundloom-cli as a process and the geodata's module: GDAL comes with
// the module for `import` only, and where the module cannot be loaded the
// import is refused with the reason, nothing written.
#include "../geo/geo_fixtures.h"
#include "cli_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace geo_fixture;

namespace {

struct ProcessRun {
    int code = -1;
    QString out;
    QString err;     // the tool's own messages
    QString loaded;  // what the dynamic linker told it loaded
};

// `program` run with the dynamic linker telling what it loads.
ProcessRun run_traced(const QString& program, const QStringList& args) {
    QTemporaryDir trace;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_DEBUG", "files");
    env.insert("LD_DEBUG_OUTPUT", trace.filePath("ld"));
    tool.setProcessEnvironment(env);
    tool.start(program, args);
    ProcessRun run;
    if (!tool.waitForStarted(60000)) return run;
    const qint64 pid = tool.processId();
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return run;
    run.code = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    QFile ld(trace.filePath("ld.%1").arg(pid));
    if (ld.open(QIODevice::ReadOnly)) run.loaded = QString::fromUtf8(ld.readAll());
    return run;
}

const QByteArray kForest = geojson({{"\"landuse\":\"forest\"", "Polygon", box(1.500, 42.500, 1.504, 42.504)}});

bool loads_gdal(const ProcessRun& run) { return run.loaded.contains(QLatin1String("file=libgdal.so")); }

}  // namespace

TEST(CliGeoModule, GdalComesWithTheModuleForImportOnly) {
    QTemporaryDir dir;
    copy_demo_stock(dir.path());
    const QString data = dir.filePath("place.geojson");
    ASSERT_TRUE(write_file(data, kForest));
    const QString cli = QStringLiteral(GROUNDLOOM_CLI);

    const ProcessRun version = run_traced(cli, {"--version"});
    EXPECT_EQ(version.code, 0);
    ASSERT_TRUE(version.loaded.contains(QLatin1String("file=libQt6Core"))) << "the linker told nothing";
    EXPECT_FALSE(loads_gdal(version));
    EXPECT_FALSE(version.loaded.contains(QLatin1String("groundloom-geo.so")));

    const ProcessRun import = run_traced(cli, {"import", dir.path(), data, "--side", "64"});
    ASSERT_EQ(import.code, 0) << import.err.toStdString();
    EXPECT_TRUE(import.out.contains(QLatin1String("Imported into"))) << import.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("texture.bmp")));
    EXPECT_TRUE(import.loaded.contains(QLatin1String("groundloom-geo.so")));
    EXPECT_TRUE(loads_gdal(import));
}

TEST(CliGeoModule, AnImportWithoutItsModuleIsRefusedWithTheReason) {
    // The program alone in a folder, once without a module beside it, once
    // with a file of that name that is no module of this build.
    const struct {
        const char* module;  // the file beside the program; none when null
        const char* reason;
    } cases[] = {
        {nullptr, "Geodata cannot be used: its module is not installed (looked for "},
        {"not a library", "is of Groundloom (unknown), not "},
    };
    for (const auto& c : cases) {
        QTemporaryDir bin, dir;
        const QString cli = bin.filePath("groundloom-cli");
        ASSERT_TRUE(QFile::copy(QStringLiteral(GROUNDLOOM_CLI), cli));
        if (c.module) {
            ASSERT_TRUE(write_file(bin.filePath("groundloom-geo.so"), c.module));
        }
        copy_demo_stock(dir.path());
        const QString data = dir.filePath("place.geojson");
        ASSERT_TRUE(write_file(data, kForest));
        const auto before = folder_files(dir.path());
        const ProcessRun run = run_traced(cli, {"import", dir.path(), data});
        EXPECT_EQ(run.code, 2) << c.reason;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reason))) << run.err.toStdString();
        EXPECT_FALSE(loads_gdal(run)) << c.reason;
        EXPECT_EQ(folder_files(dir.path()), before) << c.reason;
    }
}
