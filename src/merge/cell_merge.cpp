/*
 * Merges three equally sized planes of cell bytes, eight cells at a time as 64-bit words and the
 * rest of a row singly. merge_cells walks the rows; merge_word and merge_cell write the merged
 * bytes and add to the span lists of one shared CellMergeResult. Rows go downwards and columns to
 * the right because cell_spans::append takes cells that come after those already held.
 */
#include "merge/cell_merge.h"

#include "map/model/byte_scan.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "cell words are read with the first cell lowest");

namespace {

// 0xff in each byte where `a` and `b` differ, 0 in the others.
inline std::uint64_t differing_bytes(std::uint64_t a, std::uint64_t b) {
    // Equal bytes come back as 1, so the xor leaves 1 in the differing ones; times 0xff each fills
    // its own byte without a carry into the next.
    return (byte_scan::equal_bytes(a, b) ^ 0x0101010101010101ull) * 0xff;
}

// Adds the runs of 0xff bytes of `mask`, the word of cells from `col` on.
void add_runs(CellSpans& spans, int row, int col, std::uint64_t mask) {
    while (mask != 0) {
        const int start = std::countr_zero(mask) / 8;
        const std::uint64_t rest = mask >> (start * 8);
        // Mask 0x0000ffffff0000ff gives two runs: start 0 length 1, then start 3 length 3. A full
        // word has no zero bit to find, hence its own case.
        const int length = ~rest == 0 ? 8 - start : std::countr_zero(~rest) / 8;
        cell_spans::append(spans, row, col + start, length);
        // Ends here for a run that reaches the top byte, as a shift by 64 bits would be undefined.
        if (start + length >= 8) break;
        mask &= ~0ull << ((start + length) * 8);
    }
}

void merge_word(const std::uint8_t* b, const std::uint8_t* o, const std::uint8_t* t, std::uint8_t* m, int row, int col,
                CellMergeResult& result) {
    // The three words are loaded before m is written, since out may be the cells of one of the
    // inputs.
    const std::uint64_t wb = byte_scan::word(b);
    const std::uint64_t wo = byte_scan::word(o);
    const std::uint64_t wt = byte_scan::word(t);
    if (wo == wb) {
        std::memcpy(m, &wt, sizeof wt);
        if (wt != wb) add_runs(result.theirs, row, col, differing_bytes(wt, wb));
        return;
    }
    const std::uint64_t mo = differing_bytes(wo, wb);
    const std::uint64_t merged = (wo & mo) | (wt & ~mo);
    std::memcpy(m, &merged, sizeof merged);
    add_runs(result.ours, row, col, mo);
    if (wt == wb) return;
    const std::uint64_t mt = differing_bytes(wt, wb);
    add_runs(result.theirs, row, col, mt);
    // Base 5, ours 7, theirs 9 conflicts and keeps 7; with 7 on both sides the last mask is 0 and
    // drops the cell.
    if ((mo & mt) != 0) add_runs(result.conflicts, row, col, mo & mt & differing_bytes(wo, wt));
}

void merge_cell(std::uint8_t b, std::uint8_t o, std::uint8_t t, std::uint8_t* m, int row, int col,
                CellMergeResult& result) {
    *m = o != b ? o : t;
    if (o != b) cell_spans::append(result.ours, row, col, 1);
    if (t != b) cell_spans::append(result.theirs, row, col, 1);
    if (o != b && t != b && o != t) cell_spans::append(result.conflicts, row, col, 1);
}

bool same_size(const CellPlane& a, int width, int height) { return a.width == width && a.height == height; }

}  // namespace

CellPlane grid_plane(const CellGrid& grid) {
    return CellPlane{grid.cells.data(), grid.editable_columns(), grid.editable_rows(), CellGrid::kSize};
}

MutableCellPlane grid_plane(CellGrid& grid) {
    return MutableCellPlane{grid.cells.data(), grid.editable_columns(), grid.editable_rows(), CellGrid::kSize};
}

std::optional<CellMergeResult> merge_cells(const CellPlane& base, const CellPlane& ours, const CellPlane& theirs,
                                           const MutableCellPlane& out) {
    const int width = base.width;
    const int height = base.height;
    if (!same_size(ours, width, height) || !same_size(theirs, width, height) || out.width != width ||
        out.height != height)
        return std::nullopt;
    CellMergeResult result;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* b = base.row(r);
        const std::uint8_t* o = ours.row(r);
        const std::uint8_t* t = theirs.row(r);
        std::uint8_t* m = out.row(r);
        int c = 0;
        // At width 20, words cover columns 0 to 15 and cells 16 to 19 go singly, so nothing beyond
        // the width is read or written.
        for (; c + 8 <= width; c += 8) merge_word(b + c, o + c, t + c, m + c, r, c, result);
        for (; c < width; ++c) merge_cell(b[c], o[c], t[c], m + c, r, c, result);
    }
    return result;
}
