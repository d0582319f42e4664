#include "measure/core/dominantfrequency.h"

// A build without KissFFT: no spectrum, so no signal fit.
namespace vortella::measure {

bool spectrumAvailable()
{
    return false;
}

std::optional<double> dominantFrequency(std::span<const float>, double)
{
    return std::nullopt;
}

} // namespace vortella::measure
