// groundloom-cli edit: the edits in order, byte-exact files, refusals.
#include "cli_fixture.h"
#include "support/process_peak.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A map `width` x `height` drawn as text rows ('.' 0, digits themselves),
// its bytes as the fixture writer makes them; a trailing byte after the
// pixels shows that nothing else of the file moves.
QByteArray text_map(int width, int height, const std::vector<std::string>& rows) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pixels.resize(width * height);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const char ch =
                r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) ? rows[r][c] : '.';
            spec.pixels[r * width + c] = static_cast<char>(ch == '.' ? 0 : ch - '0');
        }
    spec.trailing = QByteArray("end", 3);
    return make_bmp(spec);
}

// Gives each test its own folder with a path for the input map and one for the output. SetUp
// creates neither file: a test writes the map itself, and a later look for `out` shows whether the
// tool wrote anything.
class CliEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        map = dir.filePath(QStringLiteral("obj.bmp"));
        out = dir.filePath(QStringLiteral("out.bmp"));
    }
    // Puts the output option before the edits and passes these on in the order given. An empty
    // list makes a command with an output but no edit.
    CliRun edit(const QString& input, const QStringList& edits) {
        return run_tool(QStringList{QStringLiteral("edit"), input, QStringLiteral("-o"), out} + edits);
    }
    QTemporaryDir dir;
    QString map;
    QString out;
};

const std::vector<std::string> kField = {
    "........", ".3333...", ".3..3...", ".3333...", "........", "........", "........", "........",
};

TEST_F(CliEditTest, EditsRunInTheirOrderAndOnlyTheirBytesChange) {
    ASSERT_TRUE(write_bytes(map, text_map(8, 8, kField)));
    const QString stamp = dir.filePath(QStringLiteral("stamp.bmp"));
    ASSERT_TRUE(write_bytes(stamp, text_map(2, 2, {"12", "34"})));
    const CliRun run = edit(map, {QStringLiteral("--flood"), QStringLiteral("2,2=7"),     // inside the ring
                                  QStringLiteral("--rect"), QStringLiteral("5,0,2,3=5"),  // then over it with 5
                                  QStringLiteral("--replace=5=6"),                        // every 5 becomes 6
                                  QStringLiteral("--line"), QStringLiteral("0,7,3,4=9"), QStringLiteral("--paste"),
                                  stamp + QStringLiteral("@7,6")});  // half outside
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(read_bytes(out), text_map(8, 8,
                                        {
                                            ".....66.",
                                            ".333366.",
                                            ".377366.",
                                            ".3333...",
                                            "...9....",
                                            "..9.....",
                                            ".9.....1",
                                            "9......3",
                                        }));
    EXPECT_EQ(read_bytes(map), text_map(8, 8, kField));  // the input stays
}

TEST_F(CliEditTest, EditsClipToTheEditableCellsOfANonSquareMap) {
    // 10 x 6: the square is 8 wide and the picture 6 high, so the two right
    // columns hold 0 like the rest but are no part of the region; they and
    // the row padding keep their bytes.
    ASSERT_TRUE(write_bytes(map, text_map(10, 6, {})));
    const CliRun run = edit(map, {QStringLiteral("--flood"), QStringLiteral("0,0=2"), QStringLiteral("--rect"),
                                  QStringLiteral("6,4,9,9=1")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(read_bytes(out),
              text_map(10, 6, {"22222222..", "22222222..", "22222222..", "22222222..", "22222211..", "22222211.."}));
}

TEST_F(CliEditTest, OutputMayBeTheMapItself) {
    ASSERT_TRUE(write_bytes(map, text_map(8, 8, kField)));
    const CliRun run =
        run_tool({QStringLiteral("edit"), map, QStringLiteral("--rect=0,0,1,1=4"), QStringLiteral("-o"), map});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    std::vector<std::string> expected = kField;
    expected[0][0] = '4';
    EXPECT_EQ(read_bytes(map), text_map(8, 8, expected));
}

TEST_F(CliEditTest, AnEditOutsideTheMapFailsAndWritesNothing) {
    ASSERT_TRUE(write_bytes(map, square_map(256, [](int, int) { return 0; })));
    const QString stamp = dir.filePath(QStringLiteral("stamp.bmp"));
    ASSERT_TRUE(write_bytes(stamp, text_map(2, 2, {"12", "34"})));
    // An edit is refused only if no cell of it lies in the square; one that overlaps is clipped,
    // as above. Row 256 is one past the last row, 255, and a stamp two cells wide placed at column
    // -2 covers just -2 and -1. The last case fails because its stamp file does not exist, so only
    // the file's name is looked for in the message.
    const struct {
        QStringList edit;
        QString message;
    } cases[] = {
        {{QStringLiteral("--rect"), QStringLiteral("300,0,4,4=1")},
         QStringLiteral("--rect 300,0,4,4=1: outside the editable square (256 x 256 cells)\n")},
        {{QStringLiteral("--line"), QStringLiteral("-5,-1,-1,-9=1")},
         QStringLiteral("--line -5,-1,-1,-9=1: outside the editable square (256 x 256 cells)\n")},
        {{QStringLiteral("--flood"), QStringLiteral("0,256=1")},
         QStringLiteral("--flood 0,256=1: outside the editable square (256 x 256 cells)\n")},
        {{QStringLiteral("--paste"), stamp + QStringLiteral("@-2,0")},
         QStringLiteral("--paste %1@-2,0: outside the editable square (256 x 256 cells)\n").arg(stamp)},
        {{QStringLiteral("--paste"), dir.filePath(QStringLiteral("none.bmp@0,0"))}, QStringLiteral("none.bmp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.join(' ').toStdString());
        // A good edit first: nothing is written all the same.
        const CliRun run = edit(map, QStringList{QStringLiteral("--rect"), QStringLiteral("0,0,2,2=9")} + c.edit);
        // These commands are well formed and fail while being carried out, hence 1 and not the 2
        // of a malformed edit.
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A cell inside the picture but beyond the square is not the map's: the
// message says where the editable cells are, not that the cell is outside
// a picture it lies in.
TEST_F(CliEditTest, AnEditBeyondTheSquareNamesTheEditableSquare) {
    ASSERT_TRUE(write_bytes(map, text_map(37, 29, {})));
    // Column 36 is the picture's last, but the square ends at column 31. The picture has 29 rows,
    // fewer than the square's 32, so the message ends the rows at 28.
    const CliRun run = edit(map, {QStringLiteral("--flood"), QStringLiteral("36,0=1")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, QStringLiteral("groundloom-cli: --flood 36,0=1: outside the editable square (32 x 32 cells; the "
                                      "37 x 29 picture leaves columns 0 to 31, rows 0 to 28)\n"));
    EXPECT_FALSE(QFile::exists(out));
}

// The edits of a command are never undone: however many it holds, the tool
// takes about the memory of one (a whole-map edit would otherwise keep a
// megabyte of history each).
TEST_F(CliEditTest, MemoryStaysFlatHoweverManyEdits) {
    ASSERT_TRUE(write_bytes(map, square_map(1024, [](int c, int r) { return (c ^ r) & 3; })));
    const auto peak = [&](int edits) {
        QStringList args{QStringLiteral("edit"), map, QStringLiteral("-o"), out};
        // The values alternate between 1 and 2, so each edit after the first changes every cell.
        // With one fixed value the later edits would change nothing and might leave no history to
        // measure.
        for (int i = 0; i < edits; ++i) args << QStringLiteral("--rect=0,0,1024,1024=%1").arg(1 + i % 2);
        return process_peak_mib(QStringLiteral(GROUNDLOOM_CLI), args);
    };
    const std::optional<double> one = peak(1);
    const std::optional<double> many = peak(200);
    // Either measurement may come back empty, and the comparison below dereferences both.
    ASSERT_TRUE(one && many);
    // A map of 1024 x 1024 one-byte cells is 1 MiB, so 200 kept copies would add about 200 MiB.
    // The margin of 32 leaves room for ordinary variation and is still far below that.
    EXPECT_LT(*many, *one + 32) << "one edit " << *one << " MiB, 200 edits " << *many << " MiB";
}

TEST_F(CliEditTest, MalformedEditsAreWrongCommandLines) {
    ASSERT_TRUE(write_bytes(map, text_map(8, 8, kField)));
    const QStringList cases[] = {
        {QStringLiteral("--rect"), QStringLiteral("1,2,3=4")},
        {QStringLiteral("--rect"), QStringLiteral("1,2,0,3=4")},
        {QStringLiteral("--rect"), QStringLiteral("1,2,3,4")},
        {QStringLiteral("--line"), QStringLiteral("1,2,3,4=256")},
        {QStringLiteral("--flood"), QStringLiteral("a,b=1")},
        {QStringLiteral("--replace"), QStringLiteral("1")},
        {QStringLiteral("--paste"), QStringLiteral("stamp.bmp")},
        {QStringLiteral("--paste"), QStringLiteral("@1,1")},
        {QStringLiteral("--spray"), QStringLiteral("1,1=1")},
        {QStringLiteral("--rect")},
        {},  // no edit at all
    };
    for (const QStringList& c : cases) {
        SCOPED_TRACE(c.join(' ').toStdString());
        const CliRun run = edit(map, c);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: groundloom-cli edit"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    const CliRun no_output =
        run_tool({QStringLiteral("edit"), map, QStringLiteral("--rect"), QStringLiteral("0,0,1,1=1")});
    EXPECT_EQ(no_output.code, 2);
    // A coordinate that is a number but no cell's is named, not the form.
    for (const QStringList& c : {QStringList{QStringLiteral("--road"), QStringLiteral("0,0,40000,0")},
                                 QStringList{QStringLiteral("--flood"), QStringLiteral("-40000,1=2")}}) {
        const CliRun run = edit(map, c);
        EXPECT_EQ(run.code, 2);
        const QString number = c[1].contains("-40000") ? QStringLiteral("-40000") : QStringLiteral("40000");
        EXPECT_TRUE(run.err.contains(c.join(' ') + ": " + number + " is no cell coordinate (-32768 to 32767)\n"))
            << run.err.toStdString();
    }
}

TEST_F(CliEditTest, AMapThatDoesNotReadIsNamed) {
    ASSERT_TRUE(write_bytes(map, QByteArray("not a picture")));
    const CliRun run = edit(map, {QStringLiteral("--rect"), QStringLiteral("0,0,1,1=1")});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("obj.bmp"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliEditTest, HelpDocumentsEachEdit) {
    const CliRun run = run_tool({QStringLiteral("edit"), QStringLiteral("--help")});
    EXPECT_EQ(run.code, 0);
    for (const char* edit :
         {"--rect C,R,W,H=V", "--line C1,R1,C2,R2=V", "--flood C,R=V", "--replace A=B", "--paste FILE.bmp@C,R", "-o"})
        EXPECT_TRUE(run.out.contains(QLatin1String(edit))) << edit;
    EXPECT_TRUE(run_tool({QStringLiteral("--help")}).out.contains(QStringLiteral("edit MAP -o OUT")));
}

}  // namespace
