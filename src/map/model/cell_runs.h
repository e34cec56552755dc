#pragma once
// Positions of changed cells as runs of neighbouring cells, in the compact
// form the edit journal keeps them and recovery files store them.
//
// Cells are counted row after row over the whole grid (cell (c, r) is
// r * CellGrid::kSize + c). Each run is a pair of numbers: the cells skipped
// since the end of the previous run (from cell 0 for the first), then the
// cells in the run. Each number is written in 7-bit groups, low group first,
// with the top bit set on every group but the last.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cell_runs {

inline void append_number(std::vector<std::uint8_t>& out, std::uint32_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
}

// How many bytes append_number() writes for `n`.
inline std::size_t number_bytes(std::uint32_t n) {
    std::size_t bytes = 1;
    for (; n >= 0x80; n >>= 7) ++bytes;
    return bytes;
}

// The same into `out`, which has room for number_bytes(n); returns the byte after it.
inline std::uint8_t* put_number(std::uint8_t* out, std::uint32_t n) {
    while (n >= 0x80) {
        *out++ = static_cast<std::uint8_t>(n | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(n);
    return out;
}

// Reads one number from [p, end); false when the bytes end inside it or it
// does not fit 32 bits.
inline bool read_number(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& n) {
    n = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (p == end) return false;
        const std::uint8_t b = *p++;
        if (shift == 28 && (b & 0x70)) return false;
        n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) return true;
    }
    return false;
}

// Calls f(first_cell, length) for each run of `runs`, in order. False (f
// having seen the runs before) when the bytes are malformed, a run is
// empty, or a run reaches beyond `cell_count` cells.
template <typename F>
bool for_each_run(const std::uint8_t* runs, std::size_t size, std::size_t cell_count, F f) {
    const std::uint8_t* p = runs;
    const std::uint8_t* end = runs + size;
    std::size_t at = 0;
    while (p < end) {
        std::uint32_t skip = 0;
        std::uint32_t length = 0;
        if (!read_number(p, end, skip) || !read_number(p, end, length) || length == 0) return false;
        at += skip;
        if (at > cell_count || length > cell_count - at) return false;
        f(at, length);
        at += length;
    }
    return true;
}

template <typename F>
bool for_each_run(const std::vector<std::uint8_t>& runs, std::size_t cell_count, F f) {
    return for_each_run(runs.data(), runs.size(), cell_count, f);
}

}  // namespace cell_runs
