#include "render/oscilloscope.h"

#include "model/modelstate.h"
#include "model/projection.h"
#include "model/samplestream.h"
#include "hosts/dialogs.h"
#include "base/numberformat.h"
#include "base/rounding.h"
#include "render/picture.h"
#include "render/drawrun.h"
#include "render/orthogonalrenderer.h"
#include "render/pixelround.h"
#include "render/viewcontrolslock.h"
#include "render/colortable.h"
#include "render/drawingmode.h"
#include "render/vectorscene.h"
#include "hosts/picturetarget.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace vortella {

namespace {

using LD = long double;

constexpr int kAxesPenWidth = 2;
constexpr int kFramePenWidth = 6;
// Besides the pump after every frame, one more before every this many frames.
constexpr std::int64_t kExtraPumpFrames = 100;

const char *const kAfterglowTooLong = QT_TRANSLATE_NOOP(
    "Oscilloscope",
    "Время \"послесвечения\" не должно превышать периода отображения: tmax - tmin = ");

// Locks the main window's view controls for the run when oscLocksViewControls is set, and
// opens them again on every way out. The flag is read at both ends: a parameter sweep that
// starts or stops meanwhile takes the controls over.
class ViewControlsHold
{
public:
    explicit ViewControlsHold(DrawContext &ctx) : m_ctx(ctx) { set(false); }
    ~ViewControlsHold() { set(true); }
    ViewControlsHold(const ViewControlsHold &) = delete;
    ViewControlsHold &operator=(const ViewControlsHold &) = delete;

private:
    void set(bool enabled)
    {
        if (m_ctx.viewControls && m_ctx.model.oscLocksViewControls)
            m_ctx.viewControls->setViewControlsEnabled(enabled);
    }

    DrawContext &m_ctx;
};

// Cells of a sixth of the shorter side from the centre outwards, then the thick frame.
void drawGrid(Canvas &canvas, const ColorTable &colors, std::int32_t W, std::int32_t H)
{
    canvas.setPenWidth(1);
    canvas.setPenColor(drawingColor(colors.colorGrid));
    const LD c = static_cast<LD>(std::min(W, H)) / 6;
    const LD cx = W / 2.0L, cy = H / 2.0L;
    // An empty picture has no cells (the line counts would never end).
    if (c > 0) {
        for (std::int64_t k = 0; k * c <= H; ++k)
            for (const LD y : {cy - k * c, cy + k * c}) {
                canvas.moveTo(0, nearestPixel(y));
                canvas.lineTo(W, nearestPixel(y));
            }
        for (std::int64_t k = 0; k * c <= W; ++k)
            for (const LD x : {cx - k * c, cx + k * c}) {
                canvas.moveTo(nearestPixel(x), 0);
                canvas.lineTo(nearestPixel(x), H);
            }
    }
    canvas.setPenWidth(kFramePenWidth);
    canvas.moveTo(0, 0);
    canvas.lineTo(W, 0);
    canvas.lineTo(W, H);
    canvas.lineTo(0, H);
    canvas.lineTo(0, 0);
}

// Segment j of trailLength: from the screen colour (j = 0) to the head colour, per component
// on the full integers of the slots, the low 8 bits taken only of the result. A trail of one
// segment (trailLength 0) is all head.
QRgb trailColor(const ColorSlot &area, const ColorSlot &head, std::int64_t j, double trailLength)
{
    if (trailLength == 0)
        return drawingColor(head);
    const auto component = [&](std::int32_t a, std::int32_t b) {
        const LD diff = static_cast<LD>(std::int64_t(a) - std::int64_t(b));
        const LD shift = roundHalfEven(diff * static_cast<LD>(j) / trailLength);
        // Between a and b, so it fits the slot's type.
        return static_cast<std::int32_t>(std::int64_t(a) - static_cast<std::int64_t>(shift));
    };
    return drawingColor(ColorSlot{component(area.R, head.R), component(area.G, head.G),
                                  component(area.B, head.B)});
}

// The samples a trail is drawn along: sample k at points[k - first].
struct TrailPoints
{
    const PointF3 *points;
    std::int64_t first;

    const PointF3 &operator[](std::int64_t k) const
    {
        return points[static_cast<std::size_t>(k - first)];
    }
};

// Segments f .. f + trailLength along p, the oldest first. Only segments that end at a sample
// are drawn: a trail that grew during the run (a new afterglow or step set by a nested handler)
// would otherwise run past the last one.
void drawTrail(Canvas &canvas, const ColorTable &colors, const TrailPoints &p, std::int64_t f,
               double trailLength, std::int32_t last, std::int32_t W, std::int32_t H)
{
    const LD cx = W / 2.0L, cy = H / 2.0L;
    for (std::int64_t j = 0; j <= trailLength && f + j < last; ++j) {
        const PointF3 &from = p[f + j];
        const PointF3 &to = p[f + j + 1];
        canvas.setPenColor(trailColor(colors.colorArea, colors.colorA3, j, trailLength));
        canvas.moveTo(nearestPixel(cx - from[0]), nearestPixel(cy - from[1]));
        canvas.lineTo(nearestPixel(cx - to[0]), nearestPixel(cy - to[1]));
    }
}

// The frame's screen, grid, axes and trail as vector lines through the unrounded pixel centres
// of the raster's lines: the same cells, frame, segments and colours.
void recordFrame(VectorScene &scene, const DrawContext &ctx, const TrailPoints &p, std::int64_t f,
                 double trailLength, bool trail, std::int32_t last, std::int32_t W,
                 std::int32_t H)
{
    const ModelState &m = ctx.model;
    const ColorTable &colors = ctx.colors;
    scene.start(QSize(W, H), drawingColor(colors.colorArea));
    if (m.alfa == 0 && m.beta == 0 && ctx.mode.showGrid) {
        const QRgb grid = drawingColor(colors.colorGrid);
        const LD c = static_cast<LD>(std::min(W, H)) / 6;
        const LD cx = W / 2.0L, cy = H / 2.0L;
        if (c > 0) {
            for (std::int64_t k = 0; k * c <= H; ++k)
                for (const LD y : {cy - k * c, cy + k * c})
                    scene.line(grid, 1, {0.5, nearestPixel(y) + 0.5}, {W + 0.5, nearestPixel(y) + 0.5});
            for (std::int64_t k = 0; k * c <= W; ++k)
                for (const LD x : {cx - k * c, cx + k * c})
                    scene.line(grid, 1, {nearestPixel(x) + 0.5, 0.5}, {nearestPixel(x) + 0.5, H + 0.5});
        }
        scene.strokes.push_back({QPolygonF{QPointF(0.5, 0.5), QPointF(W + 0.5, 0.5),
                                           QPointF(W + 0.5, H + 0.5), QPointF(0.5, H + 0.5),
                                           QPointF(0.5, 0.5)},
                                 grid, kFramePenWidth, VectorStroke::Other});
    }
    recordOrtAxes(scene, m, colors, kAxesPenWidth, W, H);
    if (!trail)
        return;
    const LD cx = W / 2.0L + 0.5L, cy = H / 2.0L + 0.5L;
    for (std::int64_t j = 0; j <= trailLength && f + j < last; ++j) {
        const PointF3 &from = p[f + j];
        const PointF3 &to = p[f + j + 1];
        scene.line(trailColor(colors.colorArea, colors.colorA3, j, trailLength),
                   ctx.mode.dotDiameter, QPointF(double(cx - from[0]), double(cy - from[1])),
                   QPointF(double(cx - to[0]), double(cy - to[1])));
    }
}

// trailLength for the settings and model values of now.
double trailLengthNow(const ModelState &m, const DrawingMode &mode)
{
    return static_cast<double>(
        roundHalfEven(static_cast<LD>(m.period) / m.step * mode.afterglowTime) - 1);
}

// Frame f: screen, grid, axes and the trail from sample f, or the notice of a trail as long as
// the figure. Keeps the trail length in the model.
void drawFrame(Canvas &canvas, DrawContext &ctx, const TrailPoints &viewA3, std::int64_t f,
               std::int32_t last, std::int32_t W, std::int32_t H)
{
    ModelState &m = ctx.model;
    const DrawingMode &mode = ctx.mode;
    const ColorTable &colors = ctx.colors;

    paintBackground(canvas, colors, W, H);
    if (m.alfa == 0 && m.beta == 0 && mode.showGrid)
        drawGrid(canvas, colors, W, H);
    canvas.setPenWidth(kAxesPenWidth);
    drawOrtAxes(canvas, m, colors, W, H);

    canvas.setPenWidth(mode.dotDiameter);
    m.trailLength = trailLengthNow(m, mode);
    const double trailLength = m.trailLength;
    if (trailLength >= last) {
        canvas.present();
        if (ctx.dialogs)
            ctx.dialogs->message(QCoreApplication::translate("Oscilloscope", kAfterglowTooLong)
                                 + formatNumber((static_cast<LD>(m.tmax) - m.tmin) / m.period));
    } else {
        drawTrail(canvas, colors, viewA3, f, trailLength, last, W, H);
    }
    if (VectorScene *scene = canvas.target() ? canvas.target()->vectorScene() : nullptr)
        recordFrame(*scene, ctx, viewA3, f, trailLength, trailLength < last, last, W, H);
}

// The arrays hold samples 0..stepCount: the last sample, or -1 when there is nothing to draw.
std::int32_t lastSample(const ModelState &m, const PointArray &viewA3)
{
    const std::int32_t last = m.stepCount;
    if (!m.pointsReady() || last < 0 || viewA3.size() <= static_cast<std::size_t>(last))
        return -1;
    return last;
}

// The frame the emulation leaves: the head stops where the trail ends at the last sample, frame
// last - trailLength - 1. A trail as long as the figure (or no length at all) leaves frame 0;
// a trail without segments runs to frame last and draws nothing there.
std::int64_t lastFrame(const ModelState &m, const DrawingMode &mode, std::int32_t last)
{
    const double trailLength = trailLengthNow(m, mode);
    if (trailLength < 0)
        return last;
    if (trailLength < last)
        return last - static_cast<std::int64_t>(trailLength) - 1;
    return 0;
}

} // namespace

void drawOscilloscopeScreen(Canvas &canvas, const ColorTable &colors, bool grid, std::int32_t W,
                            std::int32_t H)
{
    canvas.setBrushColor(drawingColor(colors.colorArea));
    canvas.setPenColor(drawingColor(colors.colorArea));
    canvas.rectangle(0, 0, W, H);
    if (grid)
        drawGrid(canvas, colors, W, H);
}

QRgb oscilloscopeTrailColor(const ColorTable &colors, std::int64_t j, double trailLength)
{
    return trailColor(colors.colorArea, colors.colorA3, j, trailLength);
}

void drawOscilloscope(Canvas &canvas, DrawContext &ctx, const PointArray & /*viewA1*/,
                      const PointArray & /*viewA2*/, const PointArray &viewA3, std::int32_t W,
                      std::int32_t H)
{
    ModelState &m = ctx.model;
    // The arrays are not replaced while the generation holds.
    const std::int32_t last = lastSample(m, viewA3);
    if (last < 0)
        return;

    ViewControlsHold hold(ctx);
    DrawRun run(canvas, ctx);
    for (std::int64_t f = 0;; ++f) {
        if (f % kExtraPumpFrames == 0 && !run.pump())
            return;
        // Settings and model values are read anew each frame: a handler may have changed them.
        drawFrame(canvas, ctx, {viewA3.data(), 0}, f, last, W, H);
        const double trailLength = m.trailLength;
        if (!run.pump())
            return;
        if (!(f + 1 <= last - trailLength - 1) || m.stopRequested)
            return;
    }
}

void drawOscilloscopeLastFrame(Canvas &canvas, DrawContext &ctx, const PointArray &viewA3,
                               std::int32_t W, std::int32_t H)
{
    const ModelState &m = ctx.model;
    const std::int32_t last = lastSample(m, viewA3);
    if (last < 0)
        return;
    // Each frame repaints the whole screen, so only the last one shows. Without handlers between
    // frames the trail length stays.
    drawFrame(canvas, ctx, {viewA3.data(), 0}, lastFrame(m, ctx.mode, last), last, W, H);
    canvas.present();
}

void drawStreamedOscilloscopeLastFrame(Canvas &canvas, DrawContext &ctx, const Rotation &turn,
                                       const RunningTimes &times, std::int32_t W, std::int32_t H)
{
    const ModelState &m = ctx.model;
    const std::int32_t last = m.pointsReady() ? m.stepCount : -1;
    if (last < 0)
        return;
    // The trail's samples only, turned as the arrays' would be.
    const std::int64_t f = lastFrame(m, ctx.mode, last);
    const double trailLength = trailLengthNow(m, ctx.mode);
    std::vector<PointF3> trail;
    if (trailLength >= 0 && trailLength < last) {
        const auto from = static_cast<std::size_t>(f);
        const std::size_t to = std::min(from + static_cast<std::size_t>(trailLength) + 2,
                                        static_cast<std::size_t>(last) + 1);
        trail.resize(to - from);
        SampleStream stream(m, from, to, times.at(from));
        while (stream.next()) {
            PointF3 *points = trail.data() + (stream.first() - from);
            stream.sample();
            for (std::size_t j = 0; j < stream.count(); ++j)
                points[j] = {stream.dt()[j], stream.a1()[j], stream.a2()[j]};
            turn.apply(points, points, stream.count());
        }
    }
    drawFrame(canvas, ctx, {trail.data(), f}, f, last, W, H);
    canvas.present();
}

} // namespace vortella
