#include "tile/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kDigits = 7;
// Enough significant digits for any single to read back as itself.
constexpr int kMaxDigits = 9;
// Magnitudes from 10^kHighExponent up, and below 10^kLowExponent, are
// written in exponent form.
constexpr int kHighExponent = 7;
constexpr int kLowExponent = -4;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QString number_text(float magnitude) {
    float target = std::fabs(magnitude);
    if (std::isnan(target))
        target = 0;
    else if (std::isinf(target))
        target = std::numeric_limits<float>::max();
    if (target == 0)
        return QStringLiteral("0");

    // Scientific text rounded to 7 significant digits, "d.dddddde+XX", or to
    // the fewest digits up to 9 that read back as the same single: 7 digits
    // do not always carry a single back to itself (1.00000006E28 would come
    // back as 9.9999994E27), 9 always do.
    char buf[64];
    char* end = buf;
    for (int digits = kDigits; digits <= kMaxDigits; ++digits) {
        end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(target), std::chars_format::scientific,
                            digits - 1)
                  .ptr;
        float back = 0;
        const auto read = std::from_chars(buf, end, back, std::chars_format::scientific);
        if (read.ec == std::errc() && back == target)
            break;
    }
    const std::string sci(buf, end);
    const auto e_pos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e_pos - 2);
    const int exponent = std::stoi(sci.substr(e_pos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent >= kHighExponent || exponent < kLowExponent) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += '.' + digits.substr(1);
        const int e_abs = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (e_abs < 10)
            out += '0';
        out += std::to_string(e_abs);
    } else if (exponent >= 0) {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= int_len) {
            out = digits + std::string(int_len - digits.size(), '0');
        } else {
            out = digits.substr(0, int_len) + '.' + digits.substr(int_len);
        }
    } else {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QByteArray print_form(float value) {
    QByteArray out;
    out += value < 0 ? '-' : ' ';
    out += number_text(value).toLatin1();
    out += ' ';
    return out;
}

QString field_form(float value) {
    QString text = number_text(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + text;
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
    if (digit_count == 0)
        return result;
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
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == exp_start)
            return result;
        if (exp_negative)
            exponent = -exponent;
    }
    if (i != n)
        return result;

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
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const QByteArray bytes = trimmed.toLatin1();
    const NumberField field = parse_number_field(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (field.status != NumberField::ok)
        return std::nullopt;
    return field.value;
}
