#pragma once
// The bytes of a CellBlock on the clipboard, so that a block copied in one
// map window (or another Groundloom) pastes in any other.
//
// Layout: the 8 bytes "GLCELLS1", the width and the height as unsigned
// 16-bit little-endian numbers, then width x height values row after row.
// Nothing else may follow. A block that keeps only some of its cells is
// tagged "GLCELLS2" instead and is followed by one bit per cell, in the
// order of the values, eight to a byte from its lowest bit (1: kept), the
// last byte's unused bits 0. Readers of the first layout refuse the second
// by its tag, so no program pastes holes as cells.
//
// decode_cell_block() trusts nothing it is given: a payload that is short,
// carries another tag, declares a side of 0 or above kMaxCellBlockSide, or
// whose length differs from what its header declares, or whose mask keeps no
// cell or sets unused bits, is refused with the reason, and no block is made.
#include "map/model/cell_block.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The MIME type of the payload on the clipboard.
inline constexpr char kCellBlockMime[] = "application/x-groundloom-cells";
// Largest side of a block both ways: the largest map.
inline constexpr int kMaxCellBlockSide = 1024;

// The payload of `block`; empty when the block is empty or too large.
QByteArray encode_cell_block(const CellBlock& block);

struct CellBlockDecoding {
    std::optional<CellBlock> block;
    QString refusal;  // why there is no block; empty when there is one
};

CellBlockDecoding decode_cell_block(const QByteArray& payload);
