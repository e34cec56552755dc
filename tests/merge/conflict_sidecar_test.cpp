// The conflict list beside a merged map: written and read back, one
// conflict a line, and every kind of list that must be refused.
#include "merge/conflict_sidecar.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Two runs that later cases edit. A span is row, column, count: the first covers columns 3 and 4
// of row 0, the second the last cell of a 16 x 8 map, column 15 of row 7. Each byte string holds
// one value per cell.
MapConflicts two_runs() {
    MapConflicts c;
    c.width = 16;
    c.height = 8;
    c.runs.push_back({{0, 3, 2}, "\1\2", "\3\4", "\5\6"});
    // The length is given because a QByteArray built from a plain C string stops at the first zero
    // byte, which would leave this one-cell run without its base value.
    c.runs.push_back({{7, 15, 1}, QByteArray("\0", 1), "\xff", "\x80"});
    return c;
}

TEST(ConflictSidecar, AMapsListReadsBackAsWritten) {
    const QByteArray bytes = map_sidecar_bytes(QStringLiteral("obj.bmp"), two_runs());
    EXPECT_EQ(bytes.count('\n'), 4) << bytes.toStdString();  // the header, a line a run, the end
    const SidecarRead read = parse_map_sidecar(bytes, QStringLiteral("obj.bmp.conflicts"));
    ASSERT_TRUE(read.conflicts) << read.error.toStdString();
    EXPECT_EQ(*read.conflicts, two_runs());
    // The cell total counts cells and not runs: 2 + 1 = 3.
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("cells")).toInt(), 3);
    EXPECT_EQ(sidecar_path(QStringLiteral("/a/obj.bmp")), QStringLiteral("/a/obj.bmp.conflicts"));
}

TEST(ConflictSidecar, ATileFilesListNamesEachConflict) {
    // Column 4 comes out as the field "S". The two kinds without numbers leave their zeros
    // unwritten, and an order conflict names no object or row either.
    const std::vector<TileConflict> conflicts{
        {TileConflict::Kind::number, "Sphere", 2, 4, 5.0f, 6.0f, -0.25f},
        {TileConflict::Kind::removed_in_ours, "Box", 0, 0, 0, 0, 0},
        {TileConflict::Kind::order, {}, 0, 0, 0, 0, 0},
    };
    const QByteArray bytes = tile_sidecar_bytes(QStringLiteral("p001.def"), conflicts);
    EXPECT_TRUE(QJsonDocument::fromJson(bytes).isObject()) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(
        "{\"base\":\"5\",\"field\":\"S\",\"kind\":\"number\",\"object\":\"Sphere\",\"ours\":\"6\",\"row\":2,"
        "\"theirs\":\"-0.25\"}"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("{\"kind\":\"removed in ours, changed in theirs\",\"object\":\"Box\",\"row\":0}"));
    EXPECT_TRUE(bytes.contains("{\"kind\":\"both reordered the objects\"}"));
}

TEST(ConflictSidecar, ListsThatAreNoMapsConflictListsAreRefused) {
    const QByteArray good = map_sidecar_bytes(QStringLiteral("obj.bmp"), two_runs());
    // Works on a copy, so the good list serves all the cases. If the text to replace is not found,
    // the list stays valid and its case fails, so these strings must follow the writer's exact
    // spelling.
    auto edited = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    // Single departures from a good list. "01" is one value for a run of two cells, and "zz" is no
    // hex. Moving the second run to row 0, column 4 puts it on a cell the first run already
    // covers; column 16 is one past the last.
    const Case cases[] = {
        {"{\"format\":", "not a conflict list ("},
        {"[1, 2]", "not a conflict list (no \"format\""},
        {edited("groundloom-conflicts", "something-else"), "not a conflict list (no \"format\""},
        {edited("\"version\":1", "\"version\":7"), "a conflict list of version 7"},
        {edited("\"kind\":\"map\"", "\"kind\":\"tile\""), "not the conflict list of a map"},
        {edited("\"width\":16", "\"width\":2000"), "the map's size 2000 x 8 is outside 1 to 1024"},
        {edited("\"base\":\"0102\"", "\"base\":\"01\""), "conflict 1 is malformed"},
        {edited("\"ours\":\"0304\"", "\"ours\":\"03zz\""), "conflict 1 is malformed"},
        {edited("\"row\":0", "\"row\":-1"), "conflict 1 is malformed"},
        {edited("\"row\":7", "\"row\":0").replace("\"col\":15", "\"col\":4"),
         "its cells lie outside the map, twice or out of order"},
        {edited("\"col\":15", "\"col\":16"), "its cells lie outside the map, twice or out of order"},
    };
    for (const Case& c : cases) {
        const SidecarRead read = parse_map_sidecar(c.bytes, QStringLiteral("obj.bmp.conflicts"));
        EXPECT_FALSE(read.conflicts) << c.reason;
        // Only the start of the message is compared, so the JSON parser's own wording after the
        // bracket stays free.
        EXPECT_TRUE(read.error.startsWith(QStringLiteral("obj.bmp.conflicts: ") + QLatin1String(c.reason)))
            << read.error.toStdString();
    }
}

TEST(ConflictSidecar, FilesAreAskedAboutAndBoundedBeforeReading) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obj.bmp.conflicts"));
    EXPECT_EQ(read_map_sidecar(path).error, QStringLiteral("obj.bmp.conflicts: file not found"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(kMaxSidecarBytes + 1));  // sparse: costs nothing
    file.close();
    EXPECT_TRUE(read_map_sidecar(path).error.contains(QLatin1String("too large for a conflict list")));
    // Truncating drops the oversized content, so the same path now holds nothing but a good list.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(map_sidecar_bytes(QStringLiteral("obj.bmp"), two_runs()));
    file.close();
    EXPECT_EQ(read_map_sidecar(path).conflicts, two_runs());
}

}  // namespace
