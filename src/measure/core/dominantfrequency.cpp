/*
 * Estimates the frequency of the strongest line in a block of samples. The mean is taken off, a
 * Hann window applied and the block padded with zeros for the transform; the largest bin of the
 * power spectrum is then refined between its neighbours. Input that allows no estimate gives
 * nullopt.
 */
#include "measure/core/dominantfrequency.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <numeric>
#include <vector>

namespace vortella::measure {

namespace {

// The bins below this hold the window's leak of a DC offset and of the slowest drifts.
constexpr std::size_t kLowestBin = 3;

struct ConfigFree
{
    void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};

} // namespace

bool spectrumAvailable()
{
    return true;
}

std::optional<double> dominantFrequency(std::span<const float> samples, double sampleRate)
{
    // Written as a negation so that a NaN rate is refused too.
    if (samples.size() < 16 || !(sampleRate > 0))
        return std::nullopt;
    // KissFFT's real transform wants an even length; its fast lengths have only the factors
    // 2, 3 and 5, so the samples are padded with zeros up to one.
    const std::size_t n = static_cast<std::size_t>(kiss_fftr_next_fast_size_real(
        static_cast<int>(samples.size())));
    const std::unique_ptr<kiss_fftr_state, ConfigFree> cfg(
        kiss_fftr_alloc(static_cast<int>(n), 0, nullptr, nullptr));
    if (!cfg)
        return std::nullopt;

    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    std::vector<float> windowed(n, 0.0f);
    // Divides by size - 1 so that the window falls to zero on both the first and the last sample.
    const double step = 2 * std::numbers::pi / static_cast<double>(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(step * static_cast<double>(i));
        // Only the real samples are windowed; the padding behind them stays zero.
        windowed[i] = static_cast<float>((samples[i] - mean) * hann);
    }
    std::vector<kiss_fft_cpx> spectrum(n / 2 + 1);
    kiss_fftr(cfg.get(), windowed.data(), spectrum.data());

    std::vector<double> power(spectrum.size());
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        power[k] = double(spectrum[k].r) * spectrum[k].r + double(spectrum[k].i) * spectrum[k].i;
    if (power.size() < kLowestBin + 3)
        return std::nullopt;
    std::size_t peak = kLowestBin;
    // Stops one bin short of the end, so the peak has a neighbour on either side for the parabola.
    for (std::size_t k = kLowestBin; k + 1 < power.size(); ++k)
        if (power[k] > power[peak])
            peak = k;
    if (!(power[peak] > 0))
        return std::nullopt;

    double offset = 0;
    const double l = power[peak - 1], c = power[peak], r = power[peak + 1];
    if (l > 0 && r > 0) {
        const double ll = std::log(l), lc = std::log(c), lr = std::log(r);
        const double curve = ll - 2 * lc + lr;
        // Logarithms 1, 3, 2 give a curve of -3 and an offset of 0.5 * -1 / -3 = 0.17, towards the
        // larger neighbour. The clamp keeps the result within half a bin of the peak.
        if (curve < 0)
            offset = std::clamp(0.5 * (ll - lr) / curve, -0.5, 0.5);
    }
    // Bins are sampleRate / n apart, with n the padded length: at n = 48000 and 48 kHz, bin 440
    // with offset 0.1 is 440.1 Hz.
    return (static_cast<double>(peak) + offset) * sampleRate / static_cast<double>(n);
}

} // namespace vortella::measure
