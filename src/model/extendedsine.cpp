#include "model/extendedsine.h"

#include <cmath>

namespace vortella {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// On |r| <= pi/4 the x87 instructions are accurate to the last bit of the 64-bit mantissa;
// it is their own reduction of large arguments that is poor, and we never ask them for that.
inline long double sinSmall(long double r)
{
    long double y;
    asm("fsin" : "=t"(y) : "0"(r));
    return y;
}

inline long double cosSmall(long double r)
{
    long double y;
    asm("fcos" : "=t"(y) : "0"(r));
    return y;
}
#else
inline long double sinSmall(long double r) { return sinl(r); }
inline long double cosSmall(long double r) { return cosl(r); }
#endif

// pi/2 split so that k * kPio2a and k * kPio2b are exact for |k| < 2^20: each of the first
// two parts carries 44 significant bits, the third the rest of pi/2 to 64 bits.
constexpr long double kPio2a = 0x1.921fb54442cp+0L;
constexpr long double kPio2b = 0x1.18469898cc4p-44L;
constexpr long double kPio2c = 0x1.1701b839a252049cp-88L;
constexpr long double kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
constexpr long double kLimit = 1.0e6L;

} // namespace

long double sinExtended(long double x)
{
    if (!(std::fabs(x) < kLimit))
        return sinl(x);
    // rintl, not nearbyintl: the latter saves and restores the whole FPU environment.
    const long double k = std::rint(x * kTwoOverPi);
    const long double r = ((x - k * kPio2a) - k * kPio2b) - k * kPio2c;
    switch (static_cast<long long>(k) & 3) {
    case 0: return sinSmall(r);
    case 1: return cosSmall(r);
    case 2: return -sinSmall(r);
    default: return -cosSmall(r);
    }
}

} // namespace vortella
