// The mark file: what it keeps, and what it refuses.
#include "rules/marks_file.h"
#include "rules/cell_marks.h"

#include <QTemporaryDir>

#include <zlib.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace rules;

struct Layers {
    std::unique_ptr<CellGrid> marks = std::make_unique<CellGrid>();
    std::unique_ptr<CellGrid> zones = std::make_unique<CellGrid>();
};

// Marks of every kind and two zones on a map of 300 x 200 cells.
QByteArray sample() {
    Layers l;
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 300; ++c) {
            l.marks->set(c, r, (c * 7 + r) % 13 == 0 ? kMarkHand : (c + r) % 5 == 0 ? 9 : kMarkNone);
            l.zones->set(c, r, c < 40 ? 1 : r > 150 ? 200 : 0);
        }
    return marks_file_bytes(*l.marks, *l.zones, 300, 200);
}

TEST(MarksFile, KeepsEveryMarkAndZone) {
    const QByteArray bytes = sample();
    Layers read;
    ASSERT_FALSE(parse_marks(bytes, 300, 200, *read.marks, *read.zones));
    EXPECT_EQ(read.marks->at(0, 0), kMarkHand);
    EXPECT_EQ(read.marks->at(4, 1), 9);
    EXPECT_EQ(read.marks->at(1, 0), kMarkNone);
    EXPECT_EQ(read.zones->at(39, 199), 1);
    EXPECT_EQ(read.zones->at(299, 199), 200);
    EXPECT_EQ(read.zones->at(299, 0), 0);
    // Cells beyond the map stay empty; written again, the same bytes.
    EXPECT_EQ(read.marks->at(300, 0), 0);
    EXPECT_EQ(marks_file_bytes(*read.marks, *read.zones, 300, 200), bytes);
    // Runs keep a file of an empty 1024 x 1024 map small.
    Layers empty;
    EXPECT_LT(marks_file_bytes(*empty.marks, *empty.zones, 1024, 1024).size(), 40);
}

struct Damage {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    const char* reason;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class MarksFileRefuses : public ::testing::TestWithParam<Damage> {};

// A damaged file is refused, with the reason, and nothing of it is kept.
TEST_P(MarksFileRefuses, ADamagedFile) {
    Layers read;
    read.marks->set(5, 5, 9);
    const auto error = parse_marks(GetParam().damage(sample()), 300, 200, *read.marks, *read.zones);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QString::fromUtf8(GetParam().reason))) << error->toStdString();
    EXPECT_EQ(read.marks->at(5, 5), 0);
    EXPECT_EQ(read.zones->at(0, 0), 0);
}

// The file with its checksum made anew, so that only the damage shows.
QByteArray resealed(QByteArray bytes) {
    bytes.chop(4);
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
    for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>((crc >> (8 * i)) & 0xff));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, MarksFileRefuses,
    ::testing::Values(
        Damage{"not_a_mark_file", [](QByteArray b) { return b.replace(0, 3, "BMx"); }, "not a mark file"},
        Damage{"another_size", [](QByteArray b) { return resealed(b.replace(8, 1, "\x01")); }, "made for a map"},
        Damage{"cut_short", [](QByteArray b) { return b.left(b.size() / 2); }, ""},
        Damage{"one_byte_changed", [](QByteArray b) { return b.replace(30, 1, "\x77"); }, "checksum"},
        Damage{"a_mark_never_written", [](QByteArray b) { return resealed(b.replace(16, 1, "\xc9")); }, "mark 201"},
        Damage{"bytes_after_the_layers", [](QByteArray b) { return resealed(b.insert(b.size() - 4, "xx")); },
               "more bytes"},
        Damage{"empty", [](QByteArray) { return QByteArray(); }, "not a mark file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarksFile, ReadingAFileNamesIt) {
    QTemporaryDir dir;
    Layers read;
    const auto error = read_marks_file(dir.filePath(QStringLiteral("obj.marks")), 10, 10, *read.marks, *read.zones);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(QStringLiteral("obj.marks: "))) << error->toStdString();
}

}  // namespace
