#pragma once
// Scanning runs of bytes eight at a time: where two rows of cells start or
// stop differing, where a row starts or stops holding a value. Each returns
// the first position from `from` below `n` that matches, or `n`.
#include <cstdint>
#include <cstring>

namespace byte_scan {

inline std::uint64_t word(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline std::uint64_t spread(std::uint8_t v) { return 0x0101010101010101ull * v; }

// Whether any of the eight bytes of `v` is 0.
inline bool has_zero_byte(std::uint64_t v) { return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0; }

// 1 in each byte where `w` equals `pattern`, 0 in the others; exact for
// every byte (no borrow crosses between bytes).
inline std::uint64_t equal_bytes(std::uint64_t w, std::uint64_t pattern) {
    const std::uint64_t x = w ^ pattern;  // 0 where equal
    const std::uint64_t low7 = 0x7f7f7f7f7f7f7f7full;
    const std::uint64_t nonzero = (((x & low7) + low7) | x) & 0x8080808080808080ull;
    return (nonzero ^ 0x8080808080808080ull) >> 7;
}

// First i where a[i] != b[i].
inline int first_difference(const std::uint8_t* a, const std::uint8_t* b, int from, int n) {
    int i = from;
    while (i + 8 <= n && word(a + i) == word(b + i)) i += 8;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// First i where a[i] == b[i].
inline int first_agreement(const std::uint8_t* a, const std::uint8_t* b, int from, int n) {
    int i = from;
    while (i + 8 <= n && !has_zero_byte(word(a + i) ^ word(b + i))) i += 8;
    while (i < n && a[i] != b[i]) ++i;
    return i;
}

// First i where row[i] == v.
inline int first_equal(const std::uint8_t* row, std::uint8_t v, int from, int n) {
    const std::uint64_t pattern = spread(v);
    int i = from;
    while (i + 8 <= n && !has_zero_byte(word(row + i) ^ pattern)) i += 8;
    while (i < n && row[i] != v) ++i;
    return i;
}

// First i where row[i] != v.
inline int first_unequal(const std::uint8_t* row, std::uint8_t v, int from, int n) {
    const std::uint64_t pattern = spread(v);
    int i = from;
    while (i + 8 <= n && word(row + i) == pattern) i += 8;
    while (i < n && row[i] == v) ++i;
    return i;
}

// Last i at or below `from` and not below `low` where row[i] != v; low - 1
// when none.
inline int last_unequal(const std::uint8_t* row, std::uint8_t v, int from, int low) {
    const std::uint64_t pattern = spread(v);
    int i = from;
    while (i - 7 >= low && word(row + i - 7) == pattern) i -= 8;
    while (i >= low && row[i] == v) --i;
    return i;
}

}  // namespace byte_scan
