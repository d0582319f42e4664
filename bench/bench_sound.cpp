// Ten minutes of sound pulled through the stream an audio output reads, in the output's
// portions: the time it takes and the process's peak memory, which must not grow with the
// length of the sound.

#include "sound/core/tonedevice.h"
#include "sound/core/tonegenerator.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

using namespace vortella;

namespace {

void BM_SoundStream(benchmark::State &state)
{
    const double seconds = double(state.range(0));
    for (auto _ : state) {
        ToneSettings settings;
        settings.seconds = seconds;
        ToneGenerator generator(Oscillations{}, settings);
        ToneDevice device(generator);
        std::vector<char> buffer(4800 * 4);  // the output's portion: a tenth of a second
        qint64 total = 0;
        for (qint64 n; (n = device.read(buffer.data(), qint64(buffer.size()))) > 0;)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
    state.counters["realtime_factor"] = benchmark::Counter(
        seconds * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_SoundStream)->Arg(5)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
