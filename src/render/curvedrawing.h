#pragma once

#include "model/pointarray.h"
#include "render/canvas.h"
#include "render/drawcontext.h"

#include <cstdint>

namespace vortella {

struct ColorSlot;

// The curves of the dimetric picture, p1..p3 being dimA1..dimA3 (pixel units). A point
// (x, y, z) lies at X = nearX - round(y - x*q), Y = nearY - round(x*q + z), q = sqrt(2)/4,
// rounded to the nearest integer, halves to even.

// Plain mode: each shown curve as a polyline with the pen of width lineWidth, a1, a2, then
// a1 + a2 on top. Messages run every 5000 points while pumpMessages is set, and before every
// point of a1 + a2 in the stepwise mode (followed by the stepDelay wait).
void drawCurves(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                const PointArray &p3);

// Depth-ordered mode over a width x height picture: the points go into the depth buffers with
// their time offset as depth, and the picture is composed from the buffers.
void drawCurvesDepth(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                     const PointArray &p3, std::int32_t width, std::int32_t height);

// The last index the curve drawings may read: stepCount, or -1 when an array is shorter.
// Curve 0 (a1), 1 (a2), 2 (a1 + a2): whether its main-window box is ticked, and its slot.
bool curveShown(const CurveSwitches &switches, int curve);
const ColorSlot &curveColor(const ColorTable &colors, int curve);

std::int32_t drawablePointCount(const ModelState &model, const PointArray &p1, const PointArray &p2,
                                const PointArray &p3);

} // namespace vortella
