#pragma once

#include "hosts/picturetarget.h"

#include <cstdint>
#include <memory>

namespace vortella {

class Canvas;
struct ColorTable;

// Start and background of a picture, shared by the dimetric, orthogonal and oscilloscope
// renderers.

// The picture's client width and height in device pixels (the client size at ratio 1).
void getImageSize(const PictureTarget &image, std::int32_t &width, std::int32_t &height);

// Discards the picture: a fresh canvas of the client size W x H, shown on the target. A drawing
// keeps it to its end, so a nested drawing that replaces the picture on the target leaves this
// one painting into its own image. Null when no bitmap of that size could be had.
std::unique_ptr<Canvas> startPicture(PictureTarget &image, std::int32_t &width,
                                     std::int32_t &height);

// Rectangle (0, 0, W, H) filled and outlined in colorArea.
void paintBackground(Canvas &canvas, const ColorTable &colors, std::int32_t width,
                     std::int32_t height);

} // namespace vortella
