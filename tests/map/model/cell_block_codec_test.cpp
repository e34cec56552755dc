/*
 * Checks the byte format in which a block of cells is passed around, by encoding blocks, decoding
 * the result and feeding the decoder damaged input. A payload is an 8-byte tag, width and height
 * in two bytes each, then one byte per cell, row by row; blocks with holes use a second tag and
 * add a bit mask at the end. Encoder and decoder keep the same limits, so what one refuses to
 * write the other refuses to read. The encoder refuses with an empty array, the decoder with a
 * reason in place of a block.
 */
#include "map/model/cell_block_codec.h"

#include <gtest/gtest.h>

namespace {

CellBlock block_of(int width, int height) {
    CellBlock b{width, height, {}, {}};
    b.cells.resize(static_cast<std::size_t>(width) * height);
    // Values run 3, 10, 17 and so on modulo 256. As 7 is odd, they repeat only after 256 cells, so
    // neighbours differ and swapped or shifted cells are noticed in small blocks.
    for (std::size_t i = 0; i < b.cells.size(); ++i) b.cells[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// A payload with the given tag, declared size and number of values.
QByteArray payload(const char* tag, int width, int height, qsizetype values) {
    QByteArray bytes(tag);
    // Low byte first: 1025 is 0x0401 and goes out as 01 04. The number of values is a separate
    // argument, so a payload can declare one size and carry another.
    bytes.append(static_cast<char>(width & 0xff)).append(static_cast<char>(width >> 8));
    bytes.append(static_cast<char>(height & 0xff)).append(static_cast<char>(height >> 8));
    bytes.append(QByteArray(values, '\x05'));
    return bytes;
}

TEST(CellBlockCodec, BlocksComeBackAsTheyWent) {
    for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {1, 1024}, {1024, 1024}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const CellBlock block = block_of(w, h);
        const QByteArray bytes = encode_cell_block(block);
        // 8 bytes of tag and 4 of sides make 12. These blocks have no mask, so nothing follows the
        // cells.
        ASSERT_EQ(bytes.size(), 12 + static_cast<qsizetype>(w) * h);
        const CellBlockDecoding decoded = decode_cell_block(bytes);
        ASSERT_TRUE(decoded.block) << decoded.refusal.toStdString();
        EXPECT_EQ(*decoded.block, block);
        EXPECT_TRUE(decoded.refusal.isEmpty());
    }
}

TEST(CellBlockCodec, LayoutIsTagSidesThenRows) {
    const CellBlock block{2, 1, {0xfe, 0x01}, {}};
    // The length 14 is given because the text contains zero bytes, and without it QByteArray would
    // stop at the first one.
    EXPECT_EQ(encode_cell_block(block), QByteArray("GLCELLS1\x02\x00\x01\x00\xfe\x01", 14));
}

TEST(CellBlockCodec, BlocksWithHolesKeepThemInAMaskOfBits) {
    // 3 x 3 with the middle and a corner left out: nine bits, two bytes,
    // the second byte's unused bits 0.
    CellBlock block = block_of(3, 3);
    // The mask has one entry per cell in row order. Index 4 is the middle (1, 1) and index 8 the
    // corner (2, 2).
    block.mask = {1, 1, 1, 1, 0, 1, 1, 1, 0};
    const QByteArray bytes = encode_cell_block(block);
    EXPECT_TRUE(bytes.startsWith("GLCELLS2\x03\x00\x03\x00"));
    // Holes keep their cell values in the payload: all 9 are sent, and the mask alone says which
    // count.
    EXPECT_EQ(bytes.size(), 12 + 9 + 2);
    // The first cell is the lowest bit. Cells 0 to 7 with only cell 4 out give 11101111, which is
    // 0xef; cell 8 is out too, so the second byte is 0.
    EXPECT_EQ(bytes.right(2), QByteArray("\xef\x00", 2));
    const CellBlockDecoding decoded = decode_cell_block(bytes);
    ASSERT_TRUE(decoded.block) << decoded.refusal.toStdString();
    EXPECT_EQ(*decoded.block, block);
    EXPECT_FALSE(decoded.block->selected(1, 1));
    EXPECT_TRUE(decoded.block->selected(2, 1));
}

TEST(CellBlockCodec, EncodingRefusesBlocksItCouldNotDecode) {
    // Declares 16 cells but holds 15, while the mask below has 3 entries for 4 cells. Either would
    // give a payload whose length contradicts its header.
    CellBlock lying = block_of(4, 4);
    lying.cells.pop_back();
    CellBlock short_mask = block_of(2, 2);
    short_mask.mask = {1, 0, 1};
    for (const CellBlock& b : {CellBlock{}, block_of(0, 3), block_of(1025, 1), lying, short_mask})
        EXPECT_TRUE(encode_cell_block(b).isEmpty()) << b.width << " x " << b.height;
}

TEST(CellBlockCodec, MalformedOversizedAndLyingPayloadsAreRefused) {
    // Each payload is meant to break one rule. The one 1025 wide carries all its 1025 values, so
    // only the side limit can refuse it. For 65535 x 65535 the reason must be the sides and not
    // the missing values, so the sides are checked before the count. The two-cell mask cases swap
    // the tag and append one mask byte: 0 keeps no cell, and 0x07 sets a third bit where only two
    // cells exist.
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "too short"},
        {"header cut short", QByteArray("GLCELLS1\x01\x00\x01", 11), "too short"},
        {"another tag", payload("GLCELLS9", 1, 1, 1), "not a Groundloom cell block"},
        {"mask missing", payload("GLCELLS2", 1, 1, 1), "with a mask carries 1 bytes instead of 2"},
        {"mask keeping no cell", payload("GLCELLS1", 2, 1, 2).replace(0, 8, "GLCELLS2").append('\0'), "keeps no cell"},
        {"mask setting bits beyond the cells", payload("GLCELLS1", 2, 1, 2).replace(0, 8, "GLCELLS2").append('\x07'),
         "bits beyond its 2 cells"},
        {"zero width", payload("GLCELLS1", 0, 4, 0), "each side must be 1 to 1024"},
        {"zero height", payload("GLCELLS1", 4, 0, 0), "each side must be 1 to 1024"},
        {"wider than a map", payload("GLCELLS1", 1025, 1, 1025), "each side must be 1 to 1024"},
        {"largest declared, nothing sent", payload("GLCELLS1", 65535, 65535, 0), "each side must be 1 to 1024"},
        {"fewer values than declared", payload("GLCELLS1", 3, 3, 8), "carries 8 values instead of 9"},
        {"more values than declared", payload("GLCELLS1", 3, 3, 10), "carries 10 values instead of 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CellBlockDecoding decoded = decode_cell_block(c.bytes);
        EXPECT_FALSE(decoded.block);
        // The reason is checked as well as the refusal, so a payload turned down on other grounds
        // does not pass.
        EXPECT_TRUE(decoded.refusal.contains(QLatin1String(c.reason))) << decoded.refusal.toStdString();
    }
}

}  // namespace
