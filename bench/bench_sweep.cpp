#include "animation/core/framepacer.h"
#include "animation/core/offscreensweephost.h"
#include "animation/core/sweeprun.h"
#include "animation/core/sweepstate.h"
#include "model/modelstate.h"
#include "hosts/messagepump.h"
#include "hosts/scripteddialogs.h"
#include "render/depthbuffers.h"
#include "render/drawcontext.h"
#include "render/colortable.h"
#include "render/drawingmode.h"

#include "startupinputs.h"

#include <benchmark/benchmark.h>

#include <numbers>

using namespace vortella;

namespace {

// Frames of one run in the benchmark; each iteration is a whole run of kFrames + 1 frames.
constexpr int kFrames = 10;

// A sweep run without pacing over the main window's picture sizes: the start-up inputs cut
// into the given number of steps, w1 swept from 10 to 10,5 (the window's default row).
void BM_SweepFrame(benchmark::State &state)
{
    Scene s(static_cast<int>(state.range(0)));
    SweepState sweep;
    OffscreenSweepHost host;
    FramePacer noPacing;
    host.rows[2].start = QStringLiteral("10");
    host.rows[2].end = QStringLiteral("10,5");
    host.frameCount = QString::number(kFrames);
    host.rows[2].ticked = true;

    for (auto _ : state) {
        SweepRun(host, sweep, s.ctx, s.dialogs, noPacing).run();
        benchmark::DoNotOptimize(host.orthogonal().image()->constBits());
    }
    // Seconds per frame.
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (kFrames + 1),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepFrame)->Arg(5000)->Arg(600000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
