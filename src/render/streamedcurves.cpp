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
#include <vector>

namespace vortella {

namespace {

using LD = long double;
constexpr std::size_t kBlock = SampleStream::kBlock;

// Below this many points the curves stay on one core.
constexpr std::size_t kParallelPoints = 20000;

// One part's block: the scaled values of its samples, the depths and pixels of the three
// curves, curve c's at xs[c], ys[c] and depths[c], which may be another curve's where they are
// the same.
struct Block
{
    float scaled[3][kBlock];
    float depthValues[3][kBlock];
    std::int32_t values[5][kBlock];
    const std::int32_t *xs[3], *ys[3];
    const float *depths[3];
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
// transform(stream, block) samples the block just taken and fills the pixels of the curves;
// timeAt(i) gives the running time at point i.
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
    // The picture's pens are set before the parts start.
    layers[0] = std::make_unique<CurveLayers>(canvas, ctx.curves, colors, ctx.mode.lineWidth, true);
    runParts(count, [&](int p) {
        if (p == 1)
            layers[1] = std::make_unique<CurveLayers>(canvas, ctx.curves, colors,
                                                      ctx.mode.lineWidth, false);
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
                layers[p]->note(c, xs, ys, n);
            }
            first = false;
        }
    });
    // Each core lays half of the rows.
    CurveLayers *const all[2] = {layers[0].get(), layers[1].get()};
    const int W = canvas.width(), H = canvas.height(), middle = count == 2 ? H / 2 : H;
    std::vector<QRgb *> rows(static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y)
        rows[static_cast<std::size_t>(y)] = canvas.scanLine(y);
    runParts(count, [&](int p) {
        CurveLayers::lay(rows.data(), W, colors, all, count, p == 0 ? 0 : middle,
                         p == 0 ? middle : H);
    });
}

// The depth-ordered curves: each shown curve's points deposited with their depth, then the
// picture composed. transform(stream, block) samples the block and fills the depths and
// pixels of the curves. On both cores single dots are
// deposited in halves of the points, the second half into spare cells joined afterwards (a
// cell keeps the least depth whatever the order); larger dots, whose deposits depend on the
// order of a curve's points, by curves, each core sampling every point.
template<class TimeAt, class Transform>
void drawDepth(Canvas &canvas, DrawContext &ctx, std::int32_t width, std::int32_t height,
               TimeAt timeAt, Transform transform)
{
    const ModelState &m = ctx.model;
    DepthPass pass(canvas, ctx, width, height);
    if (!pass.reset())
        return;
    const std::size_t N = static_cast<std::size_t>(m.stepCount) + 1;
    bool shown[3];
    int shownCount = 0;
    for (int c = 0; c < 3; ++c)
        shownCount += shown[c] = curveShown(ctx.curves, c);
    const auto deposit = [&](std::size_t from, std::size_t to, const bool (&wanted)[3],
                             float *const *spare) {
        const auto block = std::make_unique<Block>();
        SampleStream stream(m, from, to, timeAt(from));
        while (stream.next()) {
            transform(stream, *block);
            const std::int32_t n = static_cast<std::int32_t>(stream.count());
            for (int c = 0; c < 3; ++c) {
                if (!wanted[c])
                    continue;
                if (spare)
                    pass.depositRunInto(spare[c], c, block->xs[c], block->ys[c],
                                        block->depths[c], 1, n);
                else
                    pass.depositRun(c, block->xs[c], block->ys[c], block->depths[c], 1, n);
            }
        }
    };
    const bool two = N >= kParallelPoints && SecondCore::available();
    if (two && pass.singleDots()) {
        std::unique_ptr<float[]> cells[3];
        float *spare[3] = {};
        for (int c = 0; c < 3; ++c)
            if (shown[c])
                spare[c] = (cells[c] = pass.spareCells()).get();
        const std::size_t split = N / 2;
        SecondCore::run([&] { deposit(0, split, shown, nullptr); },
                        [&] { deposit(split, N, shown, spare); });
        for (int c = 0; c < 3; ++c)
            if (shown[c])
                pass.joinSpare(c, spare[c]);
    } else if (two && shownCount > 1) {
        // The first shown curve here, the others there.
        bool first[3] = {}, others[3] = {};
        bool taken = false;
        for (int c = 0; c < 3; ++c) {
            (taken ? others : first)[c] = shown[c];
            taken = taken || shown[c];
        }
        SecondCore::run([&] { deposit(0, N, first, nullptr); },
                        [&] { deposit(0, N, others, nullptr); });
    } else {
        deposit(0, N, shown, nullptr);
    }
    pass.compose();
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
    // Scaled as drawDimetric scales the arrays: the time by the time scale, a1 and a2 by the
    // scale, the missing coordinate of a1 and a2 alone being a scaled zero. The depth of a
    // point is its scaled time.
    const auto transform = [=](SampleStream &s, Block &b) {
        s.sample();
        const std::size_t n = s.count();
        float *const x = b.scaled[0], *const y1 = b.scaled[1], *const y2 = b.scaled[2];
        scaleExtended(s.dt(), n, timeScale, x);
        scaleExtended(s.a1(), n, scale, y1);
        scaleExtended(s.a2(), n, scale, y2);
        std::int32_t *const across[2] = {b.values[0], b.values[1]};
        std::int32_t *const up[2] = {b.values[2], b.values[3]};
        dimetricCurvePixels(x, y1, y2, zero, n, q, nearX, nearY, across, up);
        b.xs[0] = b.xs[2] = across[0];
        b.xs[1] = across[1];
        b.ys[0] = up[0];
        b.ys[1] = b.ys[2] = up[1];
        b.depths[0] = b.depths[1] = b.depths[2] = x;
    };
    const auto timeAt = [&m](std::size_t i) {
        return advanceTime(m.sampled.tmin, m.sampledStep, i);
    };
    if (depth)
        drawDepth(canvas, ctx, width, height, timeAt, transform);
    else
        drawPlain(canvas, ctx, 0, timeAt, transform);
}

void drawStreamedOrthogonalCurves(Canvas &canvas, DrawContext &ctx, const Rotation &rotation,
                                  const RunningTimes &times, std::int32_t width,
                                  std::int32_t height)
{
    const ModelState &m = ctx.model;
    if (m.stepCount < 0)
        return;
    const LD cx = width / 2.0L, cy = height / 2.0L;
    const Rotation turn = rotation;
    const bool depth = ctx.mode.depthOrdered;
    const auto transform = [=](SampleStream &s, Block &b) {
        s.sample();
        std::int32_t *const across[2] = {b.values[0], b.values[1]};
        std::int32_t *const up[3] = {b.values[2], b.values[3], b.values[4]};
        float *const depths[3] = {b.depthValues[0], b.depthValues[1], b.depthValues[2]};
        orthogonalCurvePixels(s.dt(), s.a1(), s.a2(), s.count(), turn, cx, cy, across, up,
                              depth ? depths : nullptr);
        b.xs[0] = b.xs[2] = across[0];
        b.xs[1] = across[1];
        for (int c = 0; c < 3; ++c) {
            b.ys[c] = up[c];
            b.depths[c] = depths[c];
        }
    };
    const auto timeAt = [&times](std::size_t i) { return times.at(i); };
    if (depth)
        drawDepth(canvas, ctx, width, height, timeAt, transform);
    else
        drawPlain(canvas, ctx, 1, timeAt, transform);
}

} // namespace vortella
