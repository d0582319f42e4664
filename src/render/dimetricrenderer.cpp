#include "render/dimetricrenderer.h"

#include "model/modelstate.h"
#include "model/sampling.h"
#include "platform/secondcore.h"
#include "render/canvas.h"
#include "render/curvedrawing.h"
#include "render/picture.h"
#include "render/pixelround.h"
#include "render/streamedcurves.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "render/vectorscene.h"

#include <cmath>
#include <cstdint>

namespace vortella {

namespace {

using LD = long double;

// Places the picture: scale, axis half lengths, room for the time axis, both origins and the
// time scale, all in extended precision. False when the amplitudes leave no finite layout.
bool layOut(ModelState &m, float timeCoef, std::int32_t W, std::int32_t H)
{
    const LD c = timeCoef;
    const LD a1 = std::fabs(static_cast<LD>(m.A1)), a2 = std::fabs(static_cast<LD>(m.A2));
    LD scale;
    if (a2 >= a1) {
        if (m.A1 == 0 && m.A2 == 0) {
            // 1e-9 keeps the scale finite when both amplitudes are zero.
            const LD tiny = m.A2 + 1e-9L;
            scale = H / (2 * std::fabs(tiny) + tiny * c * 0.707L);
        } else {
            scale = H / (2 * a2 + a2 * c * 0.7071L);
        }
    } else {
        scale = W / (2 * a1 + a1 * c * 0.7071L);
    }
    m.dimScale = static_cast<double>(scale);
    m.dimHalfA1 = static_cast<double>(a1 * m.dimScale);
    m.dimHalfA2 = static_cast<double>(a2 * m.dimScale);
    if (!std::isfinite(m.dimScale) || !std::isfinite(m.dimHalfA1) || !std::isfinite(m.dimHalfA2))
        return false;

    const LD halfA1 = m.dimHalfA1, halfA2 = m.dimHalfA2;
    const LD rw = W - 2 * halfA1;  // room for the time axis across
    const LD rh = H - 2 * halfA2;  // and upwards
    if (rh >= rw) {
        m.dimTimeRoom = static_cast<double>(rw);
        m.nearX = nearestPixel(halfA1);
        m.nearY = nearestPixel(halfA2 + rw + (H - (2 * halfA2 + rw)) / 2);
        m.farX = nearestPixel(W - halfA1);
        m.farY = nearestPixel(m.nearY - rw);
    } else {
        m.dimTimeRoom = static_cast<double>(rh);
        m.nearY = nearestPixel(halfA2 + rh);
        m.nearX = nearestPixel((W - rh - 2 * halfA1) / 2 + halfA1);
        m.farY = nearestPixel(halfA2);
        m.farX = nearestPixel(m.nearX + rh);
    }
    // The whole offset tmax - tmin reaches from the near to the far origin.
    const LD span = static_cast<LD>(m.tmax) - m.tmin;
    m.dimTimeScale = static_cast<double>(2 * static_cast<LD>(m.dimTimeRoom)
                                         / (std::sqrt(2.0L) * span / 2));
    return true;
}

// One a1/a2 cross about (x, y); line-to leaves the right and lower ends unpainted.
void drawCross(Canvas &canvas, const ModelState &m, std::int32_t x, std::int32_t y)
{
    canvas.moveTo(nearestPixel(x - static_cast<LD>(m.dimHalfA1)), y);
    canvas.lineTo(nearestPixel(x + static_cast<LD>(m.dimHalfA1)), y);
    canvas.moveTo(x, nearestPixel(y - static_cast<LD>(m.dimHalfA2)));
    canvas.lineTo(x, nearestPixel(y + static_cast<LD>(m.dimHalfA2)));
}

// Below this many points the scaling stays on one core.
constexpr std::size_t kParallelPoints = 20000;

// `to` may be `from`: each point is read whole before it is written. The points are
// independent, so the halves go to both cores; the extended products are the same on either.
void scaleCurve(const PointArray &from, PointArray &to, LD timeScale, LD scale, std::int32_t n)
{
    if (n < 0)
        return;
    const PointF3 *source = from.data();
    PointF3 *target = to.data();
    SecondCore::split(static_cast<std::size_t>(n) + 1, kParallelPoints,
                      [=](std::size_t a, std::size_t b) {
                          for (std::size_t i = a; i < b; ++i) {
                              const PointF3 s = source[i];
                              target[i] = {static_cast<float>(s[0] * timeScale),
                                           static_cast<float>(s[1] * scale),
                                           static_cast<float>(s[2] * scale)};
                          }
                      });
}

// The cross of drawCross as two vector lines through the pixel centres.
void recordCross(VectorScene &scene, const ModelState &m, QRgb color, std::int32_t x,
                 std::int32_t y)
{
    const double cx = x + 0.5, cy = y + 0.5;
    scene.line(color, 1, {cx - m.dimHalfA1, cy}, {cx + m.dimHalfA1, cy});
    scene.line(color, 1, {cx, cy - m.dimHalfA2}, {cx, cy + m.dimHalfA2});
}

// The picture just drawn, in vector form: the same layout values and scaled points, the
// curves through their unrounded places. A depth-ordered picture is kept as its pixels.
void recordDimetric(VectorScene &scene, const DrawContext &ctx, const Canvas &canvas,
                    const PointArray *curves[3], bool drawn, std::int32_t W, std::int32_t H)
{
    const ModelState &m = ctx.model;
    const ColorTable &colors = ctx.colors;
    scene.start(QSize(W, H), drawingColor(colors.colorArea));
    if (!curves)
        return;
    if (drawn && ctx.mode.depthOrdered) {
        scene.raster = canvas.image().copy(0, 0, W, H);
        return;
    }
    recordCross(scene, m, drawingColor(colors.colorAxes2), m.farX, m.farY);
    recordCross(scene, m, drawingColor(colors.colorAxes1), m.nearX, m.nearY);
    scene.line(drawingColor(colors.colorAxesTime), 1, {m.nearX + 0.5, m.nearY + 0.5},
               {m.farX + 0.5, m.farY + 0.5});
    const std::int32_t n =
        drawn ? drawablePointCount(m, *curves[0], *curves[1], *curves[2]) : -1;
    constexpr LD q = 1.414214L / 4;
    for (int c = 0; c < 3 && n >= 0; ++c) {
        if (!curveShown(ctx.curves, c))
            continue;
        const PointArray &p = *curves[c];
        VectorStroke stroke{QPolygonF(), drawingColor(curveColor(colors, c)),
                            ctx.mode.lineWidth, static_cast<VectorStroke::Kind>(c)};
        stroke.points.reserve(n + 1);
        for (std::int32_t i = 0; i <= n; ++i) {
            const PointF3 &pt = p[static_cast<std::size_t>(i)];
            const LD x = pt[0], y = pt[1], z = pt[2];
            stroke.points.append(QPointF(static_cast<double>(m.nearX - (y - x * q) + 0.5L),
                                         static_cast<double>(m.nearY - (x * q + z) + 0.5L)));
        }
        scene.strokes.push_back(std::move(stroke));
    }
    recordCross(scene, m, drawingColor(colors.colorAxes1), m.nearX, m.nearY);
}

} // namespace

void drawDimetric(PictureTarget &image, DrawContext &ctx)
{
    std::int32_t W = 0, H = 0;
    const auto canvas = startPicture(image, W, H);
    if (!canvas)
        return;
    ModelState &m = ctx.model;
    const ColorTable &colors = ctx.colors;

    canvas->setPenWidth(1);
    // A vector picture keeps every point.
    if (image.vectorScene())
        holdStreamedCurves(m);
    sampleAgainIfTransformed(m);
    // A nested handler that samples anew leaves this picture with only a part of its curves.
    const std::uint64_t generation = m.generation;
    if (!m.pointsReady() || !layOut(m, ctx.mode.dimTimeCoef, W, H)) {
        paintBackground(*canvas, colors, W, H);
        if (VectorScene *scene = image.vectorScene())
            recordDimetric(*scene, ctx, *canvas, nullptr, false, W, H);
        canvas->present();
        return;
    }
    // With tmin = tmax the time axis has no scale: background and axes, no curves.
    const bool curves = std::isfinite(m.dimTimeScale);
    // Without work arrays the curves are scaled in place.
    const bool inPlace = !m.keepWorkArrays;
    PointArray &p1 = inPlace ? m.curveA1 : m.dimA1;
    PointArray &p2 = inPlace ? m.curveA2 : m.dimA2;
    PointArray &p3 = inPlace ? m.curveA3 : m.dimA3;
    // A streamed sampling is scaled on the way, as it is drawn.
    const bool streamed = m.curvesStreamed;
    if (curves && !streamed) {
        const LD timeScale = m.dimTimeScale, scale = m.dimScale;
        scaleCurve(m.curveA1, p1, timeScale, scale, m.stepCount);
        scaleCurve(m.curveA2, p2, timeScale, scale, m.stepCount);
        scaleCurve(m.curveA3, p3, timeScale, scale, m.stepCount);
        m.curvesTransformed = inPlace;
    } else if (!curves) {
        m.dimTimeScale = 0;
    }

    paintBackground(*canvas, colors, W, H);
    canvas->setPenColor(drawingColor(colors.colorAxes2));
    drawCross(*canvas, m, m.farX, m.farY);
    canvas->setPenWidth(1);
    canvas->setPenColor(drawingColor(colors.colorAxes1));
    drawCross(*canvas, m, m.nearX, m.nearY);
    canvas->setPenColor(drawingColor(colors.colorAxesTime));
    canvas->moveTo(m.nearX, m.nearY);
    canvas->lineTo(m.farX, m.farY);

    if (curves) {
        if (streamed)
            drawStreamedDimetricCurves(*canvas, ctx, W, H);
        else if (ctx.mode.depthOrdered)
            drawCurvesDepth(*canvas, ctx, p1, p2, p3, W, H);
        else
            drawCurves(*canvas, ctx, p1, p2, p3);
    }

    // The near cross again, over the curves. The layout values may have been rewritten by a
    // nested drawing meanwhile; they are plain numbers, and no array is touched here.
    canvas->setPenWidth(1);
    canvas->setPenColor(drawingColor(colors.colorAxes1));
    drawCross(*canvas, m, m.nearX, m.nearY);
    if (VectorScene *scene = image.vectorScene()) {
        const PointArray *arrays[3] = {&p1, &p2, &p3};
        recordDimetric(*scene, ctx, *canvas, arrays, curves, W, H);
    }
    canvas->present();
    canvas->end(!m.stopRequested && m.generation == generation);
}

} // namespace vortella
