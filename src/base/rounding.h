#pragma once

#include <cstdint>
#include <optional>

// Rounding as the program uses it everywhere: to the nearest integer, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4), on extended precision (long double is the 80-bit x87 type).
namespace vortella {

// Nearest integer as a long double; NaN and infinities pass through unchanged.
long double roundHalfEven(long double x);

// Nearest 32-bit integer; no value when x is NaN, infinite or outside the Integer range.
std::optional<std::int32_t> roundToInt32(long double x);

// Multiplies by 10^decimals, rounds half to even and divides back (decimals 0..18).
long double roundToDecimals(long double x, int decimals);

} // namespace vortella
