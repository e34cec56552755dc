#pragma once
// Arithmetic of the program's 16-bit fields (cell coordinates, zoom, pixel
// positions, counts, journal fields).
//
// A real number becomes such a field by rounding to the nearest integer,
// ties to the even one (2.5 gives 2, 3.5 gives 4). A result that does not fit
// the field is a failure of that step and never a wrapped value, so every
// conversion, sum and product returns an empty optional on overflow.
#include <cstdint>
#include <optional>

namespace numbers {

// Round to the nearest integer, ties to even; empty when the result lies
// outside -32768..32767 or the value is not a number.
std::optional<std::int16_t> to_int16(double value);

// Sum and product of 16-bit fields; empty on overflow.
std::optional<std::int16_t> add16(std::int32_t a, std::int32_t b);
std::optional<std::int16_t> sub16(std::int32_t a, std::int32_t b);
std::optional<std::int16_t> mul16(std::int32_t a, std::int32_t b);

// Nearest integer, ties to even, as a double (no range check).
double round_half_even(double value);

}  // namespace numbers
