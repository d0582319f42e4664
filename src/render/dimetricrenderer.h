#pragma once

#include "render/drawcontext.h"
#include "render/picturetarget.h"

#include <cstdint>
#include <memory>

namespace vortella {

class Canvas;
struct ColorTable;

// The picture's client width and height in pixels.
void GetImageSize(const PictureTarget &image, std::int32_t &width, std::int32_t &height);

// Discards the picture: a fresh canvas of the client size W x H, shown on the target. A drawing
// keeps it to its end, so a nested drawing that replaces the picture on the target leaves this
// one painting into its own image. Null when no bitmap of that size could be had.
std::unique_ptr<Canvas> StartPicture(PictureTarget &image, std::int32_t &width,
                                     std::int32_t &height);

// Rectangle (0, 0, W, H) filled and outlined in ColorArea.
void PaintBackground(Canvas &canvas, const ColorTable &colors, std::int32_t width,
                     std::int32_t height);

// The fixed dimetric picture: the near a1/a2 cross at the first sample, the far cross at the
// last, the time axis receding to the upper right at 45 degrees, and the curves, fitted into
// the picture. Writes the layout values and DimA1..DimA3 into the model. Draws the background
// only while the arrays are not sampled, and background and axes only when tmin equals tmax.
void DrawDimetric(PictureTarget &image, DrawContext &ctx);

} // namespace vortella
