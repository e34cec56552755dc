#pragma once
// One part of a deflate stream cut into independent parts: each part is
// compressed on its own (no reference reaches into an earlier part) and all
// but the last end on a byte boundary, so parts compressed on different
// threads join into one valid stream in order.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

// Compression levels as zlib counts them: 0 stores, 1 is the fastest, 9
// the smallest. Levels 1 to 3 use the fast igzip compressor, the others zlib.
inline constexpr int kMinDeflateLevel = 0;
inline constexpr int kMaxDeflateLevel = 9;

// A run of bytes of a part, which may lie anywhere.
struct DeflatePiece {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Raw deflate data (no zlib header or check sum) of the pieces one after
// the other into `out` from byte `at` on (`out` ends with it; its buffer is
// reused); `last` ends the stream. The pieces together are below 2 GiB.
// False on failure.
bool deflate_part(const std::vector<DeflatePiece>& pieces, int level, bool last, QByteArray& out, qsizetype at);
