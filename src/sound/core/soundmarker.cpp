#include "sound/core/soundmarker.h"

#include "model/modelstate.h"
#include "model/projection.h"

#include <cmath>
#include <numbers>

namespace vortella::soundmarker {

namespace {

// The dimetric picture's constant: a time offset x moves a point by x*q across and up.
constexpr double kQ = std::numbers::sqrt2 / 4;

double a1At(const Layout &m, double t)
{
    return m.A1 * std::sin(m.w1 * t + m.fi1);
}

double a2At(const Layout &m, double t)
{
    return m.A2 * std::sin(m.w2 * t + m.fi2);
}

bool laidOut(double v)
{
    return std::isfinite(v) && v != 0;
}

} // namespace

Layout Layout::of(const ModelState &m)
{
    // The time axis of the orthogonal picture runs from axis point 4 (tmin) to 9 (tmax).
    return {m.A1,     m.A2,       m.w1,       m.w2,           m.fi1,
            m.fi2,    m.tmin,     m.tmax,     double(m.NearX), double(m.NearY),
            m.DimScale, m.DimTimeScale, m.OrtScale, m.OrtAxes3D[4].x2, m.OrtAxes3D[9].x2,
            m.Alfa,   m.Beta};
}

double shownTime(const Layout &m, double t)
{
    const double span = m.tmax - m.tmin;
    if (!(span > 0) || !std::isfinite(t))
        return m.tmin;
    double offset = std::fmod(t - m.tmin, span);
    if (offset < 0)
        offset += span;
    return m.tmin + offset;
}

std::optional<QPointF> dimetricAxisPoint(const Layout &m, double t)
{
    if (!laidOut(m.DimTimeScale))
        return std::nullopt;
    const double x = (shownTime(m, t) - m.tmin) * m.DimTimeScale;
    return QPointF(m.NearX + x * kQ, m.NearY - x * kQ);
}

std::optional<QPointF> dimetricFigurePoint(const Layout &m, double t)
{
    if (!laidOut(m.DimTimeScale) || !laidOut(m.DimScale))
        return std::nullopt;
    const double shown = shownTime(m, t);
    const double x = (shown - m.tmin) * m.DimTimeScale;
    const double y = a1At(m, shown) * m.DimScale, z = a2At(m, shown) * m.DimScale;
    return QPointF(m.NearX - (y - x * kQ), m.NearY - (x * kQ + z));
}

std::optional<QPointF> orthogonalFigurePoint(const Layout &m, double t, QSize picture)
{
    if (!laidOut(m.OrtScale) || m.tmax <= m.tmin)
        return std::nullopt;
    const double shown = shownTime(m, t);
    const double time = m.OrtTimeFrom
                        + (m.OrtTimeTo - m.OrtTimeFrom) * (shown - m.tmin) / (m.tmax - m.tmin);
    Point2D projected, scaled;
    ProjectPoint({a1At(m, shown), a2At(m, shown), time}, m.Alfa, m.Beta, projected);
    ScalePoint(projected, m.OrtScale, scaled);
    const QPointF p(picture.width() / 2.0 - scaled.x, picture.height() / 2.0 - scaled.y);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return std::nullopt;
    return p;
}

} // namespace vortella::soundmarker
