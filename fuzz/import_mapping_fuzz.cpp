// Fuzz target: the reader of import mappings (--mapping FILE), text anyone
// writes by hand.
//
// Every input is either refused, each bad line with its number, and then
// nothing of it taken (the mapping is the default as it was); or taken, and
// the mapping it makes prints as a file that reads back to the same.
#include "fuzz_support.h"
#include "geo/import_mapping.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const geo::ImportMapping base = geo::default_mapping(geo::SceneryStock{});
    const geo::MappingRead read = geo::override_mapping(base, fuzz::bytes_of(data, size), QStringLiteral("fuzz.txt"));
    if (!read.errors.isEmpty()) {
        for (const QString& e : read.errors) FUZZ_CHECK(e.startsWith(QLatin1String("fuzz.txt")));
        FUZZ_CHECK(read.mapping == base);
        return 0;
    }
    FUZZ_CHECK(read.mapping.classes.size() <= static_cast<std::size_t>(geo::kMaxClasses));
    const geo::MappingRead again =
        geo::override_mapping(geo::ImportMapping{}, geo::mapping_text(read.mapping), QStringLiteral("printed.txt"));
    FUZZ_CHECK(again.errors.isEmpty());
    FUZZ_CHECK(again.mapping == read.mapping);
    return 0;
}
