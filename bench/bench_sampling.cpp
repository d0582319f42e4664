/*
 * Times SampleCurves alone on the start-up inputs at two step counts, then reports the memory held
 * by the twelve point arrays.
 */
#include "model/sampling.h"
#include "startupinputs.h"

#include <benchmark/benchmark.h>


using namespace vortella;

namespace {

size_t arrayBytes(const ModelState &s)
{
    size_t bytes = 0;
    // Capacity rather than size, so room reserved beyond the points in use is counted too.
    for (const PointArray *a : {&s.CurveA1, &s.CurveA2, &s.CurveA3, &s.DimA1, &s.DimA2, &s.DimA3,
                            &s.OrtA1, &s.OrtA2, &s.OrtA3, &s.ViewA1, &s.ViewA2, &s.ViewA3})
        bytes += a->capacity() * sizeof(PointF3);
    return bytes;
}

void BM_SampleCurves(benchmark::State &state)
{
    ModelState s;
    setStartupInputs(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SampleCurves(s);
        benchmark::DoNotOptimize(s.CurveA3.data());
    }
    state.counters["arrays_MB"] = double(arrayBytes(s)) / 1e6;
    // Both ends of the range are points: a StepCount of 5000 gives 5001.
    state.counters["points"] = s.StepCount + 1;
}

} // namespace

BENCHMARK(BM_SampleCurves)->Arg(5000)->Arg(600000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
