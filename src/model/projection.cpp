/*
 * Projects sampled points onto a scaled orthogonal picture and measures the room it needs. One
 * formula runs through it: alfa mixes the first amplitude with time, beta then tilts the second
 * amplitude against that mix. projectPoint, takeFigure, rotatePoint and rotateBody each spell it
 * out, so a change to one belongs in all four. Time is centred beforehand by centreTimeAxis or on
 * the way through a TimeCentring. Target arrays must already have their size, since the passes
 * only write by index.
 */
#include "model/projection.h"

#include "base/rounding.h"
#include "model/fourpoints.h"
#include "platform/secondcore.h"
#include "platform/vectorlevel.h"

#include <cmath>

namespace vortella {

namespace {

// Below this many points a pass stays on one core.
constexpr std::size_t kParallelPoints = 20000;

} // namespace

// The middle point's time becomes the new zero: stepCount 4 picks index 2 of five points. Nothing
// is checked here, so stepCount must not be negative and source must hold that point.
TimeCentring TimeCentring::of(const PointArray &source, double k, std::int32_t stepCount)
{
    const auto m = static_cast<size_t>(roundHalfEven(stepCount / 2.0L));
    return {source[m][0], k, true};
}

void centreTimeAxis(const PointArray &source, PointArray &target, double k, std::int32_t stepCount)
{
    // Empty arrays have no middle point to read, so this test must come before TimeCentring::of.
    if (stepCount < 0)
        return;
    const TimeCentring centred = TimeCentring::of(source, k, stepCount);
    const PointF3 *from = source.data();
    PointF3 *to = target.data();
    SecondCore::split(static_cast<size_t>(stepCount) + 1, kParallelPoints, [=](size_t a, size_t b) {
        for (size_t i = a; i < b; ++i) {
            // The point is copied before the write, so source and target may be the same array.
            const PointF3 s = from[i];
            to[i] = {centred(s[0]), s[1], s[2]};
        }
    });
}

// With both angles 0 the result is (x0, x1) and x2 drops out.
void projectPoint(const Point3D &p, double alfa, double beta, Point2D &q)
{
    const double u = p.x0 * std::cos(alfa) - p.x2 * std::sin(alfa);
    const double v = p.x0 * std::sin(alfa) + p.x2 * std::cos(alfa);
    q.x = u;
    q.y = p.x1 * std::cos(beta) + v * std::sin(beta);
}

void scalePoint(const Point2D &p, double s, Point2D &q)
{
    q.x = p.x * s;
    q.y = p.y * s;
}

namespace {

// The range [lo, hi] widened about zero: hi' = hi + ||hi| - |lo||, lo' = lo - ||hi'| - |lo||.
double widenedSpan(double hi, double lo)
{
    // For hi 3 and lo -1, hi2 is 3 + 2 = 5 and lo2 is -1 - 4 = -5, a span of 10. The second line
    // needs the widened hi2: with plain hi, lo2 would be -3 and the range no longer even about
    // zero.
    const double hi2 = hi + std::fabs(std::fabs(hi) - std::fabs(lo));
    const double lo2 = lo - std::fabs(std::fabs(hi2) - std::fabs(lo));
    return hi2 - lo2;
}

} // namespace

ExtentRange ExtentRange::ofAxes(const Point2D (&p)[8])
{
    // Seeding from a real corner, not from zeros, keeps a range that lies wholly above zero from
    // being stretched down to it.
    ExtentRange r{p[0].x, p[0].x, p[0].y, p[0].y};
    for (const Point2D &q : p) {
        r.xmax = std::max(r.xmax, q.x);
        r.xmin = std::min(r.xmin, q.x);
        r.ymax = std::max(r.ymax, q.y);
        r.ymin = std::min(r.ymin, q.y);
    }
    return r;
}

// Extends the range already held and never resets it, so the range must be set beforehand.
void ExtentRange::takeFigure(const PointF3 *points, std::size_t count, const Trig &trig,
                             const TimeCentring &centring)
{
    ExtentRange r = *this;
    const double ca = trig.ca, sa = trig.sa, cb = trig.cb, sb = trig.sb;
    const TimeCentring centred = centring;
    for (size_t i = 0; i < count; ++i) {
        const PointF3 &f = points[i];
        // Time is stored first in a point but is the third axis of the projection.
        const double x0 = f[1], x1 = f[2], x2 = centred(f[0]);
        const double u = x0 * ca - x2 * sa;
        const double v = x0 * sa + x2 * ca;
        r.take(u, x1 * cb + v * sb);
    }
    *this = r;
}

void ExtentRange::join(const ExtentRange &later)
{
    // Two opposite corners of the later range are enough to cover all of it.
    take(later.xmax, later.ymax);
    take(later.xmin, later.ymin);
}

void ExtentRange::spans(double &width, double &height) const
{
    width = widenedSpan(xmax, xmin);
    height = widenedSpan(ymax, ymin);
}

void measureExtents(const Point2D (&p)[8], const PointArray &figure, double alfa, double beta,
                    std::int32_t stepCount, double &width, double &height,
                    const TimeCentring &centring)
{
    // One pass gives both coordinates of every projected point; the result equals two passes.
    const ExtentRange::Trig trig{std::cos(alfa), std::sin(alfa), std::cos(beta), std::sin(beta)};
    // Each half from the axes' range; the halves joined by the same comparisons, earlier
    // first, give what one pass gives (NaN included: a NaN range stays, a NaN point is passed).
    const ExtentRange axes = ExtentRange::ofAxes(p);
    // The split must hand out at most two ranges, the first starting at 0, so that each core
    // writes its own element. If the pass is not divided, halves[1] stays at the axes' range and
    // joining it changes nothing.
    ExtentRange halves[2] = {axes, axes};
    const PointF3 *points = figure.data();
    const size_t count = stepCount < 0 ? 0 : static_cast<size_t>(stepCount) + 1;
    SecondCore::split(count, kParallelPoints, [&](size_t a, size_t b) {
        halves[a == 0 ? 0 : 1].takeFigure(points + a, b - a, trig, centring);
    });
    halves[0].join(halves[1]);
    halves[0].spans(width, height);
}

namespace {

// One point, as the four-wide body computes each of its lanes.
[[gnu::always_inline]] inline PointF3 rotatePoint(const PointF3 &p, const Rotation &r)
{
    const double t = r.centring(p[0]), a = p[1], b = p[2];
    const double u = a * r.ca - t * r.sa;
    const double v = a * r.sa + t * r.ca;
    const double w = b * r.cb + v * r.sb;
    const double d = -b * r.sb + v * r.cb;
    return {static_cast<float>(u * r.s), static_cast<float>(w * r.s),
            static_cast<float>(d * r.s)};
}

// Four points at a time in double vectors, the same operations in the same order as
// rotatePoint, so every lane has its bits; the last few points one by one.
[[gnu::always_inline]] inline void rotateBody(const PointF3 *from, PointF3 *to, std::size_t count,
                                              const Rotation &r)
{
    using fourpoints::D4;
    using fourpoints::F4;
    const D4 ca = {r.ca, r.ca, r.ca, r.ca}, sa = {r.sa, r.sa, r.sa, r.sa};
    const D4 cb = {r.cb, r.cb, r.cb, r.cb}, sb = {r.sb, r.sb, r.sb, r.sb};
    const D4 s = {r.s, r.s, r.s, r.s};
    const double m = r.centring.middle, k = r.centring.k;
    const D4 middle = {m, m, m, m}, scale = {k, k, k, k};
    std::size_t i = 0;
    // With count 10 this handles points 0 to 7 and leaves 8 and 9 to the loop below. Four points
    // are loaded whole before they are stored, so from and to may be equal.
    for (; i + 4 <= count; i += 4) {
        const fourpoints::Four p = fourpoints::load(from + i);
        D4 t = p.c0;
        // The centred time is rounded to float and widened again, as if centreTimeAxis had stored
        // it in a point first; kept in double, it could change the last bits.
        if (r.centring.on)
            t = fourpoints::widen(__builtin_convertvector((t - middle) * scale, F4));
        const D4 a = p.c1, b = p.c2;
        const D4 u = a * ca - t * sa;
        const D4 v = a * sa + t * ca;
        const D4 w = b * cb + v * sb;
        const D4 d = -b * sb + v * cb;
        fourpoints::store(to + i, u * s, w * s, d * s);
    }
    for (; i < count; ++i)
        to[i] = rotatePoint(from[i], r);
}

VORTELLA_AVX2_TARGET void rotateAvx2(const PointF3 *from, PointF3 *to, std::size_t count,
                                     const Rotation &r)
{
    rotateBody(from, to, count, r);
}

void rotateBaseline(const PointF3 *from, PointF3 *to, std::size_t count, const Rotation &r)
{
    rotateBody(from, to, count, r);
}

} // namespace

Rotation Rotation::of(double alfa, double beta, double s, const TimeCentring &centring)
{
    return {std::cos(alfa), std::sin(alfa), std::cos(beta), std::sin(beta), s, centring};
}

void Rotation::apply(const PointF3 *from, PointF3 *to, std::size_t count) const
{
    // The AVX2 copy may run only on a processor that has those instructions, hence the test on
    // each call.
    if (vectorLevel() == VectorLevel::Avx2)
        rotateAvx2(from, to, count, *this);
    else
        rotateBaseline(from, to, count, *this);
}

void rotateCurve(const PointArray &source, PointArray &target, double alfa, double beta, double s,
                 std::int32_t stepCount, const TimeCentring &centring)
{
    if (stepCount < 0)
        return;
    const Rotation r = Rotation::of(alfa, beta, s, centring);
    const PointF3 *from = source.data();
    PointF3 *to = target.data();
    // Both pointers advance by the same a0, so the ranges write separate points.
    SecondCore::split(static_cast<size_t>(stepCount) + 1, kParallelPoints,
                      [=](size_t a0, size_t a1) { r.apply(from + a0, to + a0, a1 - a0); });
}

} // namespace vortella
