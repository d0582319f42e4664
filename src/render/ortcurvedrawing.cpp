#include "render/ortcurvedrawing.h"

#include "model/modelstate.h"
#include "platform/core/messagepump.h"
#include "render/curvedrawing.h"
#include "render/depthpass.h"
#include "render/drawrun.h"
#include "render/pixelround.h"
#include "settings/core/colortable.h"
#include "settings/core/drawingmode.h"

namespace vortella {

void DrawOrtCurves(Canvas &canvas, DrawContext &ctx, const massiv &p1, const massiv &p2,
                   const massiv &p3, std::int32_t width, std::int32_t height)
{
    const ModelState &m = ctx.model;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    DrawRun run(canvas, ctx);
    const long double cx = width / 2.0L, cy = height / 2.0L;
    canvas.setPenWidth(ctx.mode.LineWidth);
    const massiv *curves[3] = {&p1, &p2, &p3};
    for (int c = 0; c < 3; ++c) {
        if (!curveShown(ctx.curves, c))
            continue;
        const massiv &p = *curves[c];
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
        for (std::int32_t k = 1; k <= n; ++k) {
            if (k % 5000 == 0 && m.PumpMessages) {
                if (!run.pump() || m.StopRequested)
                    return;
                reread(k);
            }
            if (c == 2 && ctx.mode.Stepwise) {
                if (!run.pump())
                    return;
                ctx.pump.sleepMs(ctx.mode.StepDelay);
                reread(k);
            }
            const PointF3 &to = p[static_cast<std::size_t>(k)];
            const std::int32_t toX = nearestPixel(cx - to[0]), toY = nearestPixel(cy - to[1]);
            canvas.setPenColor(color);
            canvas.moveTo(fromX, fromY);
            canvas.lineTo(toX, toY);
            fromX = toX;
            fromY = toY;
        }
    }
}

void DrawOrtCurvesDepth(Canvas &canvas, DrawContext &ctx, const massiv &p1, const massiv &p2,
                        const massiv &p3, std::int32_t width, std::int32_t height)
{
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    const long double cx = width / 2.0L, cy = height / 2.0L;
    const massiv *curves[3] = {&p1, &p2, &p3};
    for (std::int32_t i = 0; i <= n; ++i) {
        if (i % 1000 == 0 && (!pass.run().pump() || m.StopRequested))
            return;
        for (int c = 0; c < 3; ++c) {
            const PointF3 &p = (*curves[c])[static_cast<std::size_t>(i)];
            pass.deposit(c, nearestPixel(cx - p[0]), nearestPixel(cy - p[1]), p[2]);
        }
    }
    pass.compose();
}

} // namespace vortella
