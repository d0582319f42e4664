#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QSize>

#include <vector>

namespace vortella {

// One line of a picture in vector form: a polyline through unrounded points of the raster's
// pixel grid (a pixel's centre lies at +0.5 of its index), with the raster's colour and pen
// width in grid pixels; round ends and joints, as the raster's wide lines have.
struct VectorStroke
{
    // What the line is: one of the curves (0 a1, 1 a2, 2 a1 + a2), or the rest (axes, the
    // oscilloscope's grid, frame and trail), which a print for black and white keeps solid.
    enum Kind { CurveA1, CurveA2, CurveSum, Other };

    QPolygonF points;
    QRgb color = 0;
    int width = 1;
    Kind kind = Other;
};

// A picture as the renderer laid it out for a W x H pixel grid, in the order it painted:
// the background, then the lines. A picture whose pixels follow a per-pixel rule (the
// depth-ordered drawing mixes the colours of curves at equal depth) is kept as its raster
// instead, the lines then left empty.
struct VectorScene
{
    QSize grid;
    QRgb background = qRgb(255, 255, 255);
    std::vector<VectorStroke> strokes;
    QImage raster;

    void start(QSize size, QRgb area)
    {
        grid = size;
        background = area;
        strokes.clear();
        raster = QImage();
    }
    // A line between the centres of two pixels given unrounded.
    void line(QRgb color, int width, QPointF from, QPointF to)
    {
        strokes.push_back({QPolygonF{from, to}, color, width, VectorStroke::Other});
    }
};

} // namespace vortella
