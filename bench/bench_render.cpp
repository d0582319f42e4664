#include "model/modelstate.h"
#include "model/sampling.h"
#include "hosts/messagepump.h"
#include "render/canvas.h"
#include "render/depthbuffers.h"
#include "render/depthpass.h"
#include "render/dimetricrenderer.h"
#include "render/drawcontext.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include "startupinputs.h"

#include <benchmark/benchmark.h>

#include <numbers>

using namespace vortella;

namespace {

// The main window's pictures: dimetric Image1 and orthogonal Image2.
const QSize kDimetricSize(321, 202);
const QSize kOrthogonalSize(297, 139);

// What the build button costs: sample, dimetric picture, sample again, orthogonal picture.
void BM_FullBuild(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(0)));
    s.model.pumpMessages = true;
    OffscreenTarget image1(kDimetricSize), image2(kOrthogonalSize);
    for (auto _ : state) {
        sampleCurves(s.model);
        drawDimetric(image1, s.ctx);
        s.model.fitScaleValid = false;
        sampleCurves(s.model);
        drawOrthogonal(image2, s.ctx, s.model.alfa, s.model.beta, true);
        benchmark::DoNotOptimize(image2.image()->constBits());
    }
    state.counters["points"] = s.model.stepCount + 1;
}

// A picture drawn once, as vortella-render draws it at 688 x 414: sampled into the arrays and
// drawn from them, or streamed (drawn as it is sampled, no arrays). Arguments: steps, view
// (0 orthogonal, 1 dimetric, 2 orthogonal depth-ordered), streamed.
void BM_PictureOnce(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(0)));
    const int view = static_cast<int>(state.range(1));
    s.model.keepWorkArrays = false;
    s.model.streamCurves = state.range(2) != 0;
    s.model.streamFromPoints = 0;
    s.mode.depthOrdered = view == 2;
    OffscreenTarget image(QSize(688, 414));
    for (auto _ : state) {
        sampleCurves(s.model);
        if (view == 1)
            drawDimetric(image, s.ctx);
        else
            drawOrthogonal(image, s.ctx, s.model.alfa, s.model.beta, true);
        benchmark::DoNotOptimize(image.image()->constBits());
    }
    state.counters["points"] = s.model.stepCount + 1;
}

// What a scroll bar move costs: the orthogonal picture again from the sampled arrays.
void BM_OrthogonalRedraw(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(0)));
    s.model.pumpMessages = true;
    s.mode.depthOrdered = state.range(1) != 0;
    OffscreenTarget image2(kOrthogonalSize);
    sampleCurves(s.model);
    drawOrthogonal(image2, s.ctx, s.model.alfa, s.model.beta, true);
    double alfa = s.model.alfa;
    for (auto _ : state) {
        alfa += 0.01;
        drawOrthogonal(image2, s.ctx, alfa, s.model.beta, true);
        benchmark::DoNotOptimize(image2.image()->constBits());
    }
    state.counters["points"] = s.model.stepCount + 1;
}

// The composition pass of the depth-ordered drawing over a 2000 x 1500 picture, with the
// three curves of a full-screen orthogonal picture in the buffers.
void BM_DepthComposition(benchmark::State &state)
{
    Scene s(5000);
    s.model.pumpMessages = true;
    s.mode.depthOrdered = true;
    const QSize size(2000, 1500);
    OffscreenTarget target(size);
    sampleCurves(s.model);
    drawOrthogonal(target, s.ctx, s.model.alfa, s.model.beta, true);
    Canvas canvas(size);
    DepthPass pass(canvas, s.ctx, size.width(), size.height());
    for (auto _ : state) {
        pass.compose();
        benchmark::DoNotOptimize(canvas.scanLine(0));
    }
    state.counters["pixels"] = double(size.width()) * size.height();
}

// The oscilloscope picture of vortella-render: the emulation's every frame, or its last frame
// drawn at once (the same pixels), on the main window's picture.
void BM_OscilloscopePicture(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(0)));
    s.model.pumpMessages = true;
    s.mode.oscilloscope = true;
    s.ctx.finalFramesOnly = state.range(1) != 0;
    OffscreenTarget image2(kOrthogonalSize);
    sampleCurves(s.model);
    for (auto _ : state) {
        drawOrthogonal(image2, s.ctx, s.model.alfa, s.model.beta, true);
        benchmark::DoNotOptimize(image2.image()->constBits());
    }
    state.counters["points"] = s.model.stepCount + 1;
}

} // namespace

BENCHMARK(BM_FullBuild)->Arg(5000)->Arg(600000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PictureOnce)
    ->ArgsProduct({{600000, 20000000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_OrthogonalRedraw)
    ->ArgNames({"steps", "depth"})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({600000, 0})
    ->Args({600000, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DepthComposition)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OscilloscopePicture)
    ->ArgNames({"steps", "lastFrameOnly"})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
