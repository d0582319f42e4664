#pragma once

#include <QPointF>
#include <QSize>

#include <optional>

namespace vortella {

struct ModelState;

// Where the sound's current time lies in the main window's pictures. The sound runs on past
// tmax; the marker starts again at tmin, so it always lies on the drawn span.
namespace soundmarker {

// The values a picture's drawing left in the model, taken when the picture was shown: the
// enlarged view's drawings rewrite the same model fields for their own size afterwards.
// Plain numbers only, never the arrays, so taking them is safe inside a drawing's pump.
struct Layout
{
    double A1 = 0, A2 = 0, w1 = 0, w2 = 0, fi1 = 0, fi2 = 0, tmin = 0, tmax = 0;
    double NearX = 0, NearY = 0, DimScale = 0, DimTimeScale = 0;
    double OrtScale = 0, OrtTimeFrom = 0, OrtTimeTo = 0, Alfa = 0, Beta = 0;

    static Layout of(const ModelState &model);
};

// The model time shown for a sound at model time t: tmin + (t - tmin) mod (tmax - tmin).
double shownTime(const Layout &layout, double t);

// The dimetric picture: the point on the time axis, and the point of the spatial figure
// (a1(t), a2(t)) at that time. None before a drawing laid the picture out.
std::optional<QPointF> dimetricAxisPoint(const Layout &layout, double t);
std::optional<QPointF> dimetricFigurePoint(const Layout &layout, double t);
// The orthogonal picture of the given size at the model's angles and scale.
std::optional<QPointF> orthogonalFigurePoint(const Layout &layout, double t, QSize picture);

} // namespace soundmarker

} // namespace vortella
