#include "measure/core/spectrumpeak.h"

// A build without KissFFT: no spectrum, so no signal fit.
namespace vortella::measure {

bool spectrumAvailable()
{
    return false;
}

std::optional<double> spectrumPeak(std::span<const float>, double)
{
    return std::nullopt;
}

} // namespace vortella::measure
