/*
 * Pins down the text format of tile definition files by running the writer, the reader, the name
 * rule and the uneven-line finder against fixed bytes. Definitions are built in memory, written
 * with tile_file_bytes and parsed back, mostly through read_ok, which reports a parse error as a
 * test failure. Damaged input goes to parse_tile_bytes directly, where a returned error must name
 * the right line and leave the caller's definition as it was. The TileFileDisk tests at the end
 * repeat the main paths through real files in a temporary folder. The tables give one case per
 * entry, and its label appears in the output when a check fails.
 */
#include "tile/tile_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// The closing part the writer puts after the last object line. The reader does not need it:
// several cases below leave it out and still load.
const QByteArray kTail = QByteArrayLiteral("@\r\nThis file was made by Marrowdale.\r\n");

// The arguments follow the order of the seven numbers on an object line, so a call here can be
// compared with file text from left to right.
TileObject object(const char* name, float x, float y, float z, float s, float sx, float sy, float sz) {
    return TileObject{QByteArray(name), x, y, z, s, sx, sy, sz};
}

// A sphere at (0.5, 0.25, 0) with S = 10, and a light at (-0.1, 1.5, 2).
TileDefinition worked_example() {
    // Only two rows are set; the others stay as a new definition leaves them. Since same()
    // compares the full table, the reader has to leave them like that too.
    TileDefinition def;
    def.object_count = 2;
    def.row(1) = object("Sphere", 0.5f, 0.25f, 0, 10, 0, 0, 0);
    def.row(2) = object("Light", -0.1f, 1.5f, 2, 0, 0, 0, 0);
    return def;
}

// Each number has a place for its sign in front, blank or minus, and a space behind. That gives
// two spaces before a positive number and one before a negative one, while the name is followed by
// a single space either way. Uses kTail, so it must stay below it: constants in one file are
// initialised in the order they are defined.
const QByteArray kWorkedExampleBytes =
    " 2 \r\n"
    "Sphere 0.5  0.25  0  10  0  0  0 \r\n"
    "Light -0.1  1.5  2  0  0  0  0 \r\n" +
    kTail;

// A definition whose every row holds something, to show what reading replaces.
TileDefinition filled(int count) {
    TileDefinition def;
    def.object_count = static_cast<std::int16_t>(count);
    // Fills every row whatever the count says, and row() counts from 1. A row that should have
    // been emptied or left out therefore shows up as "Old", with x telling which row it was.
    for (int i = 1; i <= TileDefinition::kMaxObjects; ++i) def.row(i) = object("Old", float(i), 1, 2, 3, 4, 5, 6);
    return def;
}

// Compares the rows above object_count as well, so leftovers beyond the count make two definitions
// differ.
bool same(const TileDefinition& a, const TileDefinition& b) {
    return a.object_count == b.object_count && a.rows == b.rows;
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. After a parse
// error the caller still gets a definition and carries on with its own checks.
TileDefinition read_ok(const QByteArray& bytes) {
    TileDefinition def;
    const auto error = parse_tile_bytes(bytes, QStringLiteral("t.def"), def);
    EXPECT_FALSE(error.has_value()) << (error ? error->message().toStdString() : "") << "\n" << bytes.constData();
    return def;
}

TEST(TileFileWrite, WorkedExampleByteForByte) {
    // Writer and reader are both held against the same fixed bytes. A round trip alone would miss
    // a mistake that both of them share.
    EXPECT_EQ(tile_file_bytes(worked_example()), kWorkedExampleBytes);
    EXPECT_TRUE(same(read_ok(kWorkedExampleBytes), worked_example()));
}

TEST(TileFileWrite, EmptyDefinitionIsThreeLinesAndReadsBack) {
    // The count is 0 but all rows are filled, so the writer must go by the count and not by what
    // the rows hold.
    TileDefinition def = filled(0);
    EXPECT_EQ(tile_file_bytes(def), " 0 \r\n" + kTail);
    const TileDefinition back = read_ok(tile_file_bytes(def));
    EXPECT_EQ(back.object_count, 0);
    EXPECT_TRUE(same(back, TileDefinition{}));
}

TEST(TileFileWrite, NegativeFirstNumberGetsASpaceAfterTheName) {
    TileDefinition def;
    def.object_count = 1;
    // Two negative numbers in a row show the sign place at work: one space between -2 and -0.5,
    // two before the 0. Without the space after the name, "Smoke-2" would be read as the name.
    def.row(1) = object("Smoke", -2, -0.5f, 0, 1, 0, 0, 0);
    EXPECT_EQ(tile_file_bytes(def), " 1 \r\nSmoke -2 -0.5  0  1  0  0  0 \r\n" + kTail);
    EXPECT_TRUE(same(read_ok(tile_file_bytes(def)), def));
}

// Seven digits where they carry a number back, more where they do not: the
// file reads back to the same numbers and writes again to the same bytes.
TEST(TileFileWrite, NumbersReadBackAsWritten) {
    TileDefinition def;
    def.object_count = 2;
    // 0.1234568 comes back from seven digits, but 12345678 needs eight and is written as
    // 1.2345678E+07. Exponents carry a sign and at least two digits, as in 1E-05.
    def.row(1) = object("Patch", 0.123456789f, 12345678, 1e-5f, 0.1234568f, 1.00000006e28f, 1.00000008e-38f, 0);
    def.row(2) = object("Light", -1.0f / 3.0f, 0, 0, 0, 0, 0, 0);
    const QByteArray bytes = tile_file_bytes(def);
    EXPECT_EQ(bytes,
              " 2 \r\n"
              "Patch 0.12345679  1.2345678E+07  1E-05  0.1234568  1.0000001E+28  1.0000001E-38  0 \r\n"
              "Light -0.33333334  0  0  0  0  0  0 \r\n" +
                  kTail);
    const TileDefinition back = read_ok(bytes);
    EXPECT_TRUE(same(back, def));
    // Equal numbers could still be spelled differently, so the text of a second write is compared
    // too.
    EXPECT_EQ(tile_file_bytes(back), bytes);
}

TEST(TileFileWrite, CountOutsideTheTableIsClampedNotOverrun) {
    TileDefinition def = filled(0);
    // 250 is written as 200 with 200 object lines, and -3 further down as 0 with none. The rows
    // are all filled, so each of the 200 lines has a name to write.
    def.object_count = 250;
    const TileDefinition back = read_ok(tile_file_bytes(def));
    EXPECT_EQ(back.object_count, 200);
    def.object_count = -3;
    EXPECT_EQ(tile_file_bytes(def), " 0 \r\n" + kTail);
}

TEST(TileFileNames, WritableNameRule) {
    // An empty name would leave the line without a name field, so a fixed word takes its place.
    EXPECT_EQ(writable_name(""), "Object");
    EXPECT_EQ(writable_name("Big Sphere"), "Big_Sphere");
    // Space, tab, comma, carriage return and line feed all end a field or a line. Each one becomes
    // one underscore, so the length of the name stays the same.
    EXPECT_EQ(writable_name("a\tb,c\rd\ne "), "a_b_c_d_e_");
    EXPECT_EQ(writable_name("Sphere"), "Sphere");
    // Bytes that do not separate fields are kept, among them control bytes, 8-bit bytes, the "@"
    // of the end mark and a minus.
    EXPECT_EQ(writable_name(QByteArray("\xff\xe9\x01\x7f@-1", 7)), QByteArray("\xff\xe9\x01\x7f@-1", 7));
}

TEST(TileFileNames, EveryNameReadsBackAsItsWritableForm) {
    // Names that could be mistaken for something else: separators, the end mark, plain numbers and
    // the start of the closing text. The explicit length for "a\0b" keeps the zero byte, where a
    // plain C string would stop.
    const QByteArray names[] = {
        QByteArray(),
        QByteArray(" "),
        QByteArray("Big Sphere"),
        QByteArray("a\tb"),
        QByteArray("a,b"),
        QByteArray("a\r\nb"),
        QByteArray("\r"),
        QByteArray("\n"),
        QByteArray(",,,"),
        QByteArray("@"),
        QByteArray("123"),
        QByteArray("-5"),
        QByteArray("\xff\xe9\x80", 3),
        QByteArray("a\0b", 3),
        QByteArray("This file"),
        QByteArray("x"),
    };
    TileDefinition def;
    def.object_count = static_cast<std::int16_t>(std::size(names));
    // The first number alternates in sign, 2, -3, 4, -5 and so on, so names are tested in front of
    // both spacings.
    for (int i = 1; i <= def.object_count; ++i)
        def.row(i) = object("", float(i + 1) * (i % 2 ? 1.0f : -1.0f), 0.5f, 0, 1, 2, 3, 4);
    int i = 1;
    for (const QByteArray& name : names) def.row(i++).name = name;

    const TileDefinition back = read_ok(tile_file_bytes(def));
    ASSERT_EQ(back.object_count, def.object_count);
    for (int r = 1; r <= def.object_count; ++r) {
        EXPECT_EQ(back.row(r).name, writable_name(def.row(r).name)) << r;
        // The name was checked above and may differ from the one put in. Taking over the name that
        // was read leaves the seven numbers to compare.
        TileObject expected = def.row(r);
        expected.name = back.row(r).name;
        EXPECT_EQ(back.row(r), expected) << r;
    }
}

TEST(TileFileRead, ReplacesTheWholeDefinition) {
    // Two objects after five: the rows above the new count are emptied.
    TileDefinition def = filled(5);
    // The parser returns an error or nothing, so false means success here and in the similar
    // checks below.
    ASSERT_FALSE(parse_tile_bytes(kWorkedExampleBytes, QStringLiteral("t.def"), def));
    EXPECT_TRUE(same(def, worked_example()));
}

// The number of expected objects is also the object count the file must give.
struct HandMadeCase {
    const char* what;
    QByteArray bytes;
    std::vector<TileObject> expected;
};

TEST(TileFileRead, HandMadeFiles) {
    const TileObject sphere = object("Sphere", 0.5f, 0.25f, 0, 10, 0, 0, 0);
    // Names come from whole lines, but numbers from one run of fields that goes on across line
    // ends. A name ends at the first space, or at the first tab if the line has no space, whereas
    // a tab always parts fields; hence "Sphere\t0.5" as a name with 0.5 still read as x. In "Big
    // Sphere 1 2 3 4 5 6 7", Sphere reads 0 and 1 to 6 fill the rest. The 7 is then passed over as
    // the second object's name field, so Light reads 0 and 8 to 13.
    const HandMadeCase cases[] = {
        {"tabs only", "1\r\nSphere\t0.5\t0.25\t0\t10\t0\t0\t0\r\n", {sphere}},
        {"tab after name, spaces further on",
         "1\r\nSphere\t0.5 0.25 0 10 0 0 0\r\n",
         {object("Sphere\t0.5", 0.5f, 0.25f, 0, 10, 0, 0, 0)}},
        // The second word is taken as the first number: every later number
        // shifts by one field, the next object's name included.
        {"space inside a name",
         " 2 \r\nBig Sphere 1 2 3 4 5 6 7 \r\nLight 8 9 10 11 12 13 14 \r\n",
         {object("Big", 0, 1, 2, 3, 4, 5, 6), object("Light", 0, 8, 9, 10, 11, 12, 13)}},
        {"extra lines and text after the end mark ignored",
         " 1 \r\nSphere 0.5  0.25  0  10  0  0  0 \r\nLight 1 2 3 4 5 6 7\r\n@\r\nThis file was made by "
         "Marrowdale.\r\nmore\r\n",
         {sphere}},
        {"no end mark at all", " 1 \r\nSphere 0.5  0.25  0  10  0  0  0 ", {sphere}},
        {"line feeds alone", " 1 \nSphere 0.5  0.25  0  10  0  0  0 \n@\n", {sphere}},
        {"carriage returns alone", " 1 \rSphere 0.5  0.25  0  10  0  0  0 \r@\r", {sphere}},
        {"numbers spread over lines", " 1 \r\nSphere 0.5\r\n 0.25\r\n\r\n0 10\n0 0 0\r\n", {sphere}},
        {"commas after fields, spaces before them", " 1 \r\nSphere 0.5,0.25 , 0,10,0,0,0\r\n", {sphere}},
        {"an empty field between commas reads 0", " 1 \r\nA 1,,3 4 5 6 7 8\r\n", {object("A", 1, 0, 3, 4, 5, 6, 7)}},
        {"a field that is not a number reads 0", " 1 \r\nA 1 x 3 1e 5 -- 7\r\n", {object("A", 1, 0, 3, 0, 5, 0, 7)}},
        {"count with sign and exponent",
         "+2E0\r\nA 1 2 3 4 5 6 7\r\nB 1 2 3 4 5 6 7\r\n",
         {object("A", 1, 2, 3, 4, 5, 6, 7), object("B", 1, 2, 3, 4, 5, 6, 7)}},
        {"leading blanks and lines before the count",
         "\r\n\t 1\r\nA 1 2 3 4 5 6 7",
         {object("A", 1, 2, 3, 4, 5, 6, 7)}},
        {"8-bit name bytes", " 1 \r\n\xc4rger 1 2 3 4 5 6 7\r\n", {object("\xc4rger", 1, 2, 3, 4, 5, 6, 7)}},
        {"tiny numbers read as zero", " 1 \r\nA 1e-60 2 3 4 5 6 7\r\n", {object("A", 0, 2, 3, 4, 5, 6, 7)}},
        // Blanks after the count end the count line; names are not shifted.
        {"tab after the count",
         " 2\t\r\nA 1 2 3 4 5 6 7\r\nB 8 9 10 11 12 13 14\r\n",
         {object("A", 1, 2, 3, 4, 5, 6, 7), object("B", 8, 9, 10, 11, 12, 13, 14)}},
        {"spaces and tabs after the count",
         "2 \t \t\nA 1 2 3 4 5 6 7\nB 8 9 10 11 12 13 14\n",
         {object("A", 1, 2, 3, 4, 5, 6, 7), object("B", 8, 9, 10, 11, 12, 13, 14)}},
        {"count alone at the end", " 0\t", {}},
        // A comma ends the count as it ends every other number of the file.
        {"comma after the count", " 0,", {}},
        {"comma and blanks after the count", "1 , \t\r\nA 1 2 3 4 5 6 7\r\n", {object("A", 1, 2, 3, 4, 5, 6, 7)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TileDefinition def = read_ok(c.bytes);
        // Must stop the case on a mismatch, because the loop below compares row by row. rows
        // counts from 0, so rows[i] is row(i + 1).
        ASSERT_EQ(def.object_count, static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(def.rows[i], c.expected[i]) << i;
    }
}

struct BadCase {
    const char* what;
    QByteArray bytes;
    // Counted from 1; 0 means the error belongs to no particular line.
    int line;
    const char* reason;  // part of the reason
};

TEST(TileFileRead, BadFilesAreRefusedAndChangeNothing) {
    QByteArray ten_lines = " 200 \r\n";
    for (int i = 0; i < 10; ++i) ten_lines += "Sphere 1 2 3 4 5 6 7 \r\n";
    // When lines run out, the error names the line where the next object should have stood, even
    // if the last line has no line end. The count is checked against its range before it is
    // narrowed, so 1E9 and 1E99 get the same reason as 201. An object number too large for a float
    // is refused, whereas one too small, such as 1e-60 above, reads as 0.
    const BadCase cases[] = {
        {"empty", "", 0, "no object count"},
        {"blanks only", " \r\n\t\r\n", 0, "no object count"},
        {"count not a number", "two\r\nA 1 2 3 4 5 6 7\r\n", 1, "\"two\" is not a number"},
        {"control bytes in the count", QByteArray("t\0o\x01\r\n", 6), 1, "\"t?o?\" is not a number"},
        {"count on a later line", "\r\n\r\nx", 3, "not a number"},
        {"count above 200", " 201 \r\n", 1, "outside 0 to 200"},
        {"count below 0", "-1\r\n", 1, "outside 0 to 200"},
        {"count beyond 16 bits", "1E9\r\n", 1, "outside 0 to 200"},
        {"count beyond singles", "1E99\r\n", 1, "outside 0 to 200"},
        {"200 announced over ten lines", ten_lines, 12, "ends after 10 of its 200 object lines"},
        {"no object line", " 1 \r\n", 2, "ends after 0 of its 1 object lines"},
        {"last line without its line end", " 2 \r\nA 1 2 3 4 5 6 7", 3, "ends after 1 of its 2 object lines"},
        {"no name field left", " 2 \r\nA 1 2 3 4 5 6 7\r\n \r\n", 3, "before the seven numbers of object 2"},
        {"object line without space or tab", " 2 \r\nA 1 2 3 4 5 6 7\r\nNoSpace\r\n", 3, "neither a space nor a tab"},
        {"empty object line", " 1 \r\n\r\nA 1 2 3 4 5 6 7\r\n", 2, "neither a space nor a tab"},
        {"two commas after the count", "1,,\r\nA 1 2 3 4 5 6 7\r\n", 1, "holds \",\" after the object count"},
        {"a number after the count's comma", "1, 2\r\nA 1 2 3 4 5 6 7\r\n", 1, "holds \"2\" after the object count"},
        {"a word after the count", "\r\n 1 \tobjects\r\nA 1 2 3 4 5 6 7\r\n", 2,
         "holds \"objects\" after the object count"},
        {"a first object on the count line", " 1\tA 1 2 3 4 5 6 7\r\n", 1, "after the object count"},
        {"too few numbers", " 2 \r\nA 1 2 3 4 5 6 7\r\nB 1 2 3\r\n", 3, "before the seven numbers of object 2"},
        {"number beyond singles", " 1 \r\nA 1 2 3 4 5 6 1E39\r\n", 2, "\"1E39\" of object 1 is too large"},
    };
    const TileDefinition before = filled(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case. Some cases fail only at object 2, after object 1 was read
        // without trouble, and even then nothing may reach def.
        TileDefinition def = before;
        const auto error = parse_tile_bytes(c.bytes, QStringLiteral("p001.def"), def);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file, "p001.def");
        EXPECT_EQ(error->line, c.line) << error->message().toStdString();
        EXPECT_TRUE(error->reason.contains(QLatin1String(c.reason))) << error->message().toStdString();
        EXPECT_TRUE(same(def, before));
    }
}

// Holds only the lines that should be reported; an empty list means every object line has seven
// numbers.
struct UnevenCase {
    const char* what;
    QByteArray bytes;
    std::vector<std::pair<int, int>> expected;  // line, numbers
};

// Object lines whose count of numbers is not seven are found by their line,
// whatever separates the fields; the reading itself is not changed by it.
TEST(TileFileRead, ObjectLinesWithoutSevenNumbers) {
    // Here fields are counted line by line, unlike in the reading itself. "Big Sphere 1 2 3 4 5 6
    // 7" has eight fields after Big and gives {2, 8}, while the Light line below it is not
    // reported. An empty field between two commas counts, a comma at the end of the line adds
    // none, and numbers continued on later lines are not credited to the object's line.
    const UnevenCase cases[] = {
        {"as written", kWorkedExampleBytes, {}},
        {"short line in the middle", " 3 \r\nA 1 2 3 4 5 6 7\r\nB 1 2 3 4 5 6\r\nC 1 2 3 4 5 6 7\r\n@\r\n", {{3, 6}}},
        {"name with a space", " 2 \r\nBig Sphere 1 2 3 4 5 6 7 \r\nLight 8 9 10 11 12 13 14 \r\n", {{2, 8}}},
        {"tabs only", "1\r\nSphere\t0.5\t0.25\t0\t10\t0\t0\t0\r\n", {}},
        {"commas and a trailing comma", " 1 \r\nSphere 0.5,0.25 , 0,10,0,0,0,\r\n", {}},
        {"an empty field between commas counts", " 1 \r\nA 1,,3 4 5 6 7 8\r\n", {{2, 8}}},
        {"numbers spread over lines", " 1 \r\nSphere 0.5\r\n 0.25\r\n\r\n0 10\n0 0 0\r\n", {{2, 1}}},
        {"line feeds alone, last line short and unended", " 2 \nA 1 2 3 4 5 6 7\nB 1 2 3 4 5 6 7 8 9", {{3, 9}}},
        {"lines past the count are not object lines", " 1 \r\nA 1 2 3 4 5 6 7\r\nB 1\r\n@\r\n", {}},
        {"no count", "", {}},
        {"a line of blanks alone", " 1 \r\n \t\r\nA 1 2 3 4 5 6 7\r\n", {{2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> found;
        for (const UnevenObjectLine& u : uneven_object_lines(c.bytes)) found.emplace_back(u.line, u.numbers);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(TileFileRead, ErrorMessageNamesFileAndLine) {
    EXPECT_EQ((TileReadError{"p001.def", 3, "bad"}).message(), "p001.def, line 3: bad");
    EXPECT_EQ((TileReadError{"p001.def", 0, "bad"}).message(), "p001.def: bad");
}

TEST(TileFileRead, OversizedInputIsRefusedWhole) {
    TileDefinition def = filled(3);
    const TileDefinition before = def;
    // Apart from its length this is a valid file with one object, so size is the only reason to
    // refuse it.
    QByteArray huge = " 1 \r\nA";
    huge += QByteArray(2 * 1024 * 1024, 'x');
    huge += " 1 2 3 4 5 6 7\r\n";
    const auto error = parse_tile_bytes(huge, QStringLiteral("big.def"), def);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->reason.contains(QLatin1String("too large")));
    EXPECT_TRUE(same(def, before));

    // Just under the limit: one long line is read in one go.
    QByteArray long_line = " 1 \r\n";
    // Of the 40 bytes held back, the count line takes 5 and the numbers with their line end 16,
    // which leaves the input 19 bytes under the limit.
    long_line += QByteArray(kMaxTileFileBytes - 40, 'n');
    long_line += " 1 2 3 4 5 6 7\r\n";
    ASSERT_LE(long_line.size(), kMaxTileFileBytes);
    const TileDefinition back = read_ok(long_line);
    EXPECT_EQ(back.row(1).name.size(), kMaxTileFileBytes - 40);
    // The last number of the line, so this shows that reading went on past the long name to the
    // end.
    EXPECT_EQ(back.row(1).sz, 7.0f);
}

// Arbitrary bytes never break the reader; what it accepts writes out in a
// form that reads back to the same file.
TEST(TileFileRead, ArbitraryBytesAreSafe) {
    // Separators and number characters dominate, and space and line feed appear twice to be drawn
    // more often. This is a list of characters without a closing zero, so sizeof is the exact
    // count and the zero byte in it is meant to be drawn.
    const char alphabet[] = {' ', ' ', '\t', ',', '\r', '\n', '\n', '0', '1',  '2',    '9',
                             '.', '-', '+',  'E', 'e',  'A',  'z',  '@', '\0', '\xff', '\x80'};
    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 1);
    std::uniform_int_distribution<int> length(0, 200);
    int accepted = 0;
    for (int n = 0; n < 4000; ++n) {
        // Every second input starts with a valid count line. Purely random bytes would seldom get
        // past the count to the names and numbers.
        QByteArray bytes = n % 2 ? QByteArray(" 3 \r\n") : QByteArray();
        for (int k = length(random); k > 0; --k) bytes += alphabet[pick(random)];
        TileDefinition def;
        if (parse_tile_bytes(bytes, QStringLiteral("f.def"), def)) continue;
        ++accepted;
        ASSERT_GE(def.object_count, 0);
        ASSERT_LE(def.object_count, TileDefinition::kMaxObjects);
        const QByteArray written = tile_file_bytes(def);
        // Compares bytes, not definitions: an accepted name may be empty or hold a tab, and the
        // writer changes it to its writable form. From the first write on, the text must stay the
        // same.
        EXPECT_EQ(tile_file_bytes(read_ok(written)), written) << bytes.toHex().constData();
    }
    // If no input were accepted, the checks in the loop would never run and the test would pass
    // without showing anything.
    EXPECT_GT(accepted, 0);
}

// gtest builds a new fixture for each test, so each one starts with its own empty folder, which is
// removed together with dir.
class TileFileDisk : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened gives the same result as an empty one, so compare only with
    // content that is not empty.
    static QByteArray contents(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed ASSERT leaves only this function, not the test that called it. The file is closed
    // when f goes out of scope, so the bytes can be read back after the call.
    static void put(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(TileFileDisk, WriteThenReadBack) {
    ASSERT_TRUE(dir.isValid());
    // The path already holds other text, so the write has to replace a file and not just create
    // one.
    put(path("p001.def"), "old content that is longer than the new one ... ... ... ... ... ... ... ... ... ...");
    QString error;
    ASSERT_TRUE(write_tile_file(path("p001.def"), worked_example(), &error)) << error.toStdString();
    EXPECT_EQ(contents(path("p001.def")), kWorkedExampleBytes);

    TileDefinition def = filled(9);
    ASSERT_FALSE(read_tile_file(path("p001.def"), def));
    EXPECT_TRUE(same(def, worked_example()));
}

TEST_F(TileFileDisk, FailedWritesReportAndLeaveFilesAlone) {
    QString error;
    EXPECT_FALSE(write_tile_file(QString(), worked_example(), &error));
    EXPECT_FALSE(error.isEmpty());

    // The writer does not create the missing folder. The message begins with the bare file name,
    // without its path, and replaces the text left by the call before.
    EXPECT_FALSE(write_tile_file(path("missing/p002.def"), worked_example(), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("p002.def: "))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("missing/p002.def")));

    // A folder where the file should be stays a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("p003.def")));
    // The error text is optional: a null pointer is accepted even when the write fails.
    EXPECT_FALSE(write_tile_file(path("p003.def"), worked_example(), nullptr));
    EXPECT_TRUE(QFileInfo(path("p003.def")).isDir());
}

TEST_F(TileFileDisk, UnreadableFilesAreRefused) {
    TileDefinition def = filled(4);
    const TileDefinition before = def;

    auto error = read_tile_file(path("p009.def"), def);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), "p009.def: file not found");

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.def")));
    error = read_tile_file(path("sub.def"), def);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), "sub.def: not a file (a folder)");

    // A gigabyte file (sparse) is refused on its size, before it is read.
    {
        // The inner block closes the file before it is read. The size is set without writing any
        // content, so the test stays quick.
        QFile big(path("huge.def"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(1) << 30));
    }
    error = read_tile_file(path("huge.def"), def);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->reason.contains(QLatin1String("too large"))) << error->message().toStdString();

    // Announces three objects and holds one, so the parser's own error, line number included, must
    // come through the disk reader unchanged.
    put(path("bad.def"), " 3 \r\nA 1 2 3 4 5 6 7\r\n");
    error = read_tile_file(path("bad.def"), def);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), "bad.def, line 3: the file ends after 1 of its 3 object lines");
    // def went through all four failed reads above, so this one comparison covers each of them.
    EXPECT_TRUE(same(def, before));
}

}  // namespace
