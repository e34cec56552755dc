// Fuzz target: the map file reader.
//
// Every input is either refused with a reason, or read into a grid; a read
// map written back from that grid must give exactly the bytes it came from
// (reading and saving an unedited map changes nothing), and must read again.
#include "fuzz_support.h"
#include "map/file/map_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const MapLoadResult loaded = parse_map_file(bytes, QStringLiteral("obj.bmp"));
    if (!loaded.map) {
        FUZZ_CHECK(!loaded.error.isEmpty());
        FUZZ_CHECK(loaded.error.contains(QStringLiteral("obj.bmp")));
        return 0;
    }
    const MapFile& map = *loaded.map;
    FUZZ_CHECK(loaded.error.isEmpty());
    FUZZ_CHECK(map.width >= 1 && map.width <= CellGrid::kSize);
    FUZZ_CHECK(map.height >= 1 && map.height <= CellGrid::kSize);
    const int side = map.side();
    FUZZ_CHECK(side >= 1 && side <= map.width && (side & (side - 1)) == 0 && side * 2 > map.width);
    FUZZ_CHECK(map.colour_table.size() == 256);

    static CellGrid grid;
    grid.side = map.side();
    read_map(map, grid);
    // Cells outside the square stay empty.
    for (int c = 0; c < CellGrid::kSize; c += 97)
        FUZZ_CHECK(grid.at(c, CellGrid::kSize - 1) == 0 || side == CellGrid::kSize);

    const QByteArray written = map_bytes_with_grid(map, grid);
    FUZZ_CHECK(written == map.bytes);
    FUZZ_CHECK(written == bytes);

    // An edit goes into the file and comes back out of it, unless the cell
    // lies outside the picture (a map shorter than its square), where the
    // file does not change.
    static CellGrid before;
    before.cells = grid.cells;
    grid.set(0, 0, static_cast<std::uint8_t>(grid.at(0, 0) ^ 0x5a));
    const QByteArray edited = map_bytes_with_grid(map, grid);
    FUZZ_CHECK(edited.size() == bytes.size());
    const MapLoadResult again = parse_map_file(edited, QStringLiteral("obj.bmp"));
    FUZZ_CHECK(again.map.has_value());
    static CellGrid reread;
    reread.side = again.map->side();
    read_map(*again.map, reread);
    if (edited == bytes)
        FUZZ_CHECK(reread.cells == before.cells);
    else
        FUZZ_CHECK(reread.cells == grid.cells);
    return 0;
}
