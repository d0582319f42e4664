#pragma once

#include "measure/core/readouts.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace vortella::measure {

// What a student measures on a closed figure, in the figure's coordinates (a1, a2): the points
// where it touches its bounding box, p on each side (a1 = ±|A1|) and q on the top and on the
// bottom (a2 = ±|A2|) for a ratio p : q; for equal frequencies also the chord on the a1 axis.
// A figure traced there and back touches fewer distinct points; each is listed once.
struct FigureMarks
{
    std::vector<QPointF> sideTouches;
    std::vector<QPointF> topTouches;
    // Equal frequencies: the figure crosses the a1 axis at (±chord, 0) and touches the sides
    // at a1 = ±chordMax; sin |Δφ| = chord / chordMax.
    struct Chord
    {
        double chord = 0;
        double chordMax = 0;
    };
    std::optional<Chord> chord;

    bool empty() const { return sideTouches.empty() && topTouches.empty(); }
};

// The marks of a figure that closes (a closed figure, an open curve, an ellipse, a circle or a
// line); none for the others, whose touching points do not repeat. Taken over the figure's
// first period from tmin, as far as the interval draws it; the chord only when it draws the
// whole ellipse.
FigureMarks figureMarks(const Readouts &readouts);

// Where a point of the figure lies in the orthogonal picture drawn at Alfa = Beta = 0 with
// `scale` pixels per unit: a1 grows to the left, a2 upwards, from the centre. In the
// renderers' pixel coordinates: the pixel (X, Y) covers X..X+1, Y..Y+1 on a painter.
QPointF orthogonalPixel(const QPointF &figurePoint, double scale, const QSizeF &picture);

} // namespace vortella::measure
