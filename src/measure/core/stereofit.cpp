/*
 * Fits each channel on its own, then computes the readouts of the pair from the two fitted sines
 * and carries their phase and frequency uncertainties over. An early return keeps what was filled
 * in so far, and the absent readouts tell the caller that there is no figure.
 */
#include "measure/core/stereofit.h"

#include <cmath>
#include <numbers>

namespace vortella::measure {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool holdsSine(const ChannelFit &c)
{
    return c.sine.has_value();
}

} // namespace

StereoFit fitStereo(std::span<const float> left, std::span<const float> right, double sampleRate)
{
    StereoFit fit;
    fit.sampleRate = sampleRate;
    const std::size_t count = std::min(left.size(), right.size());
    if (!(sampleRate > 0))
        return fit;
    fit.duration = static_cast<double>(count) / sampleRate;
    // At 48000 Hz this asks for 2400 frames; a duration of 0 marks a window too short to fit.
    if (fit.duration < kShortestWindow) {
        fit.duration = 0;
        return fit;
    }
    fit.left = fitChannel(left.first(count), sampleRate);
    fit.right = fitChannel(right.first(count), sampleRate);
    if (!holdsSine(fit.left) || !holdsSine(fit.right))
        return fit;

    const SineFit &x = *fit.left.sine, &y = *fit.right.sine;
    fit.readouts = readoutsOf(oscillationsInHertz(x.amplitude, x.frequency, x.phase, y.amplitude,
                                                  y.frequency, y.phase, 0, fit.duration));
    const Perpendicular &f = fit.readouts->perpendicular;
    if (f.ellipse)
        fit.sigma.deltaPhi = std::hypot(x.phaseSigma, y.phaseSigma);
    if (f.ratio) {
        // The channels' errors add in squares: with q = 3, p = 2 and 0.001 Hz on each, sigma is
        // 2π·0.0036 ≈ 0.023 rad/s, so a drift up to about 0.068 rad/s counts as none.
        fit.sigma.driftRate = kTwoPi * std::hypot(f.ratio->q * x.frequencySigma,
                                                  f.ratio->p * y.frequencySigma);
        fit.ratioWithinUncertainty = std::fabs(f.driftRate) <= 3 * fit.sigma.driftRate;
    }
    fit.sigma.beatFrequency = std::hypot(x.frequencySigma, y.frequencySigma);
    return fit;
}

} // namespace vortella::measure
