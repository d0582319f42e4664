#pragma once

#include <optional>
#include <span>

namespace vortella::measure {

// The frequency of the strongest line of a signal's spectrum: a Hann-windowed real FFT, its
// largest bin above the lowest few (which hold what is left of a DC offset), placed between
// bins by a parabola through the logarithms of the three magnitudes around it. Good to a few
// hundredths of a bin (fs / n): the start of the least-squares fit, which does the rest.
//
// The FFT is KissFFT's (BSD); a build without it has no spectrum (spectrumAvailable() is false
// and every peak is none).
bool spectrumAvailable();
// samples in any unit, sampleRate in Hz; the frequency in Hz, none for fewer than 16 samples,
// a signal without any line, or a build without the FFT.
std::optional<double> dominantFrequency(std::span<const float> samples, double sampleRate);

} // namespace vortella::measure
