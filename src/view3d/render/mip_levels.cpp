#include "view3d/render/mip_levels.h"

#include <algorithm>
#include <cmath>

std::vector<int> mip_sides(int side) {
    std::vector<int> sides;
    for (int s = std::max(side, 1);; s /= 2) {
        sides.push_back(s);
        if (s == 1) break;
    }
    return sides;
}

namespace {

// Where texel i of a level of `to` texels samples the level above of
// `from`: the two texels either side of its centre and the second's weight
// in 256ths.
struct Tap {
    std::size_t first, second;
    int weight;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double u = (i + 0.5) * from / to - 0.5;
        const double f = std::floor(u);
        const int a = static_cast<int>(f);
        out[static_cast<std::size_t>(i)] =
            Tap{static_cast<std::size_t>(std::clamp(a, 0, from - 1)),
                static_cast<std::size_t>(std::clamp(a + 1, 0, from - 1)), static_cast<int>((u - f) * 256)};
    }
    return out;
}

// a to b by `weight` 256ths, rounded, as a GL filters eight-bit texels.
int lerp(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

}  // namespace

void next_mip_level(const std::uint8_t* above, int side, std::uint8_t* below) {
    const int to = std::max(side / 2, 1);
    const std::vector<Tap> t = taps(side, to);
    const std::size_t line = static_cast<std::size_t>(side) * 4;
    for (int y = 0; y < to; ++y) {
        const Tap& ty = t[static_cast<std::size_t>(y)];
        const std::uint8_t* row0 = above + ty.first * line;
        const std::uint8_t* row1 = above + ty.second * line;
        std::uint8_t* out = below + static_cast<std::size_t>(y) * static_cast<std::size_t>(to) * 4;
        for (int x = 0; x < to; ++x) {
            const Tap& tx = t[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < 4; ++k) {
                // Along the row first, then between the two rows.
                const int top = lerp(row0[tx.first * 4 + k], row0[tx.second * 4 + k], tx.weight);
                const int bottom = lerp(row1[tx.first * 4 + k], row1[tx.second * 4 + k], tx.weight);
                out[static_cast<std::size_t>(x) * 4 + k] = static_cast<std::uint8_t>(lerp(top, bottom, ty.weight));
            }
        }
    }
}
