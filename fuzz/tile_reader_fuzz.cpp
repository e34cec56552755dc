// Fuzz target: the tile file reader, and the thumbnail of what it reads.
//
// Every input is either refused with a reason (and the definition it was
// read into is left as it was), or read into a definition that draws as a
// palette thumbnail and that writes out as a file which reads back to the
// same numbers and writes again to the same bytes, with seven numbers on
// every object line.
#include "fuzz_support.h"
#include "tile/thumbnail.h"
#include "tile/tile_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

namespace {

// A definition that is not empty, so that a reader that changes it on a
// refusal is seen.
TileDefinition marked_definition() {
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Marker";
    def.row(1).x_pos = 0.25f;
    def.row(2).name = "Leftover";
    return def;
}

bool same(const TileDefinition& a, const TileDefinition& b) {
    return a.object_count == b.object_count && a.rows == b.rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    static const TileDefinition marked = marked_definition();
    TileDefinition def = marked;
    const std::optional<TileReadError> error = parse_tile_bytes(bytes, QStringLiteral("p001.def"), def);
    if (error) {
        FUZZ_CHECK(!error->reason.isEmpty());
        FUZZ_CHECK(error->message().contains(QStringLiteral("p001.def")));
        FUZZ_CHECK(same(def, marked));
        return 0;
    }
    FUZZ_CHECK(def.object_count >= 0 && def.object_count <= TileDefinition::kMaxObjects);

    // Lines warned about lie after the count line and name a count other
    // than seven.
    for (const UnevenObjectLine& u : uneven_object_lines(bytes))
        FUZZ_CHECK(u.line > 1 && u.numbers >= 0 && u.numbers != 7);

    DrawingSurface thumb(QSize(kThumbnailSize, kThumbnailSize));
    draw_thumbnail(thumb, def);
    FUZZ_CHECK(thumb.draw_width() == 1);

    // Written out, the definition reads back to the same numbers, and a
    // second round gives the same bytes.
    const QByteArray written = tile_file_bytes(def);
    TileDefinition back;
    const std::optional<TileReadError> back_error = parse_tile_bytes(written, QStringLiteral("p001.def"), back);
    FUZZ_CHECK(!back_error);
    FUZZ_CHECK(back.object_count == def.object_count);
    for (int i = 1; i <= def.object_count; ++i) {
        for (int column = 1; column <= 7; ++column) FUZZ_CHECK(back.row(i).column(column) == def.row(i).column(column));
    }
    FUZZ_CHECK(tile_file_bytes(back) == written);
    // What the writer makes has seven numbers on every object line.
    FUZZ_CHECK(uneven_object_lines(written).empty());
    return 0;
}
