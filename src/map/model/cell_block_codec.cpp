/*
 * Turns a CellBlock into one flat byte payload and reads such a payload back. Both directions
 * share the tags, the header size and the side limit, so a change to any of these changes what is
 * written and what is accepted together. The encoder answers a block it cannot write with an empty
 * array, while the decoder answers with a reason. The decoder goes through length, tag, sides and
 * exact size in that order, because each step reads bytes or uses numbers that the step before has
 * checked.
 */
#include "map/model/cell_block_codec.h"

#include "map/model/map_model_text.h"

#include <cstring>

namespace {

constexpr char kTag[] = "GLCELLS1";
constexpr char kMaskedTag[] = "GLCELLS2";
// The terminating zero of the literal is not part of the tag, hence the - 1. Both tags are written
// and compared with this one size, so they must stay equally long.
constexpr qsizetype kTagSize = sizeof(kTag) - 1;
constexpr qsizetype kHeaderSize = kTagSize + 4;

// The casts matter where char is signed: a byte of 0x80 or more would otherwise turn negative and
// spoil the sum. Bytes 0x00 0x04 give 1024. The caller makes sure that `at` + 1 lies inside the
// array.
int read_u16(const QByteArray& bytes, qsizetype at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void append_u16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

bool side_fits(int side) { return side >= 1 && side <= kMaxCellBlockSide; }

}  // namespace

QByteArray encode_cell_block(const CellBlock& block) {
    if (!side_fits(block.width) || !side_fits(block.height)) return {};
    const auto count = static_cast<qsizetype>(block.width) * block.height;
    if (static_cast<qsizetype>(block.cells.size()) != count) return {};
    const bool masked = !block.mask.empty();
    // A mask has one byte per cell or is absent; any other size would make the loop below read
    // past its end.
    if (masked && static_cast<qsizetype>(block.mask.size()) != count) return {};
    QByteArray bytes;
    bytes.reserve(kHeaderSize + count + (masked ? (count + 7) / 8 : 0));
    bytes.append(masked ? kMaskedTag : kTag, kTagSize);
    append_u16(bytes, block.width);
    append_u16(bytes, block.height);
    bytes.append(reinterpret_cast<const char*>(block.cells.data()), count);
    if (masked) {
        QByteArray bits((count + 7) / 8, '\0');
        // Any mask byte other than 0 counts as kept. Cell 10 goes to bit 2 of byte 1.
        for (qsizetype i = 0; i < count; ++i)
            if (block.mask[static_cast<std::size_t>(i)]) bits[i / 8] = static_cast<char>(bits[i / 8] | (1 << (i % 8)));
        bytes.append(bits);
    }
    return bytes;
}

CellBlockDecoding decode_cell_block(const QByteArray& payload) {
    auto refuse = [](const QString& reason) { return CellBlockDecoding{std::nullopt, reason}; };
    // Must come before the tag and the sides are read, as neither of those reads checks the
    // length.
    if (payload.size() < kHeaderSize)
        return refuse(
            MapModelText::tr("cell block too short: %1 bytes, a header takes %2").arg(payload.size()).arg(kHeaderSize));
    const QByteArrayView tag = QByteArrayView(payload).first(kTagSize);
    const bool masked = tag == QByteArrayView(kMaskedTag, kTagSize);
    if (!masked && tag != QByteArrayView(kTag, kTagSize))
        return refuse(MapModelText::tr("not a Groundloom cell block"));
    const int width = read_u16(payload, kTagSize);
    const int height = read_u16(payload, kTagSize + 2);
    if (!side_fits(width) || !side_fits(height))
        return refuse(MapModelText::tr("cell block of %1 x %2 cells: each side must be 1 to %3")
                          .arg(width)
                          .arg(height)
                          .arg(kMaxCellBlockSide));
    const qsizetype count = static_cast<qsizetype>(width) * height;
    const qsizetype mask_bytes = masked ? (count + 7) / 8 : 0;
    // For 3 x 3 cells with a mask, 9 values and 2 mask bytes must follow the header: exactly 11.
    if (payload.size() - kHeaderSize != count + mask_bytes) {
        if (!masked)
            return refuse(MapModelText::tr("cell block of %1 x %2 cells carries %3 values instead of %4")
                              .arg(width)
                              .arg(height)
                              .arg(payload.size() - kHeaderSize)
                              .arg(count));
        return refuse(MapModelText::tr("cell block of %1 x %2 cells with a mask carries %3 bytes instead of %4")
                          .arg(width)
                          .arg(height)
                          .arg(payload.size() - kHeaderSize)
                          .arg(count + mask_bytes));
    }
    CellBlock block;
    block.width = width;
    block.height = height;
    const auto* values = reinterpret_cast<const std::uint8_t*>(payload.constData() + kHeaderSize);
    block.cells.assign(values, values + count);
    if (masked) {
        const auto* bits = values + count;
        // With 9 cells the last mask byte holds one cell, so shifting it right by 1 must leave 0.
        // A count divisible by 8 has no unused bits to test.
        if ((count % 8) != 0 && (bits[mask_bytes - 1] >> (count % 8)) != 0)
            return refuse(MapModelText::tr("cell block mask sets bits beyond its %1 cells").arg(count));
        block.mask.resize(static_cast<std::size_t>(count));
        bool any = false;
        for (qsizetype i = 0; i < count; ++i) {
            block.mask[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((bits[i / 8] >> (i % 8)) & 1);
            any = any || block.mask[static_cast<std::size_t>(i)];
        }
        if (!any) return refuse(MapModelText::tr("cell block mask keeps no cell"));
    }
    return CellBlockDecoding{std::move(block), QString()};
}
