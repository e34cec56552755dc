// groundloom-cli diff, merge and git-setup: what each prints and writes,
// their exit codes, and the files they refuse.
#include "cli_fixture.h"
#include "common/watched_file.h"
#include "merge/conflict_sidecar.h"
#include "merge/diff_picture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An 8 x 8 map of 1s with (column, row, value) edits.
QByteArray map8(std::initializer_list<std::array<int, 3>> edits) {
    BmpSpec spec;
    spec.width = spec.height = 8;
    spec.pixels = QByteArray(64, '\1');
    // The pixel index is row * 8 + column, so the edit (2, 1, 5) sets byte 10 to 5. Edits are not
    // range-checked: columns and rows must be 0 to 7.
    for (const auto& [c, r, v] : edits) spec.pixels[r * 8 + c] = static_cast<char>(v);
    return make_bmp(spec);
}

// The cell values of a map on disk, row by row, going through pixel_at so that two files compare
// by their cells and not by header or row padding. Cell (c, r) is at r * width + c in the result.
// The loaded map is dereferenced unchecked, so the path must name a map that reads.
QByteArray cells(const QString& path) {
    const MapFile map = *load_map_file(path).map;
    QByteArray out;
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) out += map.bytes[map.pixel_at(c, r)];
    return out;
}

// A file that cannot be opened gives the same empty result as an empty file, so compare against
// bytes known not to be empty.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The CRLF line ends matter: the exit code test swaps them for LF to get a file with the same
// objects but other bytes.
const QByteArray kTile = "2\r\nSphere 1 1 0 5 0 0 0\r\nBox 2 2 0 1 1 1 1\r\n@\r\nend\r\n";

class CliDiffMergeTest : public ::testing::Test {
protected:
    // Writes an input into the test's own temporary folder and returns its full path. A failed
    // write marks the test as failed but does not stop it.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(write_bytes(path, bytes));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(CliDiffMergeTest, DiffExitsByWhetherTheFilesDiffer) {
    const QString a = file("a.bmp", map8({}));
    // Cells (2,1) and (3,1) touch and form one region, (7,7) stands alone: hence 3 cells in 2
    // regions below.
    const QString b = file("b.bmp", map8({{2, 1, 5}, {3, 1, 5}, {7, 7, 9}}));
    const QString t = file("p001.def", kTile);
    const QString t2 = file("p002.def", QByteArray(kTile).replace("\r\n", "\n"));
    struct Case {
        QStringList args;
        int code;
        const char* says;  // in the output, or on stderr when the code is 2
    };
    // The codes are 0 for the same, 1 for a difference and 2 for a refusal. Bytes decide between 0
    // and 1: the LF copy of the tile exits with 1 although its objects are equal.
    const Case cases[] = {
        {{a, a}, 0, "hold the same map"},
        {{a, b}, 1, "3 cells changed in 2 regions"},
        {{t, t}, 0, "hold the same objects"},
        {{t, t2}, 1, "hold the same objects, written differently"},
        {{a, t}, 2, "is a map and"},
        {{a, dir.filePath("missing.bmp")}, 2, "missing.bmp: file not found"},
        {{a}, 2, "give two files A and B, got 1"},
        {{t, t, "--picture", dir.filePath("d.png")}, 2, "--picture draws maps only"},
        {{a, b, "--picture", dir.filePath("d.gif")}, 2, "must end in .png or .bmp"},
        {{a, b, "--colour"}, 2, "Unknown option 'colour'"},
    };
    for (const Case& c : cases) {
        const CliRun run = run_tool(QStringList{"diff"} + c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(' ').toStdString();
        const QString& text = c.code == 2 ? run.err : run.out;
        EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
    }
}

TEST_F(CliDiffMergeTest, AMapDiffListsRegionsValuePairsAndDrawsItsPicture) {
    const QString a = file("a.bmp", map8({}));
    const QString b = file("b.bmp", map8({{2, 1, 5}, {3, 1, 5}, {7, 7, 9}}));
    const CliRun text = run_tool({"diff", a, b, "--picture", dir.filePath("d.png")});
    // Regions group touching cells and value pairs group cells by old and new value. Here the two
    // groupings cover the same cells, as each region holds one new value.
    EXPECT_TRUE(text.out.contains("  region 1: 2 cells in 2,1 to 3,1 (2 x 1)\n"));
    EXPECT_TRUE(text.out.contains("  region 2: 1 cell in 7,7 to 7,7 (1 x 1)\n"));
    EXPECT_TRUE(text.out.contains("  1 -> 5: 2 cells in 2,1 to 3,1 (2 x 1)\n"));
    EXPECT_TRUE(text.out.contains("  1 -> 9: 1 cell in 7,7 to 7,7 (1 x 1)\n"));
    const QImage picture(dir.filePath("d.png"));
    // The picture has one pixel per cell. The assertion stops the test before pixels of a missing
    // or smaller picture are read.
    ASSERT_EQ(picture.size(), QSize(8, 8));
    EXPECT_EQ(picture.pixel(3, 1), kChangedCellColour);
    // Column 4 is the unchanged neighbour just right of region 1, so the marking must end at the
    // region's edge.
    EXPECT_NE(picture.pixel(4, 1), kChangedCellColour);

    const CliRun json = run_tool({"diff", a, b, "--json"});
    EXPECT_EQ(json.code, 1);
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(o.value("format").toString(), QStringLiteral("groundloom-diff"));
    EXPECT_EQ(o.value("changed_cells").toInt(), 3);
    EXPECT_EQ(o.value("regions").toArray().size(), 2);
    EXPECT_EQ(o.value("values").toArray().at(0).toObject().value("to").toInt(), 5);
    EXPECT_FALSE(o.value("equal").toBool());
}

TEST_F(CliDiffMergeTest, ATileDiffNamesObjectsAndTheirNumbers) {
    const QString a = file("a.def", kTile);
    // The Sphere is gone, so the Box moves from number 2 to number 1 while its last value goes
    // from 1 to 3. The diff must still pair it with the old Box, giving "2 (now 1)", instead of
    // reporting one removed and one added. The Light is new, as number 2 of the second file.
    const QString b = file("b.def", "2\r\nBox 2 2 0 1 1 1 3\r\nLight 0 0 4 0 0 0 0\r\n@\r\n");
    const CliRun run = run_tool({"diff", a, b});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.out.contains("1 removed, 1 added, 1 changed"));
    EXPECT_TRUE(run.out.contains("- 1 Sphere at 1, 1, 0\n"));
    EXPECT_TRUE(run.out.contains("+ 2 Light at 0, 0, 4\n"));
    EXPECT_TRUE(run.out.contains("~ 2 (now 1) Box: Sz 1 -> 3\n")) << run.out.toStdString();
}

TEST_F(CliDiffMergeTest, TextconvPrintsOneFileAsText) {
    const CliRun map = run_tool({"diff", "--textconv", file("a.bmp", map8({{0, 0, 4}}))});
    EXPECT_EQ(map.code, 0);
    // Runs of equal cells are written value*count and a single cell as its bare value: row 0 is
    // one 4 followed by seven 1s.
    EXPECT_TRUE(map.out.contains("\nrow 0: 4 1*7\nrow 1: 1*8\n")) << map.out.toStdString();
    const CliRun tile = run_tool({"diff", "--textconv", file("a.def", kTile)});
    EXPECT_TRUE(tile.out.startsWith("tile, 2 objects\n1 Sphere: X pos 1,"));
    // Whatever the file holds, git gets text to compare.
    const CliRun other = run_tool({"diff", "--textconv", file("notes.def", "hello")});
    EXPECT_EQ(other.code, 0);
    EXPECT_TRUE(other.out.startsWith("no tile file: "));
    // Unreadable content still exits with 0, but a file that does not exist is refused.
    EXPECT_EQ(run_tool({"diff", "--textconv", dir.filePath("gone.bmp")}).code, 2);
}

TEST_F(CliDiffMergeTest, AMergeWritesTheResultAndItsConflictListBesideTheNamedFile) {
    const QString base = file("base", map8({}));
    const QString ours = file("ours", map8({{0, 0, 2}, {5, 5, 2}}));
    // Against a base of 1s, only ours changes (0,0) and only theirs changes (1,0), so both edits
    // are taken. Both change (5,5), to 2 and to 3, which is the one conflict.
    const QString theirs = file("theirs", map8({{1, 0, 3}, {5, 5, 3}}));
    const QString named = dir.filePath("scenery/obj.bmp");
    QDir().mkpath(dir.filePath("scenery"));
    // The output is the ours file itself, as in the driver command that git-setup prints. --name
    // only places and labels the conflict list; obj.bmp itself is not created here. Exit code 1
    // tells git that conflicts remain, although the result has been written.
    const CliRun run = run_tool({"merge", base, ours, theirs, "-o", ours, "--name", named});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains("1 cell conflict: each holds ours' value; listed in")) << run.err.toStdString();
    QByteArray expected = cells(base);
    expected[0] = 2;
    expected[1] = 3;
    expected[5 * 8 + 5] = 2;
    EXPECT_EQ(cells(ours), expected);
    const SidecarRead list = read_map_sidecar(sidecar_path(named));
    ASSERT_TRUE(list.conflicts) << list.error.toStdString();
    // One run of length 1 at column 5, row 5, with the base value 1, ours 2 and theirs 3.
    EXPECT_EQ(list.conflicts->runs, (std::vector<CellConflictRun>{{{5, 5, 1}, "\1", "\2", "\3"}}));
    EXPECT_TRUE(read_all(sidecar_path(named)).contains("\"file\":\"obj.bmp\""));

    // A clean merge of the same file takes the old list away.
    const QString clean = file("clean", map8({{7, 0, 4}}));
    // The clean map leaves (5,5) at the base's 1, so theirs' 3 is now taken without a conflict.
    // The same --name leads to the list left by the first merge.
    const CliRun again = run_tool({"merge", base, clean, theirs, "-o", dir.filePath("out.bmp"), "--name", named});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.isEmpty());
    EXPECT_FALSE(QFile::exists(sidecar_path(named)));
    EXPECT_EQ(cells(dir.filePath("out.bmp"))[7], 4);
}

TEST_F(CliDiffMergeTest, ARefusedMergeWritesNothing) {
    const QString base = file("base", map8({}));
    const QString ours = file("ours", map8({{0, 0, 2}}));
    BmpSpec wide;
    wide.width = 16;
    wide.height = 8;
    const QString theirs = file("theirs", make_bmp(wide));
    // Ours is both input and output below, so a refusal must come before the output is touched, or
    // the user's side of the merge would be lost.
    const QByteArray ours_before = read_all(ours);
    const CliRun run = run_tool({"merge", base, ours, theirs, "-o", ours, "--name", "obj.bmp"});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains("obj.bmp: the maps differ in size or layout")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("nothing written"));
    EXPECT_EQ(read_all(ours), ours_before);
    EXPECT_FALSE(QFile::exists(sidecar_path(ours)));
    // Three more refusals: only two input files, no -o, and an input that does not exist.
    EXPECT_EQ(run_tool({"merge", base, ours, "-o", ours}).code, 2);
    EXPECT_EQ(run_tool({"merge", base, ours, theirs}).code, 2);
    EXPECT_EQ(run_tool({"merge", base, ours, dir.filePath("gone"), "-o", ours}).code, 2);
}

TEST_F(CliDiffMergeTest, AFileTheEditorHoldsSeesTheMergeAsAChangeOnDisk) {
    const QString base = file("base", map8({}));
    const QString ours = file("obj.bmp", map8({{0, 0, 2}}));
    const QString theirs = file("theirs", map8({{1, 0, 3}}));
    WatchedFile watch;
    // The watcher starts from the bytes on disk now, so only the merge's own write can count as a
    // change. The spy has to be connected before the merge runs.
    watch.remember(ours, read_all(ours));
    QSignalSpy changed(&watch, &WatchedFile::changed);
    ASSERT_EQ(run_tool({"merge", base, ours, theirs, "-o", ours}).code, 0);
    // run_tool runs the command inside this process without returning to the event loop, so the
    // notification may need events processed first; the wait does that for up to 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 5000));
    EXPECT_TRUE(watch.changed_on_disk());
}

TEST_F(CliDiffMergeTest, GitSetupPrintsTheAttributesAndTheConfigCommands) {
    const CliRun run = run_tool({"git-setup"});
    EXPECT_EQ(run.code, 0);
    // Git fills in %O, %A and %B with the base, ours and theirs files and %P with the path in the
    // repository. It reads the merge result back from %A, which is why -o names that file again.
    for (const char* line :
         {"*.bmp merge=groundloom diff=groundloom\n", "*.def merge=groundloom diff=groundloom\n", "*.conflicts\n",
          "git config merge.groundloom.driver \"groundloom-cli merge %O %A %B -o %A --name %P\"\n",
          "git config diff.groundloom.textconv \"groundloom-cli diff --textconv\"\n"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line;
    // The path holds a space, so it needs single quotes for the shell that git runs the command
    // in, inside the double quotes of the config command.
    const CliRun quoted = run_tool({"git-setup", "--program", "/opt/my tools/groundloom-cli"});
    EXPECT_TRUE(quoted.out.contains("textconv \"'/opt/my tools/groundloom-cli' diff --textconv\""))
        << quoted.out.toStdString();
    EXPECT_EQ(run_tool({"git-setup", "extra"}).code, 2);
}

}  // namespace
