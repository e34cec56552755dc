// RGB32 lines packed into 24-bit lines, in either byte order, for every
// width around the four pixels the fast path takes at once.
#include "common/pixel_pack.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PackLine, EveryPixelInEitherOrderAtEveryWidth) {
    for (const bool blue_first : {false, true}) {
        for (int width = 0; width <= 41; ++width) {
            std::vector<QRgb> line(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x)
                line[static_cast<std::size_t>(x)] = qRgb(x * 7 + 1, 255 - x * 3, x * 5 + 100);
            // A guard past the end shows a store that reaches too far.
            std::vector<std::uint8_t> packed(3 * static_cast<std::size_t>(width) + 16, 0xab);
            pack_line(line.data(), width, packed.data(), blue_first);
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* at = packed.data() + 3 * x;
                const QRgb c = line[static_cast<std::size_t>(x)];
                EXPECT_EQ(at[0], blue_first ? qBlue(c) : qRed(c)) << width << " " << x;
                EXPECT_EQ(at[1], qGreen(c)) << width << " " << x;
                EXPECT_EQ(at[2], blue_first ? qRed(c) : qBlue(c)) << width << " " << x;
            }
            for (std::size_t i = 3 * static_cast<std::size_t>(width); i < packed.size(); ++i)
                EXPECT_EQ(packed[i], 0xab) << "width " << width << ": byte " << i << " past the line";
        }
    }
}
