#include "render/pixelblocks.h"

#include "model/fourpoints.h"
#include "platform/vectorlevel.h"
#include "platform/secondcore.h"
#include "render/pixelround.h"

#include <bit>
#include <cstring>

namespace vortella {

namespace {

using fourpoints::D4;
using fourpoints::Four;
using L4 = std::int64_t __attribute__((vector_size(32)));
using I4 = std::int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline D4 magnitude(D4 x)
{
    const L4 noSign = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    return reinterpret_cast<D4>(reinterpret_cast<L4>(x) & noSign);
}

// The nearest whole numbers (halves to even) to four values that double arithmetic gave within
// 2^-24 of the extended ones (|x| below 2^28), and per lane whether that is the extended
// result: it is whenever x lies more than 2^-20 from a half, the only place where the two can
// round apart. A lane near a half, large or NaN is left to the extended arithmetic.
[[gnu::always_inline]] inline L4 nearestFour(D4 x, L4 &whole)
{
    constexpr double shifter = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to whole
    const D4 shifted = x + shifter;                 // nearest, halves to even, in the low bits
    const D4 off = magnitude(x - (shifted - shifter));
    whole = __builtin_convertvector(
        __builtin_convertvector(reinterpret_cast<L4>(shifted), I4), L4);
    return (magnitude(x) < 268435456.0) & (off < 0.5 - 1.0 / 1048576);
}

[[gnu::always_inline]] inline bool allSet(L4 ok)
{
    return (ok[0] & ok[1] & ok[2] & ok[3]) != 0;
}

[[gnu::always_inline]] inline void storeFour(std::int32_t *to, L4 values)
{
    const I4 narrow = __builtin_convertvector(values, I4);
    std::memcpy(to, &narrow, sizeof narrow);
}

[[gnu::always_inline]] inline L4 heldFar(L4 v)
{
    const L4 far = {kFarPixel, kFarPixel, kFarPixel, kFarPixel};
    v = v > far ? far : v;
    return v < -far ? -far : v;
}

} // namespace

DimetricPixel dimetricPixel(const PointF3 &p, long double q, std::int32_t nearX,
                            std::int32_t nearY)
{
    const long double xq = static_cast<long double>(p[0]) * q;
    return {pixelCoord(nearX - nearestWhole(static_cast<long double>(p[1]) - xq)),
            pixelCoord(nearY - nearestWhole(xq + static_cast<long double>(p[2])))};
}

namespace {

[[gnu::always_inline]] inline void dimetricPixelsBody(const PointF3 *points, std::size_t count,
                                                      long double q, std::int32_t nearX,
                                                      std::int32_t nearY, std::int32_t *xs,
                                                      std::int32_t *ys)
{
    const double dq = static_cast<double>(q);
    const L4 nx = {nearX, nearX, nearX, nearX}, ny = {nearY, nearY, nearY, nearY};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Four f = fourpoints::load(points + i);
        const D4 xq = f.c0 * dq;
        L4 a, b;
        const L4 ok = (magnitude(f.c0) < 67108864.0) & (magnitude(f.c1) < 67108864.0)
            & (magnitude(f.c2) < 67108864.0) & nearestFour(f.c1 - xq, a)
            & nearestFour(xq + f.c2, b);
        storeFour(xs + i, heldFar(nx - a));
        storeFour(ys + i, heldFar(ny - b));
        if (!allSet(ok)) [[unlikely]] {
            for (std::size_t j = i; j < i + 4; ++j) {
                if (ok[j - i] == 0) {
                    const DimetricPixel at = dimetricPixel(points[j], q, nearX, nearY);
                    xs[j] = at.x;
                    ys[j] = at.y;
                }
            }
        }
    }
    // The last few points of a block: the extended arithmetic.
    for (; i < count; ++i) {
        const DimetricPixel at = dimetricPixel(points[i], q, nearX, nearY);
        xs[i] = at.x;
        ys[i] = at.y;
    }
}

[[gnu::always_inline]] inline void offsetPixelsBody(const PointF3 *points, std::size_t count,
                                                    long double cx, long double cy,
                                                    std::int32_t *xs, std::int32_t *ys)
{
    const double dcx = static_cast<double>(cx), dcy = static_cast<double>(cy);  // halves: exact
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Four f = fourpoints::load(points + i);
        L4 a, b;
        const L4 ok = nearestFour(dcx - f.c0, a) & nearestFour(dcy - f.c1, b);
        storeFour(xs + i, a);
        storeFour(ys + i, b);
        if (!allSet(ok)) [[unlikely]] {
            for (std::size_t j = i; j < i + 4; ++j) {
                if (ok[j - i] == 0) {
                    xs[j] = nearestPixel(cx - points[j][0]);
                    ys[j] = nearestPixel(cy - points[j][1]);
                }
            }
        }
    }
    // The last few points of a block: the extended arithmetic.
    for (; i < count; ++i) {
        xs[i] = nearestPixel(cx - points[i][0]);
        ys[i] = nearestPixel(cy - points[i][1]);
    }
}

using F4 = fourpoints::F4;

[[gnu::always_inline]] inline void scaleExtendedBody(const float *v, std::size_t count,
                                                     double factor, float *out)
{
    // hi keeps the factor's upper 29 significant bits: its products with floats are exact, and
    // so are those with lo, the remaining 24.
    const double hi = std::bit_cast<double>(std::bit_cast<std::uint64_t>(factor)
                                            & ~((std::uint64_t(1) << 24) - 1));
    const double lo = factor - hi;
    const D4 h = {hi, hi, hi, hi}, l = {lo, lo, lo, lo};
    // The sum lies within 2^-53 of the exact product, and the extended one within 2^-64: both
    // inside [d - d*2^-45, d + d*2^-45], so where both ends round to one float, so do they. Far
    // from zero and from overflow the products keep their bits.
    const D4 room = {0x1p-45, 0x1p-45, 0x1p-45, 0x1p-45};
    const D4 least = {0x1p-900, 0x1p-900, 0x1p-900, 0x1p-900};
    const D4 most = {0x1p900, 0x1p900, 0x1p900, 0x1p900};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        F4 x4;
        std::memcpy(&x4, v + i, sizeof x4);
        const D4 x = __builtin_convertvector(x4, D4);
        const D4 d = x * h + x * l;
        const D4 m = magnitude(d);
        const F4 below = __builtin_convertvector(d - m * room, F4);
        const F4 above = __builtin_convertvector(d + m * room, F4);
        std::memcpy(out + i, &below, sizeof below);
        const L4 ok = (m > least) & (m < most)
            & __builtin_convertvector(below == above, L4);
        if (!allSet(ok)) [[unlikely]] {
            for (std::size_t j = i; j < i + 4; ++j)
                if (ok[j - i] == 0)
                    out[j] = static_cast<float>(v[j] * static_cast<long double>(factor));
        }
    }
    for (; i < count; ++i)
        out[i] = static_cast<float>(v[i] * static_cast<long double>(factor));
}

VORTELLA_AVX2_TARGET void scaleExtendedAvx2(const float *v, std::size_t count, double factor,
                                            float *out)
{
    scaleExtendedBody(v, count, factor, out);
}

void scaleExtendedBaseline(const float *v, std::size_t count, double factor, float *out)
{
    scaleExtendedBody(v, count, factor, out);
}

// Each loop twice: for AVX2 and for the baseline, one body.
VORTELLA_AVX2_TARGET void dimetricPixelsAvx2(const PointF3 *points, std::size_t count,
                                             long double q, std::int32_t nearX,
                                             std::int32_t nearY, std::int32_t *xs,
                                             std::int32_t *ys)
{
    dimetricPixelsBody(points, count, q, nearX, nearY, xs, ys);
}

void dimetricPixelsBaseline(const PointF3 *points, std::size_t count, long double q,
                            std::int32_t nearX, std::int32_t nearY, std::int32_t *xs,
                            std::int32_t *ys)
{
    dimetricPixelsBody(points, count, q, nearX, nearY, xs, ys);
}

VORTELLA_AVX2_TARGET void offsetPixelsAvx2(const PointF3 *points, std::size_t count,
                                           long double cx, long double cy, std::int32_t *xs,
                                           std::int32_t *ys)
{
    offsetPixelsBody(points, count, cx, cy, xs, ys);
}

void offsetPixelsBaseline(const PointF3 *points, std::size_t count, long double cx,
                          long double cy, std::int32_t *xs, std::int32_t *ys)
{
    offsetPixelsBody(points, count, cx, cy, xs, ys);
}

} // namespace

void scaleExtended(const float *v, std::size_t count, double factor, float *out)
{
    if (vectorLevel() == VectorLevel::Avx2)
        scaleExtendedAvx2(v, count, factor, out);
    else
        scaleExtendedBaseline(v, count, factor, out);
}

void dimetricPixels(const PointF3 *points, std::size_t count, long double q, std::int32_t nearX,
                    std::int32_t nearY, std::int32_t *xs, std::int32_t *ys)
{
    if (vectorLevel() == VectorLevel::Avx2)
        dimetricPixelsAvx2(points, count, q, nearX, nearY, xs, ys);
    else
        dimetricPixelsBaseline(points, count, q, nearX, nearY, xs, ys);
}

void offsetPixels(const PointF3 *points, std::size_t count, long double cx, long double cy,
                  std::int32_t *xs, std::int32_t *ys)
{
    if (vectorLevel() == VectorLevel::Avx2)
        offsetPixelsAvx2(points, count, cx, cy, xs, ys);
    else
        offsetPixelsBaseline(points, count, cx, cy, xs, ys);
}

namespace {

// Below this many points a block stays on one core: the handover would cost more.
constexpr std::size_t kParallelPoints = 20000;

} // namespace

void dimetricPixelsOnBothCores(const PointF3 *points, std::size_t count, long double q,
                               std::int32_t nearX, std::int32_t nearY, std::int32_t *xs,
                               std::int32_t *ys)
{
    SecondCore::split(count, kParallelPoints, [=](std::size_t a, std::size_t b) {
        dimetricPixels(points + a, b - a, q, nearX, nearY, xs + a, ys + a);
    });
}

void offsetPixelsOnBothCores(const PointF3 *points, std::size_t count, long double cx,
                             long double cy, std::int32_t *xs, std::int32_t *ys)
{
    SecondCore::split(count, kParallelPoints, [=](std::size_t a, std::size_t b) {
        offsetPixels(points + a, b - a, cx, cy, xs + a, ys + a);
    });
}

} // namespace vortella
