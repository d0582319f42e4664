#pragma once

#include "render/colortable.h"

#include <QImage>
#include <QSize>

#include <span>

namespace vortella::measure {

// The pictures of a measured input, drawn as the oscilloscope emulation draws: its screen
// colour, grid and thick frame, and a trail that fades from the screen colour (the oldest
// sample) to colorA3 (the newest), on the same exact canvas.
//
// The XY picture: the left channel across (full scale at the sides, growing to the right), the
// right channel up; one segment between each two samples of the afterglow, the oldest first.
QImage drawXyScope(QSize size, const ColorTable &colors, bool grid, std::span<const float> left,
                   std::span<const float> right);
// Both channels against time, the oldest sample at the left edge, the newest at the right:
// the left channel in colorA1, the right one in colorA2, the zero line in colorAxesTime.
QImage drawTimeTraces(QSize size, const ColorTable &colors, std::span<const float> left,
                      std::span<const float> right);

} // namespace vortella::measure
