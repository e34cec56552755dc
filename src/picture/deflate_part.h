#pragma once
// One part of a deflate stream cut into independent parts: each part is
// compressed on its own (no reference reaches into an earlier part) and all
// but the last end on a byte boundary, so parts compressed on different
// threads join into one valid stream in order.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Compression levels as zlib counts them: 0 stores, 1 is the fastest, 9
// the smallest. Levels 1 to 3 use the fast igzip compressor, the others zlib.
inline constexpr int kMinDeflateLevel = 0;
inline constexpr int kMaxDeflateLevel = 9;

// Raw deflate data (no zlib header or check sum) of `data`; `last` ends the
// stream. `size` is below 2 GiB. Empty on failure.
QByteArray deflate_part(const std::uint8_t* data, std::size_t size, int level, bool last);
