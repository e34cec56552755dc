/*
 * Checks that conversion and arithmetic on signed 16-bit numbers give an empty optional when the
 * result does not fit, instead of a wrapped value.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RoundCase {
    double value;
    std::optional<std::int16_t> expected;
};

// The range applies to the rounded value, and a half goes to the even neighbour: 32767.5 becomes
// 32768 and fails, while -32768.5 becomes -32768 and fits.
TEST(Numbers, ToInt16RoundsHalfToEvenAndFailsOutsideTheField) {
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.4999, 0},
        {-0.5, 0},
        {1.5, 2},
        {32767.0, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32769.0, std::nullopt},
        {1e9, std::nullopt},
        {NAN, std::nullopt},
        {INFINITY, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(numbers::to_int16(c.value), c.expected) << c.value;
}

TEST(Numbers, SumsAndProductsFailInsteadOfWrapping) {
    EXPECT_EQ(numbers::add16(32767, 0), std::optional<std::int16_t>(32767));
    EXPECT_EQ(numbers::add16(32767, 1), std::nullopt);
    EXPECT_EQ(numbers::sub16(-32768, 1), std::nullopt);
    EXPECT_EQ(numbers::mul16(128, 256), std::nullopt);
    // The range is not symmetric: 128 * 256 is 32768, one too many, but -32768 fits.
    EXPECT_EQ(numbers::mul16(-128, 256), std::optional<std::int16_t>(-32768));
}

}  // namespace
