#pragma once

#include <cmath>
#include <cstdint>

namespace vortella {

// Pixel coordinates are held at +-2^30: far outside any bitmap, and the canvas's line
// arithmetic stays exact for them.
constexpr std::int32_t kFarPixel = 1 << 30;

// nearest(x) as a whole number, halves to even, in extended precision; held at +-2^62 (NaN
// goes low). The program never leaves the round-to-nearest mode (see roundHalfEven), so on
// x87 one integer store does it; a cast would switch the FPU's rounding mode twice per point,
// which costs more than the rest of the point's drawing.
inline std::int64_t nearestWhole(long double x)
{
    constexpr long double far = 4611686018427387904.0L;  // 2^62
    if (!(x > -far))
        return -(std::int64_t(1) << 62);
    if (!(x < far))
        return std::int64_t(1) << 62;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    std::int64_t r;
    asm("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
#else
    return std::llrint(x);
#endif
}

inline std::int32_t pixelCoord(std::int64_t whole)
{
    return static_cast<std::int32_t>(whole < -kFarPixel ? -kFarPixel
                                                        : (whole > kFarPixel ? kFarPixel : whole));
}

// nearest(x) as a pixel coordinate.
inline std::int32_t nearestPixel(long double x)
{
    return pixelCoord(nearestWhole(x));
}

} // namespace vortella
