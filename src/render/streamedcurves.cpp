#include "render/streamedcurves.h"

#include "model/modelstate.h"
#include "model/projection.h"
#include "model/samplestream.h"
#include "platform/secondcore.h"
#include "render/colortable.h"
#include "render/curvedrawing.h"
#include "render/curvelayers.h"
#include "render/depthpass.h"
#include "render/drawingmode.h"
#include "render/pixelblocks.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace vortella {

namespace {

using LD = long double;
constexpr std::size_t kBlock = SampleStream::kBlock;

// Below this many points the curves stay on one core.
constexpr std::size_t kParallelPoints = 20000;

// One part's block: the points of the three curves (for their depths) and their pixels, curve
// c's at xs[c] and ys[c], which may be another curve's where they are the same.
struct Block
{
    PointF3 points[3][kBlock];
    std::int32_t values[6][kBlock];
    const std::int32_t *xs[3], *ys[3];
};

// Where a part of the points begins: its first point only places the pens (lead 1), or is
// drawn too (lead 0, the dimetric picture's first point).
struct Part
{
    std::size_t from, to;
    std::size_t lead;
};

// The parts of points 0..N-1 for one core or two: the second begins a point before its half,
// where the first part's last segment ends.
int splitParts(std::size_t N, std::size_t leadAtStart, Part (&parts)[2])
{
    if (N < kParallelPoints || !SecondCore::available()) {
        parts[0] = {0, N, leadAtStart};
        return 1;
    }
    const std::size_t split = N / 2;
    parts[0] = {0, split, leadAtStart};
    parts[1] = {split - 1, N, 1};
    return 2;
}

// Runs work(part index) for each part, the second on the other core.
template<class Work>
void runParts(int count, Work work)
{
    if (count == 1) {
        work(0);
        return;
    }
    SecondCore::run([&] { work(0); }, [&] { work(1); });
}

std::array<QRgb, 3> curveColors(const ColorTable &colors)
{
    return {drawingColor(colors.colorA1), drawingColor(colors.colorA2),
            drawingColor(colors.colorA3)};
}

// The plain curves: each part into its layers, which are then laid over the picture.
// transform(stream, block) samples the block just taken and fills the points and pixels of the
// shown curves; timeAt(i) gives the running time at point i.
template<class TimeAt, class Transform>
void drawPlain(Canvas &canvas, DrawContext &ctx, std::size_t leadAtStart, TimeAt timeAt,
               Transform transform)
{
    const ModelState &m = ctx.model;
    const std::size_t N = static_cast<std::size_t>(m.stepCount) + 1;
    Part parts[2];
    const int count = splitParts(N, leadAtStart, parts);
    const std::array<QRgb, 3> colors = curveColors(ctx.colors);
    std::unique_ptr<CurveLayers> layers[2];
    for (int p = 0; p < count; ++p)
        layers[p] = std::make_unique<CurveLayers>(canvas, ctx.curves, colors, ctx.mode.lineWidth,
                                                  p == 0);
    runParts(count, [&](int p) {
        const Part part = parts[p];
        const auto block = std::make_unique<Block>();
        // The second part's running time is summed on its own core while the first one draws.
        SampleStream stream(m, part.from, part.to, timeAt(part.from));
        bool first = true;
        while (stream.next()) {
            transform(stream, *block);
            const std::int32_t n = static_cast<std::int32_t>(stream.count());
            for (int c = 0; c < 3; ++c) {
                Canvas *target = layers[p]->curve(c);
                if (!target)
                    continue;
                const std::int32_t *const xs = block->xs[c], *const ys = block->ys[c];
                std::int32_t skip = 0;
                if (first) {
                    target->moveTo(xs[0], ys[0]);
                    skip = static_cast<std::int32_t>(part.lead);
                }
                target->polyline(xs + skip, ys + skip, n - skip);
            }
            first = false;
        }
    });
    CurveLayers *const all[2] = {layers[0].get(), layers[1].get()};
    CurveLayers::lay(canvas, colors, all, count);
}

// The depth-ordered curves, on this core: each shown curve's points deposited with their
// depth (coordinate depthAxis), then the picture composed.
template<class Transform>
void drawDepth(Canvas &canvas, DrawContext &ctx, std::int32_t width, std::int32_t height,
               int depthAxis, Transform transform)
{
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    const std::size_t N = static_cast<std::size_t>(m.stepCount) + 1;
    const auto block = std::make_unique<Block>();
    SampleStream stream(m, 0, N, m.tmin);
    while (stream.next()) {
        transform(stream, *block);
        const std::int32_t n = static_cast<std::int32_t>(stream.count());
        for (int c = 0; c < 3; ++c)
            pass.depositRun(c, block->xs[c], block->ys[c], block->points[c], n, depthAxis);
    }
    pass.compose();
}

// Each curve's pixels from values[c] (columns) and values[3 + c] (rows).
void ownPixels(Block &b)
{
    for (int c = 0; c < 3; ++c) {
        b.xs[c] = b.values[c];
        b.ys[c] = b.values[3 + c];
    }
}

} // namespace

void drawStreamedDimetricCurves(Canvas &canvas, DrawContext &ctx, std::int32_t width,
                                std::int32_t height)
{
    const ModelState &m = ctx.model;
    if (m.stepCount < 0)
        return;
    const bool depth = ctx.mode.depthOrdered;
    // The plain mode keeps the constant 1.414214 for sqrt(2).
    const LD q = depth ? std::sqrt(2.0L) / 4 : 1.414214L / 4;
    const double timeScale = m.dimTimeScale, scale = m.dimScale;
    const float zero = static_cast<float>(0.0f * static_cast<LD>(scale));
    const std::int32_t nearX = m.nearX, nearY = m.nearY;
    const CurveSwitches shown = ctx.curves;
    // Scaled as drawDimetric scales the arrays: the time by the time scale, a1 and a2 by the
    // scale, the missing coordinate of a1 and a2 alone being a scaled zero.
    const auto scaled = [=](SampleStream &s, float *x, float *y1, float *y2) {
        s.sample();
        scaleExtended(s.dt(), s.count(), timeScale, x);
        scaleExtended(s.a1(), s.count(), scale, y1);
        scaleExtended(s.a2(), s.count(), scale, y2);
    };
    if (depth) {
        drawDepth(canvas, ctx, width, height, 0, [=](SampleStream &s, Block &b) {
            const std::size_t n = s.count();
            float x[kBlock], y1[kBlock], y2[kBlock];
            scaled(s, x, y1, y2);
            for (std::size_t j = 0; j < n; ++j) {
                b.points[0][j] = {x[j], y1[j], zero};
                b.points[1][j] = {x[j], zero, y2[j]};
                b.points[2][j] = {x[j], y1[j], y2[j]};
            }
            ownPixels(b);
            for (int c = 0; c < 3; ++c)
                if (curveShown(shown, c))
                    dimetricPixels(b.points[c], n, q, nearX, nearY, b.values[c], b.values[3 + c]);
        });
        return;
    }
    drawPlain(
        canvas, ctx, 0, [&m](std::size_t i) { return advanceTime(m.tmin, m.step, i); },
        [=](SampleStream &s, Block &b) {
            float x[kBlock], y1[kBlock], y2[kBlock];
            scaled(s, x, y1, y2);
            std::int32_t *const across[2] = {b.values[0], b.values[1]};
            std::int32_t *const up[2] = {b.values[2], b.values[3]};
            dimetricCurvePixels(x, y1, y2, zero, s.count(), q, nearX, nearY, across, up);
            b.xs[0] = b.xs[2] = across[0];
            b.xs[1] = across[1];
            b.ys[0] = up[0];
            b.ys[1] = b.ys[2] = up[1];
        });
}

void drawStreamedOrthogonalCurves(Canvas &canvas, DrawContext &ctx, const Rotation &rotation,
                                  const RunningTimes &times, std::int32_t width,
                                  std::int32_t height)
{
    const ModelState &m = ctx.model;
    if (m.stepCount < 0)
        return;
    const LD cx = width / 2.0L, cy = height / 2.0L;
    const CurveSwitches shown = ctx.curves;
    const Rotation turn = rotation;
    if (ctx.mode.depthOrdered) {
        drawDepth(canvas, ctx, width, height, 2, [=](SampleStream &s, Block &b) {
            const std::size_t n = s.count();
            s.sample();
            const float *dt = s.dt(), *a1 = s.a1(), *a2 = s.a2();
            for (std::size_t j = 0; j < n; ++j) {
                b.points[0][j] = {dt[j], a1[j], 0.0f};
                b.points[1][j] = {dt[j], 0.0f, a2[j]};
                b.points[2][j] = {dt[j], a1[j], a2[j]};
            }
            ownPixels(b);
            for (int c = 0; c < 3; ++c) {
                if (!curveShown(shown, c))
                    continue;
                turn.apply(b.points[c], b.points[c], n);
                offsetPixels(b.points[c], n, cx, cy, b.values[c], b.values[3 + c]);
            }
        });
        return;
    }
    drawPlain(canvas, ctx, 1, [&times](std::size_t i) { return times.at(i); },
              [=](SampleStream &s, Block &b) {
                  s.sample();
                  std::int32_t *const across[2] = {b.values[0], b.values[1]};
                  std::int32_t *const up[3] = {b.values[2], b.values[3], b.values[4]};
                  orthogonalCurvePixels(s.dt(), s.a1(), s.a2(), s.count(), turn, cx, cy, across,
                                        up);
                  b.xs[0] = b.xs[2] = across[0];
                  b.xs[1] = across[1];
                  for (int c = 0; c < 3; ++c)
                      b.ys[c] = up[c];
              });
}

} // namespace vortella
