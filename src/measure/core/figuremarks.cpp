#include "measure/core/figuremarks.h"

#include <cmath>
#include <numbers>

namespace vortella::measure {

namespace {

constexpr double kPi = std::numbers::pi;
// Touching points closer than this fraction of the figure's size are one point.
constexpr double kSamePoint = 1e-7;
// An interval this much short of a whole figure period still draws it whole.
constexpr double kSameSpan = 1e-9;

void addOnce(std::vector<QPointF> &points, const QPointF &p, double size)
{
    for (const QPointF &q : points)
        if (std::hypot(p.x() - q.x(), p.y() - q.y()) <= kSamePoint * size)
            return;
    points.push_back(p);
}

// The extremes of `own` over one figure period from phase `start`: 2·turns of them, at ±own's
// amplitude, with the other wave's value there; those within `span` seconds, which are drawn.
// Phases are those at tmin.
template <typename Place>
void touches(const Wave &own, double ownStart, const Wave &other, double otherStart, int turns,
             double span, double size, std::vector<QPointF> &points, Place place)
{
    // own's phase passes π/2 + k·π at s = (π/2 + k·π − start) / w, k from the first s >= 0.
    const double first = std::ceil((ownStart - kPi / 2) / kPi - 1e-12);
    for (int i = 0; i < 2 * turns; ++i) {
        const double k = first + i;
        const double s = (kPi / 2 + k * kPi - ownStart) / own.w;
        if (s > span)
            break;
        const double extreme = std::fmod(std::fabs(k), 2.0) == 0 ? own.amplitude : -own.amplitude;
        const double value = other.amplitude * std::sin(otherStart + other.w * s);
        addOnce(points, place(extreme, value), size);
    }
}

} // namespace

FigureMarks figureMarks(const Readouts &r)
{
    FigureMarks marks;
    const Perpendicular &f = r.perpendicular;
    if (!f.ratio || !f.closes)
        return marks;
    const Wave &x = r.wave1, &y = r.wave2;
    const double tmin = r.input.tmin;
    const double start1 = reducedAngle(x.phase + x.w * tmin);
    const double start2 = reducedAngle(y.phase + y.w * tmin);
    const double size = std::max(x.amplitude, y.amplitude);
    const double span = r.input.tmax - r.input.tmin;
    touches(x, start1, y, start2, f.ratio->p, span, size, marks.sideTouches,
            [](double own, double other) { return QPointF(own, other); });
    touches(y, start2, x, start1, f.ratio->q, span, size, marks.topTouches,
            [](double own, double other) { return QPointF(other, own); });
    // The chord's measure needs the whole ellipse drawn.
    if (f.ellipse && f.periodsShown >= 1 - kSameSpan)
        marks.chord = FigureMarks::Chord{f.ellipse->chord, f.ellipse->chordMax};
    return marks;
}

QPointF orthogonalPixel(const QPointF &p, double scale, const QSizeF &picture)
{
    return {picture.width() / 2 - p.x() * scale, picture.height() / 2 - p.y() * scale};
}

} // namespace vortella::measure
