#pragma once

#include <QSize>
#include <QSizeF>

namespace vortella {

// The grid's pixels to the inch: a screen's.
inline constexpr int kVectorGridDotsPerInch = 96;

// A vector picture's size: the pixel grid its layout is made for, and its size on paper.
struct VectorSize
{
    QSize grid;
    QSizeF millimetres;
    // Given in pixels: an SVG states its size in pixels, not millimetres.
    bool inPixels = false;

    // A grid of pixels at 96 to the inch, a screen's pixel.
    static VectorSize pixels(QSize grid);
    // A size on paper, its grid of the same 96 to the inch.
    static VectorSize paper(QSizeF millimetres);
};

} // namespace vortella
