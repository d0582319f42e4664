#include "render/ortcurvedrawing.h"

#include "model/modelstate.h"
#include "hosts/messagepump.h"
#include "render/curvedrawing.h"
#include "render/depthpass.h"
#include "render/drawrun.h"
#include "render/pixelblocks.h"
#include "render/pixelround.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <algorithm>

namespace vortella {

namespace {

// Segments between two message points: the pixels of a block are rounded in one pass.
constexpr std::int32_t kPumpSegments = 5000;
// Blocks rounded at once, on both cores, while no messages run between them.
constexpr std::int32_t kUnpumpedBlocks = 12;

void drawOrtCurvesUpTo(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                     const PointArray &p3, std::int32_t width, std::int32_t height, std::int32_t n)
{
    const ModelState &m = ctx.model;
    DrawRun run(canvas, ctx);
    const long double cx = width / 2.0L, cy = height / 2.0L;
    canvas.setPenWidth(ctx.mode.lineWidth);
    const PointArray *curves[3] = {&p1, &p2, &p3};
    PixelBuffer pixels((m.pumpMessages ? 1 : kUnpumpedBlocks) * kPumpSegments + 1);
    std::int32_t *xs = pixels.xs(), *ys = pixels.ys();
    for (int c = 0; c < 3; ++c) {
        if (!curveShown(ctx.curves, c))
            continue;
        const PointArray &p = *curves[c];
        // Segment k runs from point k - 1, where the previous segment ended unless a handler
        // drew into the arrays meanwhile: colour and start are read again after each pump.
        QRgb color = 0;
        std::int32_t fromX = 0, fromY = 0;
        const auto reread = [&](std::int32_t k) {
            color = drawingColor(curveColor(ctx.colors, c));
            fromX = nearestPixel(cx - p[static_cast<std::size_t>(k - 1)][0]);
            fromY = nearestPixel(cy - p[static_cast<std::size_t>(k - 1)][1]);
        };
        if (n >= 1)
            reread(1);
        // Blocks of segments k0..k1 between the message points at every 5000th segment.
        // Stepwise changes only while messages run, so it is read again after every pump: a box
        // ticked or unticked meanwhile switches a1 + a2 between single segments, each after a
        // pump and a wait, and blocks from the next segment on.
        for (std::int32_t k0 = 1; k0 <= n;) {
            if (k0 % kPumpSegments == 0 && m.pumpMessages) {
                if (!run.pump() || m.stopRequested)
                    return;
                reread(k0);
            }
            if (c == 2 && ctx.mode.stepwise) {
                if (!run.pump())
                    return;
                ctx.pump.sleepMs(ctx.mode.stepDelay);
                reread(k0);
                const PointF3 &to = p[static_cast<std::size_t>(k0)];
                const std::int32_t toX = nearestPixel(cx - to[0]), toY = nearestPixel(cy - to[1]);
                canvas.setPenColor(color);
                canvas.moveTo(fromX, fromY);
                canvas.lineTo(toX, toY);
                fromX = toX;
                fromY = toY;
                ++k0;
                continue;
            }
            // Without messages the blocks up to the buffer's end are one: no message point
            // lies between them.
            const std::int32_t blocks = m.pumpMessages ? 1 : pixels.size() / kPumpSegments;
            const std::int32_t k1 =
                std::min(n, (k0 / kPumpSegments + blocks) * kPumpSegments - 1);
            offsetPixelsOnBothCores(p.data() + k0, static_cast<std::size_t>(k1 - k0 + 1), cx, cy,
                                    xs, ys);
            canvas.setPenColor(color);
            canvas.moveTo(fromX, fromY);
            canvas.polyline(xs, ys, k1 - k0 + 1);
            fromX = xs[k1 - k0];
            fromY = ys[k1 - k0];
            k0 = k1 + 1;
        }
    }
}

} // namespace

void drawOrtCurves(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                   const PointArray &p3, std::int32_t width, std::int32_t height)
{
    drawOrtCurvesUpTo(canvas, ctx, p1, p2, p3, width, height,
                  drawablePointCount(ctx.model, p1, p2, p3));
}

void drawOrtCurvesFirst(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                        const PointArray &p3, std::int32_t width, std::int32_t height,
                        std::int32_t stepCount)
{
    const std::size_t shortest = std::min({p1.size(), p2.size(), p3.size()});
    drawOrtCurvesUpTo(canvas, ctx, p1, p2, p3, width, height,
                  static_cast<std::int32_t>(
                      std::min<std::int64_t>(stepCount, static_cast<std::int64_t>(shortest) - 1)));
}

void drawOrtCurvesDepth(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                        const PointArray &p3, std::int32_t width, std::int32_t height)
{
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    const long double cx = width / 2.0L, cy = height / 2.0L;
    const PointArray *curves[3] = {&p1, &p2, &p3};
    constexpr std::int32_t block = DepthPass::kPumpPoints;
    std::int32_t xs[block], ys[block];
    // Blocks of samples between the message points; within one each curve keeps to its own
    // buffer, so the curves may take their samples in turn.
    for (std::int32_t i0 = 0; i0 <= n; i0 += block) {
        if (!pass.run().pump() || m.stopRequested)
            return;
        const std::int32_t i1 = std::min(n, i0 + block - 1);
        for (int c = 0; c < 3; ++c) {
            const PointArray &p = *curves[c];
            offsetPixels(p.data() + i0, static_cast<std::size_t>(i1 - i0 + 1), cx, cy, xs, ys);
            pass.depositRun(c, xs, ys, p.data() + i0, i1 - i0 + 1, 2);
        }
    }
    pass.compose();
}

} // namespace vortella
