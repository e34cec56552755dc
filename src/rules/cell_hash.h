#pragma once
// The choices of rules and materials are made by a hash of the scenery's
// seed, the cell's column and row and who chooses (a rule, a material),
// never by a running random sequence: the same cell gets the same choice
// however many cells are chosen before it, in whatever order, so applying
// rules to a few cells gives exactly what applying them to the whole map
// gives.
#include <QString>

#include <cstdint>

namespace rules {

// The finaliser of SplitMix64: every bit of the input moves every bit of
// the output.
constexpr std::uint64_t mix64(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

// What a choice is for, so that one chooser's choices do not follow each
// other's.
enum class Draw : std::uint32_t { density = 1, object = 2, ground = 3 };

// Who chooses: the chooser under the seed. A chooser asking for many cells
// works it out once.
constexpr std::uint64_t chooser_hash(std::uint32_t seed, std::uint32_t chooser) {
    return mix64((static_cast<std::uint64_t>(chooser) << 32) | seed);
}

constexpr std::uint64_t cell_hash(std::uint64_t who, int col, int row, Draw draw) {
    const std::uint64_t where = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(col)) << 16) |
                                static_cast<std::uint16_t>(row) | (static_cast<std::uint64_t>(draw) << 32);
    return mix64(who ^ mix64(where));
}

// Whether a cell whose hash is `hash` is among the `density` millionths of
// cells that get something.
constexpr bool within_density(std::uint64_t hash, std::uint32_t density) {
    return ((hash >> 32) * 1000000ull >> 32) < density;
}

// A chooser's number from its name (FNV-1a of its UTF-8 bytes): renaming a
// rule changes its choices; moving it in the list does not.
inline std::uint32_t chooser_key(const QString& name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name.toUtf8()) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace rules
