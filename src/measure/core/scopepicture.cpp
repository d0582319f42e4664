/*
 * Draws two channels of samples as images, either against each other as a plane figure or one over
 * the other along time. Both functions paint the oscilloscope screen first, map samples of ±1 to
 * 90% of the half side, and return an image with pixels of its own.
 */
#include "measure/core/scopepicture.h"

#include "render/canvas.h"
#include "render/oscilloscope.h"
#include "render/pixelround.h"

#include <algorithm>

namespace vortella::measure {

namespace {

// Full scale reaches this far from the centre, in parts of the half side: the frame stays clear.
constexpr long double kFullScale = 0.9L;

} // namespace

QImage drawXyScope(QSize size, const ColorTable &colors, bool grid, std::span<const float> left,
                   std::span<const float> right)
{
    Canvas canvas(size);
    const std::int32_t W = size.width(), H = size.height();
    drawOscilloscopeScreen(canvas, colors, grid, W, H);
    const long double cx = W / 2.0L, cy = H / 2.0L;
    // The shorter side sets one scale for both axes, so a circle stays round: in 200 × 100 it is
    // 45 pixels.
    const long double scale = kFullScale * std::min(W, H) / 2.0L;
    const std::size_t count = std::min(left.size(), right.size());
    // Also keeps the unsigned count - 2 from wrapping.
    if (count >= 2) {
        // The index of the last segment: 5 points make segments 0 to 3.
        const double trailLength = static_cast<double>(count - 2);
        canvas.moveTo(nearestPixel(cx + scale * left[0]), nearestPixel(cy - scale * right[0]));
        for (std::size_t i = 1; i < count; ++i) {
            canvas.setPenColor(oscilloscopeTrailColor(colors, std::int64_t(i - 1), trailLength));
            canvas.lineTo(nearestPixel(cx + scale * left[i]), nearestPixel(cy - scale * right[i]));
        }
    }
    return canvas.image().copy();
}

QImage drawTimeTraces(QSize size, const ColorTable &colors, std::span<const float> left,
                      std::span<const float> right)
{
    Canvas canvas(size);
    const std::int32_t W = size.width(), H = size.height();
    drawOscilloscopeScreen(canvas, colors, false, W, H);
    const long double cy = H / 2.0L, scale = kFullScale * H / 2.0L;
    // The zero line goes first so that the traces lie over it.
    canvas.setPenWidth(1);
    canvas.setPenColor(drawingColor(colors.colorAxesTime));
    canvas.moveTo(0, nearestPixel(cy));
    canvas.lineTo(W, nearestPixel(cy));
    const auto trace = [&](std::span<const float> samples, const ColorSlot &color) {
        // One sample would make the step divide by zero.
        if (samples.size() < 2 || W < 2)
            return;
        canvas.setPenColor(drawingColor(color));
        // Each channel fills the width by itself: 51 samples across 101 pixels step by 2.
        const long double step = static_cast<long double>(W - 1) / (samples.size() - 1);
        canvas.moveTo(0, nearestPixel(cy - scale * samples[0]));
        for (std::size_t i = 1; i < samples.size(); ++i)
            canvas.lineTo(nearestPixel(step * i), nearestPixel(cy - scale * samples[i]));
    };
    trace(left, colors.colorA1);
    trace(right, colors.colorA2);
    return canvas.image().copy();
}

} // namespace vortella::measure
