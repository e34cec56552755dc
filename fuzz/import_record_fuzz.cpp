// Fuzz target: the reader of the record an import leaves beside the maps
// (groundloom-import.json), a file anyone may edit or damage.
//
// Every input is either refused with a reason naming the file, or read into
// a record whose side is a power of two up to 1024 and whose cells unpack
// to that square, which written again reads back to the same.
#include "fuzz_support.h"
#include "geo/import_record.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString error;
    const std::optional<geo::ImportRecord> record =
        geo::parse_import_record(fuzz::bytes_of(data, size), QStringLiteral("groundloom-import.json"), &error);
    if (!record) {
        FUZZ_CHECK(error.startsWith(QLatin1String("groundloom-import.json: ")));
        return 0;
    }
    FUZZ_CHECK(record->side >= 1 && record->side <= CellGrid::kSize && (record->side & (record->side - 1)) == 0);
    CellGrid grid;
    FUZZ_CHECK(geo::unpack_cells(record->texture.under, record->side, grid));
    FUZZ_CHECK(geo::unpack_cells(record->objects.imported, record->side, grid));
    const std::optional<geo::ImportRecord> again =
        geo::parse_import_record(geo::import_record_bytes(*record), QStringLiteral("again.json"), &error);
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->side == record->side && again->georef == record->georef && again->sources == record->sources);
    FUZZ_CHECK(again->mapping == record->mapping && again->seed == record->seed);
    FUZZ_CHECK(again->texture.under == record->texture.under && again->objects.imported == record->objects.imported);
    return 0;
}
