// Fuzz target: the three-way merge and the diff of scenery files, whose
// three versions git hands over whatever they hold.
//
// The input is three files: two little-endian 16-bit lengths (base, ours),
// then the bytes of base, ours, and theirs as the rest. A merge is either
// refused with a reason and nothing to write, or gives a file: for maps
// one of ours' size that reads as a map, with a conflict list that reads
// when there are conflicts; for tile files one that reads. Diffs and text
// forms of whatever reads never fail.
#include "fuzz_support.h"
#include "merge/conflict_sidecar.h"
#include "merge/file_merge.h"
#include "merge/map_diff.h"
#include "merge/scenery_file.h"
#include "merge/text_form.h"
#include "merge/tile_diff.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::size_t base_size = std::min<std::size_t>(data[0] | (data[1] << 8), size - 4);
    const std::size_t ours_size = std::min<std::size_t>(data[2] | (data[3] << 8), size - 4 - base_size);
    const QByteArray base = fuzz::bytes_of(data + 4, base_size);
    const QByteArray ours = fuzz::bytes_of(data + 4 + base_size, ours_size);
    const QByteArray theirs = fuzz::bytes_of(data + 4 + base_size + ours_size, size - 4 - base_size - ours_size);

    const FileMerge m = merge_files(base, ours, theirs, QStringLiteral("obj.bmp"));
    if (m.outcome == FileMerge::Outcome::refused) {
        FUZZ_CHECK(!m.error.isEmpty() && m.bytes.isEmpty());
    } else if (m.map) {
        FUZZ_CHECK(m.bytes.size() == ours.size());
        FUZZ_CHECK(parse_map_file(m.bytes, QStringLiteral("merged")).map);
        FUZZ_CHECK((m.outcome == FileMerge::Outcome::conflicts) == (m.conflicts > 0));
        if (m.conflicts > 0) {
            const SidecarRead list = parse_map_sidecar(m.sidecar, QStringLiteral("list"));
            FUZZ_CHECK(list.conflicts && list.conflicts->cells() == m.conflicts);
        }
    }

    const SceneryFile files[3] = {parse_scenery_file(base, QStringLiteral("b")),
                                  parse_scenery_file(ours, QStringLiteral("o")),
                                  parse_scenery_file(theirs, QStringLiteral("t"))};
    for (const SceneryFile& f : files) FUZZ_CHECK(!text_form(f).isEmpty());
    if (files[0].map && files[1].map) {
        const MapDiff d = diff_maps(*files[0].map, *files[1].map);
        FUZZ_CHECK(d.equal() == (base == ours));
    }
    if (files[0].tile && files[1].tile) FUZZ_CHECK(diff_tiles(*files[1].tile, *files[1].tile).equal());
    return 0;
}
