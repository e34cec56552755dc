#pragma once
// Scanning runs of bytes eight at a time: where two rows of cells start or
// stop differing, where a row starts or stops holding a value. Each returns
// the first position from `from` below `n` that matches, or `n`.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Bit k set where a[at + k] != b[at + k], for k below 16.
inline unsigned differing16(const std::uint8_t* a, const std::uint8_t* b, int at) {
#ifdef __SSE2__
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xffffu;
#else
    unsigned bits = 0;
    for (int k = 0; k < 16; ++k) bits |= unsigned(a[at + k] != b[at + k]) << k;
    return bits;
#endif
}

// Calls f(first, stop) for each run [first, stop) of positions below `n`
// (a multiple of 16) where a and b differ, in order; sixteen bytes are
// compared at a time, and runs are found from the bits of 64 at a time.
template <typename F>
void for_each_difference(const std::uint8_t* a, const std::uint8_t* b, int n, F f) {
    int open = -1;  // where the run reaching into this word began
    for (int at = 0; at < n; at += 64) {
        std::uint64_t bits = 0;
        for (int k = 0; k < 64 && at + k < n; k += 16) bits |= std::uint64_t(differing16(a, b, at + k)) << k;
        if (open < 0 && bits == 0) continue;
        if (open >= 0 && bits == ~std::uint64_t{0}) continue;
        int i = 0;
        while (i < 64) {
            if (open < 0) {
                const std::uint64_t rest = bits >> i;
                if (rest == 0) break;
                i += std::countr_zero(rest);
                open = at + i;
            }
            const std::uint64_t rest = ~bits >> i;  // i is below 64 here
            if (rest == 0) break;                   // the run goes on into the next word
            i += std::countr_zero(rest);
            f(open, at + i);
            open = -1;
        }
    }
    if (open >= 0) f(open, n);
}

// Writes `value` into row[i] for each i in [from, to) whose mask[i] is not
// 0; returns how many.
inline int blend(std::uint8_t* row, const std::uint8_t* mask, std::uint8_t value, int from, int to) {
    int i = from;
    int count = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i written = zero;  // written cells, summed in two halves
    for (; i + 16 <= to; i += 16) {
        const __m128i keep = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i)), zero);
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                         _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, v)));
        written = _mm_add_epi64(written, _mm_sad_epu8(_mm_andnot_si128(keep, one), zero));
    }
    count = _mm_cvtsi128_si32(written) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(written, written));
#endif
    for (; i < to; ++i) {
        if (!mask[i]) continue;
        row[i] = value;
        ++count;
    }
    return count;
}

// memset and memcpy for the short runs of a fragmented region, where a
// call costs more than the bytes.
inline void set_bytes(std::uint8_t* to, std::uint8_t value, std::size_t n) {
    if (n > 32) {
        std::memset(to, value, n);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) to[i] = value;
}
inline void copy_bytes(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
    if (n > 32) {
        std::memcpy(to, from, n);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace byte_scan
