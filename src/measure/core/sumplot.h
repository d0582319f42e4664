#pragma once

#include "measure/core/readouts.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>

class QPainter;

namespace vortella::measure {

// The plot of the sum a1(t) + a2(t) over tmin..tmax with its envelope ±E(t), so the beats that
// are heard are also seen. Drawn with any painter: a window's, an image's, a PDF writer's.
struct SumPlot
{
    QColor background{Qt::white};
    QColor axis{160, 160, 160};
    QColor sum{0, 0, 255};        // the sum's curve, as the figure's colour slot
    QColor envelope{220, 0, 0};

    // The sum through `columns` columns of the plot, several points to each, in the
    // rectangle: time across, the value up, ±(A1 + A2) filling the height.
    static QPolygonF sumCurve(const Readouts &readouts, const QRectF &area, int columns);
    // The upper (sign +1) or lower (-1) envelope, in the same coordinates.
    static QPolygonF envelopeCurve(const Readouts &readouts, const QRectF &area, int columns,
                                   int sign);

    void paint(QPainter &painter, const QRectF &area, const Readouts &readouts) const;
};

} // namespace vortella::measure
