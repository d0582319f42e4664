#pragma once

#include "measure/core/readouts.h"
#include "measure/core/sinefit.h"

#include <optional>
#include <span>

namespace vortella::measure {

// The analysis window of a recording: this long, or the whole recording when shorter.
inline constexpr double kAnalysisSeconds = 2.0;
// A window shorter than this is not analysed.
inline constexpr double kShortestWindow = 0.05;

// The readouts of two recorded channels, the left one as a1 and the right one as a2: each
// channel's dominant sine, and the figure's readouts computed from the fitted values over the
// window (tmin = 0 at its first sample, tmax its length), with the uncertainties the fit's
// residuals give them (standard uncertainties, one sigma).
struct StereoFit
{
    double sampleRate = 0;  // Hz
    double duration = 0;    // the window's length, s
    ChannelFit left, right;
    // Both channels hold a sine (clipped ones too).
    std::optional<Readouts> readouts;

    struct Uncertainties
    {
        double deltaPhi = 0;       // rad, of an ellipse's phase difference
        double driftRate = 0;      // rad/s, of q·w1 − p·w2
        double beatFrequency = 0;  // Hz
    } sigma;
    // The drift from the ratio p : q lies within three of its sigmas of zero: the figure stands
    // still as far as the window can tell.
    bool ratioWithinUncertainty = false;
};

// The fit of the two channels' samples (full-scale units, equally long) at sampleRate.
StereoFit fitStereo(std::span<const float> left, std::span<const float> right, double sampleRate);

} // namespace vortella::measure
