// Fuzz target: the reader of recovery files, which a program killed at any
// moment, a full disk or a damaged one may leave in any state.
//
// Every input is either refused with a reason, or read into a header, the
// base it names (of the size and CRC-32 the header gives) and the records
// up to the first that does not read (or says the recorder stopped), at
// most one of them lost; the cells records replay onto a grid without
// reaching beyond it; and a file made again from what was read reads back
// to the same records and the same stop.
#include "fuzz_support.h"
#include "map/model/cell_grid.h"
#include "map/model/edit_journal.h"
#include "recovery/map_replay.h"
#include "recovery/recovery_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    QString error;
    const std::optional<RecoveryContent> content = recovery_format::parse(bytes, &error);
    if (!content) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(content->lost == 0 || content->lost == 1);
    FUZZ_CHECK(content->base.size() == content->header.source_size);
    FUZZ_CHECK(recovery_format::crc32_of(content->base) == content->header.source_crc32);
    CellGrid grid;
    const int replayed = replay_cells(*content, grid.cells);
    FUZZ_CHECK(replayed >= 0 && replayed <= static_cast<int>(content->records.size()));
    FUZZ_CHECK(grid.cells.size() == static_cast<std::size_t>(CellGrid::kSize) * CellGrid::kSize);

    QByteArray again = recovery_format::file_start(content->header, content->base.size()) + content->base;
    for (const RecoveryRecord& r : content->records) {
        if (r.kind == RecoveryRecord::Kind::definition) {
            again += recovery_format::definition_record(r.definition, r.made);
        } else {
            FUZZ_CHECK(r.values.empty() || r.values.size() == r.cells);
            again += recovery_format::cells_record(CellChange{r.runs, r.cells, r.values, r.value}, r.made);
        }
    }
    if (content->stopped) {
        const QByteArray reason = content->stopped->reason.toUtf8();
        again += recovery_format::stop_record(content->stopped->reason, content->stopped->made, reason.size() + 64);
    }
    const std::optional<RecoveryContent> read_again = recovery_format::parse(again);
    FUZZ_CHECK(read_again);
    FUZZ_CHECK(read_again->lost == 0);
    FUZZ_CHECK(read_again->header == content->header);
    FUZZ_CHECK(read_again->records.size() == content->records.size());
    FUZZ_CHECK(read_again->stopped.has_value() == content->stopped.has_value());
    if (content->stopped) {
        FUZZ_CHECK(read_again->stopped->reason == content->stopped->reason &&
                   read_again->stopped->made == content->stopped->made);
    }
    for (std::size_t i = 0; i < content->records.size(); ++i) {
        const RecoveryRecord& a = content->records[i];
        const RecoveryRecord& b = read_again->records[i];
        FUZZ_CHECK(a.kind == b.kind && a.made == b.made && a.runs == b.runs && a.cells == b.cells &&
                   a.value == b.value && a.values == b.values && a.definition == b.definition);
    }
    return 0;
}
