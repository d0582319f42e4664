/*
 * Turns blocks of points into pixel coordinates, and scales blocks of floats, aiming at the
 * results of extended arithmetic while doing nearly all the work in double, four lanes at a time.
 * Each loop computes four values with a mask of the lanes whose rounding is beyond doubt, stores
 * all four, then redoes the doubtful lanes in long double; the last one to three elements go
 * straight to long double. The public functions ask vectorLevel() and enter the AVX2 or the
 * baseline copy of one shared body. The variants for both cores cut a block into index ranges and
 * call the plain functions on each.
 */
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
using fourpoints::I4;
using fourpoints::L4;
using fourpoints::narrow;
using fourpoints::widen;

// Clears the sign bit and nothing else, so -0 becomes 0 and a NaN stays a NaN. The range checks
// built on this rely on that: a comparison with NaN is false, which marks the lane as undecided.
[[gnu::always_inline]] inline D4 magnitude(D4 x)
{
    const L4 noSign = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
    return reinterpret_cast<D4>(reinterpret_cast<L4>(x) & noSign);
}

// The nearest whole numbers (halves to even) to four values that double arithmetic gave within
// 2^-24 of the extended ones (|x| below 2^28), and per lane whether that is the extended
// result: it is whenever x lies more than 2^-20 from a half, the only place where the two can
// round apart. A lane near a half, large or NaN is left to the extended arithmetic.
[[gnu::always_inline]] inline L4 nearestFourNarrow(D4 x, I4 &whole)
{
    constexpr double shifter = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to whole
    const D4 shifted = x + shifter;                 // nearest, halves to even, in the low bits
    // The distance from x to the whole number chosen, at most 0.5. For x = 7.25 it is 0.25 and the
    // lane is decided; for x = 2.5 the whole number is 2 and the distance 0.5, above the limit
    // just under 0.5, so the lane is left undecided.
    const D4 off = magnitude(x - (shifted - shifter));
    // The shifter's own low 32 bits are zero, so those of the sum are the whole number in two's
    // complement: for x = -3 they read 0xFFFFFFFD. Beyond 32 bits they would be meaningless, which
    // the 2^28 limit below rules out for decided lanes.
    whole = narrow(reinterpret_cast<L4>(shifted));
    return (magnitude(x) < 268435456.0) & (off < 0.5 - 1.0 / 1048576);
}

// nearestFourNarrow with the whole numbers widened for arithmetic in 64 bits.
[[gnu::always_inline]] inline L4 nearestFour(D4 x, L4 &whole)
{
    // Undecided lanes are widened too and hold arbitrary numbers; callers may store them but must
    // overwrite them wherever the mask is 0.
    I4 narrowWhole;
    const L4 ok = nearestFourNarrow(x, narrowWhole);
    whole = widen(narrowWhole);
    return ok;
}

// memcpy lets the target be any int32 address; a store through a vector pointer would require
// vector alignment.
[[gnu::always_inline]] inline void storeNarrow(std::int32_t *to, I4 values)
{
    std::memcpy(to, &values, sizeof values);
}

// Works on comparison masks only, whose lanes are all ones or all zeros. For arbitrary nonzero
// lanes the AND could still be 0, as with 1 & 2.
[[gnu::always_inline]] inline bool allSet(L4 ok)
{
    return (ok[0] & ok[1] & ok[2] & ok[3]) != 0;
}

[[gnu::always_inline]] inline void storeFour(std::int32_t *to, L4 values)
{
    storeNarrow(to, narrow(values));
}

// Limits each lane to -kFarPixel..kFarPixel while it still has 64 bits. The order matters: with
// nearX = 2000000000 and a rounded offset of -200000000 the difference is 2200000000, which would
// wrap if it were narrowed to 32 bits before the comparison.
[[gnu::always_inline]] inline L4 heldFar(L4 v)
{
    const L4 far = {kFarPixel, kFarPixel, kFarPixel, kFarPixel};
    v = v > far ? far : v;
    return v < -far ? -far : v;
}

} // namespace

// The reference arithmetic for one point, which the block loops fall back on. With p = {2, 10, 4},
// q = 0.5 and both near values 100, xq is 1, so x is 100 - 9 = 91 and y is 100 - 5 = 95. The
// offset is rounded before it is subtracted; rounding the difference instead could send a half to
// the other neighbour when the near value is odd.
DimetricPixel dimetricPixel(const PointF3 &p, long double q, std::int32_t nearX,
                            std::int32_t nearY)
{
    const long double xq = static_cast<long double>(p[0]) * q;
    return {pixelCoord(nearX - nearestWhole(static_cast<long double>(p[1]) - xq)),
            pixelCoord(nearY - nearestWhole(xq + static_cast<long double>(p[2])))};
}

namespace {

// Same results as dimetricPixel for each point, with q cut to double for the fast lanes. The full
// q is kept for the lanes done again.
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
        // Coordinates below 2^26 keep the double error small: for |q| up to 1, the cut of q, the
        // product and the sum add up to about 2^-26, inside the 2^-24 that nearestFour counts on.
        // The single & evaluates both nearestFour calls whatever the other masks say, and a and b
        // need that.
        const L4 ok = (magnitude(f.c0) < 67108864.0) & (magnitude(f.c1) < 67108864.0)
            & (magnitude(f.c2) < 67108864.0) & nearestFour(f.c1 - xq, a)
            & nearestFour(xq + f.c2, b);
        storeFour(xs + i, heldFar(nx - a));
        storeFour(ys + i, heldFar(ny - b));
        if (!allSet(ok)) [[unlikely]] {
            // Only the undecided lanes are replaced; their neighbours keep the values stored
            // above.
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

// Subtracts the first two coordinates of each point from the centre and rounds; the third is not
// used. With cx = 400.5 and a first coordinate of 100.25 the difference is 300.25 and x is 300.
// With 100 it is 300.5, a half, and nearestPixel decides.
[[gnu::always_inline]] inline void offsetPixelsBody(const PointF3 *points, std::size_t count,
                                                    long double cx, long double cy,
                                                    std::int32_t *xs, std::int32_t *ys)
{
    const double dcx = static_cast<double>(cx), dcy = static_cast<double>(cy);  // halves: exact
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Four f = fourpoints::load(points + i);
        L4 a, b;
        // No limit on the coordinates is needed here: floats and the centre are exact in double,
        // so the subtraction is the only rounding, and a large coordinate gives a large difference
        // that nearestFour itself rejects. Accepted values stay below 2^28 and fit 32 bits without
        // heldFar.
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

// Widening float to double is exact, so no error enters here. The source needs no vector
// alignment.
[[gnu::always_inline]] inline D4 loadFour(const float *v)
{
    F4 x;
    std::memcpy(&x, v, sizeof x);
    return widen(x);
}

// Projects two curves from separate arrays: points {x, y1, zero} go to across[0] and up[0], points
// {x, zero, y2} to across[1] and up[1]. Since the horizontal pixel depends on the first two
// coordinates and the vertical one on the first and third, across[0] with up[1] is also the pixel
// of {x, y1, y2}. Each of the four rows must have room for count values.
[[gnu::always_inline]] inline void dimetricCurvePixelsBody(
    const float *x, const float *y1, const float *y2, float zero, std::size_t count,
    long double q, std::int32_t nearX, std::int32_t nearY, std::int32_t *const across[2],
    std::int32_t *const up[2])
{
    const double dq = static_cast<double>(q);
    const L4 nx = {nearX, nearX, nearX, nearX}, ny = {nearY, nearY, nearY, nearY};
    const D4 z = {zero, zero, zero, zero};
    constexpr double small = 67108864.0;
    // zero is the same for the whole block, so it is checked once. If it is too large or NaN, no
    // lane of the two rows that use it is decided and they are computed in extended arithmetic
    // throughout.
    const L4 zeroSmall = std::fabs(zero) < small ? L4{-1, -1, -1, -1} : L4{};
    // The extended arithmetic of dimetricPixel for one coordinate of one point.
    const auto acrossOf = [&](float p0, float p1) {
        return pixelCoord(nearX - nearestWhole(static_cast<long double>(p1)
                                               - static_cast<long double>(p0) * q));
    };
    const auto upOf = [&](float p0, float p2) {
        return pixelCoord(nearY - nearestWhole(static_cast<long double>(p0) * q
                                               + static_cast<long double>(p2)));
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const D4 t = loadFour(x + i), a = loadFour(y1 + i), b = loadFour(y2 + i);
        const D4 xq = t * dq;
        const L4 tSmall = magnitude(t) < small;
        const L4 aSmall = magnitude(a) < small, bSmall = magnitude(b) < small;
        L4 w1, w2, h1, h2;
        // One mask per row, so that a value near a half in one row does not force the other three
        // to be computed again.
        const L4 ok1 = tSmall & aSmall & nearestFour(a - xq, w1);
        const L4 ok2 = tSmall & zeroSmall & nearestFour(z - xq, w2);
        const L4 ok3 = tSmall & zeroSmall & nearestFour(xq + z, h1);
        const L4 ok4 = tSmall & bSmall & nearestFour(xq + b, h2);
        storeFour(across[0] + i, heldFar(nx - w1));
        storeFour(across[1] + i, heldFar(nx - w2));
        storeFour(up[0] + i, heldFar(ny - h1));
        storeFour(up[1] + i, heldFar(ny - h2));
        if (!allSet(ok1 & ok2 & ok3 & ok4)) [[unlikely]] {
            for (std::size_t j = i; j < i + 4; ++j) {
                // Each test repairs its own row from the original floats, never from the doubles
                // above, whose rounding is what is in doubt.
                if (ok1[j - i] == 0)
                    across[0][j] = acrossOf(x[j], y1[j]);
                if (ok2[j - i] == 0)
                    across[1][j] = acrossOf(x[j], zero);
                if (ok3[j - i] == 0)
                    up[0][j] = upOf(x[j], zero);
                if (ok4[j - i] == 0)
                    up[1][j] = upOf(x[j], y2[j]);
            }
        }
    }
    for (; i < count; ++i) {
        across[0][i] = acrossOf(x[i], y1[i]);
        across[1][i] = acrossOf(x[i], zero);
        up[0][i] = upOf(x[i], zero);
        up[1][i] = upOf(x[i], y2[i]);
    }
}

[[gnu::always_inline]] inline D4 splatFour(double v)
{
    return D4{v, v, v, v};
}

// Rounds to float and widens again, as if the value had been stored in a point and read back. Left
// out, the extra bits of the double could carry a coordinate across a half and to another pixel
// than orthogonalSamplePixels gives.
[[gnu::always_inline]] inline D4 roundedFour(D4 v)
{
    return widen(__builtin_convertvector(v, F4));
}

// Sample i's three points turned one by one, as Rotation::apply turns its last points, and
// rounded in extended precision.
void orthogonalSamplePixels(const float *dt, const float *a1, const float *a2, std::size_t i,
                            const Rotation &r, long double cx, long double cy,
                            std::int32_t *const across[2], std::int32_t *const up[3],
                            float *const *depths)
{
    // The curve in the plane of a1, the one in the plane of a2 and the space curve, in the order
    // of the rows of up and depths.
    const PointF3 points[3] = {{dt[i], a1[i], 0.0f}, {dt[i], 0.0f, a2[i]}, {dt[i], a1[i], a2[i]}};
    PointF3 turned[3];
    r.apply(points, turned, 3);
    // Two rows of across serve three points: the first and third differ only in a2, which has no
    // part in the horizontal coordinate, so across[0] holds for both.
    across[0][i] = nearestPixel(cx - turned[0][0]);
    across[1][i] = nearestPixel(cx - turned[1][0]);
    for (int c = 0; c < 3; ++c) {
        up[c][i] = nearestPixel(cy - turned[c][1]);
        if (depths)
            depths[c][i] = turned[c][2];
    }
}

[[gnu::always_inline]] inline void storeFloats(float *to, D4 values)
{
    const F4 narrowed = __builtin_convertvector(values, F4);
    std::memcpy(to, &narrowed, sizeof narrowed);
}

// Centres the time if asked, turns it with a1 into u and v, tilts v with a2 into the height w and
// the depth, scales, and subtracts u and w from the centre. With ca = cb = s = 1, sa = sb = 0 and
// no centring, the space point lands a1 to the left of the centre and a2 above it, at depth t. The
// outputs must not overlap dt, a1 or a2, which are read again for undecided lanes after the
// stores.
[[gnu::always_inline]] inline void orthogonalCurvePixelsBody(
    const float *dt, const float *a1, const float *a2, std::size_t count, const Rotation &r,
    long double cx, long double cy, std::int32_t *const across[2], std::int32_t *const up[3],
    float *const *depths)
{
    // Rotation::apply's operations in its order, on the three points of a sample: the first
    // and the third share their a1 and time, so their u and v.
    const D4 ca = splatFour(r.ca), sa = splatFour(r.sa), cb = splatFour(r.cb),
             sb = splatFour(r.sb), s = splatFour(r.s);
    const D4 middle = splatFour(r.centring.middle), scale = splatFour(r.centring.k);
    const D4 zero = splatFour(0.0);
    const double dcx = static_cast<double>(cx), dcy = static_cast<double>(cy);  // halves: exact
    const D4 vcx = splatFour(dcx), vcy = splatFour(dcy);
    const bool centred = r.centring.on;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        D4 t = loadFour(dt + i);
        // The centred time is rounded to float before the turn because the turn then starts from a
        // float, as it does for a stored point.
        if (centred)
            t = roundedFour((t - middle) * scale);
        const D4 a = loadFour(a1 + i), b = loadFour(a2 + i);
        const D4 u1 = a * ca - t * sa;
        const D4 v1 = a * sa + t * ca;
        // The products with zero stay written out so that the operations match those for a general
        // point, down to the sign of a zero result.
        const D4 w1 = zero * cb + v1 * sb;
        const D4 u2 = zero * ca - t * sa;
        const D4 v2 = zero * sa + t * ca;
        const D4 w2 = b * cb + v2 * sb;
        const D4 w3 = b * cb + v1 * sb;
        if (depths) {
            const D4 nb = -b;
            storeFloats(depths[0] + i, (-zero * sb + v1 * cb) * s);
            storeFloats(depths[1] + i, (nb * sb + v2 * cb) * s);
            storeFloats(depths[2] + i, (nb * sb + v1 * cb) * s);
        }
        // Rounded to float before the centre is subtracted: orthogonalSamplePixels also subtracts
        // from the centre a coordinate already stored as float, and both must start from the same
        // value.
        const D4 U1 = roundedFour(u1 * s), U2 = roundedFour(u2 * s);
        const D4 W1 = roundedFour(w1 * s), W2 = roundedFour(w2 * s), W3 = roundedFour(w3 * s);
        I4 x1, x2, y1, y2, y3;
        const L4 ok1 = nearestFourNarrow(vcx - U1, x1), ok2 = nearestFourNarrow(vcx - U2, x2);
        const L4 ok3 = nearestFourNarrow(vcy - W1, y1), ok4 = nearestFourNarrow(vcy - W2, y2);
        const L4 ok5 = nearestFourNarrow(vcy - W3, y3);
        storeNarrow(across[0] + i, x1);
        storeNarrow(across[1] + i, x2);
        storeNarrow(up[0] + i, y1);
        storeNarrow(up[1] + i, y2);
        storeNarrow(up[2] + i, y3);
        // A lane that a value of is not decided is done again as the last samples are: its
        // vectors need not be kept for it.
        const L4 ok = ok1 & ok2 & ok3 & ok4 & ok5;
        if (!allSet(ok)) [[unlikely]] {
            for (std::size_t j = 0; j < 4; ++j)
                if (ok[j] == 0)
                    orthogonalSamplePixels(dt, a1, a2, i + j, r, cx, cy, across, up, depths);
        }
    }
    for (; i < count; ++i)
        orthogonalSamplePixels(dt, a1, a2, i, r, cx, cy, across, up, depths);
}

// The body is forced inline so that it is compiled for this function's target. Call this copy only
// after vectorLevel() has reported Avx2; elsewhere its instructions may not exist.
VORTELLA_AVX2_TARGET void orthogonalCurvePixelsAvx2(const float *dt, const float *a1,
                                                    const float *a2, std::size_t count,
                                                    const Rotation &r, long double cx,
                                                    long double cy, std::int32_t *const across[2],
                                                    std::int32_t *const up[3], float *const *depths)
{
    orthogonalCurvePixelsBody(dt, a1, a2, count, r, cx, cy, across, up, depths);
}

void orthogonalCurvePixelsBaseline(const float *dt, const float *a1, const float *a2,
                                   std::size_t count, const Rotation &r, long double cx,
                                   long double cy, std::int32_t *const across[2],
                                   std::int32_t *const up[3], float *const *depths)
{
    orthogonalCurvePixelsBody(dt, a1, a2, count, r, cx, cy, across, up, depths);
}

VORTELLA_AVX2_TARGET void dimetricCurvePixelsAvx2(const float *x, const float *y1,
                                                  const float *y2, float zero, std::size_t count,
                                                  long double q, std::int32_t nearX,
                                                  std::int32_t nearY,
                                                  std::int32_t *const across[2],
                                                  std::int32_t *const up[2])
{
    dimetricCurvePixelsBody(x, y1, y2, zero, count, q, nearX, nearY, across, up);
}

void dimetricCurvePixelsBaseline(const float *x, const float *y1, const float *y2, float zero,
                                 std::size_t count, long double q, std::int32_t nearX,
                                 std::int32_t nearY, std::int32_t *const across[2],
                                 std::int32_t *const up[2])
{
    dimetricCurvePixelsBody(x, y1, y2, zero, count, q, nearX, nearY, across, up);
}

// Gives the float nearest to the extended product v * factor. out must not overlap v: the four
// results are stored first, and an undecided lane then reads v again.
[[gnu::always_inline]] inline void scaleExtendedBody(const float *v, std::size_t count,
                                                     double factor, float *out)
{
    // hi keeps the factor's upper 29 significant bits: its products with floats are exact, and
    // so are those with lo, the remaining 24.
    const double hi = std::bit_cast<double>(std::bit_cast<std::uint64_t>(factor)
                                            & ~((std::uint64_t(1) << 24) - 1));
    // Exact, so hi + lo is the factor itself. A float has 24 significant bits, hence 24 + 29 = 53
    // for the products with hi and 24 + 24 = 48 for those with lo, both within a double.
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
        const D4 x = widen(x4);
        const D4 d = x * h + x * l;
        const D4 m = magnitude(d);
        // Rounds both ends of the interval to float. For v = 1 and factor 1 + 2^-24 the product
        // lies midway between two floats: the lower end gives 1, the upper 1 + 2^-23, and the lane
        // is undecided. For factor 1 both ends give 1.
        const F4 below = __builtin_convertvector(d - m * room, F4);
        const F4 above = __builtin_convertvector(d + m * room, F4);
        std::memcpy(out + i, &below, sizeof below);
        // A zero product fails the lower limit and a NaN or infinite one fails too, so these go to
        // the extended product, which yields the proper zero, NaN or infinity.
        const L4 ok = (m > least) & (m < most)
            & widen(below == above);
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

// The level is asked once per call, outside the loop, so the cost does not grow with count.
void dimetricCurvePixels(const float *x, const float *y1, const float *y2, float zero,
                         std::size_t count, long double q, std::int32_t nearX, std::int32_t nearY,
                         std::int32_t *const across[2], std::int32_t *const up[2])
{
    if (vectorLevel() == VectorLevel::Avx2)
        dimetricCurvePixelsAvx2(x, y1, y2, zero, count, q, nearX, nearY, across, up);
    else
        dimetricCurvePixelsBaseline(x, y1, y2, zero, count, q, nearX, nearY, across, up);
}

// depths may be null, and then no depths are computed or written; otherwise it must point to three
// rows of count floats.
void orthogonalCurvePixels(const float *dt, const float *a1, const float *a2, std::size_t count,
                           const Rotation &turn, long double cx, long double cy,
                           std::int32_t *const across[2], std::int32_t *const up[3],
                           float *const *depths)
{
    if (vectorLevel() == VectorLevel::Avx2)
        orthogonalCurvePixelsAvx2(dt, a1, a2, count, turn, cx, cy, across, up, depths);
    else
        orthogonalCurvePixelsBaseline(dt, a1, a2, count, turn, cx, cy, across, up, depths);
}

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

// Each part reads points a to b - 1 and writes the same places of xs and ys, so separate ranges
// need no locking. Where the cut falls only changes which points are in the leftover loop, and
// that loop uses the reference arithmetic the lanes are checked against.
void dimetricPixelsOnBothCores(const PointF3 *points, std::size_t count, long double q,
                               std::int32_t nearX, std::int32_t nearY, std::int32_t *xs,
                               std::int32_t *ys)
{
    SecondCore::split(count, kParallelPoints, [=](std::size_t a, std::size_t b) {
        dimetricPixels(points + a, b - a, q, nearX, nearY, xs + a, ys + a);
    });
}

// As above, the pointers move by a while the centre stays: the part from 10000 to 20000 gets
// points + 10000 and a count of 10000.
void offsetPixelsOnBothCores(const PointF3 *points, std::size_t count, long double cx,
                             long double cy, std::int32_t *xs, std::int32_t *ys)
{
    SecondCore::split(count, kParallelPoints, [=](std::size_t a, std::size_t b) {
        offsetPixels(points + a, b - a, cx, cy, xs + a, ys + a);
    });
}

} // namespace vortella
