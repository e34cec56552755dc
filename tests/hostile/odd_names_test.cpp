// Names that are no files where tile files, swatches and maps should be:
// a pipe, a link to a device, a folder, a broken link, a folder whose name is
// not UTF-8. `check` and `render` say what each one is, with its name,
// instead of calling it missing; `render` still draws the picture.
#include "cli/cli_app.h"
#include "hostile_support.h"
#include "support/map_window_fixture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using namespace hostile;

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun run_tool(const QStringList& args) {
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = cli::run_cli(QStringList{QStringLiteral("groundloom-cli")} + args, out, err);
    return run;
}

// A map of 4 x 4 cells whose first row holds 1, 2, 3, 4.
QByteArray map_using_one_to_four() {
    return square_map(4, [](int c, int r) { return r == 0 ? c + 1 : 0; });
}

class OddNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(write_file(path("obj.bmp"), map_using_one_to_four()));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("p001.def")));
        ASSERT_TRUE(pipe.made());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("p003.def")));
        ASSERT_TRUE(QFile::link(path("nowhere.def"), path("p004.def")));
        ASSERT_TRUE(write_file(path("texture.bmp"), square_map(4, [](int c, int r) { return c + r == 0 ? 2 : 0; })));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("graphics/txt002.bmp")));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    NamedPipe pipe{dir.filePath(QStringLiteral("p002.def"))};
};

const char* const kTileVerdicts[] = {
    "p001.def: not a file (a link to a device)",
    "p002.def: not a file (a FIFO)",
    "p003.def: not a file (a folder)",
    "p004.def: not a file (a broken link)",
};

TEST_F(OddNames, CheckSaysWhatEachNameIsAndCountsItAsAProblem) {
    const ToolRun run = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(run.code, 1);
    for (const char* verdict : kTileVerdicts)
        EXPECT_TRUE(run.out.contains(QLatin1Char('\n') + QLatin1String(verdict) + QLatin1Char('\n')))
            << verdict << "\n"
            << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QDir::toNativeSeparators(QStringLiteral("graphics/txt002.bmp")) +
                                 QStringLiteral(": not a file (a folder)\n")))
        << run.out.toStdString();
    // They are there, so no value is reported without its file.
    EXPECT_FALSE(run.out.contains(QLatin1String("has no"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("5 problems found"))) << run.out.toStdString();
    EXPECT_FALSE(pipe.reader_was_stuck());
}

TEST_F(OddNames, RenderWarnsOfEachTileItCouldNotDrawAndStillWritesThePicture) {
    const QString picture = path("view.png");
    const ToolRun run = run_tool({QStringLiteral("render"), path("obj.bmp"), QStringLiteral("-o"), picture,
                                  QStringLiteral("--zoom"), QStringLiteral("9")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(36, 36));
    for (const char* verdict : kTileVerdicts)
        EXPECT_TRUE(run.err.contains(QStringLiteral("groundloom-cli: warning: ") + QLatin1String(verdict) + '\n'))
            << verdict << "\n"
            << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 4) << run.err.toStdString();

    const ToolRun texture = run_tool({QStringLiteral("render"), path("texture.bmp"), QStringLiteral("-o"), picture,
                                      QStringLiteral("--zoom"), QStringLiteral("17"), QStringLiteral("--texture")});
    EXPECT_EQ(texture.code, 0) << texture.err.toStdString();
    EXPECT_TRUE(texture.err.startsWith(QStringLiteral("groundloom-cli: warning: ")));
    EXPECT_TRUE(texture.err.endsWith(QStringLiteral("txt002.bmp: not a file (a folder)\n")))
        << texture.err.toStdString();
    EXPECT_FALSE(pipe.reader_was_stuck());
}

TEST_F(OddNames, AMapThatIsNoFileIsRefusedWithWhatItIs) {
    ASSERT_TRUE(QFile::remove(path("obj.bmp")));
    NamedPipe map_pipe(path("obj.bmp"));
    ASSERT_TRUE(map_pipe.made());
    const ToolRun render =
        run_tool({QStringLiteral("render"), path("obj.bmp"), QStringLiteral("-o"), path("view.png")});
    EXPECT_EQ(render.code, 1);
    // The map named as it was typed, its reason once.
    EXPECT_EQ(render.err, "groundloom-cli: " + path("obj.bmp") + ": not a file (a FIFO)\n");
    const ToolRun check = run_tool({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(check.code, 1);
    EXPECT_TRUE(check.out.contains(QLatin1String("\nobj.bmp: does not read: not a file (a FIFO)\n")))
        << check.out.toStdString();
    EXPECT_FALSE(map_pipe.reader_was_stuck());
}

// Qt cannot open a name that is not valid UTF-8 (it reads such bytes as
// U+FFFD and does not list the name in its folder): both commands say so
// instead of "not found".
TEST(OddNameBytes, AFolderWhoseNameIsNotUtf8IsReportedAsSuch) {
    QTemporaryDir dir;
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0755), 0);
    // A real map in it, written by its real name's bytes.
    const QByteArray map = map_using_one_to_four();
    const int fd = ::open((raw + "/obj.bmp").constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, map.constData(), map.size()), map.size());
    ::close(fd);
    const QString folder = QFile::decodeName(raw);

    const ToolRun check = run_tool({QStringLiteral("check"), folder});
    EXPECT_EQ(check.code, 1);
    EXPECT_TRUE(check.out.contains(QLatin1String(": name is not valid UTF-8: cannot be opened\n")))
        << check.out.toStdString();
    EXPECT_FALSE(check.out.contains(QLatin1String("no such folder")));

    const ToolRun render = run_tool({QStringLiteral("render"), folder + QStringLiteral("/obj.bmp"),
                                     QStringLiteral("-o"), dir.filePath(QStringLiteral("view.png"))});
    EXPECT_EQ(render.code, 1);
    EXPECT_EQ(render.err, "groundloom-cli: " + folder + "/obj.bmp: the name of a folder on its path is not valid "
                                            "UTF-8: cannot be opened\n");
}

}  // namespace
