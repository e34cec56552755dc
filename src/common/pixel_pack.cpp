#include "common/pixel_pack.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GL_PACK_SSSE3 1
#endif

namespace {

// Four bytes stored a pixel, the fourth overwritten by the next pixel.
void pack_plain(const QRgb* src, int width, std::uint8_t* dst, bool blue_first) {
    int x = 0;
    for (; x + 1 < width; ++x, dst += 3) {
        // In memory an RGB32 pixel is blue, green, red, 0xff.
        const std::uint32_t bytes = blue_first ? src[x] : __builtin_bswap32(src[x] << 8);
        std::memcpy(dst, &bytes, 4);
    }
    for (; x < width; ++x, dst += 3) {
        dst[0] = static_cast<std::uint8_t>(blue_first ? qBlue(src[x]) : qRed(src[x]));
        dst[1] = static_cast<std::uint8_t>(qGreen(src[x]));
        dst[2] = static_cast<std::uint8_t>(blue_first ? qRed(src[x]) : qBlue(src[x]));
    }
}

#ifdef GL_PACK_SSSE3
// Four pixels a shuffle: 16 bytes in, 12 out (16 stored, the last 4
// overwritten by the next store).
__attribute__((target("ssse3"))) void pack_ssse3(const QRgb* src, int width, std::uint8_t* dst, bool blue_first) {
    const __m128i order = blue_first ? _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1)
                                     : _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    // A store reaches 16 bytes from 3 * x: within the line while x + 6 <= width.
    for (; x + 6 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 3 * x), _mm_shuffle_epi8(pixels, order));
    }
    pack_plain(src + x, width - x, dst + 3 * x, blue_first);
}
#endif

}  // namespace

void pack_line(const QRgb* src, int width, std::uint8_t* dst, bool blue_first) {
#ifdef GL_PACK_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return pack_ssse3(src, width, dst, blue_first);
#endif
    pack_plain(src, width, dst, blue_first);
}
