#pragma once
// Rows of cells as bit masks: one bit a cell, 64 cells a word, the grid's
// 1024 columns in 16 words (bit k of word w is column 64 w + k). A mask of
// the whole grid is 128 KiB, an eighth of the cells' bytes, and a word
// answers for 64 cells at once: the selection keeps its cells so, and the
// flood finds its regions so.
#include "map/model/cell_grid.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace row_bits {

using Word = std::uint64_t;
constexpr int kWordBits = 64;
constexpr int kWords = CellGrid::kSize / kWordBits;  // words a row

// Words that hold the first `columns` columns.
constexpr int words_for(int columns) { return (columns + kWordBits - 1) / kWordBits; }

// The bits of columns [0, columns) of the word `w`: all but those at or
// beyond `columns` in the last word.
constexpr Word columns_in_word(int w, int columns) {
    const int rest = columns - w * kWordBits;
    return rest >= kWordBits ? ~Word{0} : rest <= 0 ? Word{0} : (Word{1} << rest) - 1;
}

// Bit k set where cells[k] == value, for k below 64; the 64 bytes are read
// whatever `columns` says, so they must lie inside the row.
inline Word equal64(const std::uint8_t* cells, std::uint8_t value) {
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    const auto sixteen = [&](int k) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * k));
        return Word(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, v))));
    };
    return sixteen(0) | sixteen(1) << 16 | sixteen(2) << 32 | sixteen(3) << 48;
#else
    Word bits = 0;
    for (int k = 0; k < kWordBits; ++k) bits |= Word(cells[k] == value) << k;
    return bits;
#endif
}

// The row's cells of `value` among its first `columns` as words into `out`
// (words_for(columns) of them). `cells` is a whole row of the grid.
inline void equal_bits(const std::uint8_t* cells, std::uint8_t value, int columns, Word* out) {
    const int words = words_for(columns);
    for (int w = 0; w < words; ++w) out[w] = equal64(cells + w * kWordBits, value) & columns_in_word(w, columns);
}

#ifdef __SSE2__
// 0xff in each byte k of the result whose bit k of `two` (16 bits) is set.
inline __m128i byte_mask16(unsigned two) {
    const __m128i select =
        _mm_set_epi8(char(0x80), 0x40, 0x20, 0x10, 8, 4, 2, 1, char(0x80), 0x40, 0x20, 0x10, 8, 4, 2, 1);
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(two));
    v = _mm_unpacklo_epi8(v, v);   // b0 b0 b1 b1
    v = _mm_unpacklo_epi16(v, v);  // b0 x4, b1 x4
    v = _mm_unpacklo_epi32(v, v);  // b0 x8, b1 x8
    return _mm_cmpeq_epi8(_mm_and_si128(v, select), select);
}
#endif

// 0 or 1 a byte for the 64 bits of `bits` into out[0..64).
inline void to_bytes64(Word bits, std::uint8_t* out) {
    if (bits == 0 || bits == ~Word{0}) {
        std::memset(out, bits ? 1 : 0, kWordBits);
        return;
    }
#ifdef __SSE2__
    const __m128i one = _mm_set1_epi8(1);
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_and_si128(byte_mask16(static_cast<unsigned>((bits >> (16 * k)) & 0xffff)), one);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * k), v);
    }
#else
    for (int k = 0; k < kWordBits; ++k) out[k] = static_cast<std::uint8_t>((bits >> k) & 1);
#endif
}

// `value` into cells[k] for each bit k of `bits` that is set.
inline void write_where(std::uint8_t* cells, Word bits, std::uint8_t value) {
    if (bits == ~Word{0}) {
        std::memset(cells, value, kWordBits);
        return;
    }
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    for (int k = 0; k < 4; ++k) {
        const unsigned two = static_cast<unsigned>((bits >> (16 * k)) & 0xffff);
        if (two == 0) continue;
        auto* at = reinterpret_cast<__m128i*>(cells + 16 * k);
        const __m128i mask = byte_mask16(two);
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(mask, _mm_loadu_si128(at)), _mm_and_si128(mask, v)));
    }
#else
    for (int k = 0; k < kWordBits; ++k)
        if ((bits >> k) & 1) cells[k] = value;
#endif
}

// The bits of columns [first, last] that word `w` holds (others 0).
inline Word range_in_word(int w, int first, int last) {
    const int from = std::max(first - w * kWordBits, 0);
    const int to = std::min(last - w * kWordBits, kWordBits - 1);
    if (from > to) return 0;
    return (~Word{0} >> (kWordBits - 1 - to + from)) << from;
}

// Sets or clears the bits of columns [first, last] of a row.
inline void set_range(Word* row, int first, int last) {
    for (int w = first / kWordBits; w <= last / kWordBits; ++w) row[w] |= range_in_word(w, first, last);
}
inline void clear_range(Word* row, int first, int last) {
    for (int w = first / kWordBits; w <= last / kWordBits; ++w) row[w] &= ~range_in_word(w, first, last);
}

// The set bits of `words` words from `row` (the processor's own count
// where it has one).
long long count(const Word* row, int words = kWords);

// The first and last set column of a row, or false when none is set.
inline bool extent(const Word* row, int& first, int& last, int words = kWords) {
    int w = 0;
    while (w < words && row[w] == 0) ++w;
    if (w == words) return false;
    first = w * kWordBits + std::countr_zero(row[w]);
    int v = words - 1;
    while (row[v] == 0) --v;
    last = v * kWordBits + kWordBits - 1 - std::countl_zero(row[v]);
    return true;
}

inline bool test(const Word* row, int col) { return (row[col / kWordBits] >> (col % kWordBits)) & 1; }

// Calls f(first, count) for each run of set bits of columns [first, last],
// in order.
template <typename F>
void for_each_run(const Word* row, int first, int last, F f) {
    int open = -1;  // where the run reaching into this word began
    for (int w = first / kWordBits; w <= last / kWordBits; ++w) {
        Word bits = row[w] & range_in_word(w, first, last);
        const int base = w * kWordBits;
        while (true) {
            if (open < 0) {
                if (bits == 0) break;
                const int at = std::countr_zero(bits);
                open = base + at;
                bits |= (Word{1} << at) - 1;  // below the run: as if taken
            }
            if (bits == ~Word{0}) break;  // the run goes on into the next word
            const int end = std::countr_zero(~bits);
            f(open, base + end - open);
            open = -1;
            bits &= ~((Word{1} << end) - 1);
        }
    }
    if (open >= 0) f(open, last + 1 - open);
}

// Row `to` as row `from` moved `columns` columns to the right (to the left
// when negative): bit j of `to` is bit j - columns of `from`, 0 where that
// lies off the row. kWords words each.
inline void shifted(const Word* from, Word* to, int columns) {
    const auto at = [from](int w) { return w >= 0 && w < kWords ? from[w] : Word{0}; };
    const int words = columns >= 0 ? columns / kWordBits : -((-columns) / kWordBits);
    const int bits = columns >= 0 ? columns % kWordBits : (-columns) % kWordBits;
    for (int w = 0; w < kWords; ++w) {
        if (columns >= 0) {
            const Word here = at(w - words), below = at(w - words - 1);
            to[w] = bits == 0 ? here : (here << bits) | (below >> (kWordBits - bits));
        } else {
            const Word here = at(w - words), above = at(w - words + 1);
            to[w] = bits == 0 ? here : (here >> bits) | (above << (kWordBits - bits));
        }
    }
}

}  // namespace row_bits
