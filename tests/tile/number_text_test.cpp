#include "tile/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct FormCase {
    float value;
    const char* print;
    const char* field;
};

TEST(NumberText, PrintAndFieldForms) {
    const float inf = std::numeric_limits<float>::infinity();
    const FormCase cases[] = {
        // The documented examples.
        {0.0f, " 0 ", " 0"},
        {0.5f, " 0.5 ", " .5"},
        {-0.25f, "-0.25 ", "-.25"},
        {10.0f, " 10 ", " 10"},
        {1.5f, " 1.5 ", " 1.5"},
        {1.0f / 3.0f, " 0.3333333 ", " .3333333"},
        {0.123456789f, " 0.1234568 ", " .1234568"},
        {12345678.0f, " 1.234568E+07 ", " 1.234568E+07"},
        // Whole numbers and the edges of the plain form.
        {-2.0f, "-2 ", "-2"},
        {200.0f, " 200 ", " 200"},
        {9999999.0f, " 9999999 ", " 9999999"},
        {10000000.0f, " 1E+07 ", " 1E+07"},
        {1234567.75f, " 1234568 ", " 1234568"},
        {123456.789f, " 123456.8 ", " 123456.8"},
        {-0.0f, " 0 ", " 0"},
        // 0.0001f is slightly below 0.0001 but rounds to it: plain form.
        {0.0001f, " 0.0001 ", " .0001"},
        {0.00012345678f, " 0.0001234568 ", " .0001234568"},
        {0.0000999f, " 9.99E-05 ", " 9.99E-05"},
        {-0.00001f, "-1E-05 ", "-1E-05"},
        {1.5e-20f, " 1.5E-20 ", " 1.5E-20"},
        {1e20f, " 1E+20 ", " 1E+20"},
        {std::numeric_limits<float>::max(), " 3.402823E+38 ", " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 ", " 1.401298E-45"},
        // Values that are not finite still give text that reads back.
        {inf, " 3.402823E+38 ", " 3.402823E+38"},
        {-inf, "-3.402823E+38 ", "-3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), " 0 ", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print_form(c.value), QByteArray(c.print)) << c.value;
        EXPECT_EQ(field_form(c.value), QString::fromLatin1(c.field)) << c.value;
    }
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

// Every finite single written in either form reads back as the value its
// 7-digit text stands for, and writing that again gives the same text.
TEST(NumberText, BothFormsReadBack) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int n = 0; n < 20000; ++n) {
        const std::uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v))
            continue;
        const QByteArray printed = print_form(v);
        const auto from_file = parse_field_number(QString::fromLatin1(printed));
        const auto from_field = parse_field_number(field_form(v));
        ASSERT_TRUE(from_file.has_value()) << printed.constData();
        ASSERT_TRUE(from_field.has_value()) << printed.constData();
        EXPECT_EQ(*from_file, *from_field);
        EXPECT_EQ(print_form(*from_file), printed);
        // Seven significant digits: the read-back value is within half a
        // unit of the seventh digit plus the single's own rounding.
        if (std::fabs(v) >= std::numeric_limits<float>::min())
            EXPECT_LE(std::fabs(double(*from_file) - double(v)), std::fabs(double(v)) * 0.62e-6) << printed.constData();
    }
}

}  // namespace
