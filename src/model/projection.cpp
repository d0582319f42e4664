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

TimeCentring TimeCentring::of(const PointArray &source, double k, std::int32_t stepCount)
{
    const auto m = static_cast<size_t>(roundHalfEven(stepCount / 2.0L));
    return {source[m][0], k, true};
}

void centreTimeAxis(const PointArray &source, PointArray &target, double k, std::int32_t stepCount)
{
    if (stepCount < 0)
        return;
    const TimeCentring centred = TimeCentring::of(source, k, stepCount);
    const PointF3 *from = source.data();
    PointF3 *to = target.data();
    SecondCore::split(static_cast<size_t>(stepCount) + 1, kParallelPoints, [=](size_t a, size_t b) {
        for (size_t i = a; i < b; ++i) {
            const PointF3 s = from[i];
            to[i] = {centred(s[0]), s[1], s[2]};
        }
    });
}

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
    const double hi2 = hi + std::fabs(std::fabs(hi) - std::fabs(lo));
    const double lo2 = lo - std::fabs(std::fabs(hi2) - std::fabs(lo));
    return hi2 - lo2;
}

} // namespace

void measureExtents(const Point2D (&p)[8], const PointArray &figure, double alfa, double beta,
                    std::int32_t stepCount, double &width, double &height,
                    const TimeCentring &centring)
{
    double xmax = p[0].x, xmin = p[0].x, ymax = p[0].y, ymin = p[0].y;
    for (const Point2D &q : p) {
        xmax = std::max(xmax, q.x);
        xmin = std::min(xmin, q.x);
        ymax = std::max(ymax, q.y);
        ymin = std::min(ymin, q.y);
    }
    // One pass gives both coordinates of every projected point; the result equals two passes.
    const double ca = std::cos(alfa), sa = std::sin(alfa), cb = std::cos(beta), sb = std::sin(beta);
    // Each half from the axes' range; the halves joined by the same comparisons, earlier
    // first, give what one pass gives (NaN included: a NaN range stays, a NaN point is passed).
    struct Range
    {
        double xmax, xmin, ymax, ymin;
        void take(double u, double y)
        {
            if (u > xmax)
                xmax = u;
            if (u < xmin)
                xmin = u;
            if (y > ymax)
                ymax = y;
            if (y < ymin)
                ymin = y;
        }
    };
    Range halves[2] = {{xmax, xmin, ymax, ymin}, {xmax, xmin, ymax, ymin}};
    const PointF3 *points = figure.data();
    const size_t count = stepCount < 0 ? 0 : static_cast<size_t>(stepCount) + 1;
    const TimeCentring centred = centring;
    SecondCore::split(count, kParallelPoints, [&](size_t a, size_t b) {
        Range r = halves[a == 0 ? 0 : 1];
        for (size_t i = a; i < b; ++i) {
            const PointF3 &f = points[i];
            const double x0 = f[1], x1 = f[2], x2 = centred(f[0]);
            const double u = x0 * ca - x2 * sa;
            const double v = x0 * sa + x2 * ca;
            r.take(u, x1 * cb + v * sb);
        }
        halves[a == 0 ? 0 : 1] = r;
    });
    Range all = halves[0];
    all.take(halves[1].xmax, halves[1].ymax);
    all.take(halves[1].xmin, halves[1].ymin);
    xmax = all.xmax;
    xmin = all.xmin;
    ymax = all.ymax;
    ymin = all.ymin;
    width = widenedSpan(xmax, xmin);
    height = widenedSpan(ymax, ymin);
}

namespace {

struct Rotation
{
    double ca, sa, cb, sb, s;
    TimeCentring centring;
};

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
    for (; i + 4 <= count; i += 4) {
        const fourpoints::Four p = fourpoints::load(from + i);
        D4 t = p.c0;
        if (r.centring.on)
            t = __builtin_convertvector(__builtin_convertvector((t - middle) * scale, F4), D4);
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

void rotateCurve(const PointArray &source, PointArray &target, double alfa, double beta, double s,
                 std::int32_t stepCount, const TimeCentring &centring)
{
    if (stepCount < 0)
        return;
    const Rotation r{std::cos(alfa), std::sin(alfa), std::cos(beta), std::sin(beta), s, centring};
    const PointF3 *from = source.data();
    PointF3 *to = target.data();
    const bool avx2 = vectorLevel() == VectorLevel::Avx2;
    SecondCore::split(static_cast<size_t>(stepCount) + 1, kParallelPoints, [=](size_t a0, size_t a1) {
        if (avx2)
            rotateAvx2(from + a0, to + a0, a1 - a0, r);
        else
            rotateBaseline(from + a0, to + a0, a1 - a0, r);
    });
}

} // namespace vortella
