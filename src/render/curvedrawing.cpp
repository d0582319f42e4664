#include "render/curvedrawing.h"

#include "model/modelstate.h"
#include "hosts/messagepump.h"
#include "render/depthpass.h"
#include "render/drawrun.h"
#include "render/pixelblocks.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include <algorithm>
#include <cmath>

namespace vortella {

std::int32_t drawablePointCount(const ModelState &model, const PointArray &p1, const PointArray &p2,
                                const PointArray &p3)
{
    const std::int32_t n = model.stepCount;
    if (n < 0)
        return -1;
    const std::size_t need = static_cast<std::size_t>(n) + 1;
    if (p1.size() < need || p2.size() < need || p3.size() < need)
        return -1;
    return n;
}

namespace {

// Points between two message points of the plain drawing.
constexpr std::int32_t kPumpPoints = 5000;
// Blocks rounded at once, on both cores, while no messages run between them.
constexpr std::int32_t kUnpumpedBlocks = 12;

} // namespace

bool curveShown(const CurveSwitches &s, int curve)
{
    return curve == 0 ? s.showA1 : (curve == 1 ? s.showA2 : s.showA3);
}

const ColorSlot &curveColor(const ColorTable &t, int curve)
{
    return curve == 0 ? t.colorA1 : (curve == 1 ? t.colorA2 : t.colorA3);
}

void drawCurves(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                const PointArray &p3)
{
    // The plain mode keeps the constant 1.414214 for sqrt(2).
    constexpr long double q = 1.414214L / 4;
    const ModelState &m = ctx.model;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    if (n < 0)
        return;
    DrawRun run(canvas, ctx);
    canvas.setPenWidth(ctx.mode.lineWidth);
    const PointArray *curves[3] = {&p1, &p2, &p3};
    PixelBuffer pixels(m.pumpMessages ? kPumpPoints : kUnpumpedBlocks * kPumpPoints);
    std::int32_t *xs = pixels.xs(), *ys = pixels.ys();
    for (int c = 0; c < 3; ++c) {
        if (!curveShown(ctx.curves, c))
            continue;
        const PointArray &p = *curves[c];
        canvas.setPenColor(drawingColor(curveColor(ctx.colors, c)));
        const DimetricPixel start = dimetricPixel(p[0], q, m.nearX, m.nearY);
        canvas.moveTo(start.x, start.y);
        // Blocks between the message points; the stop, which only a handler can request, ends
        // the curve after the first point drawn once it is set. Stepwise changes only while
        // messages run, so it is read again after every pump: a box ticked or unticked
        // meanwhile switches a1 + a2 between single points and blocks from the next point on.
        for (std::int32_t i0 = 0; i0 <= n;) {
            if (i0 % kPumpPoints == 0 && m.pumpMessages && !run.pump())
                return;
            if (c == 2 && ctx.mode.stepwise) {
                if (!run.pump())
                    return;
                ctx.pump.sleepMs(ctx.mode.stepDelay);
                const DimetricPixel to =
                    dimetricPixel(p[static_cast<std::size_t>(i0)], q, m.nearX, m.nearY);
                canvas.lineTo(to.x, to.y);
                if (m.stopRequested)
                    break;
                ++i0;
                continue;
            }
            // Without messages the blocks up to the buffer's end are one: no message point
            // lies between them.
            const std::int32_t blocks =
                m.pumpMessages ? 1 : pixels.size() / kPumpPoints;
            const std::int32_t i1 = m.stopRequested
                                        ? i0
                                        : std::min(n, (i0 / kPumpPoints + blocks) * kPumpPoints - 1);
            dimetricPixelsOnBothCores(p.data() + i0, static_cast<std::size_t>(i1 - i0 + 1), q,
                                      m.nearX, m.nearY, xs, ys);
            canvas.polyline(xs, ys, i1 - i0 + 1);
            if (m.stopRequested)
                break;
            i0 = i1 + 1;
        }
    }
}

void drawCurvesDepth(Canvas &canvas, DrawContext &ctx, const PointArray &p1, const PointArray &p2,
                     const PointArray &p3, std::int32_t width, std::int32_t height)
{
    const long double q = std::sqrt(2.0L) / 4;
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    if (!pass.run().pump())
        return;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    const PointArray *curves[3] = {&p1, &p2, &p3};
    constexpr std::int32_t block = DepthPass::kPumpPoints;
    std::int32_t xs[block], ys[block];
    // Each curve keeps to its own buffer, so within a block the curves take their points in
    // turn; a stop ends the drawing after the first sample once it is set.
    for (std::int32_t i0 = 0; i0 <= n;) {
        if (!pass.run().pump())
            return;
        const std::int32_t i1 = m.stopRequested ? i0 : std::min(n, i0 + block - 1);
        for (int c = 0; c < 3; ++c) {
            const PointArray &p = *curves[c];
            dimetricPixels(p.data() + i0, static_cast<std::size_t>(i1 - i0 + 1), q, m.nearX,
                           m.nearY, xs, ys);
            pass.depositRun(c, xs, ys, p.data() + i0, i1 - i0 + 1, 0);
        }
        if (m.stopRequested)
            break;
        i0 = i1 + 1;
    }
    pass.compose();
}

} // namespace vortella
