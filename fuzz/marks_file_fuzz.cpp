// Fuzz target: the mark file reader.
//
// Every input is either refused with a reason, both layers left empty, or
// read into marks that Groundloom writes and zones that, written out again,
// read back to the same cells. The map's size is the one the file names,
// so that the reader's layers are reached.
#include "fuzz_support.h"
#include "rules/cell_marks.h"
#include "rules/marks_file.h"

#include <algorithm>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const int columns = size >= 12 ? std::min<int>(data[8] | data[9] << 8, CellGrid::kSize) : 4;
    const int rows = size >= 12 ? std::min<int>(data[10] | data[11] << 8, CellGrid::kSize) : 4;
    static auto marks = std::make_unique<CellGrid>(), zones = std::make_unique<CellGrid>();
    static auto marks_again = std::make_unique<CellGrid>(), zones_again = std::make_unique<CellGrid>();
    const auto error = rules::parse_marks(bytes, columns, rows, *marks, *zones);
    if (error) {
        FUZZ_CHECK(!error->isEmpty());
        FUZZ_CHECK(!rules::any_marks(*marks, *zones));
        return 0;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) FUZZ_CHECK(rules::valid_mark(marks->at(c, r)));
    const QByteArray written = rules::marks_file_bytes(*marks, *zones, columns, rows);
    FUZZ_CHECK(!rules::parse_marks(written, columns, rows, *marks_again, *zones_again));
    FUZZ_CHECK(marks_again->cells == marks->cells && zones_again->cells == zones->cells);
    FUZZ_CHECK(rules::marks_file_bytes(*marks_again, *zones_again, columns, rows) == written);
    return 0;
}
