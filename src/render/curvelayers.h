#pragma once

#include "render/canvas.h"

#include <QRgb>

#include <array>
#include <cstdint>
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

    // Notes the pixels of points the part draws of curve c: only the rectangle about them, a
    // pen's width wider, is laid.
    void note(int c, const std::int32_t *xs, const std::int32_t *ys, std::int32_t count);

    // Lays the layers of all parts over rows [top, bottom) of the picture (its rows, W pixels
    // wide), curve by curve, each in its colour. Rows apart may be laid on both cores.
    static void lay(QRgb *const *rows, int W, const std::array<QRgb, 3> &colors,
                    CurveLayers *const *parts, int count, int top, int bottom);

    // The colour a layer's drawn pixels have.
    static constexpr QRgb kDrawn = 0xff000000u;

private:
    struct Box
    {
        std::int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    };
    struct Release
    {
        void operator()(uchar *memory) const noexcept;
    };
    std::unique_ptr<uchar[], Release> m_memory;  // the layers' pixels, zero where not drawn
    std::array<std::unique_ptr<Canvas>, 3> m_layers;
    std::array<Canvas *, 3> m_targets{};
    std::array<Box, 3> m_boxes{};
};

} // namespace vortella
