// Fuzz target: the decoder of pasted cell blocks, whose bytes come from the
// clipboard and so from any program.
//
// Every input is either refused with a reason and no block, or decoded into
// a block of 1 to 1024 cells a side holding exactly width x height values
// (and, for a block with holes, a mask of as many cells keeping at least
// one); an accepted payload is exactly what encoding its block gives back.
#include "fuzz_support.h"
#include "map/model/cell_block_codec.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::start_app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const CellBlockDecoding decoded = decode_cell_block(bytes);
    if (!decoded.block) {
        FUZZ_CHECK(!decoded.refusal.isEmpty());
        return 0;
    }
    const CellBlock& block = *decoded.block;
    FUZZ_CHECK(decoded.refusal.isEmpty());
    FUZZ_CHECK(block.width >= 1 && block.width <= kMaxCellBlockSide);
    FUZZ_CHECK(block.height >= 1 && block.height <= kMaxCellBlockSide);
    FUZZ_CHECK(block.cells.size() == static_cast<std::size_t>(block.width) * block.height);
    FUZZ_CHECK(!block.empty());
    if (!block.mask.empty()) {
        FUZZ_CHECK(block.mask.size() == block.cells.size());
        bool kept = false;
        for (const std::uint8_t m : block.mask) {
            FUZZ_CHECK(m == 0 || m == 1);
            kept = kept || m == 1;
        }
        FUZZ_CHECK(kept);
    }
    FUZZ_CHECK(encode_cell_block(block) == bytes);
    return 0;
}
