#pragma once

#include <cmath>
#include <cstdint>

namespace vortella {

// Nearest integer, halves to the even neighbour, in extended precision. The program never
// leaves the round-to-nearest mode (see roundHalfEven); rint then compiles to one instruction,
// which the per-point loops need.
inline long double nearestEven(long double x)
{
    return std::rint(x);
}

// A whole pixel coordinate as an int. Values far outside any picture are held at +-2^30, which
// keeps the canvas's line arithmetic exact and leaves them outside every bitmap.
inline std::int32_t pixelCoord(long double whole)
{
    constexpr long double far = 1073741824.0L;
    if (!(whole > -far))
        return -1073741824;
    if (!(whole < far))
        return 1073741824;
    return static_cast<std::int32_t>(whole);
}

// nearest(x) as a pixel coordinate.
inline std::int32_t nearestPixel(long double x)
{
    return pixelCoord(nearestEven(x));
}

} // namespace vortella
