#include "tile/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kDigits = 7;
// Magnitudes from 10^kHighExponent up, and below 10^kLowExponent, are
// written in exponent form.
constexpr int kHighExponent = 7;
constexpr int kLowExponent = -4;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Room for the longest text: the plain form of a magnitude just below 1E+07
// or just above 1E-04 with 9 digits, or the exponent form "d.ddddddddE-xx".
constexpr std::size_t kTextRoom = 32;

// Writes the text of a magnitude into `out` (kTextRoom bytes) and returns
// its length.
std::size_t write_magnitude(float magnitude, char* out) {
    float target = std::fabs(magnitude);
    if (std::isnan(target))
        target = 0;
    else if (std::isinf(target))
        target = std::numeric_limits<float>::max();
    if (target == 0) {
        out[0] = '0';
        return 1;
    }

    // Scientific text, "d.dddddde+XX": rounded to 7 significant digits when
    // those read back as the same single, else the fewest digits that do
    // (at most 9). 7 digits do not always carry a single back to itself:
    // 1.00000006E28 would come back as 9.9999994E27.
    char sci[kTextRoom];
    // The shortest text that reads back; longer than 7 digits, it is the one.
    char* sci_end = std::to_chars(sci, sci + sizeof sci, target, std::chars_format::scientific).ptr;
    const char* shortest_e = std::find(sci, sci_end, 'e');
    const auto shortest_digits = shortest_e - sci - (shortest_e - sci > 1 ? 1 : 0);
    if (shortest_digits <= kDigits) {
        char rounded[kTextRoom];
        char* rounded_end = std::to_chars(rounded, rounded + sizeof rounded, static_cast<double>(target),
                                          std::chars_format::scientific, kDigits - 1)
                                .ptr;
        float back = 0;
        const auto read = std::from_chars(rounded, rounded_end, back, std::chars_format::scientific);
        if (read.ec == std::errc() && back == target) sci_end = std::copy(rounded, rounded_end, sci);
    }
    // The significant digits without the point, trailing zeros dropped.
    const char* e_pos = std::find(sci, sci_end, 'e');
    char digits[kTextRoom];
    std::size_t digit_count = 0;
    for (const char* p = sci; p != e_pos; ++p) {
        if (*p != '.') digits[digit_count++] = *p;
    }
    while (digit_count > 1 && digits[digit_count - 1] == '0') --digit_count;
    int exponent = 0;
    std::from_chars(e_pos + (e_pos[1] == '+' ? 2 : 1), sci_end, exponent);

    std::size_t n = 0;
    auto put = [&](char c) { out[n++] = c; };
    if (exponent >= kHighExponent || exponent < kLowExponent) {
        put(digits[0]);
        if (digit_count > 1) {
            put('.');
            for (std::size_t i = 1; i < digit_count; ++i) put(digits[i]);
        }
        const int e_abs = exponent < 0 ? -exponent : exponent;
        put('E');
        put(exponent < 0 ? '-' : '+');
        if (e_abs < 10) put('0');
        n = static_cast<std::size_t>(std::to_chars(out + n, out + kTextRoom, e_abs).ptr - out);
    } else if (exponent >= 0) {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        for (std::size_t i = 0; i < int_len; ++i) put(i < digit_count ? digits[i] : '0');
        if (digit_count > int_len) {
            put('.');
            for (std::size_t i = int_len; i < digit_count; ++i) put(digits[i]);
        }
    } else {
        put('0');
        put('.');
        for (int i = 0; i < -exponent - 1; ++i) put('0');
        for (std::size_t i = 0; i < digit_count; ++i) put(digits[i]);
    }
    return n;
}

}  // namespace

QString number_text(float magnitude) {
    char text[kTextRoom];
    return QString::fromLatin1(text, static_cast<qsizetype>(write_magnitude(magnitude, text)));
}

QByteArray print_form(float value) {
    QByteArray out;
    append_print_form(out, value);
    return out;
}

void append_print_form(QByteArray& out, float value) {
    char text[kTextRoom + 2];
    text[0] = value < 0 ? '-' : ' ';
    const std::size_t n = write_magnitude(value, text + 1);
    text[n + 1] = ' ';
    out.append(text, static_cast<qsizetype>(n) + 2);
}

float seven_digit_value(float value) {
    if (!std::isfinite(value)) return value;
    char text[kTextRoom];
    char* end =
        std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::scientific, kDigits - 1)
            .ptr;
    float back = value;
    std::from_chars(text, end, back, std::chars_format::scientific);
    return back;
}

QString field_form(float value) {
    char text[kTextRoom + 1];
    text[0] = value < 0 ? '-' : ' ';
    std::size_t n = write_magnitude(value, text + 1) + 1;
    // No 0 before the decimal point: " .5".
    if (n > 2 && text[1] == '0' && text[2] == '.') {
        std::memmove(text + 1, text + 2, n - 2);
        --n;
    }
    return QString::fromLatin1(text, static_cast<qsizetype>(n));
}

NumberField parse_number_field(std::string_view text) {
    NumberField result;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissa_start = i;
    // Decimal order of the mantissa's first non-zero digit, used to tell a
    // too-small magnitude from a too-large one.
    long order = 0;
    bool seen_nonzero = false;
    std::size_t digit_count = 0;
    while (i < n && is_digit(text[i])) {
        if (seen_nonzero || text[i] != '0') {
            seen_nonzero = true;
            ++order;
        }
        ++digit_count;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && is_digit(text[i])) {
            if (!seen_nonzero) {
                if (text[i] != '0')
                    seen_nonzero = true;
                else
                    --order;
            }
            ++digit_count;
            ++i;
        }
    }
    if (digit_count == 0) return result;
    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exp_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exp_negative = text[i] == '-';
            ++i;
        }
        const std::size_t exp_start = i;
        while (i < n && is_digit(text[i])) {
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exp_start) return result;
        if (exp_negative) exponent = -exponent;
    }
    if (i != n) return result;

    // from_chars takes no leading '+', and reads no special words here since
    // the grammar above already held.
    const char* first = text.data() + mantissa_start;
    float magnitude = 0;
    const auto res = std::from_chars(first, text.data() + n, magnitude, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        if (!seen_nonzero || order + exponent < 0) {
            magnitude = 0;
        } else {
            result.status = NumberField::out_of_range;
            return result;
        }
    } else if (res.ec != std::errc() || res.ptr != text.data() + n) {
        return result;
    }
    result.status = NumberField::ok;
    result.value = negative ? -magnitude : magnitude;
    return result;
}

std::optional<float> parse_field_number(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7f) return std::nullopt;
    }
    const QByteArray bytes = trimmed.toLatin1();
    const NumberField field =
        parse_number_field(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (field.status != NumberField::ok) return std::nullopt;
    return field.value;
}
