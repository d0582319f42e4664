#include "render/orthogonalrenderer.h"

#include "model/modelstate.h"
#include "model/projection.h"
#include "model/sampling.h"
#include "model/samplestream.h"
#include "model/streamedextents.h"
#include "base/rounding.h"
#include "render/canvas.h"
#include "render/curvedrawing.h"
#include "render/picture.h"
#include "render/ortcurvedrawing.h"
#include "render/oscilloscope.h"
#include "render/pixelround.h"
#include "render/streamedcurves.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "render/vectorscene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace vortella {

namespace {

using LD = long double;

// The ten axis points: near a1 ends, near a2 ends, near origin, then the same at the far time.
void fillAxes(ModelState &m, double t0, double tn)
{
    const double a1 = std::fabs(m.A1), a2 = std::fabs(m.A2);
    const double t[2] = {t0, tn};
    for (int s = 0; s < 2; ++s) {
        Point3D *p = m.ortAxes3D + 5 * s;
        p[0] = {a1, 0, t[s]};
        p[1] = {-a1, 0, t[s]};
        p[2] = {0, a2, t[s]};
        p[3] = {0, -a2, t[s]};
        p[4] = {0, 0, t[s]};
    }
}

// Pixels per model unit that fit the extents into the picture with a 5 % margin. A zero extent
// (every projected coordinate 0 in that direction) leaves the ratio undefined: the picture is
// then fitted by the other extent. No value when both are zero.
bool fitScale(const ModelState &m, std::int32_t W, std::int32_t H, LD &scale)
{
    const LD ex = m.ortExtentX, ey = m.ortExtentY;
    bool byHeight;
    if (ex > 0 && ey > 0)
        byHeight = ex / ey <= static_cast<LD>(W) / H;
    else if (ey > 0)
        byHeight = true;
    else if (ex > 0)
        byHeight = false;
    else
        return false;
    scale = byHeight ? 0.95L * H / ey : 0.95L * W / ex;
    return std::isfinite(scale);
}

// The stride that leaves at least `points` of the points 0..n, first and last included; 1 when
// that asks for all of them.
std::int32_t thinningStride(std::int32_t n, std::int32_t points)
{
    if (points < 2 || n < 2 || points > n)
        return 1;
    return std::max(1, n / (points - 1));
}

// target[j] = source[j * stride] for j = 0..m - 1, target[m] = source[n]; returns m.
std::int32_t thinOut(const PointArray &source, PointArray &target, std::int32_t n, std::int32_t stride)
{
    const std::int32_t m = (n + stride - 1) / stride;
    for (std::int32_t j = 0; j < m; ++j)
        target[static_cast<std::size_t>(j)] = source[static_cast<std::size_t>(j) * stride];
    target[static_cast<std::size_t>(m)] = source[static_cast<std::size_t>(n)];
    return m;
}

void line(Canvas &canvas, const ModelState &m, std::int32_t W, std::int32_t H, int from, int to)
{
    const LD cx = W / 2.0L, cy = H / 2.0L;
    const Point2D &a = m.ortAxesPx[from], &b = m.ortAxesPx[to];
    canvas.moveTo(nearestPixel(cx - a.x), nearestPixel(cy - a.y));
    canvas.lineTo(nearestPixel(cx - b.x), nearestPixel(cy - b.y));
}

void nearSystem(Canvas &canvas, const ModelState &m, const ColorTable &colors, std::int32_t W,
                std::int32_t H)
{
    canvas.setPenColor(drawingColor(colors.colorAxes1));
    line(canvas, m, W, H, 0, 1);
    line(canvas, m, W, H, 2, 3);
}

// Line `from`-`to` of the axis table as a vector line through the unrounded pixel centres.
void recordLine(VectorScene &scene, const ModelState &m, QRgb color, int width, std::int32_t W,
                std::int32_t H, int from, int to)
{
    const LD cx = W / 2.0L + 0.5L, cy = H / 2.0L + 0.5L;
    const Point2D &a = m.ortAxesPx[from], &b = m.ortAxesPx[to];
    scene.line(color, width, QPointF(double(cx - a.x), double(cy - a.y)),
               QPointF(double(cx - b.x), double(cy - b.y)));
}

void recordNearSystem(VectorScene &scene, const ModelState &m, const ColorTable &colors,
                      int width, std::int32_t W, std::int32_t H)
{
    recordLine(scene, m, drawingColor(colors.colorAxes1), width, W, H, 0, 1);
    recordLine(scene, m, drawingColor(colors.colorAxes1), width, W, H, 2, 3);
}

// The curves of the plain drawing, points 0..n of p1..p3, through their unrounded places.
void recordOrtCurves(VectorScene &scene, const DrawContext &ctx, const PointArray *curves[3],
                     std::int32_t n, std::int32_t W, std::int32_t H)
{
    const LD cx = W / 2.0L + 0.5L, cy = H / 2.0L + 0.5L;
    for (int c = 0; c < 3; ++c) {
        const PointArray &p = *curves[c];
        if (!curveShown(ctx.curves, c) || n < 0 || p.size() <= static_cast<std::size_t>(n))
            continue;
        VectorStroke stroke{QPolygonF(), drawingColor(curveColor(ctx.colors, c)),
                            ctx.mode.lineWidth, static_cast<VectorStroke::Kind>(c)};
        stroke.points.reserve(n + 1);
        for (std::int32_t i = 0; i <= n; ++i) {
            const PointF3 &pt = p[static_cast<std::size_t>(i)];
            stroke.points.append(QPointF(double(cx - pt[0]), double(cy - pt[1])));
        }
        scene.strokes.push_back(std::move(stroke));
    }
}

} // namespace

void recordOrtAxes(VectorScene &scene, const ModelState &m, const ColorTable &colors, int width,
                   std::int32_t W, std::int32_t H)
{
    recordLine(scene, m, drawingColor(colors.colorAxesTime), width, W, H, 4, 9);
    recordLine(scene, m, drawingColor(colors.colorAxes2), width, W, H, 5, 6);
    recordLine(scene, m, drawingColor(colors.colorAxes2), width, W, H, 7, 8);
    recordNearSystem(scene, m, colors, width, W, H);
}

void drawOrtAxes(Canvas &canvas, const ModelState &m, const ColorTable &colors, std::int32_t W,
                 std::int32_t H)
{
    canvas.setPenColor(drawingColor(colors.colorAxesTime));
    line(canvas, m, W, H, 4, 9);
    canvas.setPenColor(drawingColor(colors.colorAxes2));
    line(canvas, m, W, H, 5, 6);
    line(canvas, m, W, H, 7, 8);
    nearSystem(canvas, m, colors, W, H);
}

void drawOrthogonal(PictureTarget &image, DrawContext &ctx, double alfa, double beta,
                    bool fixedScale)
{
    std::int32_t W = 0, H = 0;
    const auto canvas = startPicture(image, W, H);
    if (!canvas)
        return;
    ModelState &m = ctx.model;
    const DrawingMode &mode = ctx.mode;
    const ColorTable &colors = ctx.colors;

    VectorScene *const scene = image.vectorScene();
    // A vector picture and the oscilloscope's run keep every point; its last frame, drawn
    // alone, needs the trail's only.
    if (scene || (mode.oscilloscope && !ctx.finalFramesOnly))
        holdStreamedCurves(m);
    sampleAgainIfTransformed(m);
    // A nested handler that samples anew leaves this picture with only a part of its curves.
    const std::uint64_t generation = m.generation;
    if (!m.pointsReady()) {
        paintBackground(*canvas, colors, W, H);
        if (scene)
            scene->start(QSize(W, H), drawingColor(colors.colorArea));
        canvas->present();
        return;
    }
    const std::int32_t n = m.stepCount;

    // The whole sampled span becomes ortTimeCoef times the larger amplitude long. With
    // tmin = tmax it has no length: the time axis collapses and no curve is drawn.
    LD k = std::max(std::fabs(static_cast<LD>(m.A1)), std::fabs(static_cast<LD>(m.A2)))
        * mode.ortTimeCoef / (static_cast<LD>(m.tmax) - m.tmin);
    const bool curves = std::isfinite(k);
    if (!curves)
        k = 0;
    // Without work arrays the curves are centred and then rotated in place, every time.
    const bool inPlace = !m.keepWorkArrays;
    PointArray &ort1 = inPlace ? m.curveA1 : m.ortA1;
    PointArray &ort2 = inPlace ? m.curveA2 : m.ortA2;
    PointArray &ort3 = inPlace ? m.curveA3 : m.ortA3;
    PointArray &view1 = inPlace ? m.curveA1 : m.viewA1;
    PointArray &view2 = inPlace ? m.curveA2 : m.viewA2;
    PointArray &view3 = inPlace ? m.curveA3 : m.viewA3;
    // In place the centring is applied on the way by the extents and rotation passes, which
    // then read the sampled curves, not a centred copy of them.
    TimeCentring centred1, centred2, centred3;
    // A streamed sampling is centred, measured and turned on the way, from the running times.
    const bool streamed = m.curvesStreamed;
    std::optional<RunningTimes> times;
    if (streamed) {
        times.emplace(m, SampleStream::kBlock);
        const auto middle = static_cast<std::size_t>(roundHalfEven(n / 2.0L));
        centred1 = TimeCentring{times->offsetAt(middle), static_cast<double>(k), true};
        centred2 = centred3 = centred1;
        m.curvesTransformed = false;
        m.ortCentredFrom = std::nullopt;
    } else if (inPlace) {
        centred1 = TimeCentring::of(m.curveA1, static_cast<double>(k), n);
        centred2 = TimeCentring::of(m.curveA2, static_cast<double>(k), n);
        centred3 = TimeCentring::of(m.curveA3, static_cast<double>(k), n);
        m.curvesTransformed = true;
        m.ortCentredFrom = std::nullopt;
    } else if (const ModelState::Centring centring{
                   m.generation, n, std::bit_cast<std::uint64_t>(static_cast<double>(k))};
               m.ortCentredFrom != centring) {
        centreTimeAxis(m.curveA1, ort1, static_cast<double>(k), n);
        centreTimeAxis(m.curveA2, ort2, static_cast<double>(k), n);
        centreTimeAxis(m.curveA3, ort3, static_cast<double>(k), n);
        m.curvesTransformed = false;
        m.ortCentredFrom = centring;
    }

    if (streamed)
        fillAxes(m, centred1(times->offsetAt(0)), centred1(times->offsetAt(n)));
    else
        fillAxes(m, centred1(ort1[0][0]), centred1(ort1[static_cast<std::size_t>(n)][0]));
    for (int i = 0; i < 10; ++i)
        projectPoint(m.ortAxes3D[i], alfa, beta, m.ortAxes2D[i]);

    // A frame of the turning hand may take its plain curves from every stride-th point (and
    // the last): the thinned centred points go into the first places of viewA1..viewA3, which
    // are measured and turned in place there. Every whole drawing rewrites them all.
    // A picture drawn once, in place, is always whole.
    const std::int32_t stride = inPlace || streamed || mode.depthOrdered || mode.oscilloscope
                                    ? 1
                                    : thinningStride(n, ctx.detailPoints);
    std::int32_t drawn = n;
    if (stride > 1) {
        thinOut(m.ortA1, m.viewA1, n, stride);
        thinOut(m.ortA2, m.viewA2, n, stride);
        drawn = thinOut(m.ortA3, m.viewA3, n, stride);
    }
    const PointArray &from1 = stride > 1 ? m.viewA1 : ort1;
    const PointArray &from2 = stride > 1 ? m.viewA2 : ort2;
    const PointArray &from3 = stride > 1 ? m.viewA3 : ort3;

    // The two origins take no part in the extents.
    const Point2D ends[8] = {m.ortAxes2D[0], m.ortAxes2D[1], m.ortAxes2D[2], m.ortAxes2D[3],
                             m.ortAxes2D[5], m.ortAxes2D[6], m.ortAxes2D[7], m.ortAxes2D[8]};
    // A fit that later drawings keep (fixed scale) comes from the whole figure, so the picture
    // left at the release is the one the scroll bars would leave.
    if (streamed)
        measureStreamedExtents(ends, m, alfa, beta, centred3, *times, m.ortExtentX,
                               m.ortExtentY);
    else if (fixedScale && !m.fitScaleValid)
        measureExtents(ends, ort3, alfa, beta, n, m.ortExtentX, m.ortExtentY, centred3);
    else
        measureExtents(ends, from3, alfa, beta, drawn, m.ortExtentX, m.ortExtentY, centred3);

    LD fitted = 0;
    if (!m.fitScaleValid && fitScale(m, W, H, fitted)) {
        m.ortScale = static_cast<double>(fitted);
        m.ortBaseScale = m.ortScale;
    }
    if (fixedScale) {
        m.ortScale = static_cast<double>(static_cast<LD>(m.ortBaseScale) * m.R);
        m.fitScaleValid = true;
    } else {
        m.fitScaleValid = false;
    }
    if (!std::isfinite(m.ortScale))
        m.ortScale = 0;

    if (!streamed) {
        rotateCurve(from1, view1, alfa, beta, m.ortScale, drawn, centred1);
        rotateCurve(from2, view2, alfa, beta, m.ortScale, drawn, centred2);
        rotateCurve(from3, view3, alfa, beta, m.ortScale, drawn, centred3);
    }
    for (int i = 0; i < 10; ++i)
        scalePoint(m.ortAxes2D[i], m.ortScale, m.ortAxesPx[i]);

    paintBackground(*canvas, colors, W, H);
    canvas->setPenWidth(1);
    drawOrtAxes(*canvas, m, colors, W, H);

    if (curves) {
        const Rotation turn = Rotation::of(alfa, beta, m.ortScale, centred1);
        if (streamed && mode.oscilloscope) {
            drawStreamedOscilloscopeLastFrame(*canvas, ctx, turn, *times, W, H);
        } else if (streamed) {
            drawStreamedOrthogonalCurves(*canvas, ctx, turn, *times, W, H);
        } else if (mode.oscilloscope) {
            // The emulation repaints screen and axes on every frame.
            if (ctx.finalFramesOnly)
                drawOscilloscopeLastFrame(*canvas, ctx, view3, W, H);
            else
                drawOscilloscope(*canvas, ctx, view1, view2, view3, W, H);
        } else if (mode.depthOrdered) {
            drawOrtCurvesDepth(*canvas, ctx, view1, view2, view3, W, H);
        } else if (stride > 1) {
            drawOrtCurvesFirst(*canvas, ctx, view1, view2, view3, W, H, drawn);
        } else {
            drawOrtCurves(*canvas, ctx, view1, view2, view3, W, H);
        }
    }

    // The near system again, over the curves; the axis table holds plain numbers, so this is
    // safe also after a nested handler re-sampled the arrays.
    if (!mode.oscilloscope) {
        canvas->setPenWidth(1);
        nearSystem(*canvas, m, colors, W, H);
    }
    // The vector form of what was drawn; the oscilloscope's frame records its own.
    if (scene && !(curves && mode.oscilloscope)) {
        scene->start(QSize(W, H), drawingColor(colors.colorArea));
        if (curves && mode.depthOrdered) {
            scene->raster = canvas->image().copy(0, 0, W, H);
        } else {
            recordOrtAxes(*scene, m, colors, 1, W, H);
            const PointArray *arrays[3] = {&view1, &view2, &view3};
            if (curves)
                recordOrtCurves(*scene, ctx, arrays, stride > 1 ? drawn : n, W, H);
            recordNearSystem(*scene, m, colors, 1, W, H);
        }
    }
    canvas->present();
    canvas->end(!m.stopRequested && m.generation == generation);
}

} // namespace vortella
