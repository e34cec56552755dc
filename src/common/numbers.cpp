#include "common/numbers.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace numbers {

double round_half_even(double value) {
    // std::nearbyint follows the current rounding mode; the program never
    // changes it from round-to-nearest-even, but be explicit about it.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    return r;
}

namespace {
std::optional<std::int16_t> fit16(double r) {
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;  // also rejects NaN
    return static_cast<std::int16_t>(r);
}
}  // namespace

std::optional<std::int16_t> to_int16(double value) { return fit16(round_half_even(value)); }

std::optional<std::int16_t> add16(std::int32_t a, std::int32_t b) { return fit16(double(a) + double(b)); }
std::optional<std::int16_t> sub16(std::int32_t a, std::int32_t b) { return fit16(double(a) - double(b)); }
std::optional<std::int16_t> mul16(std::int32_t a, std::int32_t b) { return fit16(double(a) * double(b)); }

}  // namespace numbers
