/*
 * Times sampleCurves alone, plain and with a callback that runs during the sampling. Each
 * benchmark reuses one ModelState across its iterations, so constructing it and setting its inputs
 * stay outside the timing.
 */
#include "model/sampling.h"
#include "startupinputs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>


using namespace vortella;

namespace {

// Sums capacity, not size, so room reserved but not filled counts too.
size_t arrayBytes(const ModelState &s)
{
    size_t bytes = 0;
    for (const PointArray *a : {&s.curveA1, &s.curveA2, &s.curveA3, &s.dimA1, &s.dimA2, &s.dimA3,
                            &s.ortA1, &s.ortA2, &s.ortA3, &s.viewA1, &s.viewA2, &s.viewA3})
        bytes += a->capacity() * sizeof(PointF3);
    return bytes;
}

void BM_SampleCurves(benchmark::State &state)
{
    ModelState s;
    setStartupInputs(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sampleCurves(s);
        benchmark::DoNotOptimize(s.curveA3.data());
    }
    state.counters["arrays_MB"] = double(arrayBytes(s)) / 1e6;
    state.counters["points"] = s.stepCount + 1;
}

// The build's sampling, letting messages run between blocks: what the pumps cost against
// BM_SampleCurves of the same count, and the longest stretch without one (the window's
// longest freeze while sampling).
void BM_SampleCurvesPumped(benchmark::State &state)
{
    ModelState s;
    setStartupInputs(s, static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    long pumps = 0;
    for (auto _ : state) {
        // Restarted in each iteration, so the first gap runs from this sampling's start, not from
        // the previous one's last pump.
        Clock::time_point last = Clock::now();
        sampleCurves(s, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            ++pumps;
        });
        benchmark::DoNotOptimize(s.curveA3.data());
    }
    state.counters["longest_ms_without_pump"] = longest;
    // The count runs over all iterations, so it is divided: 30 calls in 3 iterations report 10.
    state.counters["pumps"] = double(pumps) / double(state.iterations());
}

} // namespace

// Real time sets the iteration count, while the CPU column covers the whole process, worker
// threads included.
BENCHMARK(BM_SampleCurves)->Arg(5000)->Arg(600000)->Arg(5000000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SampleCurvesPumped)->Arg(600000)->Arg(5000000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
