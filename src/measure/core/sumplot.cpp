#include "measure/core/sumplot.h"

#include <QPainter>

#include <QLineF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace vortella::measure {

namespace {

// Points of the sum to a column: a carrier of many turns to a column still fills the band
// between the envelopes rather than showing a false wave.
constexpr int kPointsPerColumn = 8;
constexpr double kMargin = 0.05;  // of the height, above and below the largest swing

double sumAt(const Readouts &r, double t)
{
    const Oscillations &o = r.input;
    return o.A1 * std::sin(o.w1 * t + o.fi1) + o.A2 * std::sin(o.w2 * t + o.fi2);
}

// Maps a time and a value into the rectangle.
struct Mapping
{
    QRectF area;
    double tmin, span, half;
    QPointF at(double t, double value) const
    {
        return {area.left() + area.width() * (t - tmin) / span,
                area.center().y() - value * area.height() / 2 / half};
    }
};

Mapping mappingOf(const Readouts &r, const QRectF &area)
{
    const double reach = std::fabs(r.input.A1) + std::fabs(r.input.A2);
    const double span = r.input.tmax - r.input.tmin;
    return {area, r.input.tmin, span > 0 ? span : 1, (reach > 0 ? reach : 1) * (1 + kMargin)};
}

} // namespace

QPolygonF SumPlot::sumCurve(const Readouts &r, const QRectF &area, int columns)
{
    const Mapping m = mappingOf(r, area);
    QPolygonF curve;
    const int n = std::max(1, columns) * kPointsPerColumn;
    for (int i = 0; i <= n; ++i) {
        const double t = m.tmin + m.span * i / n;
        curve << m.at(t, sumAt(r, t));
    }
    return curve;
}

QPolygonF SumPlot::envelopeCurve(const Readouts &r, const QRectF &area, int columns, int sign)
{
    const Mapping m = mappingOf(r, area);
    QPolygonF curve;
    const int n = std::max(1, columns) * 2;
    // About its centre: with one oscillation standing still the sum swings about its value.
    const double centre = r.parallel.offset;
    for (int i = 0; i <= n; ++i) {
        const double t = m.tmin + m.span * i / n;
        curve << m.at(t, centre + sign * envelopeAt(r, t));
    }
    return curve;
}

void SumPlot::paint(QPainter &painter, const QRectF &area, const Readouts &r) const
{
    painter.save();
    painter.fillRect(area, background);
    painter.setPen(QPen(axis, 0));
    painter.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    // The sum as one vertical stroke a column, from its lowest to its highest value there
    // (joined to the column before): the band of a fast carrier and the wave of a slow one
    // alike, at a few hundred lines rather than thousands of smoothed segments.
    const int columns = std::max(1, int(std::ceil(area.width())));
    const QPolygonF curve = sumCurve(r, area, columns);
    QVector<QLineF> strokes;
    strokes.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const qsizetype from = qsizetype(c) * kPointsPerColumn;
        double low = curve[from].y(), high = low;
        for (qsizetype i = from; i <= from + kPointsPerColumn && i < curve.size(); ++i) {
            low = std::min(low, curve[i].y());
            high = std::max(high, curve[i].y());
        }
        const double x = area.left() + c + 0.5;
        strokes.append(QLineF(x, low, x, high));
    }
    painter.setPen(QPen(sum, 0));
    painter.drawLines(strokes);
    // Smoothed but one pixel wide: a wider smoothed line costs four times as much.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(envelope, 1));
    painter.drawPolyline(envelopeCurve(r, area, columns, 1));
    painter.drawPolyline(envelopeCurve(r, area, columns, -1));
    painter.restore();
}

} // namespace vortella::measure
