// Fuzz target: the reader of a merged map's conflict list, a file beside
// the map that anyone may have edited or cut.
//
// Every input is either refused with a reason naming the file, or read
// into runs inside the map, in order, each with one value per cell of each
// side; its regions hold exactly its cells; written again it reads back
// the same; and a review of it, all regions open, lists the same cells.
#include "fuzz_support.h"
#include "merge/conflict_review.h"
#include "merge/conflict_sidecar.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SidecarRead read = parse_map_sidecar(fuzz::bytes_of(data, size), QStringLiteral("obj.bmp.conflicts"));
    if (!read.conflicts) {
        FUZZ_CHECK(read.error.startsWith(QLatin1String("obj.bmp.conflicts: ")));
        return 0;
    }
    const MapConflicts& c = *read.conflicts;
    FUZZ_CHECK(cell_spans::well_formed(c.spans(), c.width, c.height));
    for (const CellConflictRun& r : c.runs)
        FUZZ_CHECK(r.base.size() == r.span.length && r.ours.size() == r.span.length &&
                   r.theirs.size() == r.span.length);
    long long cells = 0;
    for (const ConflictRegion& region : conflict_regions(c)) {
        FUZZ_CHECK(region.cells == cell_spans::count(region.spans));
        cells += region.cells;
    }
    FUZZ_CHECK(cells == c.cells());
    const SidecarRead again = parse_map_sidecar(map_sidecar_bytes(QStringLiteral("obj.bmp"), c), QStringLiteral("x"));
    FUZZ_CHECK(again.conflicts && *again.conflicts == c);

    CellGrid grid;
    grid.side = 1024;
    grid.width = static_cast<std::int16_t>(c.width);
    grid.height = static_cast<std::int16_t>(c.height);
    EditJournal journal(grid);
    ConflictReview review(c, journal);
    FUZZ_CHECK(review.remaining() == c);
    return 0;
}
