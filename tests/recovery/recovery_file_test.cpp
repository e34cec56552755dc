// The recovery file's records as the journal makes them: they read back
// whole, a file cut short by a kill gives every record before the cut, and
// replaying them rebuilds the cells.
#include "recovery/recovery_file.h"
#include "map/model/edit_journal.h"
#include "recovery/map_replay.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <vector>

namespace {

RecoveryHeader header_of(const QByteArray& base) {
    RecoveryHeader h;
    h.kind = RecoveryHeader::Kind::map;
    h.window = QStringLiteral("map_edit");
    h.source = QStringLiteral("/scenery/obj.bmp");
    h.source_size = base.size();
    h.source_crc32 = recovery_format::crc32_of(base);
    h.started = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
    return h;
}

// A journal over a 64-cell map whose steps are written to a recovery file
// as the map window writes them.
struct RecordedJournal {
    CellGrid grid;
    EditJournal journal{grid};
    QByteArray file;
    std::vector<qsizetype> record_ends;  // where each record ends in `file`
    std::vector<std::uint8_t> start_cells;
    qint64 clock = 1'800'000'000'000;

    RecordedJournal() {
        grid.side = grid.width = grid.height = 64;
        for (int r = 0; r < 64; ++r)
            for (int c = 0; c < 64; ++c) grid.set(c, r, static_cast<std::uint8_t>((c * 7 + r) % 5));
        start_cells = grid.cells;
        file = recovery_format::file_start(header_of("base bytes"), 10) + "base bytes";
        journal.on_step = [this](const CellChange& change) {
            file += recovery_format::cells_record(change, QDateTime::fromMSecsSinceEpoch(clock += 1000, Qt::UTC));
            record_ends.push_back(file.size());
        };
    }
};

TEST(RecoveryFileTest, StepsReadBackAndReplayToTheCellsTheyMade) {
    RecordedJournal j;
    // One value over a rectangle, varied values, an undo and a redo: each
    // tells its step, and replaying them all gives the cells as they are.
    j.journal.begin("Rectangle");
    for (int r = 5; r < 20; ++r) j.journal.write_span(r, 3, 15, 9);
    j.journal.end();
    j.journal.begin("Brush");
    for (int i = 0; i < 200; ++i) j.journal.write(i % 64, (i * 13) % 64, static_cast<std::uint8_t>(i % 7));
    j.journal.end();
    j.journal.undo();
    j.journal.redo();
    j.journal.undo();
    ASSERT_EQ(j.record_ends.size(), 5u);

    QString error;
    const std::optional<RecoveryContent> read = recovery_format::parse(j.file, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->header, header_of("base bytes"));
    EXPECT_EQ(read->base, QByteArray("base bytes"));
    EXPECT_EQ(read->lost, 0);
    ASSERT_EQ(read->records.size(), 5u);
    EXPECT_TRUE(read->records[0].values.empty());  // one value: stored once
    EXPECT_EQ(read->records[0].value, 9);
    EXPECT_EQ(read->last_change().toMSecsSinceEpoch(), j.clock);

    std::vector<std::uint8_t> cells = j.start_cells;
    EXPECT_EQ(replay_cells(*read, cells), 5);
    EXPECT_EQ(cells, j.grid.cells);
}

TEST(RecoveryFileTest, AFileCutAnywhereInItsLastRecordGivesEveryEarlierOne) {
    RecordedJournal j;
    for (int g = 0; g < 3; ++g) {
        j.journal.begin("Brush");
        for (int i = 0; i < 30; ++i)
            j.journal.write((g * 17 + i) % 64, (i * 5 + g) % 64, static_cast<std::uint8_t>(10 + g + i % 3));
        j.journal.end();
    }
    ASSERT_EQ(j.record_ends.size(), 3u);
    // The cells after the first two gestures: what a kill in the third leaves.
    std::vector<std::uint8_t> two = j.start_cells;
    ASSERT_EQ(replay_cells(*recovery_format::parse(j.file.left(j.record_ends[1])), two), 2);

    for (qsizetype cut = j.record_ends[1]; cut < j.record_ends[2]; ++cut) {
        const std::optional<RecoveryContent> read = recovery_format::parse(j.file.left(cut));
        ASSERT_TRUE(read) << cut;
        ASSERT_EQ(read->records.size(), 2u) << cut;
        EXPECT_EQ(read->lost, cut == j.record_ends[1] ? 0 : 1) << cut;
        std::vector<std::uint8_t> cells = j.start_cells;
        replay_cells(*read, cells);
        ASSERT_EQ(cells, two) << cut;
    }
    // Room kept after the records, never used, is no loss; a record begun
    // in it and cut short is.
    const QByteArray room(4096, '\0');
    std::optional<RecoveryContent> roomy = recovery_format::parse(j.file + room);
    ASSERT_TRUE(roomy);
    EXPECT_EQ(roomy->records.size(), 3u);
    EXPECT_EQ(roomy->lost, 0);
    roomy = recovery_format::parse(j.file.left(j.record_ends[2] - 7) + room);
    ASSERT_TRUE(roomy);
    EXPECT_EQ(roomy->records.size(), 2u);
    EXPECT_EQ(roomy->lost, 1);

    // A garbled byte inside the last record is caught by its checksum.
    QByteArray garbled = j.file;
    garbled[j.record_ends[2] - 3] = static_cast<char>(garbled[j.record_ends[2] - 3] ^ 0x10);
    const std::optional<RecoveryContent> read = recovery_format::parse(garbled);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records.size(), 2u);
    EXPECT_EQ(read->lost, 1);
}

TEST(RecoveryFileTest, RefusesWhatIsNoRecoveryFileOrHasADamagedStart) {
    const QByteArray good = recovery_format::file_start(header_of("base"), 4) + "base";
    QByteArray other_base = good;
    other_base[other_base.size() - 1] = 'E';
    QByteArray bad_header = good;
    bad_header[20] = static_cast<char>(bad_header[20] ^ 1);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"empty", QByteArray(), "not a recovery file"},
        {"another file", QByteArray("BM\x36\x00\x00\x00", 6), "not a recovery file"},
        {"header garbled", bad_header, "header is damaged"},
        {"header cut", good.left(30), "header is damaged"},
        {"base cut", good.left(good.size() - 1), "cut short or damaged"},
        {"base not what the header says", other_base, "cut short or damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(recovery_format::parse(c.bytes, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
}

TEST(RecoveryFileTest, ReplayStopsAtARecordThatDoesNotFitTheGrid) {
    RecoveryContent content;
    RecoveryRecord fits;
    fits.runs = {5, 2};  // cells 5 and 6
    fits.cells = 2;
    fits.value = 4;
    RecoveryRecord too_far;
    too_far.runs = {0xff, 0xff, 0xff, 0x7f, 2};  // beyond the grid's last cell
    too_far.cells = 2;
    RecoveryRecord short_values = fits;
    short_values.values = {1};  // two cells, one value
    content.records = {fits, too_far, fits};
    std::vector<std::uint8_t> cells(CellGrid::kSize * CellGrid::kSize, 0);
    EXPECT_EQ(replay_cells(content, cells), 1);
    EXPECT_EQ(cells[5], 4);
    content.records = {short_values};
    EXPECT_EQ(replay_cells(content, cells), 0);
}

TEST(RecoveryFileTest, DefinitionRecordsKeepATileFileWhole) {
    RecoveryHeader h = header_of("1\n");
    h.kind = RecoveryHeader::Kind::tile;
    h.window = QStringLiteral("tile_edit");
    QByteArray file = recovery_format::file_start(h, 2) + "1\n";
    const QDateTime made = QDateTime::fromMSecsSinceEpoch(1'800'000'123'000, Qt::UTC);
    file += recovery_format::definition_record("2\nSphere,0.5,0.5,0,0.2,0.2,0.2,0\n", made);
    const std::optional<RecoveryContent> read = recovery_format::parse(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->header.kind, RecoveryHeader::Kind::tile);
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].kind, RecoveryRecord::Kind::definition);
    EXPECT_EQ(read->records[0].definition, QByteArray("2\nSphere,0.5,0.5,0,0.2,0.2,0.2,0\n"));
    EXPECT_EQ(read->records[0].made, made);
}

}  // namespace
