// What the window «Измерения» adds to every drawing it follows (a sweep's frame above all):
// the readouts, their rows, the plot of the sum and the marks, against one frame of the
// main window's two pictures at the start-up values.

#include "startupinputs.h"

#include "measure/core/figuremarks.h"
#include "measure/core/markspainter.h"
#include "measure/core/readouts.h"
#include "measure/core/readouttable.h"
#include "measure/core/sumplot.h"
#include "model/sampling.h"
#include "render/dimetricrenderer.h"
#include "render/offscreentarget.h"
#include "render/orthogonalrenderer.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace vortella;

namespace {

const Oscillations kStartup{1, 1, 10.1, 10, 0, 0, 0, 50 * 2 * std::numbers::pi / 10};

void BM_Readouts(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::readoutsOf(kStartup));
}
BENCHMARK(BM_Readouts);

// The table's rows, texts and numbers in both unit systems.
void BM_ReadoutRows(benchmark::State &state)
{
    const measure::Readouts r = measure::readoutsOf(kStartup);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::ReadoutTable::rows(r, {true, false, true, 2 * std::numbers::pi / 10}));
}
BENCHMARK(BM_ReadoutRows)->Unit(benchmark::kMicrosecond);

// The plot of the sum at the window's size.
void BM_SumPlot(benchmark::State &state)
{
    const measure::Readouts r = measure::readoutsOf(kStartup);
    QImage image(560, 110, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        measure::SumPlot().paint(painter, QRectF(image.rect()), r);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SumPlot)->Unit(benchmark::kMicrosecond);

// The marks of the 2 : 3 figure over the main window's orthogonal picture.
void BM_Marks(benchmark::State &state)
{
    const measure::Readouts r = measure::readoutsOf({1, 1, 20, 30, 0, 0, 0, 2 * std::numbers::pi / 10});
    QImage image(297, 139, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        measure::MarksPainter().paint(painter, measure::figureMarks(r), 60, image.size(), 1, 1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Marks)->Unit(benchmark::kMicrosecond);

// One frame as a sweep draws it: a sampling and both pictures, 5000 steps.
void BM_FrameReference(benchmark::State &state)
{
    Scene s(5000);
    OffscreenTarget dimetric(QSize(321, 202)), orthogonal(QSize(297, 139));
    for (auto _ : state) {
        sampleCurves(s.model);
        drawDimetric(dimetric, s.ctx);
        drawOrthogonal(orthogonal, s.ctx, s.model.alfa, s.model.beta, false);
        benchmark::DoNotOptimize(orthogonal.image()->constBits());
    }
}
BENCHMARK(BM_FrameReference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
