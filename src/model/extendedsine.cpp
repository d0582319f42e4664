#include "model/extendedsine.h"

#include "platform/vectorlevel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// The double-precision sine: pi/2 in two parts, the first of 33 bits so that k * kPio2Hi and
// x - k * kPio2Hi are exact for |x| below kFastLimit.
constexpr double kTwoOverPiD = 0x1.45f306dc9c883p-1;
constexpr double kPio2Hi = 0x1.921fb544p+0;
constexpr double kPio2Lo = 0x1.0b4611a626331p-34;
constexpr double kFastLimit = 0x1p19;
// Adding it rounds to an integer, held in the low bits of the sum (|v| below 2^51).
constexpr double kRoundMagic = 0x1.8p52;
// On |r| <= pi/4 these polynomials are within 2^-58 of sin r / r - 1 and cos r (the
// coefficients of the freely distributable fdlibm kernels).
constexpr double kS1 = -0x1.5555555555549p-3, kS2 = 0x1.111111110f8a6p-7,
                 kS3 = -0x1.a01a019c161d5p-13, kS4 = 0x1.71de357b1fe7dp-19,
                 kS5 = -0x1.ae5e68a2b9cebp-26, kS6 = 0x1.5d93a5acfd57cp-33;
constexpr double kC1 = 0x1.555555555554cp-5, kC2 = -0x1.6c16c16c15177p-10,
                 kC3 = 0x1.a01a019cb159p-16, kC4 = -0x1.27e4f809c52adp-22,
                 kC5 = 0x1.1ee9ebdb4b1c4p-29, kC6 = -0x1.8fae9be8838d4p-37;

constexpr std::size_t kBlock = 256;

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

// Inlined into the sampling loop, which the vectoriser then takes whole.
[[gnu::always_inline]] inline double sinDoubleInline(double x)
{
    const double rounded = x * kTwoOverPiD + kRoundMagic;
    const double k = rounded - kRoundMagic;
    const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(rounded);
    const double r = (x - k * kPio2Hi) - k * kPio2Lo;
    const double z = r * r;
    const double sinR =
        r + r * z * (kS1 + z * (kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)))));
    const double cosR =
        (1.0 - 0.5 * z) + z * z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    // Both polynomials, then a choice by bits: the vectoriser takes no branch.
    const std::uint64_t odd = -(quadrant & 1);
    const std::uint64_t bits = ((std::bit_cast<std::uint64_t>(sinR) & ~odd)
                                | (std::bit_cast<std::uint64_t>(cosR) & odd))
        ^ ((quadrant & 2) << 62);
    return std::bit_cast<double>(bits);
}

double sinDouble(double x)
{
    return sinDoubleInline(x);
}

// Why one float is enough: call L the extended value, S its sine, s the double sine and
// y = A * s. |S - s| stays below e / 4 with e = 2^-46 + 2^-49 (|w t| + |fi|): the double
// argument is off by 2^-52 (|w t| + |fi|) at most, the extended one by 2^-63 (|w t| + |fi|),
// the reduction and the polynomial add 2^-51, the x87 sine an ulp. So |L - y| is below
// |A| e / 2, with room for the roundings of y - E and y + E (E = |A| e): when both give the
// same float, so does every value between, L among them (rounding is monotonic). |s| > 2 e
// keeps zero out of the interval and gives S the sign of s, so a signed zero for A = 0 agrees.
// Twice the lanes where the processor has them (an AVX2 copy, chosen per call); the file is
// compiled without contracting products and sums (CMakeLists.txt), so both copies compute the
// same doubles.
namespace {

[[gnu::always_inline]] inline std::size_t sampleSineBody(double A, double w, double fi,
                                                          const double *t, float *out,
                                                          std::size_t n)
{
    const double absA = std::fabs(A), absFi = std::fabs(fi);
    const long double Ax = A, wx = w, fix = fi;
    std::size_t extended = 0;
    for (std::size_t from = 0; from < n; from += kBlock) {
        const std::size_t m = std::min(kBlock, n - from);
        const double *tb = t + from;
        float *ob = out + from;
        std::uint32_t undecided[kBlock];
        std::uint32_t undecidedCount = 0;
        for (std::size_t j = 0; j < m; ++j) {
            const double wt = w * tb[j];
            const double x = wt + fi;
            const double s = sinDoubleInline(x);
            const double y = A * s;
            const double e = 0x1p-46 + 0x1p-49 * (std::fabs(wt) + absFi);
            const double E = absA * e;
            const bool decided = (std::fabs(x) < kFastLimit) & (std::fabs(s) > 2 * e)
                & (static_cast<float>(y - E) == static_cast<float>(y + E));
            ob[j] = static_cast<float>(y);
            undecided[j] = !decided;
            undecidedCount += !decided;
        }
        if (undecidedCount == 0)
            continue;
        for (std::size_t j = 0; j < m; ++j) {
            if (undecided[j]) {
                ob[j] = static_cast<float>(Ax * sinExtended(wx * tb[j] + fix));
                ++extended;
            }
        }
    }
    return extended;
}

VORTELLA_AVX2_TARGET std::size_t sampleSineAvx2(double A, double w, double fi, const double *t,
                                                float *out, std::size_t n)
{
    return sampleSineBody(A, w, fi, t, out, n);
}

std::size_t sampleSineBaseline(double A, double w, double fi, const double *t, float *out,
                               std::size_t n)
{
    return sampleSineBody(A, w, fi, t, out, n);
}

} // namespace

std::size_t sampleSine(double A, double w, double fi, const double *t, float *out, std::size_t n)
{
    return vectorLevel() == VectorLevel::Avx2 ? sampleSineAvx2(A, w, fi, t, out, n)
                                              : sampleSineBaseline(A, w, fi, t, out, n);
}

} // namespace vortella
