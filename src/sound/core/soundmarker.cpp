/*
 * Places marks for a sound's model time on the two pictures, using the scales, angles and
 * oscillations copied into a Layout. Times outside the drawn span are first wrapped into it by
 * shownTime; the point functions then repeat each picture's projection for that time. trailTimes
 * supplies the times of a whole stretch, which can be fed to the same point functions.
 */
#include "sound/core/soundmarker.h"

#include "model/modelstate.h"
#include "model/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortella::soundmarker {

namespace {

// The dimetric picture's constant: a time offset x moves a point by x*q across and up.
constexpr double kQ = std::numbers::sqrt2 / 4;
// A chord across 1/32 of a turn misses the sine by at most about 0.5% of its amplitude.
constexpr double kPointsPerTurn = 32;
// More turns than this in one frame are a blur at any picture size, not a line to follow.
constexpr double kMostTurns = 100;

double a1At(const Layout &m, double t)
{
    return m.shown.A1 * std::sin(m.shown.w1 * t + m.shown.fi1);
}

double a2At(const Layout &m, double t)
{
    return m.shown.A2 * std::sin(m.shown.w2 * t + m.shown.fi2);
}

// Zero is the Layout's default scale, so it counts as a picture not yet drawn.
bool laidOut(double v)
{
    return std::isfinite(v) && v != 0;
}

} // namespace

Layout Layout::of(const ModelState &m)
{
    // The time axis of the orthogonal picture runs from axis point 4 (tmin) to 9 (tmax).
    return {m.sampled,   double(m.nearX),  double(m.nearY),   m.dimScale,
            m.dimTimeScale, m.ortScale,    m.ortAxes3D[4].x2, m.ortAxes3D[9].x2,
            m.alfa,      m.beta};
}

double shownTime(const Layout &m, double t)
{
    const double tmin = m.shown.tmin, span = m.shown.tmax - tmin;
    if (!(span > 0) || !std::isfinite(t))
        return tmin;
    // Returning early keeps tmax itself at the end of the span; the remainder below would send it
    // to tmin.
    if (t >= tmin && t <= m.shown.tmax)
        return t;
    double offset = std::fmod(t - tmin, span);
    // fmod keeps the sign of its first argument: with a span of 2..10, t = -1 gives -3, then 5,
    // and so 7.
    if (offset < 0)
        offset += span;
    return tmin + offset;
}

std::vector<std::vector<double>> trailTimes(const Layout &m, double from, double to)
{
    const double tmin = m.shown.tmin, tmax = m.shown.tmax, span = tmax - tmin;
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(from) || !std::isfinite(to)
        || to < from)
        return {};
    const double wMax = std::max(std::abs(m.shown.w1), std::abs(m.shown.w2));
    const double length = std::min(to - from, span);
    const double turns = length * wMax / (2 * std::numbers::pi);
    // Written negated so that NaN is refused too; the limit also keeps a run to 3201 points at
    // most.
    if (!(turns <= kMostTurns))
        return {};
    auto run = [&](double a, double b) {
        const double runTurns = (b - a) * wMax / (2 * std::numbers::pi);
        // One point more than segments: half a turn gives 16 segments and 17 points. Two is the
        // least that makes a line, even at zero frequency.
        const auto n = static_cast<int>(std::max(2.0, std::ceil(runTurns * kPointsPerTurn) + 1));
        std::vector<double> times(static_cast<size_t>(n));
        // The last time is set to b exactly, since rounding just past tmax would make shownTime
        // wrap it to the start.
        for (int i = 0; i < n; ++i)
            times[static_cast<size_t>(i)] = i == n - 1 ? b : a + (b - a) * i / (n - 1);
        return times;
    };
    if (to - from >= span)
        return {run(tmin, tmax)};
    const double start = shownTime(m, from), end = start + length;
    if (end <= tmax)
        return {run(start, end)};
    // With a span of 0..10, a stretch from 8 to 11 gives the runs 8..10 and 0..1.
    return {run(start, tmax), run(tmin, end - span)};
}

std::optional<QPointF> dimetricAxisPoint(const Layout &m, double t)
{
    if (!laidOut(m.dimTimeScale))
        return std::nullopt;
    const double x = (shownTime(m, t) - m.shown.tmin) * m.dimTimeScale;
    return QPointF(m.nearX + x * kQ, m.nearY - x * kQ);
}

std::optional<QPointF> dimetricFigurePoint(const Layout &m, double t)
{
    if (!laidOut(m.dimTimeScale) || !laidOut(m.dimScale))
        return std::nullopt;
    const double shown = shownTime(m, t);
    const double x = (shown - m.shown.tmin) * m.dimTimeScale;
    const double y = a1At(m, shown) * m.dimScale, z = a2At(m, shown) * m.dimScale;
    // Screen y grows downwards, so positive a2 moves the point up and positive a1 moves it left of
    // the axis point.
    return QPointF(m.nearX - (y - x * kQ), m.nearY - (x * kQ + z));
}

std::optional<QPointF> orthogonalFigurePoint(const Layout &m, double t, QSize picture)
{
    const double tmin = m.shown.tmin, tmax = m.shown.tmax;
    if (!laidOut(m.ortScale) || tmax <= tmin)
        return std::nullopt;
    const double shown = shownTime(m, t);
    // Maps the time linearly onto the drawn axis: a quarter of the way through the span lands a
    // quarter of the way from ortTimeFrom to ortTimeTo.
    const double time = m.ortTimeFrom + (m.ortTimeTo - m.ortTimeFrom) * (shown - tmin) / (tmax - tmin);
    Point2D projected, scaled;
    projectPoint({a1At(m, shown), a2At(m, shown), time}, m.alfa, m.beta, projected);
    scalePoint(projected, m.ortScale, scaled);
    const QPointF p(picture.width() / 2.0 - scaled.x, picture.height() / 2.0 - scaled.y);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return std::nullopt;
    return p;
}

} // namespace vortella::soundmarker
