#pragma once

#include "render/canvas.h"
#include "render/drawcontext.h"

#include <cstdint>

namespace vortella {

struct Rotation;
struct RunningTimes;

// The curves of a streamed sampling (ModelState::curvesStreamed) drawn as they are sampled: a
// block of points at a time, a1 and a2 sampled once for all three curves, transformed, rounded
// and drawn (plain) or deposited (depth-ordered), on both cores, each value with the bits the
// drawing from the arrays gives it, so every pixel is the one that drawing gives. No messages
// run: a picture drawn once has no window to show it meanwhile.

// The dimetric picture's curves in its mode, the layout laid out.
void drawStreamedDimetricCurves(Canvas &canvas, DrawContext &ctx, std::int32_t width,
                                std::int32_t height);

// The orthogonal picture's curves in its mode (not the oscilloscope), turned and scaled by
// `rotation`; `times` marks every SampleStream::kBlock points.
void drawStreamedOrthogonalCurves(Canvas &canvas, DrawContext &ctx, const Rotation &rotation,
                                  const RunningTimes &times, std::int32_t width,
                                  std::int32_t height);

} // namespace vortella
