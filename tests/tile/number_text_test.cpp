#include "tile/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

struct FormCase {
    float value;
    const char* print;
    const char* field;
};

TEST(NumberText, PrintAndFieldForms) {
    const float inf = std::numeric_limits<float>::infinity();
    const FormCase cases[] = {
        // Seven significant digits when they carry the value back.
        {0.0f, " 0 ", " 0"},
        {0.5f, " 0.5 ", " .5"},
        {-0.25f, "-0.25 ", "-.25"},
        {10.0f, " 10 ", " 10"},
        {1.5f, " 1.5 ", " 1.5"},
        {0.3333333f, " 0.3333333 ", " .3333333"},
        {0.1234568f, " 0.1234568 ", " .1234568"},
        {12345680.0f, " 1.234568E+07 ", " 1.234568E+07"},
        // Seven digits would read back as a neighbouring single: the fewest
        // digits that carry the value back are written.
        {1.0f / 3.0f, " 0.33333334 ", " .33333334"},
        {0.123456789f, " 0.12345679 ", " .12345679"},
        {12345678.0f, " 1.2345678E+07 ", " 1.2345678E+07"},
        {1234567.75f, " 1234567.8 ", " 1234567.8"},
        {123456.789f, " 123456.79 ", " 123456.79"},
        {0.00012345678f, " 0.00012345678 ", " .00012345678"},
        {1.00000006e28f, " 1.0000001E+28 ", " 1.0000001E+28"},
        {1.00000008e-38f, " 1.0000001E-38 ", " 1.0000001E-38"},
        {9.99999944e27f, " 9.999999E+27 ", " 9.999999E+27"},
        {9.99999935e-39f, " 9.999999E-39 ", " 9.999999E-39"},
        // Whole numbers and the edges of the plain form.
        {-2.0f, "-2 ", "-2"},
        {200.0f, " 200 ", " 200"},
        {9999999.0f, " 9999999 ", " 9999999"},
        {10000000.0f, " 1E+07 ", " 1E+07"},
        {-0.0f, " 0 ", " 0"},
        // 0.0001f is slightly below 0.0001 but rounds to it: plain form.
        {0.0001f, " 0.0001 ", " .0001"},
        {0.0000999f, " 9.99E-05 ", " 9.99E-05"},
        {-0.00001f, "-1E-05 ", "-1E-05"},
        {1.5e-20f, " 1.5E-20 ", " 1.5E-20"},
        {1e20f, " 1E+20 ", " 1E+20"},
        {std::numeric_limits<float>::max(), " 3.4028235E+38 ", " 3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 ", " 1.401298E-45"},
        // Values that are not finite still give text that reads back.
        {inf, " 3.4028235E+38 ", " 3.4028235E+38"},
        {-inf, "-3.4028235E+38 ", "-3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), " 0 ", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print_form(c.value), QByteArray(c.print)) << c.value;
        EXPECT_EQ(field_form(c.value), QString::fromLatin1(c.field)) << c.value;
    }
}

TEST(NumberText, SevenDigitValue) {
    EXPECT_EQ(seven_digit_value(0.123456789f), 0.1234568f);
    EXPECT_EQ(seven_digit_value(-0.75791854f), -0.7579185f);
    EXPECT_EQ(seven_digit_value(0.5f), 0.5f);
    EXPECT_EQ(seven_digit_value(12345678.0f), 12345680.0f);
    EXPECT_EQ(seven_digit_value(std::numeric_limits<float>::max()), 3.402823e38f);
    EXPECT_EQ(seven_digit_value(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_EQ(print_form(seven_digit_value(0.123456789f)), QByteArray(" 0.1234568 "));
}

struct ParseCase {
    const char* text;
    std::optional<float> expected;
};

TEST(NumberText, ParseFieldNumber) {
    const ParseCase cases[] = {
        {"1.5", 1.5f},
        {"  1.5  ", 1.5f},
        {"\t2\t", 2.0f},
        {" .5", 0.5f},
        {"-.25", -0.25f},
        {"+2", 2.0f},
        {"5.", 5.0f},
        {"007", 7.0f},
        {"1.234568E+07", 12345680.0f},
        {"1e-5", 1e-5f},
        {"2E3", 2000.0f},
        {"-0", -0.0f},
        {"1e-50", 0.0f},  // below the smallest single: zero
        {"0e999999999999", 0.0f},
        {"3.402823E+38", 3.402823e38f},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"1,5", std::nullopt},
        {"1E", std::nullopt},
        {"1E+", std::nullopt},
        {"E5", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e39", std::nullopt},  // beyond the single range
        {"-1e99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = parse_field_number(QString::fromLatin1(c.text));
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.text;
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << c.text;
        }
    }
    // Digits from other scripts are not decimal digits here.
    EXPECT_FALSE(parse_field_number(QStringLiteral("\u0663")).has_value());
}

TEST(NumberText, NumberFieldTellsOutOfRangeFromNotANumber) {
    EXPECT_EQ(parse_number_field("1e39").status, NumberField::out_of_range);
    EXPECT_EQ(parse_number_field("-340282357000000000000000000000000000000").status, NumberField::out_of_range);
    EXPECT_EQ(parse_number_field("x").status, NumberField::not_a_number);
    EXPECT_EQ(parse_number_field("").status, NumberField::not_a_number);
    const auto tiny = parse_number_field("-1e-60");
    EXPECT_EQ(tiny.status, NumberField::ok);
    EXPECT_EQ(tiny.value, 0.0f);
}

// The significant digits of a text in either form ("0.00012" -> 2).
int significant_digits(const QByteArray& text) {
    int count = 0;
    bool started = false;
    for (const char c : text) {
        if (c == 'E') break;
        if (c >= '1' && c <= '9') started = true;
        if (started && c >= '0' && c <= '9') ++count;
    }
    return count;
}

// Checks one value: both forms read back as the value itself, writing it
// again gives the same text, and more than 7 digits are used only when 7
// would read back as another single, and then no more than needed.
void expect_no_drift(float v) {
    const QByteArray printed = print_form(v);
    const auto from_file = parse_field_number(QString::fromLatin1(printed));
    const auto from_field = parse_field_number(field_form(v));
    ASSERT_TRUE(from_file.has_value()) << printed.constData();
    ASSERT_TRUE(from_field.has_value()) << printed.constData();
    EXPECT_EQ(*from_file, v) << printed.constData();
    EXPECT_EQ(*from_field, v) << printed.constData();
    EXPECT_EQ(print_form(*from_file), printed);
    const int digits = significant_digits(printed);
    EXPECT_LE(digits, 9) << printed.constData();
    if (digits > 7) {
        char fewer[32];
        std::snprintf(fewer, sizeof fewer, "%.*e", digits - 2, double(std::fabs(v)));
        EXPECT_NE(std::strtof(fewer, nullptr), std::fabs(v)) << printed.constData() << " could be " << fewer;
    }
}

float single_of_bits(std::uint32_t b) {
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

std::uint32_t bits_of(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The singles next to every power of ten of the single range, where 7
// digits are most often one short, both signs.
TEST(NumberText, NoDriftNearEachPowerOfTen) {
    for (int exponent = -45; exponent <= 38; ++exponent) {
        const float power = std::strtof(("1e" + std::to_string(exponent)).c_str(), nullptr);
        const std::uint32_t centre = bits_of(power);
        for (std::uint32_t b = centre > 300 ? centre - 300 : 1; b <= centre + 300; ++b) {
            const float v = single_of_bits(b);
            if (!std::isfinite(v)) break;
            SCOPED_TRACE(exponent);
            expect_no_drift(v);
            expect_no_drift(-v);
        }
    }
}

// The subnormals: the smallest ones one by one, the rest spread evenly up
// to the smallest normal single.
TEST(NumberText, NoDriftInTheSubnormals) {
    const std::uint32_t smallest_normal = bits_of(std::numeric_limits<float>::min());
    for (std::uint32_t b = 1; b < 5000; ++b) expect_no_drift(single_of_bits(b));
    for (std::uint32_t b = 5000; b <= smallest_normal; b += 997) expect_no_drift(single_of_bits(b));
    expect_no_drift(single_of_bits(smallest_normal - 1));
}

// Every finite single, spread at random over all bit patterns.
TEST(NumberText, NoDriftAnywhere) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int n = 0; n < 20000; ++n) {
        const float v = single_of_bits(bits(random));
        if (std::isfinite(v)) expect_no_drift(v);
    }
}

}  // namespace
