#include "render/curvedrawing.h"

#include "model/modelstate.h"
#include "platform/core/messagepump.h"
#include "render/depthpass.h"
#include "render/drawrun.h"
#include "render/pixelround.h"
#include "settings/core/colortable.h"
#include "settings/core/drawingmode.h"

#include <cmath>

namespace vortella {

std::int32_t drawablePointCount(const ModelState &model, const massiv &p1, const massiv &p2,
                                const massiv &p3)
{
    const std::int32_t n = model.StepCount;
    if (n < 0)
        return -1;
    const std::size_t need = static_cast<std::size_t>(n) + 1;
    if (p1.size() < need || p2.size() < need || p3.size() < need)
        return -1;
    return n;
}

namespace {

struct Pixel
{
    std::int32_t x, y;
};

// The dimetric mapping with the given q, in extended precision.
Pixel dimetricPixel(const PointF3 &p, long double q, std::int32_t nearX, std::int32_t nearY)
{
    const long double xq = static_cast<long double>(p[0]) * q;
    return {pixelCoord(nearX - nearestWhole(static_cast<long double>(p[1]) - xq)),
            pixelCoord(nearY - nearestWhole(xq + static_cast<long double>(p[2])))};
}

} // namespace

bool curveShown(const CurveSwitches &s, int curve)
{
    return curve == 0 ? s.ShowA1 : (curve == 1 ? s.ShowA2 : s.ShowA3);
}

const ColorSlot &curveColor(const ColorTable &t, int curve)
{
    return curve == 0 ? t.ColorA1 : (curve == 1 ? t.ColorA2 : t.ColorA3);
}

void DrawCurves(Canvas &canvas, DrawContext &ctx, const massiv &p1, const massiv &p2,
                const massiv &p3)
{
    // The plain mode keeps the constant 1.414214 for sqrt(2).
    constexpr long double q = 1.414214L / 4;
    const ModelState &m = ctx.model;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    if (n < 0)
        return;
    DrawRun run(canvas, ctx);
    canvas.setPenWidth(ctx.mode.LineWidth);
    const massiv *curves[3] = {&p1, &p2, &p3};
    for (int c = 0; c < 3; ++c) {
        if (!curveShown(ctx.curves, c))
            continue;
        const massiv &p = *curves[c];
        canvas.setPenColor(drawingColor(curveColor(ctx.colors, c)));
        const Pixel start = dimetricPixel(p[0], q, m.NearX, m.NearY);
        canvas.moveTo(start.x, start.y);
        for (std::int32_t i = 0; i <= n; ++i) {
            if (i % 5000 == 0 && m.PumpMessages && !run.pump())
                return;
            if (c == 2 && ctx.mode.Stepwise) {
                if (!run.pump())
                    return;
                ctx.pump.sleepMs(ctx.mode.StepDelay);
            }
            const Pixel to = dimetricPixel(p[static_cast<std::size_t>(i)], q, m.NearX, m.NearY);
            canvas.lineTo(to.x, to.y);
            if (m.StopRequested)
                break;
        }
    }
}

void DrawCurvesDepth(Canvas &canvas, DrawContext &ctx, const massiv &p1, const massiv &p2,
                     const massiv &p3, std::int32_t width, std::int32_t height)
{
    const long double q = std::sqrt(2.0L) / 4;
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    if (!pass.run().pump())
        return;
    const std::int32_t n = drawablePointCount(m, p1, p2, p3);
    const massiv *curves[3] = {&p1, &p2, &p3};
    for (std::int32_t i = 0; i <= n; ++i) {
        if (i % 1000 == 0 && !pass.run().pump())
            return;
        for (int c = 0; c < 3; ++c) {
            const PointF3 &p = (*curves[c])[static_cast<std::size_t>(i)];
            const Pixel at = dimetricPixel(p, q, m.NearX, m.NearY);
            pass.deposit(c, at.x, at.y, p[0]);
        }
        if (m.StopRequested)
            break;
    }
    pass.compose();
}

} // namespace vortella
