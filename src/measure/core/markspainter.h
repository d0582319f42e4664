#pragma once

#include "measure/core/figuremarks.h"

#include <QColor>
#include <QSizeF>

class QPainter;

namespace vortella::measure {

// Paints the marks over an orthogonal picture drawn at Alfa = Beta = 0 (pixel coordinates of
// the picture, `scale` pixels per unit as the drawing left it): the figure's bounding box
// dashed, a ring at every touching point, and for an ellipse the half-chord X0 from the
// centre along the a1 axis and the half-width Xmax beneath it, labelled.
class MarksPainter
{
public:
    QColor color{255, 110, 0};
    // The picture's pixels per pixel of a screen at 100 % (2 for a picture drawn in the device
    // pixels of a screen at 200 %): the lines, rings and gaps grow with it.
    double pixelScale = 1;

    void paint(QPainter &painter, const FigureMarks &marks, double scale,
               const QSizeF &picture, double A1, double A2) const;
};

} // namespace vortella::measure
