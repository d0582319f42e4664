/*
 * Draws the measuring marks over a finished picture: the bounding box, the rings at the touching
 * points and, for an ellipse, the two labelled lengths. Every position goes from figure
 * coordinates to pixels through one lambda, so the marks share the picture's scale and centre. Pen
 * widths, radii and gaps are multiplied by pixelScale, while positions are not, as scale already
 * counts in the picture's pixels.
 */
#include "measure/core/markspainter.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace vortella::measure {

namespace {

constexpr double kRing = 3.5;   // pixels
constexpr double kBelow = 5;    // the Xmax line beneath the axis
constexpr double kTick = 3;

} // namespace

void MarksPainter::paint(QPainter &painter, const FigureMarks &marks, double scale,
                         const QSizeF &picture, double A1, double A2) const
{
    // Without touching points nothing is drawn, the box included.
    if (marks.empty())
        return;
    // A renderer's pixel X covers X..X+1: the marks sit on the pixels' centres.
    const QPointF half(0.5, 0.5);
    auto at = [&](double a1, double a2) {
        return orthogonalPixel({a1, a2}, scale, picture) + half;
    };
    const double k = pixelScale;
    // Paired with restore() at the end, so the caller's pen, brush, font and hints come back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    // A dash is as long as so many pen widths: the pattern grows with the pen.
    QPen dashed(color, k, Qt::DashLine);
    painter.setPen(dashed);
    // Amplitudes may be negative; the box needs their sizes.
    const double a = std::fabs(A1), b = std::fabs(A2);
    // a1 grows to the left, so (a, b) is the top left corner. With a picture of 200 by 100, scale
    // 10, a = 4 and b = 3 it lies at (60.5, 20.5), and the opposite one at (140.5, 80.5).
    painter.drawRect(QRectF(at(a, b), at(-a, -b)).normalized());

    painter.setPen(QPen(color, 1.5 * k));
    for (const auto *points : {&marks.sideTouches, &marks.topTouches})
        for (const QPointF &p : *points)
            painter.drawEllipse(at(p.x(), p.y()), kRing * k, kRing * k);

    if (marks.chord) {
        const QPointF centre = at(0, 0);
        const QPointF x0 = at(marks.chord->chord, 0), minus = at(-marks.chord->chord, 0);
        const QPointF xmax = at(marks.chord->chordMax, 0);
        QFont font = painter.font();
        font.setPointSizeF(7.5);
        painter.setFont(font);
        painter.setPen(QPen(color, 2 * k));
        painter.drawLine(centre, x0);
        // Filled for the two crossing points only; the brush is taken off again after them.
        painter.setBrush(color);
        painter.drawEllipse(x0, 2 * k, 2 * k);
        painter.drawEllipse(minus, 2 * k, 2 * k);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, k));
        const QPointF down(0, kBelow * k), tick(0, kTick * k);
        painter.drawLine(centre + down, xmax + down);
        painter.drawLine(xmax + down - tick, xmax + down + tick);
        painter.drawLine(centre + down - tick, centre + down + tick);
        const QFontMetricsF metrics(font);
        // Labels beside their lines, towards the figure's middle.
        const QString x0Text = QStringLiteral("X0"), xmaxText = QStringLiteral("Xmax");
        // Half the sum less half the text's width centres the label: ends at 100.5 and 60.5 with a
        // width of 12 put its left edge at 74.5.
        painter.drawText(QPointF((centre.x() + x0.x() - metrics.horizontalAdvance(x0Text)) / 2,
                                 centre.y() - 3 * k),
                         x0Text);
        painter.drawText(QPointF((centre.x() + xmax.x() - metrics.horizontalAdvance(xmaxText)) / 2,
                                 centre.y() + kBelow * k + metrics.ascent() + k),
                         xmaxText);
    }
    painter.restore();
}

} // namespace vortella::measure
