#pragma once

#include <optional>
#include <span>

namespace vortella::measure {

// The dominant sine of one recorded channel, x(t) ≈ amplitude·sin(2π·frequency·t + phase) +
// offset over the analysis window, t = 0 at its first sample: a four-parameter least-squares
// fit (IEEE 1057) started from the spectrum's peak. Samples are in the input's full-scale
// units (a 16-bit sample over 32768), so the amplitude is a fraction of full scale.
//
// Each value has its standard uncertainty from the fit's residuals (their variance times the
// diagonal of the inverse normal matrix, the phase's carried to the window's start).
struct SineFit
{
    double frequency = 0;  // Hz
    double amplitude = 0;  // of full scale
    double phase = 0;      // rad, (-π, π], at the window's first sample
    double offset = 0;     // of full scale
    double frequencySigma = 0;
    double amplitudeSigma = 0;
    double phaseSigma = 0;
    double residualRms = 0;  // of full scale
    double snrDb = 0;        // the sine's power over the residuals', dB
};

struct ChannelFit
{
    enum class Status {
        Sine,     // a dominant sine
        Clipped,  // a sine whose peaks reach full scale: its values are fitted, but flattened
        Silent,   // no signal: below kSilenceRms
        Noise,    // a signal without a dominant frequency
        NoSpectrum,  // this build has no FFT to find the frequency with
    };
    Status status = Status::Silent;
    std::optional<SineFit> sine;  // for Sine and Clipped
    double rms = 0;   // of the samples about their mean, of full scale
    double peak = 0;  // the largest |sample|, of full scale
};

// A channel whose swing about its mean is below this RMS (−60 dB of full scale) is silent.
inline constexpr double kSilenceRms = 1e-3;
// A channel is clipped when this many samples in a row lie at or beyond kClipLevel.
inline constexpr int kClipRun = 3;
inline constexpr double kClipLevel = 0.999;
// Below this ratio of the sine's power to the residuals' the channel is noise.
inline constexpr double kMinSnrDb = 10;

ChannelFit fitChannel(std::span<const float> samples, double sampleRate);

} // namespace vortella::measure
