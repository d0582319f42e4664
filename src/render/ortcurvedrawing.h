#pragma once

#include "model/pointarray.h"
#include "render/canvas.h"
#include "render/drawcontext.h"

#include <cstdint>

namespace vortella {

// The curves of the orthogonal picture, p1..p3 being viewA1..viewA3: [0] and [1] pixel offsets
// from the centre (growing left and up), [2] the depth (smaller is nearer). A point lies at
// X = nearest(W/2 - [0]), Y = nearest(H/2 - [1]), halves to even.

// Plain mode: each shown curve as segments with the pen of width lineWidth. Messages run every
// 5000 segments while pumpMessages is set (a stop found there ends the drawing), and before
// every segment of a1 + a2 in the stepwise mode (followed by the stepDelay wait).
void drawOrtCurves(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                   const PointArray &p3, std::int32_t width, std::int32_t height);

// The plain mode over points 0..stepCount of the arrays alone, whatever stepCount says: the
// thinned curves of a frame drawn while the hand turns the figure.
void drawOrtCurvesFirst(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                        const PointArray &p3, std::int32_t width, std::int32_t height,
                        std::int32_t stepCount);

// Depth-ordered mode: each sample as a dot in the depth buffers, then the picture composed
// from them. A stop ends it at the message points (every 100 columns, every 1000 samples).
void drawOrtCurvesDepth(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                        const PointArray &p3, std::int32_t width, std::int32_t height);

} // namespace vortella
