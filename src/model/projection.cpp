#include "model/projection.h"

#include "base/rounding.h"
#include "platform/secondcore.h"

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

void rotateCurve(const PointArray &source, PointArray &target, double alfa, double beta, double s,
                 std::int32_t stepCount, const TimeCentring &centring)
{
    if (stepCount < 0)
        return;
    const double ca = std::cos(alfa), sa = std::sin(alfa), cb = std::cos(beta), sb = std::sin(beta);
    const PointF3 *from = source.data();
    PointF3 *to = target.data();
    SecondCore::split(static_cast<size_t>(stepCount) + 1, kParallelPoints, [=](size_t a0, size_t a1) {
        for (size_t i = a0; i < a1; ++i) {
            const PointF3 p = from[i];
            const double t = centring(p[0]), a = p[1], b = p[2];
            const double u = a * ca - t * sa;
            const double v = a * sa + t * ca;
            const double w = b * cb + v * sb;
            const double d = -b * sb + v * cb;
            to[i] = {static_cast<float>(u * s), static_cast<float>(w * s),
                     static_cast<float>(d * s)};
        }
    });
}

} // namespace vortella
