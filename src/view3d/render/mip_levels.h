#pragma once
// The smaller levels of a square RGBA picture's mipmap, made on the
// processor: each level half the one above (rounded down, at least 1), each
// texel the bilinear sample of the level above at its centre with weights in
// 256ths, rounded as they go, as Mesa's software GL makes its own by
// blitting (the same bytes). A texture array of hundreds of
// small layers gets its levels this way in a few milliseconds, where a
// software GL takes hundreds.
#include <cstdint>
#include <vector>

// Level sides from `side` down to 1: side, side / 2, ..., 1.
std::vector<int> mip_sides(int side);

// The level below `above` (side x side texels, four bytes each, in any
// channel order): (side / 2)^2 texels, each channel filtered alike.
void next_mip_level(const std::uint8_t* above, int side, std::uint8_t* below);
