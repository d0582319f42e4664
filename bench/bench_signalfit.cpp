// The fit of recorded signals: the spectrum's peak and the sine fit of one channel's 2 s
// window at 48 kHz, the pair with its readouts, and one second of the input signals window as
// it runs (25 frames of the XY and time pictures and two fits of the last 2 s, fed by a
// scripted input): its time over one second is the share of a core the window takes.

#include "measure/core/sinefit.h"
#include "measure/core/dominantfrequency.h"
#include "measure/core/stereofit.h"
#include "measure/inputsignalswindow.h"
#include "measure/signalinput.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace vortella;

namespace {

constexpr double kRate = 48000;

std::vector<float> tone(double seconds, double amplitude, double hz, double phase)
{
    std::mt19937 dice(5);
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = float(amplitude * std::sin(2 * std::numbers::pi * hz * n / kRate + phase)
                       + amplitude * 0.01 * (dice() / 2147483648.0 - 1));
    return out;
}

void BM_DominantFrequency(benchmark::State &state)
{
    const std::vector<float> x = tone(measure::kAnalysisSeconds, 0.5, 440, 0.3);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::dominantFrequency(x, kRate));
}

void BM_FitChannel(benchmark::State &state)
{
    const std::vector<float> x = tone(measure::kAnalysisSeconds, 0.5, 440, 0.3);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::fitChannel(x, kRate));
}

void BM_FitStereo(benchmark::State &state)
{
    const std::vector<float> x = tone(measure::kAnalysisSeconds, 0.5, 400, 0.3);
    const std::vector<float> y = tone(measure::kAnalysisSeconds, 0.4, 600, 1.1);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::fitStereo(x, y, kRate));
}

class FedInput : public SignalInput
{
public:
    QList<Device> devices() const override { return {{"bench", QStringLiteral("bench")}}; }
    bool start(const QByteArray &) override { return m_running = true; }
    void stop() override { m_running = false; }
    bool running() const override { return m_running; }
    double sampleRate() const override { return kRate; }
    void feed(const std::vector<float> &block) { emit samplesArrived(block); }

private:
    bool m_running = false;
};

// One second of the window: 50 blocks of 20 ms arrive, 25 frames are drawn, 2 fits are made.
void BM_InputWindowSecond(benchmark::State &state)
{
    FedInput input;
    InputSignalsWindow window(input, [] { return measure::DisplayUnits{}; }, [] { return ColorTable{}; },
                              {1 << 30, 1 << 30});
    window.startClicked();
    const std::vector<float> l = tone(1.0, 0.8, 400, 0), r = tone(1.0, 0.8, 600, 1);
    std::vector<std::vector<float>> blocks(50);
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (std::size_t n = b * 960; n < (b + 1) * 960; ++n) {
            blocks[b].push_back(l[n]);
            blocks[b].push_back(r[n]);
        }
    for (int i = 0; i < 2; ++i)  // a full window before the measured seconds
        for (const auto &block : blocks)
            input.feed(block);
    for (auto _ : state) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            input.feed(blocks[b]);
            if (b % 2 == 1)
                window.drawFrame();
            if (b % 25 == 24)
                window.analyse();
        }
    }
    state.counters["coreShare"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_DominantFrequency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitStereo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputWindowSecond)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
