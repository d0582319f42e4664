#include "model/sampling.h"
#include "startupinputs.h"

#include <benchmark/benchmark.h>


using namespace vortella;

namespace {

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

} // namespace

BENCHMARK(BM_SampleCurves)->Arg(5000)->Arg(600000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
