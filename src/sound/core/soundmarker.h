#pragma once

#include "model/oscillations.h"

#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

namespace vortella {

struct ModelState;

// Where the sound lies in the main window's pictures. The sound runs on past tmax; its marks
// start again at tmin, so they always lie on the drawn span.
namespace soundmarker {

// The values a picture's drawing left in the model, taken when the picture was shown: the
// enlarged view's drawings rewrite the same model fields for their own size afterwards.
// Plain numbers only, never the arrays, so taking them is safe inside a drawing's pump.
struct Layout
{
    Oscillations shown;  // what the point arrays were sampled from
    double nearX = 0, nearY = 0, dimScale = 0, dimTimeScale = 0;
    double ortScale = 0, ortTimeFrom = 0, ortTimeTo = 0, alfa = 0, beta = 0;

    static Layout of(const ModelState &model);
};

// What sounded between two frames of the marker: the oscillations and the model time from
// `from` to `to` (seconds, to >= from). A picture that shows other oscillations gets no marks.
struct Stretch
{
    Oscillations oscillations;
    double from = 0, to = 0;
    bool operator==(const Stretch &) const = default;
};

// The model time shown for a sound at model time t: t itself within tmin..tmax, else
// tmin + (t - tmin) mod (tmax - tmin).
double shownTime(const Layout &layout, double t);

// The stretch's model times within tmin..tmax as runs to join by lines, split where it passes
// tmax, close enough that a line between neighbours follows the curve (at least 32 to a turn
// of the faster oscillation). A stretch longer than the span gives the whole span once; one of
// more turns than a picture can show as lines gives none.
std::vector<std::vector<double>> trailTimes(const Layout &layout, double from, double to);

// The dimetric picture: the point on the time axis, and the point of the spatial figure
// (a1(t), a2(t)) at that time. None before a drawing laid the picture out.
std::optional<QPointF> dimetricAxisPoint(const Layout &layout, double t);
std::optional<QPointF> dimetricFigurePoint(const Layout &layout, double t);
// The orthogonal picture of the given size at the model's angles and scale.
std::optional<QPointF> orthogonalFigurePoint(const Layout &layout, double t, QSize picture);

} // namespace soundmarker

} // namespace vortella
