// A scenery in a real git repository, set up with the lines git-setup
// prints: two branches painting different cells merge clean through the
// merge driver, two painting the same cells leave the conflicts for the
// review, and git diff shows a commit's cells through the textconv driver.
#include "cli_fixture.h"
#include "merge/conflict_review.h"
#include "merge/conflict_sidecar.h"
#include "tile/tile_file.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The map is kSide by kSide cells. The row texts expected from git show add up to it (1*32, and
// 2*8 with 1*24), so a new size needs new texts there, and painted squares must end before column
// and row 32.
constexpr int kSide = 32;

// Each test starts on main with one commit, "base", holding a map of 1s and a tile of two rows.
// The tests then branch from it, merge and look at the working tree. One temporary directory is
// both git's HOME and the parent of the repository, so settings and files vanish together.
class GitRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        repo = home.filePath(QStringLiteral("scenery"));
        QDir().mkpath(repo + QStringLiteral("/area"));
        ASSERT_EQ(git({"init", "-q", "-b", "main"}).code, 0);
        // Runs after git init, since the printed git config lines need a repository, and before
        // the first commit, so that both branches inherit .gitattributes and .gitignore.
        set_up_from_git_setup();
        paint({});
        // Two rows, so that one branch can change the Sphere and the other the Box without
        // touching the same line.
        ASSERT_TRUE(write_bytes(path("area/p001.def"), "2\r\nSphere 1 1 0 5 0 0 0\r\nBox 2 2 0 1 1 1 1\r\n@\r\n"));
        commit("base");
    }

    // The code stays -1 when git did not finish in time or crashed, which no test takes for
    // success.
    struct Run {
        int code = -1;
        QString out;
    };

    // git in the repository, knowing no user's or system's settings.
    Run git(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("GIT_CONFIG_NOSYSTEM", "1");
        // HOME holds no user settings, so the names git needs for a commit come from the
        // environment.
        env.insert("GIT_AUTHOR_NAME", "A");
        env.insert("GIT_AUTHOR_EMAIL", "a@example.org");
        env.insert("GIT_COMMITTER_NAME", "A");
        env.insert("GIT_COMMITTER_EMAIL", "a@example.org");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(repo);
        // Messages of git and of the merge driver it starts may come on either stream; merged,
        // they can all be searched in Run::out.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("git"), args);
        if (!p.waitForFinished(30000)) return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
    }

    // The .gitattributes and .gitignore lines and the git config commands
    // exactly as `git-setup` prints them.
    void set_up_from_git_setup() {
        // The program is named outright so that git starts the tool under test and not one found
        // on the PATH.
        const CliRun setup = run_tool({"git-setup", "--program", QStringLiteral(GROUNDLOOM_CLI)});
        ASSERT_EQ(setup.code, 0);
        // Points at the text being collected. A # line naming neither file resets it to null, and
        // the lines after it are then dropped unless they are git config commands.
        QString attributes, ignore, *section = nullptr;
        for (const QString& line : setup.out.split('\n')) {
            if (line.startsWith('#'))
                section = line.contains(".gitattributes") ? &attributes
                          : line.contains(".gitignore")   ? &ignore
                                                          : nullptr;
            else if (line.startsWith(QLatin1String("git config ")))
                ASSERT_EQ(sh(line), 0) << line.toStdString();
            else if (section && !line.isEmpty())
                *section += line + '\n';
        }
        ASSERT_TRUE(write_bytes(path(".gitattributes"), attributes.toUtf8()));
        ASSERT_TRUE(write_bytes(path(".gitignore"), ignore.toUtf8()));
    }

    // The line goes through a shell so that its quoting is undone as it would be for a user who
    // pasted it. Gives -1 after 30 seconds without an end.
    int sh(const QString& command) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(repo);
        p.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
        return p.waitForFinished(30000) ? p.exitCode() : -1;
    }

    QString path(const QString& name) const { return repo + '/' + name; }

    // The map of 1s with squares of (column, row, side, value) painted.
    void paint(std::initializer_list<std::array<int, 4>> squares) {
        // Writes the whole map anew from 1s, so squares painted by an earlier call do not remain.
        ASSERT_TRUE(write_bytes(path("area/obj.bmp"), square_map(kSide, [&](int c, int r) {
                                    int v = 1;
                                    // Later squares win where they overlap. The ends are
                                    // exclusive: {0, 0, 8, 2} sets columns and rows 0 to 7 to 2.
                                    for (const auto& [sc, sr, n, value] : squares)
                                        if (c >= sc && c < sc + n && r >= sr && r < sr + n) v = value;
                                    return v;
                                })));
    }

    void commit(const char* message) {
        ASSERT_EQ(git({"add", "-A"}).code, 0);
        const Run run = git({"commit", "-q", "-m", message});
        ASSERT_EQ(run.code, 0) << run.out.toStdString();
    }

    // Starts from main whatever is checked out, so the branch differs from "base" by its own edits
    // alone, and leaves the new branch checked out. An empty tile keeps the one from "base".
    void branch(const char* name, std::initializer_list<std::array<int, 4>> squares, const QByteArray& tile = {}) {
        ASSERT_EQ(git({"checkout", "-q", "-b", name, "main"}).code, 0);
        paint(squares);
        if (!tile.isEmpty()) {
            ASSERT_TRUE(write_bytes(path("area/p001.def"), tile));
        }
        commit(name);
    }

    // Reads the file again at each call, so it shows what the last merge or save left in the
    // working tree.
    int cell(int c, int r) {
        const MapFile map = *load_map_file(path("area/obj.bmp")).map;
        // Through unsigned char, so that a value above 127 does not come out negative.
        return static_cast<unsigned char>(map.bytes[map.pixel_at(c, r)]);
    }

    QTemporaryDir home;
    QString repo;
};

TEST_F(GitRoundTrip, BranchesPaintingDifferentCellsMergeClean) {
    branch("left", {{0, 0, 8, 2}}, "2\r\nSphere 1.5 3 0 5 0 0 0\r\nBox 2 2 0 1 1 1 1\r\n@\r\n");
    branch("right", {{20, 20, 8, 3}}, "2\r\nSphere 1 1 0 5 0 0 0\r\nBox 2 2 0 1 4 4 1\r\n@\r\n");
    // Merging from left makes it "ours" and the merge's first parent, which is why HEAD^1 below is
    // the left branch's commit.
    ASSERT_EQ(git({"checkout", "-q", "left"}).code, 0);
    const Run merge = git({"merge", "-q", "--no-edit", "right"});
    ASSERT_EQ(merge.code, 0) << merge.out.toStdString();
    EXPECT_EQ(cell(0, 0), 2);
    EXPECT_EQ(cell(7, 7), 2);
    EXPECT_EQ(cell(20, 20), 3);
    EXPECT_EQ(cell(27, 27), 3);
    EXPECT_EQ(cell(10, 10), 1);
    EXPECT_FALSE(QFile::exists(path("area/obj.bmp.conflicts")));
    TileDefinition tile;
    ASSERT_FALSE(read_tile_file(path("area/p001.def"), tile));
    EXPECT_EQ(tile.row(1).x_pos, 1.5f);  // moved on the left
    EXPECT_EQ(tile.row(2).sx, 4.0f);     // edited on the right
    EXPECT_TRUE(git({"status", "--porcelain"}).out.isEmpty());

    // What the left branch's own commit changed, as git shows it.
    const Run show = git({"show", "--format=", "HEAD^1", "--", "area/obj.bmp"});
    // The rows are runs of value*count. Rows 0 to 7 changed, so the removed lines end with row 7
    // and the added ones begin with row 0: eight 2s, then 24 untouched 1s.
    EXPECT_TRUE(show.out.contains("\n-row 7: 1*32\n+row 0: 2*8 1*24\n")) << show.out.toStdString();
    // Row 20 was painted on the right, so it has no place in the left commit.
    EXPECT_FALSE(show.out.contains("row 20:")) << show.out.toStdString();
}

// Branch a paints columns and rows 4 to 11, b paints 8 to 15. They share 8 to 11 both ways, 4 by
// 4, hence the 16 conflicting cells.
TEST_F(GitRoundTrip, BranchesPaintingTheSameCellsLeaveConflictsToReview) {
    branch("a", {{4, 4, 8, 5}});
    branch("b", {{8, 8, 8, 6}});
    ASSERT_EQ(git({"checkout", "-q", "a"}).code, 0);
    const Run merge = git({"merge", "--no-edit", "b"});
    EXPECT_NE(merge.code, 0);
    EXPECT_TRUE(merge.out.contains("16 cells conflict")) << merge.out.toStdString();
    // UU is git's mark for a path changed on both sides and not yet resolved.
    EXPECT_TRUE(git({"status", "--porcelain"}).out.contains("UU area/obj.bmp"));
    EXPECT_EQ(cell(8, 8), 5);    // both painted: ours
    EXPECT_EQ(cell(4, 4), 5);    // ours alone
    EXPECT_EQ(cell(15, 15), 6);  // theirs alone

    const SidecarRead list = read_map_sidecar(path("area/obj.bmp.conflicts"));
    ASSERT_TRUE(list.conflicts) << list.error.toStdString();
    EXPECT_EQ(list.conflicts->cells(), 16);
    // The mark !! means ignored: the line from git-setup keeps the conflict list out of the `add
    // -A` in commit().
    EXPECT_TRUE(git({"status", "--porcelain", "--ignored"}).out.contains("!! area/obj.bmp.conflicts"));

    // The review takes theirs; the save resolves the list and git takes the map.
    const MapFile map = *load_map_file(path("area/obj.bmp")).map;
    CellGrid grid;
    read_map(map, grid);
    // The review changes the grid through the journal; the file on disk keeps our cells until
    // write_map().
    EditJournal journal(grid);
    ConflictReview review(*list.conflicts, journal);
    ASSERT_EQ(review.regions().size(), 1u);
    EXPECT_EQ(review.regions()[0].bounds, QRect(8, 8, 4, 4));
    ASSERT_TRUE(review.take_all(MergeSide::theirs));
    QString error;
    // The map is written before the list is saved, so the list is not given up while the file
    // still holds the old cells.
    ASSERT_TRUE(write_map(path("area/obj.bmp"), map, grid, &error));
    ASSERT_TRUE(review.save_sidecar(path("area/obj.bmp"), &error));
    EXPECT_FALSE(QFile::exists(path("area/obj.bmp.conflicts")));
    EXPECT_EQ(cell(8, 8), 6);
    // Adding the map marks it resolved for git, and the commit then concludes the merge.
    commit("merged");
    EXPECT_TRUE(git({"status", "--porcelain"}).out.isEmpty());
}

}  // namespace
