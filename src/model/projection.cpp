#include "model/projection.h"

#include "platform/core/rounding.h"

#include <cmath>

namespace vortella {

void CentreTimeAxis(const massiv &source, massiv &target, double k, std::int32_t stepCount)
{
    if (stepCount < 0)
        return;
    const auto m = static_cast<size_t>(roundHalfEven(stepCount / 2.0L));
    const double tm = source[m][0];
    for (std::int32_t i = 0; i <= stepCount; ++i) {
        const PointF3 &s = source[static_cast<size_t>(i)];
        PointF3 &t = target[static_cast<size_t>(i)];
        t[0] = static_cast<float>((s[0] - tm) * k);
        t[1] = s[1];
        t[2] = s[2];
    }
}

void ProjectPoint(const Point3D &p, double alfa, double beta, Point2D &q)
{
    const double u = p.x0 * std::cos(alfa) - p.x2 * std::sin(alfa);
    const double v = p.x0 * std::sin(alfa) + p.x2 * std::cos(alfa);
    q.x = u;
    q.y = p.x1 * std::cos(beta) + v * std::sin(beta);
}

void ScalePoint(const Point2D &p, double s, Point2D &q)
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

void MeasureExtents(const Point2D (&p)[8], const massiv &figure, double alfa, double beta,
                    std::int32_t stepCount, double &width, double &height)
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
    for (std::int32_t i = 0; i <= stepCount; ++i) {
        const PointF3 &f = figure[static_cast<size_t>(i)];
        const double x0 = f[1], x1 = f[2], x2 = f[0];
        const double u = x0 * ca - x2 * sa;
        const double v = x0 * sa + x2 * ca;
        const double y = x1 * cb + v * sb;
        if (u > xmax)
            xmax = u;
        if (u < xmin)
            xmin = u;
        if (y > ymax)
            ymax = y;
        if (y < ymin)
            ymin = y;
    }
    width = widenedSpan(xmax, xmin);
    height = widenedSpan(ymax, ymin);
}

void RotateCurve(const massiv &source, massiv &target, double alfa, double beta, double s,
                 std::int32_t stepCount)
{
    if (stepCount < 0)
        return;
    const double ca = std::cos(alfa), sa = std::sin(alfa), cb = std::cos(beta), sb = std::sin(beta);
    for (std::int32_t i = 0; i <= stepCount; ++i) {
        const PointF3 &p = source[static_cast<size_t>(i)];
        const double t = p[0], a = p[1], b = p[2];
        const double u = a * ca - t * sa;
        const double v = a * sa + t * ca;
        const double w = b * cb + v * sb;
        const double d = -b * sb + v * cb;
        target[static_cast<size_t>(i)] = {static_cast<float>(u * s), static_cast<float>(w * s),
                                          static_cast<float>(d * s)};
    }
}

} // namespace vortella
