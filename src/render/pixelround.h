#pragma once

#include <bit>
#include <cmath>
#include <climits>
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

// nearestPixel of a value that double arithmetic gave within 2^-24 of the value that extended
// precision gives (|x| below 2^28): the same whole number whenever x lies more than 2^-20 from
// a half, the only place where the two can round apart. False for a value near a half, a large
// one or NaN; the caller then asks the extended arithmetic. Branch-free apart from the answer,
// so loops over it vectorise.
inline bool nearestPixelNear(double x, std::int32_t &pixel)
{
    constexpr double shifter = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to whole
    constexpr double limit = 268435456.0;           // 2^28
    constexpr double margin = 1.0 / 1048576;        // 2^-20
    const double shifted = x + shifter;             // nearest, halves to even, in the low bits
    const double off = std::fabs(x - (shifted - shifter));
    pixel = static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(shifted) & 0xffffffffu);
    return (std::fabs(x) < limit) & (off < 0.5 - margin);
}

// nearestPixelNear for two values at once (a point's x and y), in one vector register where
// the target has one: both pixels, and whether both are decided.
inline bool nearestPixelsNear(double x, double y, std::int32_t &px, std::int32_t &py)
{
    using Pair = double __attribute__((vector_size(16)));
    using Bits = std::int64_t __attribute__((vector_size(16)));
    constexpr double shifter = 6755399441055744.0;
    const Pair v = {x, y};
    const Pair shifted = v + shifter;
    const Bits sign = {INT64_MAX, INT64_MAX};
    const Pair off = reinterpret_cast<Pair>(reinterpret_cast<Bits>(v - (shifted - shifter)) & sign);
    const Pair size = reinterpret_cast<Pair>(reinterpret_cast<Bits>(v) & sign);
    const Bits ok = (size < 268435456.0) & (off < 0.5 - 1.0 / 1048576);
    const Bits whole = reinterpret_cast<Bits>(shifted);
    px = static_cast<std::int32_t>(whole[0] & 0xffffffff);
    py = static_cast<std::int32_t>(whole[1] & 0xffffffff);
    return (ok[0] & ok[1]) != 0;
}

} // namespace vortella
