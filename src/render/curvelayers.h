#pragma once

#include "render/canvas.h"

#include <QRgb>

#include <array>
#include <memory>

namespace vortella {

struct CurveSwitches;

// The curves of a picture drawn in parts that do not follow each other (blocks of the three
// curves in turn, halves of the points on both cores): each part draws each curve into a layer
// of its own, which the parts then lay over the picture in the curves' order, a1, a2, a1 + a2.
// A curve's drawing only ever sets pixels to its pen's colour, so its pixels are the same
// whichever order its segments come in. The first part may draw the first shown curve straight
// into the picture, which no other part touches before the layers are laid.
class CurveLayers
{
public:
    // Pens of the given width; the picture's in the colour of the curve it takes.
    CurveLayers(Canvas &picture, const CurveSwitches &shown, const std::array<QRgb, 3> &colors,
                int lineWidth, bool firstIntoPicture);

    // Where the part draws curve c (0 a1, 1 a2, 2 a1 + a2), its pen set; null when the curve
    // is hidden.
    Canvas *curve(int c) { return m_targets[static_cast<std::size_t>(c)]; }

    // Lays the layers of all parts over the picture, curve by curve, each in its colour.
    static void lay(Canvas &picture, const std::array<QRgb, 3> &colors, CurveLayers *const *parts,
                    int count);

    // The colour a layer's drawn pixels have.
    static constexpr QRgb kDrawn = 0xff000000u;

private:
    std::array<std::unique_ptr<Canvas>, 3> m_layers;
    std::array<Canvas *, 3> m_targets{};
};

} // namespace vortella
